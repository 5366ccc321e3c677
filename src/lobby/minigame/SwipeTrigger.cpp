#include "lobby/minigame/SwipeTrigger.h"

#include "net/send/SendToServer.h"

namespace lobby {

std::unique_ptr<engine::Component> SwipeTrigger::Clone() const {
    // A copy is armed again: the one turn-over belongs to the trigger that made it.
    return std::make_unique<SwipeTrigger>();
}

bool SwipeTrigger::OnDragStart(const ui::PointerEvent&) {
    total = {0, 0};
    return true;
}

void SwipeTrigger::OnDrag(const ui::PointerEvent& e) {
    total.x += e.delta.x;
    total.y += e.delta.y;
}

void SwipeTrigger::OnDragEnd(const ui::PointerEvent&) {
    current = this;
    if (total.x > 0 && !swiped) {
        onSwipeRight.Invoke();
        net::SendToServer::LatBai();
        swiped = true;
    }
    onSwipeEnd.Invoke();
}

void SwipeTrigger::OnDestroy() {
    if (current == this) current = nullptr;
}

}  // namespace lobby
