// Poker hand types of a few cards, the cards that make them, and the row order the arranging screens
// show. Static operations, no state.
//
//   PokerValue v = KieuBaiPoker::BestCard(row);       // three or five cards
//   if (auto cards = KieuBaiPoker::ListClassLaBaiByType(v.Type, row)) ShowFirst(*cards);
//
// Nothing here changes the caller's list; every sort makes a new one. Cards are copied into the poker
// numbering (Value / 4 from two to ace) before any test, keeping Value and Index.
#pragma once

#include <optional>
#include <vector>

#include "core/app/Tool.h"
#include "core/records/Class_LaBai.h"
#include "table/PokerCardType.h"

namespace table {

using ListLaBai = std::vector<core::Class_LaBai>;

struct PokerValue {
    PokerCardType Type = PokerCardType::NONE;
    // The cards of the type in the order found, then the kickers from the highest down, up to five.
    ListLaBai BestCards;
};

class KieuBaiPoker {
  public:
    // Three or five cards of distinct valid codes go through the table-driven core; anything else (other
    // lengths, a code outside 0 to 51, a card given twice) through the list algorithm, which gives the
    // same answer wherever both apply.
    static PokerValue BestCard(const ListLaBai& cards);
    // The list algorithm itself, for every length: the reference the core is proven against.
    static PokerValue BestCardByList(const ListLaBai& cards);

    // How many of BestCards make the type (the rest are kickers): 1 for a high card, 2 a pair, 3 three of a
    // kind, 4 two pairs or four of a kind, 5 otherwise; 0 for NONE.
    static size_t CardsOfType(PokerCardType type);
    // The cards that make `type`, or nothing when they do not make it (or the type is outside 1 to 13).
    static std::optional<ListLaBai> ListClassLaBaiByType(PokerCardType type, const ListLaBai& cards);
    // By rank with the ace low when a two sits with an ace or a three, else by Value (the ace high).
    static void SapXepMangBai(ListLaBai& cards, core::Tool::Dir dir);
    // Three consecutive ranks, the ace either end (Q-K-A and A-2-3, never K-A-2); false unless three cards.
    static bool CheckSanh3La(const ListLaBai& cards);

  private:
    static ListLaBai CopyAsPokerCards(const ListLaBai& cards);
};

}  // namespace table
