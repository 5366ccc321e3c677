#include "devserver/dealers/cards/PokerHands.h"

#include <algorithm>

#include "table/PokerCore.h"

namespace devserver::cards {

namespace {

using table::PokerCardType;

// The client's own evaluator names the type; the ranks that break ties are counted here.
PokerHandType TypeOf(PokerCardType category) {
    switch (category) {
        case PokerCardType::ONE_PAIR:
            return PokerHandType::OnePair;
        case PokerCardType::TWO_PAIR:
            return PokerHandType::TwoPairs;
        case PokerCardType::THREE_OF_KIND:
            return PokerHandType::ThreeOfAKind;
        case PokerCardType::STRAIGHT:
        case PokerCardType::STRAIGHT_2:
            return PokerHandType::Straight;
        case PokerCardType::FLUSH:
            return PokerHandType::Flush;
        case PokerCardType::FULL_HOUSE:
            return PokerHandType::FullHouse;
        case PokerCardType::FOUR_OF_KIND:
        case PokerCardType::FOUR_OF_KIND_A:
            return PokerHandType::FourOfAKind;
        case PokerCardType::STRAIGHT_FLUSH:
        case PokerCardType::STRAIGHT_FLUSH_SMALL:
            return PokerHandType::StraightFlush;
        case PokerCardType::STRAIGHT_FLUSH_BIG:
            return PokerHandType::RoyalFlush;
        default:
            return PokerHandType::HighCard;
    }
}

PokerHand Rate(const std::array<int32_t, 5>& five) {
    PokerHand hand;
    hand.type = TypeOf(table::PokerCore::Category5(five.data()));
    hand.best.assign(five.begin(), five.end());
    std::array<int32_t, 13> count{};
    for (const int32_t c : five) ++count[static_cast<size_t>(c / 4)];
    // Ranks by how many cards share them, then by rank: the pair before its kickers, the three before the
    // pair of a full house.
    std::vector<int32_t> ranks;
    for (int32_t r = 12; r >= 0; --r) {
        if (count[static_cast<size_t>(r)]) ranks.push_back(r);
    }
    std::stable_sort(ranks.begin(), ranks.end(), [&](int32_t a, int32_t b) {
        return count[static_cast<size_t>(a)] > count[static_cast<size_t>(b)];
    });
    const bool straight = hand.type == PokerHandType::Straight || hand.type == PokerHandType::StraightFlush ||
                          hand.type == PokerHandType::RoyalFlush;
    // The five-high straight (the ace low) is the lowest: only its five counts.
    if (straight && ranks.front() == 12 && ranks[1] == 3) ranks = {3};
    hand.strength[0] = static_cast<int32_t>(hand.type);
    for (size_t i = 0; i < ranks.size() && i + 1 < hand.strength.size(); ++i)
        hand.strength[i + 1] = ranks[i] + 1;  // 0 stays "no card", below every rank
    return hand;
}

}  // namespace

PokerHand BestPokerHand(std::span<const int32_t> cards) {
    PokerHand best;
    best.strength.fill(-1);
    const size_t n = cards.size();
    if (n < 5) return best;
    // At most 21 choices of five out of seven.
    for (size_t a = 0; a < n; ++a)
        for (size_t b = a + 1; b < n; ++b)
            for (size_t c = b + 1; c < n; ++c)
                for (size_t d = c + 1; d < n; ++d)
                    for (size_t e = d + 1; e < n; ++e) {
                        const PokerHand hand = Rate({cards[a], cards[b], cards[c], cards[d], cards[e]});
                        if (hand > best) best = hand;
                    }
    return best;
}

}  // namespace devserver::cards
