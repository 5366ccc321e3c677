// The poker hand types; the numbering is the order of strength that callers compare.
#pragma once

#include <cstdint>

namespace table {

enum class PokerCardType : int32_t {
    NONE = 0,
    HIGH_CARD = 1,
    ONE_PAIR = 2,
    TWO_PAIR = 3,
    THREE_OF_KIND = 4,
    STRAIGHT = 5,
    // Names the ace-low straight test; a hand it finds is reported as STRAIGHT.
    STRAIGHT_2 = 6,
    FLUSH = 7,
    FULL_HOUSE = 8,
    FOUR_OF_KIND = 9,
    FOUR_OF_KIND_A = 10,
    STRAIGHT_FLUSH = 11,
    // A passing stage of the flush test; never a final result for five cards.
    STRAIGHT_FLUSH_SMALL = 12,
    STRAIGHT_FLUSH_BIG = 13,
};

}  // namespace table
