/*
 * Keeps the look of a two-part switch in step with its state, where the thumb and the switch each
 * hold a copy of that state. Drive pushes the switch's state down to the thumb through SetState,
 * while a click starts at the thumb and is written back up to the switch. Both ways end in
 * ShowLook, the one place that changes sprites and backdrops. The references it uses are resolved
 * in Awake from paths read by ReadProperties, so the properties must be read first.
 */
#include "core/widgets/ext_Switch.h"

#include "platform/engine/Node.h"
#include "platform/ui/Props.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/TweenPosition.h"

namespace core {
namespace {

constexpr const char* kBackgroundOn = "bg-switchol";
constexpr const char* kBackgroundOff = "bg-switch";

// The thumb's references are paths from the switch (the thumb's parent), where the backdrops live.
const engine::Node& SwitchOf(const engine::Node& thumb) {
    return thumb.Parent() ? *thumb.Parent() : thumb;
}

}  // namespace

// Only names and paths are copied. The node and sprite references stay null in the copy, so its
// own Awake looks them up under its own parent instead of sharing the source's objects.
ext_SwitchButtonEvent::ext_SwitchButtonEvent(const ext_SwitchButtonEvent& other)
    : SwitchButtonEventScript(other),
      sprOn(other.sprOn),
      sprOff(other.sprOff),
      backgroundOnPath_(other.backgroundOnPath_),
      backgroundOffPath_(other.backgroundOffPath_),
      bgPath_(other.bgPath_) {}

std::unique_ptr<engine::Component> ext_SwitchButtonEvent::Clone() const {
    // The copy constructor is protected, so std::make_unique could not call it.
    return std::unique_ptr<ext_SwitchButtonEvent>(new ext_SwitchButtonEvent(*this));
}

void ext_SwitchButtonEvent::ReadProperties(const nlohmann::json& properties) {
    SwitchButtonEventScript::ReadProperties(properties);
    ui::props::Read(properties, "backgroundOn", backgroundOnPath_);
    ui::props::Read(properties, "backgroundOff", backgroundOffPath_);
    ui::props::Read(properties, "sprOn", sprOn);
    ui::props::Read(properties, "sprOff", sprOff);
    ui::props::Read(properties, "bg", bgPath_);
}

void ext_SwitchButtonEvent::Awake() {
    SwitchButtonEventScript::Awake();
    const engine::Node& owner = SwitchOf(node());
    // A reference that is already set wins over its path, and an empty path leaves the optional
    // backdrop out.
    if (!backgroundOn && !backgroundOnPath_.empty())
        backgroundOn = engine::RequireNode(owner, backgroundOnPath_);
    if (!backgroundOff && !backgroundOffPath_.empty())
        backgroundOff = engine::RequireNode(owner, backgroundOffPath_);
    if (!bg) bg = engine::RequireChild<ui::Sprite>(owner, bgPath_, "Sprite");
}

void ext_SwitchButtonEvent::ShowLook(bool on) {
    if (backgroundOn) {
        backgroundOn->SetActive(on);
        if (backgroundOff) backgroundOff->SetActive(!on);
    }
    if (tweenPos) {
        if (auto* thumbSprite = tweenPos->node().GetComponent<ui::Sprite>())
            thumbSprite->SetSpriteName(on ? sprOn : sprOff);
    }
    if (bg) bg->SetSpriteName(on ? kBackgroundOn : kBackgroundOff);
}

void ext_SwitchButtonEvent::SetState(bool on) {
    SetLaiTrangThai(on);
    ShowLook(on);
}

void ext_SwitchButtonEvent::OnClick() {
    // ShowLook gets the new value as an argument and does not read `state`. From off, a click
    // shows the on look, sets `state` to true, slides to true and stores true in the parent
    // switch.
    ShowLook(!state);
    state = !state;
    Slide(state);
    if (engine::Node* parent = node().Parent()) {
        // Without this copy the switch would keep the old value, and its next Drive would push
        // that back to the thumb.
        if (auto* owner = parent->GetComponent<ext_Switch>()) owner->state = state;
    }
}

std::unique_ptr<engine::Component> ext_Switch::Clone() const {
    return std::unique_ptr<ext_Switch>(new ext_Switch(*this));
}

void ext_Switch::Drive() {
    if (!thumb) return;
    if (auto* script = thumb->node().GetComponent<ext_SwitchButtonEvent>()) script->SetState(state);
}

}  // namespace core
