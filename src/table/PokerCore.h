// Poker categories straight from card codes (0 to 51: code / 4 the rank from two to ace, code % 4 the
// suit), through tables built at compile time: no list, no allocation, no sort per hand.
//
//   const int32_t row[5] = {48, 44, 40, 36, 32};
//   PokerCardType t = PokerCore::Category5(row);   // STRAIGHT_FLUSH_BIG
//
// Every entry point checks its codes: one outside 0 to 51, or the same code twice, gives NONE, so a card
// the server did not show (-1) never reads a table out of range.
#pragma once

#include <cstdint>
#include <span>

#include "table/PokerCardType.h"

namespace table {

class PokerCore {
  public:
    // The category of three cards: HIGH_CARD, ONE_PAIR or THREE_OF_KIND (three cards make no straight or
    // flush here).
    static PokerCardType Category3(const int32_t* codes);
    // The category of five cards, ten-to-ace straight flushes and four aces apart.
    static PokerCardType Category5(const int32_t* codes);
    // The strongest category of the best five of seven cards.
    static PokerCardType Category7(const int32_t* codes);

    // The positions (into `codes`) of the cards of the category first, then the kickers, in the order the
    // list evaluator reports them; `codes` holds three or five valid, distinct codes. Returns the category
    // (NONE, and nothing written, for anything else).
    static PokerCardType BestOrder(std::span<const int32_t> codes, int32_t* order);
};

}  // namespace table
