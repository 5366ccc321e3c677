/*
 * Adds up the pointer movement of a drag and, when it ends to the right of its start, runs the
 * right-swipe callbacks and sends the turn-over request. OnDragStart clears the sum, OnDrag adds
 * to it and OnDragEnd judges it. The listener's methods read the sum through the shared `current`
 * pointer.
 */
#include "table/SwipeTrigger.h"

#include "net/send/SendToServer.h"
#include "platform/engine/Log.h"

namespace table {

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
    // Set before the callbacks run, so that a listener among them logs this trigger's drag.
    current = this;
    if (total.x > 0 && !swiped) {
        onSwipeRight.Invoke();
        net::SendToServer::LatBai();
        swiped = true;
    }
    onSwipeEnd.Invoke();
}

void SwipeTrigger::OnDestroy() {
    // Another trigger may have ended a drag since; its pointer is left alone.
    if (current == this) current = nullptr;
}

namespace {
void Heard(const char* what) {
    engine::log::Debug("call swipe {}", what);
    const SwipeTrigger* trigger = SwipeTrigger::current;
    const engine::Vec2 total = trigger ? trigger->total : engine::Vec2{};
    engine::log::Debug("({}, {})", total.x, total.y);
}
}  // namespace

void SwipeListener::OnSwipeUp() {
    Heard("up");
}
void SwipeListener::OnSwipeDown() {
    Heard("down");
}
void SwipeListener::OnSwipeLeft() {
    Heard("left");
}
void SwipeListener::OnSwipeRight() {
    Heard("right");
}
void SwipeListener::OnSwipeEnd() {
    Heard("end");
}

}  // namespace table
