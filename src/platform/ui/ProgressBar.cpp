/*
 * Turns a value from 0 to 1 into the look of a fill sprite. Every stored value passes through
 * Snap, then ShowValue either sets the sprite's fill amount or resizes its node. The resizing
 * relies on the full width and left edge that SetForeground measured beforehand.
 */
#include "platform/ui/ProgressBar.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/Node.h"
#include "platform/ui/Props.h"
#include "platform/ui/Sprite.h"

namespace ui {

namespace {
ProgressBar* current = nullptr;
}

ProgressBar* ProgressBar::Current() {
    return current;
}

// The sprite reference, its measurements and the listeners are left out, so a clone finds its own
// sprite in Awake.
ProgressBar::ProgressBar(const ProgressBar& other)
    : Component(other), value_(other.value_), steps_(other.steps_), foregroundPath_(other.foregroundPath_) {}

std::unique_ptr<engine::Component> ProgressBar::Clone() const {
    return std::unique_ptr<ProgressBar>(new ProgressBar(*this));
}

void ProgressBar::ReadProperties(const nlohmann::json& properties) {
    // Steps come before the value because Snap uses them.
    props::Read(properties, "steps", steps_);
    props::Read(properties, "foreground", foregroundPath_);
    float value = value_;
    props::Read(properties, "value", value);
    if (value == value) value_ = Snap(value);
}

void ProgressBar::Awake() {
    if (!foreground_) {
        if (foregroundPath_.empty())
            SetForeground(node().GetComponent<Sprite>());
        else
            SetForeground(RequireChild<Sprite>(node(), foregroundPath_, "fill Sprite of a progress bar"));
    }
    ShowValue();
}

Sprite* ProgressBar::Foreground() const {
    return foreground_.Get();
}

void ProgressBar::SetForeground(Sprite* sprite) {
    foreground_ = sprite;
    // A negative width marks that nothing was measured, which sends ShowValue to the fill amount.
    fullWidth_ = -1;
    if (sprite && sprite->FillMethod() == FillMethod::None) {
        const engine::Node& n = sprite->node();
        // Measured as the sprite stands now, so it must be at its full width when it is handed
        // over.
        fullWidth_ = n.size.x;
        leftEdge_ = n.localPosition.x - n.size.x / 2;
    }
    ShowValue();
}

void ProgressBar::SetSteps(int steps) {
    steps_ = std::max(steps, 0);
    // Snaps the old value to the new steps, which can change it and run onChange.
    SetValue(value_);
}

float ProgressBar::Snap(float value) const {
    value = std::clamp(value, 0.0f, 1.0f);
    if (steps_ > 1) {
        const float last = static_cast<float>(steps_ - 1);
        // With 5 steps, 0.6 * 4 = 2.4 rounds to 2 and gives 0.5.
        value = std::round(value * last) / last;
    }
    return value;
}

void ProgressBar::SetValue(float value) {
    if (value != value) return;  // NaN: keep what is shown
    value = Snap(value);
    if (value == value_) return;
    value_ = value;
    ShowValue();
    ProgressBar* previous = current;
    current = this;
    onChange.Invoke(value_);
    current = previous;
}

void ProgressBar::ShowValue() {
    Sprite* sprite = foreground_.Get();
    if (!sprite) return;
    if (sprite->FillMethod() != FillMethod::None || fullWidth_ < 0) {
        sprite->SetFillAmount(value_);
        return;
    }
    engine::Node& n = sprite->node();
    n.size.x = fullWidth_ * value_;
    // Moving the centre keeps the left edge fixed: a width of 200 centred at 0 has its edge at
    // -100, so value 0.25 gives width 50 at x -75.
    n.localPosition.x = leftEdge_ + n.size.x / 2;
}

}  // namespace ui
