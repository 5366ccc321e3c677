// A swipe to the right over a player's cards turns them over: the request goes once in the trigger's life.
// A swipe is the sum of a whole drag, so one that wanders left and ends right still counts; `onSwipeEnd`
// runs at the end of every drag, whether it turned the cards or not.
#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Math.h"
#include "platform/ui/Callbacks.h"
#include "platform/ui/PointerTarget.h"

namespace table {

class SwipeTrigger : public engine::Component, public ui::PointerTarget {
  public:
    // The trigger that ended the last swipe.
    inline static SwipeTrigger* current = nullptr;
    ui::Callbacks<> onSwipeEnd;
    ui::Callbacks<> onSwipeRight;
    engine::Vec2 total;
    bool swiped = false;

    std::unique_ptr<engine::Component> Clone() const override;
    bool OnDragStart(const ui::PointerEvent& e) override;
    void OnDrag(const ui::PointerEvent& e) override;
    void OnDragEnd(const ui::PointerEvent& e) override;

  protected:
    void OnDestroy() override;
};

// Callbacks to put on a trigger's lists while tuning swipes: each logs what it heard and the drag so far.
class SwipeListener : public engine::Component {
  public:
    void OnSwipeUp();
    void OnSwipeDown();
    void OnSwipeLeft();
    void OnSwipeRight();
    void OnSwipeEnd();
};

}  // namespace table
