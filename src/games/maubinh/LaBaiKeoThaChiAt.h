// The ChiAt panel's card: the arranging hands' one draggable card. Its exchange reads its steps in another
// order (the chosen flags cleared before the other card moves), which ends in the same places, depths, row
// slots and call to the panel.
#pragma once

#include "table/CardDragDrop.h"

namespace maubinh {

using LaBaiKeoThaChiAt = table::CardDragDrop;

}  // namespace maubinh
