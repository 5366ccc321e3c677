/*
 * Turns pointer events into click callbacks and into the sprite that fits the button's state.
 * Pointer handlers and setters change a flag or a name and then call ShowState, which works out
 * the picture afresh from all of them. Awake resolves the target sprite; until there is a target,
 * ShowState does nothing and the values are simply kept.
 */
#include "platform/ui/Button.h"

#include "platform/engine/Node.h"
#include "platform/ui/Props.h"
#include "platform/ui/Sprite.h"

namespace ui {

namespace {
// The button whose callbacks are running, null outside a click.
Button* current = nullptr;
}

Button* Button::Current() {
    return current;
}

// Callbacks and the resolved target belong to the original; a copy finds its own target by path.
Button::Button(const Button& other)
    : Component(other),
      PointerTarget(other),
      interactable_(other.interactable_),
      targetPath_(other.targetPath_),
      normalSprite_(other.normalSprite_),
      hoverSprite_(other.hoverSprite_),
      pressedSprite_(other.pressedSprite_),
      disabledSprite_(other.disabledSprite_) {}

std::unique_ptr<engine::Component> Button::Clone() const {
    // The copy constructor is protected, so std::make_unique could not call it.
    return std::unique_ptr<Button>(new Button(*this));
}

void Button::ReadProperties(const nlohmann::json& properties) {
    props::Read(properties, "interactable", interactable_);
    props::Read(properties, "target", targetPath_);
    props::Read(properties, "normalSprite", normalSprite_);
    props::Read(properties, "hoverSprite", hoverSprite_);
    props::Read(properties, "pressedSprite", pressedSprite_);
    props::Read(properties, "disabledSprite", disabledSprite_);
}

void Button::Awake() {
    // A target given through SetTarget before this point is kept, and the path is then not looked
    // up.
    if (!target_) {
        engine::Node* n = targetPath_.empty() ? &node() : node().Find(targetPath_);
        target_ = n ? n->GetComponent<Sprite>() : nullptr;
        if (!n) engine::ReportMissingReference(node(), targetPath_, "Sprite of a button");
    }
    // Has to come before ShowState: for a button that starts disabled, ShowState may put another
    // name on the sprite, and the original one would be lost.
    if (normalSprite_.empty() && target_) normalSprite_ = target_->SpriteName();
    ShowState();
}

Sprite* Button::Target() const {
    return target_.Get();
}

void Button::SetTarget(Sprite* sprite) {
    target_ = sprite;
    ShowState();
}

void Button::SetInteractable(bool interactable) {
    interactable_ = interactable;
    // Both flags are dropped so that a button enabled again starts from its normal sprite, not
    // from a press or hover that ended meanwhile.
    if (!interactable) pressed_ = hovered_ = false;
    ShowState();
}

void Button::SetNormalSprite(std::string name) {
    normalSprite_ = std::move(name);
    ShowState();
}

void Button::SetDisabledSprite(std::string name) {
    disabledSprite_ = std::move(name);
    ShowState();
}

// Disabled outranks pressed, and pressed outranks hovered. A state without a sprite of its own
// falls back to the normal one, and if that is empty too the target keeps what it shows.
void Button::ShowState() {
    Sprite* sprite = target_.Get();
    if (!sprite) return;
    const std::string* name = &normalSprite_;
    if (!interactable_)
        name = &disabledSprite_;
    else if (pressed_)
        name = &pressedSprite_;
    else if (hovered_)
        name = &hoverSprite_;
    if (name->empty()) name = &normalSprite_;
    if (!name->empty()) sprite->SetSpriteName(*name);
}

void Button::Click() {
    if (!interactable_ || !IsActiveAndEnabled()) return;
    // A callback may click another button; restoring the previous value makes Current() right
    // again for the callbacks that still follow here.
    Button* previous = current;
    current = this;
    onClick.Invoke();
    current = previous;
}

void Button::OnPointerPress(const PointerEvent&) {
    pressed_ = true;
    ShowState();
}

void Button::OnPointerRelease(const PointerEvent&) {
    pressed_ = false;
    ShowState();
}

void Button::OnPointerClick(const PointerEvent&) {
    Click();
}

void Button::OnHover(bool over) {
    hovered_ = over;
    ShowState();
}

}  // namespace ui
