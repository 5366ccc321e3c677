// The strongest five of a poker player's cards (his two and the board), as the showdown compares them
// and as the client names them.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <vector>

namespace devserver::cards {

// The client's numbers of the hand types its result names: 0 a high card ... 8 a straight flush, 9 the
// royal flush.
enum class PokerHandType : int32_t {
    HighCard = 0,
    OnePair = 1,
    TwoPairs = 2,
    ThreeOfAKind = 3,
    Straight = 4,
    Flush = 5,
    FullHouse = 6,
    FourOfAKind = 7,
    StraightFlush = 8,
    RoyalFlush = 9,
};

struct PokerHand {
    PokerHandType type = PokerHandType::HighCard;
    std::vector<int32_t> best;  // the five cards that make it
    // The type, then the ranks that break a tie between hands of that type, most telling first.
    std::array<int32_t, 6> strength{};

    auto operator<=>(const PokerHand& other) const { return strength <=> other.strength; }
    bool operator==(const PokerHand& other) const { return strength == other.strength; }
};

// The strongest hand of five to seven distinct card codes (code / 4 the rank, two to ace; code % 4 the
// suit). Fewer than five cards give an empty hand that loses to any other.
PokerHand BestPokerHand(std::span<const int32_t> cards);

}  // namespace devserver::cards
