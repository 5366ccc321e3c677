// A progress bar the player drags: pressing or dragging on it sets the value from the pointer's x (or y).
#pragma once

#include <string>

#include "platform/engine/Node.h"
#include "platform/ui/PointerTarget.h"
#include "platform/ui/ProgressBar.h"

namespace ui {

class Slider : public ProgressBar, public PointerTarget {
  public:
    Slider() = default;
    std::unique_ptr<engine::Component> Clone() const override;
    // Properties: those of ProgressBar, "vertical", "thumb" (child path of the thumb node).
    void ReadProperties(const nlohmann::json& properties) override;

    void OnPointerPress(const PointerEvent& e) override;
    bool OnDragStart(const PointerEvent& e) override;
    void OnDrag(const PointerEvent& e) override;

  protected:
    Slider(const Slider& other);
    void Awake() override;

  private:
    void SetFromPointer(engine::Vec2 world);
    void ShowValue() override;
    bool vertical_ = false;
    std::string thumbPath_;
    engine::Ref<engine::Node> thumb_;
};

}  // namespace ui
