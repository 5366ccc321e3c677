#include "core/widgets/SwitchScript.h"

#include "platform/engine/Node.h"
#include "platform/ui/Button.h"
#include "platform/ui/Props.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/TweenPosition.h"

namespace core {

SwitchButtonEventScript::SwitchButtonEventScript(const SwitchButtonEventScript& other)
    : engine::Component(other), xOffset(other.xOffset), tweenPath_(other.tweenPath_) {}

std::unique_ptr<engine::Component> SwitchButtonEventScript::Clone() const {
    return std::unique_ptr<SwitchButtonEventScript>(new SwitchButtonEventScript(*this));
}

void SwitchButtonEventScript::ReadProperties(const nlohmann::json& properties) {
    engine::Component::ReadProperties(properties);
    ui::props::Read(properties, "xOffset", xOffset);
    ui::props::Read(properties, "tweenPos", tweenPath_);
}

void SwitchButtonEventScript::Awake() {
    if (!tweenPos) tweenPos = engine::RequireChild<ui::TweenPosition>(node(), tweenPath_, "TweenPosition");
    if (auto* button = node().GetComponent<ui::Button>()) {
        clickListener_ = button->onClick.Add([this] { OnClick(); });
    }
}

void SwitchButtonEventScript::OnDestroy() {
    if (auto* button = node().GetComponent<ui::Button>()) button->onClick.Remove(clickListener_);
}

void SwitchButtonEventScript::Start() {
    state = false;
    left_pos = {-xOffset, 0, 0};
    right_pos = {xOffset, 0, 0};
    if (auto* tween = tweenPos.Get()) {
        tween->from = left_pos;
        tween->to = right_pos;
        tween->ResetToBeginning();
    }
}

void SwitchButtonEventScript::Slide(bool on) {
    if (auto* tween = tweenPos.Get()) tween->Play(on);
}

void SwitchButtonEventScript::SetLaiTrangThai(bool on) {
    state = on;
    Slide(on);
}

void SwitchButtonEventScript::OnClick() {
    state = !state;
    Slide(state);
    if (engine::Node* parent = node().Parent()) {
        if (auto* owner = parent->GetComponent<SwitchScript>()) owner->state = state;
    }
}

SwitchScript::SwitchScript(const SwitchScript& other)
    : engine::Component(other), state(other.state), thumbPath_(other.thumbPath_) {}

std::unique_ptr<engine::Component> SwitchScript::Clone() const {
    return std::unique_ptr<SwitchScript>(new SwitchScript(*this));
}

void SwitchScript::ReadProperties(const nlohmann::json& properties) {
    engine::Component::ReadProperties(properties);
    ui::props::Read(properties, "state", state);
    ui::props::Read(properties, "thumb", thumbPath_);
}

void SwitchScript::Awake() {
    if (!thumb) thumb = engine::RequireChild<ui::Sprite>(node(), thumbPath_, "Sprite");
}

void SwitchScript::Drive() {
    if (!thumb) return;
    if (auto* script = thumb->node().GetComponent<SwitchButtonEventScript>()) script->SetLaiTrangThai(state);
}

}  // namespace core
