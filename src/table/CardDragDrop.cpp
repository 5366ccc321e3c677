#include "table/CardDragDrop.h"

#include <utility>

#include "platform/engine/Log.h"
#include "platform/engine/Node.h"
#include "platform/ui/Sprite.h"
#include "table/CardScript.h"
#include "table/XepBaiController.h"

namespace table {

namespace {
// The depths the two cards of an exchange pass through before they take their final ones.
constexpr int32_t kExchangedTargetDepth = 2;
constexpr int32_t kExchangedMovingDepth = 3;

void SetWorldRotation(engine::Node& node, float degrees) {
    const engine::Node* p = node.Parent();
    node.localRotation = degrees - (p ? p->WorldRotation() : 0.0f);
}
}  // namespace

CardDragDrop::CardDragDrop(const CardDragDrop& other)
    : ui::DragDropItem(other),
      arrangecard(other.arrangecard),
      card(other.card),
      indexGroup(other.indexGroup),
      indexCardinGroup(other.indexCardinGroup),
      mautruoc(other.mautruoc) {}

std::unique_ptr<engine::Component> CardDragDrop::Clone() const {
    return std::unique_ptr<CardDragDrop>(new CardDragDrop(*this));
}

CardScript* CardDragDrop::Script() const {
    return node().GetComponent<CardScript>();
}

ui::Sprite* CardDragDrop::Face() const {
    CardScript* s = Script();
    return s ? s->Background.Get() : nullptr;
}

int32_t CardDragDrop::Depth() const {
    ui::Sprite* face = Face();
    return face ? face->node().depth : 0;
}

void CardDragDrop::SetDepth(int32_t depth) {
    if (CardScript* s = Script()) s->ThietLapDepth(depth);
}

engine::Color CardDragDrop::Colour() const {
    ui::Sprite* face = Face();
    return face ? face->GetColor() : engine::Color{1, 1, 1, 1};
}

void CardDragDrop::SetColour(engine::Color colour) {
    if (ui::Sprite* face = Face()) face->SetColor(colour);
}

void CardDragDrop::Start() {
    parent = node().Parent();
    dangchon = false;
    if (!Script()) engine::log::Error("CardDragDrop on {}: the node has no CardScript", node().Path());
    SetSpriteName();
}

void CardDragDrop::SetSpriteName() {
    if (ui::Sprite* face = Face()) face->SetSpriteName(card.SpriteName());
    dangchon = false;
}

void CardDragDrop::ResetDrag() {
    // The toolkit never switches a dragged item's collider off (hit-tests skip the dragged tree), so
    // cancelling the drag is all there is to undo.
    CancelDrag();
}

void CardDragDrop::OnDragOver(engine::Node& dragged) {
    if (!dragged.GetComponent<CardDragDrop>()) return;
    // Kept apart from mautruoc: a chosen card passed over must still go back to its colour from before
    // the choice, not to the yellow it wore while the drag crossed it.
    colourBeforeHover_ = Colour();
    SetColour(kHovered);
}

void CardDragDrop::OnDragOut(engine::Node& dragged) {
    if (!dragged.GetComponent<CardDragDrop>()) return;
    SetColour(colourBeforeHover_);
}

void CardDragDrop::OnDragEndOver(engine::Node&) {
    // The card dropped on keeps the grey it took until a later drag leaves it.
}

void CardDragDrop::OnDragDropStart() {
    posstart = node().localPosition;
    depthstart = Depth();
    SetDepth(kDragDepth);
    DragDropItem::OnDragDropStart();
    dangchon = false;
}

void CardDragDrop::GoBackToStart() {
    node().localPosition = posstart;
    SetDepth(depthstart);
}

void CardDragDrop::OnDragDropRelease(engine::Node* surface) {
    CardDragDrop* target = surface ? surface->GetComponent<CardDragDrop>() : nullptr;
    if (target && target != this && target->IsActiveAndEnabled()) {
        if (arrangecard) arrangecard->LaBaiChon.Reset();
        Exchange(*target);
    } else {
        // Released over nothing at all as well: a card left where the finger let go would stand outside
        // every row slot, drawn above the hand.
        GoBackToStart();
    }
    ResetDrag();
    DragDropItem::OnDragDropRelease(surface);
}

void CardDragDrop::Exchange(CardDragDrop& target) {
    engine::Node& t = target.node();
    const engine::Vec3 targetPosition = t.localPosition;
    const float targetRotation = t.WorldRotation();
    const int32_t targetDepth = target.Depth();

    std::swap(indexGroup, target.indexGroup);
    std::swap(indexCardinGroup, target.indexCardinGroup);

    target.ResetDrag();
    target.SetDepth(kExchangedTargetDepth);
    SetDepth(kExchangedMovingDepth);

    node().localPosition = targetPosition;
    SetWorldRotation(node(), targetRotation);
    SetDepth(targetDepth);

    t.localPosition = posstart;
    target.SetDepth(depthstart);

    dangchon = false;
    target.dangchon = false;
    if (arrangecard) arrangecard->ChangeCards(&target, this);
}

void CardDragDrop::RememberStart() {
    posstart = node().localPosition;
    depthstart = Depth();
    mautruoc = Colour();
}

void CardDragDrop::Unchoose() {
    dangchon = false;
    SetColour(mautruoc);
    if (arrangecard && arrangecard->LaBaiChon == this) arrangecard->LaBaiChon.Reset();
}

void CardDragDrop::OnTap() {
    const bool wasChosen = dangchon;
    dangchon = !dangchon;
    CardDragDrop* first = arrangecard ? arrangecard->LaBaiChon.Get() : nullptr;
    // A card still first-chosen after a drag cleared its flag is unchosen, not exchanged with itself.
    if (wasChosen || first == this) {
        Unchoose();
        return;
    }
    if (!first) {
        if (arrangecard) arrangecard->LaBaiChon = this;
        RememberStart();
        SetColour(kChosen);
        return;
    }
    RememberStart();
    // The first card's own colour comes back before the exchange: the controller repaints both rows when
    // it hears of it, and a colour restored after that would undo its verdict on that card.
    first->SetColour(first->mautruoc);
    Exchange(*first);
    ResetDrag();
    arrangecard->LaBaiChon.Reset();
}

}  // namespace table
