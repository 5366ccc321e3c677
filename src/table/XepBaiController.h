// What a card of an arranging hand needs of the screen that owns the rows: the card chosen first by a tap,
// and the call that takes two exchanged cards into their new row slots.
//
// The arranging screen implements it; the cards reach it through CardDragDrop::arrangecard.
#pragma once

#include "platform/engine/Ref.h"

namespace table {

class CardDragDrop;

class XepBaiController {
  public:
    virtual ~XepBaiController() = default;

    // The two cards have already traded places, depths, indexGroup and indexCardinGroup on screen: put
    // each into its row list at its new slot, check the rows and send the arrangement. Either may be null.
    virtual void ChangeCards(CardDragDrop* a, CardDragDrop* b) = 0;

    // The card chosen by a first tap, read and written by the cards; null when none (or when it is gone).
    engine::Ref<CardDragDrop> LaBaiChon;
};

}  // namespace table
