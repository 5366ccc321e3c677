/*
 * Turns a pointer position into a bar value and a value back into a thumb position. Presses and
 * drags both go through SetFromPointer to SetValue, and ShowValue puts the thumb where the value
 * says.
 */
#include "platform/ui/Slider.h"

#include "platform/engine/Node.h"
#include "platform/ui/Props.h"

namespace ui {

// thumb_ is left out, so a copy finds the thumb under its own node in Awake.
Slider::Slider(const Slider& other)
    : ProgressBar(other), PointerTarget(other), vertical_(other.vertical_), thumbPath_(other.thumbPath_) {}

std::unique_ptr<engine::Component> Slider::Clone() const {
    return std::unique_ptr<Slider>(new Slider(*this));
}

void Slider::ReadProperties(const nlohmann::json& properties) {
    ProgressBar::ReadProperties(properties);
    props::Read(properties, "vertical", vertical_);
    props::Read(properties, "thumb", thumbPath_);
}

void Slider::Awake() {
    if (!thumb_ && !thumbPath_.empty()) thumb_ = engine::RequireNode(node(), thumbPath_);
    ProgressBar::Awake();
}

void Slider::SetFromPointer(engine::Vec2 world) {
    const engine::Node& n = node();
    const engine::Vec3 local = n.WorldToLocal({world.x, world.y, 0});
    const float length = vertical_ ? n.size.y : n.size.x;
    if (length <= 0) return;
    // The node's origin is its middle: at length 200, a local x of 50 gives (50 + 100) / 200 =
    // 0.75.
    SetValue(((vertical_ ? local.y : local.x) + length / 2) / length);
}

// The inverse of SetFromPointer; the thumb's other coordinate stays as laid out.
void Slider::ShowValue() {
    ProgressBar::ShowValue();
    if (engine::Node* thumb = thumb_.Get()) {
        const engine::Node& n = node();
        if (vertical_)
            thumb->localPosition.y = -n.size.y / 2 + Value() * n.size.y;
        else
            thumb->localPosition.x = -n.size.x / 2 + Value() * n.size.x;
    }
}

void Slider::OnPointerPress(const PointerEvent& e) {
    SetFromPointer(e.position);
}

bool Slider::OnDragStart(const PointerEvent&) {
    return true;
}

void Slider::OnDrag(const PointerEvent& e) {
    SetFromPointer(e.position);
}

}  // namespace ui
