/*
 * Names the poker hand in a short list of cards and puts the cards that make it first, the kickers
 * after them. BestCard lets PokerCore classify three or five cards and turns the positions it
 * returns into cards; other lengths, and rows the core answers with NONE, go to BestCardByList.
 * That path tries the types of kTestOrder through ListClassLaBaiByType, which sorts a copy and
 * searches it for equal ranks or a five-card chain. Both searches read the list in order, so their
 * results depend on that sort. No state is kept between calls.
 */
#include "table/KieuBaiPoker.h"

#include <algorithm>
#include <array>

#include "table/PokerCore.h"

namespace table {

namespace {

using core::ChatBai;
using core::Class_LaBai;
using core::SoBai;
using Dir = core::Tool::Dir;

int RankOf(const Class_LaBai& c) {
    return static_cast<int>(c.Rank);
}

void SortByValue(ListLaBai& cards, Dir dir) {
    core::Tool::Sort(
        cards, [](const Class_LaBai& c) { return c.Value; }, dir);
}

bool HasValue(const ListLaBai& cards, int32_t value) {
    return std::any_of(cards.begin(), cards.end(), [&](const Class_LaBai& c) { return c.Value == value; });
}

// Adds what is not there yet (by Value): four aces and a straight are found by two tests each.
void AddNew(ListLaBai& to, const ListLaBai& cards) {
    for (const auto& c : cards)
        if (!HasValue(to, c.Value)) to.push_back(c);
}

// For each card given, takes out the first card of the same Value.
void RemoveEach(ListLaBai& from, const ListLaBai& cards) {
    // One removal per entry: when a Value is in the list twice and is given once, the second copy
    // stays.
    for (const auto& c : cards) {
        auto it =
            std::find_if(from.begin(), from.end(), [&](const Class_LaBai& x) { return x.Value == c.Value; });
        if (it != from.end()) from.erase(it);
    }
}

enum class Chain { Wrap, AceLow, Suit };

// Five cards that chain from one start; the lowest ones drop while the chain is longer than five.
std::optional<ListLaBai> FindChain(const ListLaBai& cards, Chain kind) {
    const int count = static_cast<int>(cards.size());
    // The count is signed so that fewer than five cards give a bound of zero or less and no pass;
    // an unsigned size would wrap to a huge one.
    for (int s = 0; s < count - 4; ++s) {
        ListLaBai chain{cards[s]};
        const int first = RankOf(cards[s]);
        int prev = first;
        bool wrapped = false;
        for (int j = s + 1; j < count; ++j) {
            const Class_LaBai& c = cards[j];
            const int r = RankOf(c);
            bool joins;
            if (kind == Chain::Suit) {
                joins = c.Suit == cards[s].Suit;
            } else {
                const bool wraps = kind == Chain::Wrap && prev == static_cast<int>(SoBai::KING) &&
                                   r == static_cast<int>(SoBai::ACE);
                joins = r == prev + 1 || wraps;
                // King, ace, two is no straight: past the wrap only a chain that began at the ace takes a
                // two.
                if (joins && wrapped && r == static_cast<int>(SoBai::TWO) &&
                    first != static_cast<int>(SoBai::ACE))
                    joins = false;
                if (joins && wraps) wrapped = true;
            }
            // A card that does not join is skipped and prev stays, so a repeated rank does not
            // break a straight: 5 5 6 7 8 9 still chains from the first five.
            if (!joins) continue;
            chain.push_back(c);
            prev = r;
        }
        while (chain.size() > 5) chain.erase(chain.begin());
        if (chain.size() == 5) return chain;
    }
    return std::nullopt;
}

// The first i (from 0) where cards i and i + span have the same rank, with `also` holding for card i.
template <class Extra>
std::optional<ListLaBai> FindRun(const ListLaBai& cards, int span, Extra also) {
    // Comparing only the two ends is enough because the callers sort first, which puts equal ranks
    // side by side. With span 2, K K K 7 4 matches at i = 0 and gives the three kings. In a
    // descending list the first match is also the highest rank.
    for (size_t i = 0; i + span < cards.size(); ++i)
        if (cards[i].Rank == cards[i + span].Rank && also(cards[i]))
            return ListLaBai(cards.begin() + static_cast<std::ptrdiff_t>(i),
                             cards.begin() + static_cast<std::ptrdiff_t>(i + span + 1));
    return std::nullopt;
}
std::optional<ListLaBai> FindRun(const ListLaBai& cards, int span) {
    return FindRun(cards, span, [](const Class_LaBai&) { return true; });
}

bool Found(const std::optional<ListLaBai>& cards) {
    return cards && !cards->empty();
}

// Two pairs, full houses and straight flushes are not listed: BestCardByList builds them from a
// second pair, from three of a kind and from a flush.
constexpr std::array<PokerCardType, 8> kTestOrder = {
    PokerCardType::FOUR_OF_KIND, PokerCardType::FOUR_OF_KIND_A, PokerCardType::FLUSH,
    PokerCardType::STRAIGHT,     PokerCardType::STRAIGHT_2,     PokerCardType::THREE_OF_KIND,
    PokerCardType::ONE_PAIR,     PokerCardType::HIGH_CARD};

}  // namespace

// The rank is worked out again from Value under the poker numbering, so cards dealt for another
// game compare as poker cards. Index goes along, which lets a caller trace a copy back to its
// card.
ListLaBai KieuBaiPoker::CopyAsPokerCards(const ListLaBai& cards) {
    ListLaBai copies;
    copies.reserve(cards.size());
    for (const auto& c : cards) copies.emplace_back(core::EnumGameId::GPoker, c.Value, c.Index);
    return copies;
}

// Reorders the list it is given; the callers in this class hand it a copy. Ascending, A 2 3 comes
// out as A 2 3, but Q K A keeps the ace last because no two is present.
void KieuBaiPoker::SapXepMangBai(ListLaBai& cards, Dir dir) {
    auto has = [&](SoBai rank) {
        return std::any_of(cards.begin(), cards.end(), [&](const Class_LaBai& c) { return c.Rank == rank; });
    };
    if (has(SoBai::TWO) && (has(SoBai::ACE) || has(SoBai::THREE)))
        core::Tool::Sort(
            cards, [](const Class_LaBai& c) { return RankOf(c); }, dir);
    else
        SortByValue(cards, dir);
}

bool KieuBaiPoker::CheckSanh3La(const ListLaBai& cards) {
    if (cards.size() != 3) return false;
    ListLaBai c = CopyAsPokerCards(cards);
    SapXepMangBai(c, Dir::ASCENDING);
    // A repeated rank already fails here. K-A-2 sorts to A 2 K, passes this step and then fails
    // both tests below, as the king neither follows the two nor is followed by an ace.
    if (RankOf(c[1]) != RankOf(c[0]) + 1) return false;
    if (RankOf(c[2]) == RankOf(c[1]) + 1) return true;
    return c[1].Rank == SoBai::KING && c[2].Rank == SoBai::ACE;
}

// Ranks are used as they stand in the input; BestCardByList passes poker copies, so that order by
// Value and order by rank agree except for the place of the ace.
std::optional<ListLaBai> KieuBaiPoker::ListClassLaBaiByType(PokerCardType type, const ListLaBai& input) {
    ListLaBai cards = input;
    SapXepMangBai(cards, Dir::ASCENDING);
    const auto n = cards.size();
    auto descending = [&] {
        ListLaBai d = cards;
        SortByValue(d, Dir::DECENDING);
        return d;
    };
    switch (type) {
        case PokerCardType::HIGH_CARD: {
            if (n < 1) return std::nullopt;
            return ListLaBai{descending().front()};
        }
        case PokerCardType::ONE_PAIR:
            if (n < 2) return std::nullopt;
            return FindRun(descending(), 1);
        case PokerCardType::TWO_PAIR: {
            if (n < 4) return std::nullopt;
            const ListLaBai d = descending();
            ListLaBai pairs;
            for (size_t i = 0; i + 1 < d.size(); ++i)
                if (d[i].Rank == d[i + 1].Rank) {
                    pairs.push_back(d[i]);
                    pairs.push_back(d[i + 1]);
                }
            // A full house or four of a kind counts six: not two pairs.
            if (pairs.size() != 4) return std::nullopt;
            return pairs;
        }
        case PokerCardType::THREE_OF_KIND:
            if (n < 3) return std::nullopt;
            return FindRun(descending(), 2);
        case PokerCardType::STRAIGHT:
        case PokerCardType::STRAIGHT_FLUSH_SMALL:
        case PokerCardType::STRAIGHT_FLUSH_BIG:
            if (n < 5) return std::nullopt;
            // The row order matters here: 10 J Q K A is sorted by Value, so the ace follows the
            // king and the wrap can take it, while A 2 3 4 5 is sorted by rank and chains from the
            // ace.
            return FindChain(cards, Chain::Wrap);
        case PokerCardType::STRAIGHT_2:
        case PokerCardType::STRAIGHT_FLUSH: {
            if (n < 5) return std::nullopt;
            ListLaBai byRank = cards;
            core::Tool::Sort(
                byRank, [](const Class_LaBai& c) { return RankOf(c); }, Dir::ASCENDING);
            // Sorting by rank puts the ace first even without a two, so 10 J Q K A is not found
            // here. BestCardByList relies on that to tell the ace-high straight flush from the
            // others.
            return FindChain(byRank, Chain::AceLow);
        }
        case PokerCardType::FLUSH:
            if (n < 5) return std::nullopt;
            return FindChain(cards, Chain::Suit);
        case PokerCardType::FULL_HOUSE:
            // Asked only for cards already known to be a full house.
            if (n < 5) return std::nullopt;
            return ListLaBai(cards.begin(), cards.begin() + 5);
        case PokerCardType::FOUR_OF_KIND:
            if (n < 4) return std::nullopt;
            return FindRun(cards, 3);
        case PokerCardType::FOUR_OF_KIND_A:
            if (n < 4) return std::nullopt;
            return FindRun(cards, 3, [](const Class_LaBai& c) { return c.Rank == SoBai::ACE; });
        default:
            return std::nullopt;
    }
}

PokerValue KieuBaiPoker::BestCardByList(const ListLaBai& cards) {
    PokerValue result;
    ListLaBai working = cards;
    for (PokerCardType t : kTestOrder) {
        // The enum numbers decide when to stop. Four of a kind (9) still lets the four aces test
        // (10) run and raise the type, then FLUSH (7) ends the loop. A straight (5) likewise lets
        // STRAIGHT_2 (6) run before THREE_OF_KIND (4) stops it.
        if (t < result.Type) break;
        ListLaBai b = CopyAsPokerCards(working);
        if (t == PokerCardType::THREE_OF_KIND) {
            auto three = ListClassLaBaiByType(t, b);
            if (!Found(three)) continue;
            result.Type = t;
            AddNew(result.BestCards, *three);
            // Without this the pair test would find two cards of the three again. For K K K 7 7 it
            // leaves 7 7, which makes the full house; for K K K 7 4 no pair is left and the type
            // stays.
            RemoveEach(b, *three);
            if (b.empty()) continue;
            if (auto pair = ListClassLaBaiByType(PokerCardType::ONE_PAIR, b); Found(pair)) {
                result.Type = PokerCardType::FULL_HOUSE;
                AddNew(result.BestCards, *pair);
            }
        } else if (t == PokerCardType::ONE_PAIR) {
            // The highest pair first; a third pair is never looked for.
            ListLaBai pairCards;
            // For 9 9 4 4 2 the first pass takes the nines and sets ONE_PAIR, the second takes the
            // fours and sets TWO_PAIR. With no pair the type stays NONE and the high card test
            // follows.
            for (;;) {
                auto pair = ListClassLaBaiByType(t, b);
                if (!Found(pair)) break;
                result.Type = PokerCardType::ONE_PAIR;
                AddNew(result.BestCards, *pair);
                pairCards.insert(pairCards.end(), pair->begin(), pair->end());
                const bool two = pairCards.size() == 4;
                if (two) result.Type = PokerCardType::TWO_PAIR;
                RemoveEach(b, *pair);
                if (two || b.empty()) break;
            }
        } else {
            auto found = ListClassLaBaiByType(t, b);
            if (!Found(found)) continue;
            result.Type = t;
            AddNew(result.BestCards, *found);
            if (t == PokerCardType::STRAIGHT_2) result.Type = PokerCardType::STRAIGHT;
            if (t == PokerCardType::FLUSH) {
                // Only the five suited cards are tested, so a straight that needs another suit
                // does not count.
                if (auto s = ListClassLaBaiByType(PokerCardType::STRAIGHT, *found);
                    Found(s) && s->size() == 5) {
                    const bool king = std::any_of(s->begin(), s->end(),
                                                  [](const Class_LaBai& c) { return c.Rank == SoBai::KING; });
                    result.Type =
                        king ? PokerCardType::STRAIGHT_FLUSH_BIG : PokerCardType::STRAIGHT_FLUSH_SMALL;
                }
                // Must come after the test above, as it overrides its result. Suited 9 to K is
                // first BIG because of the king, then STRAIGHT_FLUSH here; suited 10 to A is not
                // found by rank and stays BIG; suited A to 5 goes from SMALL to STRAIGHT_FLUSH.
                if (auto s = ListClassLaBaiByType(PokerCardType::STRAIGHT_2, *found);
                    Found(s) && s->size() == 5)
                    result.Type = PokerCardType::STRAIGHT_FLUSH;
            }
        }
    }
    // The tests worked on copies, so working still holds all the caller's cards. Taking out the
    // made cards by Value leaves the kickers; a short input ends with fewer than five cards, and
    // an empty one with NONE and no cards.
    RemoveEach(working, result.BestCards);
    SortByValue(working, Dir::DECENDING);
    for (size_t i = 0; result.BestCards.size() < 5 && i < working.size(); ++i)
        result.BestCards.push_back(working[i]);
    return result;
}

size_t KieuBaiPoker::CardsOfType(PokerCardType type) {
    switch (type) {
        case PokerCardType::NONE:
            return 0;
        case PokerCardType::HIGH_CARD:
            return 1;
        case PokerCardType::ONE_PAIR:
            return 2;
        case PokerCardType::THREE_OF_KIND:
            return 3;
        case PokerCardType::TWO_PAIR:
        case PokerCardType::FOUR_OF_KIND:
        case PokerCardType::FOUR_OF_KIND_A:
            return 4;
        default:
            return 5;
    }
}

PokerValue KieuBaiPoker::BestCard(const ListLaBai& cards) {
    const size_t n = cards.size();
    if (n != 3 && n != 5) return BestCardByList(cards);
    std::array<int32_t, 5> codes{};
    for (size_t i = 0; i < n; ++i) codes[i] = cards[i].Value;
    std::array<int32_t, 5> order{};
    PokerValue result;
    // The span covers only the n codes filled in, so the zeros left over in a three-card row are
    // not read as cards.
    result.Type = PokerCore::BestOrder(std::span<const int32_t>(codes.data(), n), order.data());
    if (result.Type == PokerCardType::NONE) return BestCardByList(cards);
    // The cards of the type are poker copies; the kickers are the caller's own cards, as the list
    // algorithm moves them over from its working list.
    const size_t made = CardsOfType(result.Type);
    result.BestCards.reserve(n);
    for (size_t i = 0; i < n; ++i) {
        // order[i] is the place in the caller's list of the card shown at i. Codes 20 44 8 45 32
        // (7 K 4 K 10) give ONE_PAIR and the order 3 1 4 0 2: both kings as copies, since made is
        // 2, then 10, 7 and 4.
        const Class_LaBai& c = cards[static_cast<size_t>(order[i])];
        if (i < made)
            result.BestCards.emplace_back(core::EnumGameId::GPoker, c.Value, c.Index);
        else
            result.BestCards.push_back(c);
    }
    return result;
}

}  // namespace table
