// A label that shows a slider's value as a whole percentage (halves to the even neighbour).
#pragma once

#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"

namespace ui {
class Label;
class ProgressBar;
}  // namespace ui

namespace core {

class GetSliderValue : public engine::Component {
  public:
    GetSliderValue() = default;
    std::unique_ptr<engine::Component> Clone() const override;
    // Properties: "addChar" (text after the number, "%" by default).
    void ReadProperties(const nlohmann::json& properties) override;

    engine::Ref<ui::Label> lbl;
    std::string addChar = "%";

    // The slider's change handler; a slider on this node or above it is followed without wiring.
    void ShowSliderValue(float value);
    // value x 100 rounded half to even: 0.125 gives 12, 0.135 gives 14.
    static std::string Percent(float value, const std::string& suffix);

  protected:
    GetSliderValue(const GetSliderValue& other) : engine::Component(other), addChar(other.addChar) {}
    void Awake() override;
    void OnDestroy() override;

  private:
    engine::Ref<ui::ProgressBar> slider_;
    int listener_ = 0;
};

}  // namespace core
