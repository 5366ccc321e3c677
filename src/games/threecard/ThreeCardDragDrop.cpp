/*
 * Lets the player drag a cover off a card: releasing it over a node without a drop container asks
 * the table above to open the card with the cover's index. Every release ends in the same reset
 * that OnEnable runs.
 */
#include "games/threecard/ThreeCardDragDrop.h"

#include "games/threecard/ThreeCardController.h"
#include "platform/engine/Node.h"

namespace threecard {

// The table pointer is not copied, so a clone looks up the table above its own node on first use.
ThreeCardDragDrop::ThreeCardDragDrop(const ThreeCardDragDrop& other)
    : ui::DragDropItem(other), indexbailai(other.indexbailai) {}

std::unique_ptr<engine::Component> ThreeCardDragDrop::Clone() const {
    return std::unique_ptr<engine::Component>(new ThreeCardDragDrop(*this));
}

ThreeCardController* ThreeCardDragDrop::Board() {
    if (!bacaybaicaoboard) bacaybaicaoboard = node().GetComponentInParent<ThreeCardController>();
    return bacaybaicaoboard;
}

void ThreeCardDragDrop::ResetToRest() {
    node().localPosition = kRest;
    CancelDrag();
    pressed_ = false;
    dragging_ = false;
}

void ThreeCardDragDrop::OnEnable() {
    ResetToRest();
}

void ThreeCardDragDrop::OnDragDropRelease(engine::Node* surface) {
    // Let go over a drop container the cover only springs back; anywhere else the card under it opens.
    const auto* container = surface ? surface->GetComponent<ui::DragDropSurface>() : nullptr;
    // A null surface opens no card; the cover just goes back to rest.
    if (surface && !(container && container->Container())) {
        node().localPosition = kRest;
        if (ThreeCardController* board = Board()) board->SetNanBai(indexbailai);
    }
    node().localPosition = kRest;
    ui::DragDropItem::OnDragDropRelease(surface);
    ResetToRest();
}

}  // namespace threecard
