#include "core/widgets/GetSliderValue.h"

#include <cmath>

#include "platform/engine/Node.h"
#include "platform/ui/Label.h"
#include "platform/ui/ProgressBar.h"
#include "platform/ui/Props.h"

namespace core {

std::unique_ptr<engine::Component> GetSliderValue::Clone() const {
    return std::unique_ptr<GetSliderValue>(new GetSliderValue(*this));
}

void GetSliderValue::ReadProperties(const nlohmann::json& properties) {
    engine::Component::ReadProperties(properties);
    ui::props::Read(properties, "addChar", addChar);
}

void GetSliderValue::Awake() {
    if (!lbl) lbl = engine::RequireChild<ui::Label>(node(), "", "Label");
    if (auto* bar = node().GetComponentInParent<ui::ProgressBar>()) {
        slider_ = bar;
        listener_ = bar->onChange.Add([this](float value) { ShowSliderValue(value); });
    }
}

void GetSliderValue::OnDestroy() {
    if (auto* bar = slider_.Get()) bar->onChange.Remove(listener_);
}

std::string GetSliderValue::Percent(float value, const std::string& suffix) {
    // The product is taken in float, as the slider holds it; lrint rounds halves to even in the
    // default rounding mode, which the process never changes.
    const float scaled = value * 100.0f;
    const long whole = std::lrint(static_cast<double>(scaled));
    return std::to_string(whole) + suffix;
}

void GetSliderValue::ShowSliderValue(float value) {
    if (lbl) lbl->SetText(Percent(value, addChar));
}

}  // namespace core
