// An on/off switch whose thumb slides between two sides; the switch's state drives the thumb every frame.
#pragma once

#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/Math.h"
#include "platform/engine/Ref.h"

namespace ui {
class Sprite;
class TweenPosition;
}  // namespace ui

namespace core {

// The thumb: clicking it flips the switch.
class SwitchButtonEventScript : public engine::Component {
  public:
    SwitchButtonEventScript() = default;
    std::unique_ptr<engine::Component> Clone() const override;
    // Properties: "xOffset" (25), "tweenPos" (child path of the TweenPosition, "" = this node).
    void ReadProperties(const nlohmann::json& properties) override;

    float xOffset = 25;
    bool state = false;
    engine::Ref<ui::TweenPosition> tweenPos;
    engine::Vec3 left_pos;
    engine::Vec3 right_pos;

    void SetLaiTrangThai(bool on);
    bool GetState() const { return state; }
    // The click handler (the thumb's Button runs it).
    virtual void OnClick();

  protected:
    SwitchButtonEventScript(const SwitchButtonEventScript& other);
    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    // Forward slides to the on side, backward to the off side.
    void Slide(bool on);

  private:
    std::string tweenPath_;
    int clickListener_ = 0;
};

// The switch; its thumb's object carries the thumb script.
class SwitchScript : public engine::Component {
  public:
    SwitchScript() = default;
    std::unique_ptr<engine::Component> Clone() const override;
    // Properties: "state", "thumb" (child path of the thumb's Sprite).
    void ReadProperties(const nlohmann::json& properties) override;

    bool state = false;
    engine::Ref<ui::Sprite> thumb;

  protected:
    SwitchScript(const SwitchScript& other);
    void Awake() override;
    void Start() override { Drive(); }
    void Update() override { Drive(); }
    // Puts the thumb in the switch's state.
    virtual void Drive();

  private:
    std::string thumbPath_;
};

}  // namespace core
