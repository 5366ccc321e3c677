/*
 * Counts clicks on a button and writes the count on a label. The properties supply only two child
 * paths and a message, so they must be read before Awake looks the children up. Each click then
 * builds the label's text afresh from text_.
 */
#include "DemoClicker.h"

#include <nlohmann/json.hpp>

#include "platform/engine/ComponentFactory.h"
#include "platform/engine/Node.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"  // Button.h holds a Ref<Sprite>, which needs the whole type

namespace demo {

void DemoClicker::Register() {
    engine::ComponentFactory::Register<DemoClicker>("DemoClicker");
}

void DemoClicker::ReadProperties(const nlohmann::json& p) {
    engine::Component::ReadProperties(p);
    if (auto it = p.find("button"); it != p.end() && it->is_string()) buttonPath_ = it->get<std::string>();
    if (auto it = p.find("label"); it != p.end() && it->is_string()) labelPath_ = it->get<std::string>();
    if (auto it = p.find("text"); it != p.end() && it->is_string()) text_ = it->get<std::string>();
}

std::unique_ptr<engine::Component> DemoClicker::Clone() const {
    auto copy = std::make_unique<DemoClicker>();
    // The label and the count are not copied: a copy finds its own label in Awake and counts from
    // zero.
    copy->buttonPath_ = buttonPath_;
    copy->labelPath_ = labelPath_;
    copy->text_ = text_;
    return copy;
}

void DemoClicker::Awake() {
    label_ = engine::RequireChild<ui::Label>(node(), labelPath_, "Label");
    auto* button = engine::RequireChild<ui::Button>(node(), buttonPath_, "Button");
    if (!button) return;
    button->onClick.Add([this] {
        ++clicks_;
        if (!label_) return;
        std::string text = text_;
        // The third click turns the default text into "Clicked 3 time(s)"; a text without "{0}" is
        // shown unchanged.
        if (size_t at = text.find("{0}"); at != std::string::npos)
            text.replace(at, 3, std::to_string(clicks_));
        label_->SetText(text);
    });
}

}  // namespace demo
