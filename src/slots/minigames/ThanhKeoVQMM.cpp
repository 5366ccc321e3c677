#include "slots/minigames/ThanhKeoVQMM.h"

#include "platform/engine/Engine.h"
#include "platform/engine/Node.h"
#include "slots/minigames/LuckyWheelController.h"
#include "table/CardDragDrop.h"

namespace slots {

std::unique_ptr<engine::Component> ThanhKeoVQMM::Clone() const {
    return std::unique_ptr<engine::Component>(new ThanhKeoVQMM(*this));
}

void ThanhKeoVQMM::OnDragDropStart() {
    beginDragTime = engine() ? engine()->clock().Time() : 0;
    posstart = node().localPosition;
    DragDropItem::OnDragDropStart();
}

void ThanhKeoVQMM::OnDragDropRelease(engine::Node* surface) {
    const double held = (engine() ? engine()->clock().Time() : 0) - beginDragTime;
    const bool pulled = held < kMaxPullSeconds && node().localPosition.x - posstart.x > kMinPullDistance;
    // The wheel refuses a pull while it turns or waits for its answer; only a pull it takes spends the
    // lever's touch.
    if (pulled && wheel && wheel->SendSpin()) SetTouch(false);
    if (!surface || !surface->GetComponent<table::CardDragDrop>()) node().localPosition = posstart;
    DragDropItem::OnDragDropRelease(surface);
}

}  // namespace slots
