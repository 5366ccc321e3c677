// The lucky wheel's pull lever: a quick pull to the right asks the wheel for a spin; the lever then
// goes back where it was and takes no touch until the wheel is idle again.
#pragma once

#include "platform/engine/Math.h"
#include "platform/ui/DragDropItem.h"

namespace slots {

class LuckyWheelController;

class ThanhKeoVQMM : public ui::DragDropItem {
  public:
    // A pull counts when it is shorter than this and moves the lever far enough to the right.
    static constexpr double kMaxPullSeconds = 5;
    static constexpr float kMinPullDistance = 50;

    ThanhKeoVQMM() { reparentOnDrop = false; }
    std::unique_ptr<engine::Component> Clone() const override;

    double beginDragTime = 0;
    engine::Vec3 posstart;
    LuckyWheelController* wheel = nullptr;

    // Touch on or off (the wheel switches it back on when a spin ends).
    void SetTouch(bool on) { SetColliderEnabled(on); }

  protected:
    ThanhKeoVQMM(const ThanhKeoVQMM&) = default;
    void OnDragDropStart() override;
    void OnDragDropRelease(engine::Node* surface) override;
};

}  // namespace slots
