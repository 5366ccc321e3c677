/*
 * An on/off switch that can belong to a group in which turning one on turns the others off. Clicks
 * go through Set to Apply, which clears the group, stores the value, shows the checkmark and then
 * tells the listeners. Groups are found by searching a list of all toggles, which constructors
 * join and the destructor leaves.
 */
#include "platform/ui/Toggle.h"

#include <algorithm>

#include "platform/engine/Node.h"
#include "platform/ui/Props.h"

namespace ui {

namespace {
// The toggle whose onChange is running; null outside such a callback.
Toggle* current = nullptr;
// Every toggle alive: a group spans hidden tabs as well, so a hidden member is turned off too.
std::vector<Toggle*>& all() {
    static std::vector<Toggle*> toggles;
    return toggles;
}
}  // namespace

Toggle* Toggle::Current() {
    return current;
}

Toggle::Toggle() {
    all().push_back(this);
}

// The checkmark reference and the listeners are not copied; Awake finds the copy's own checkmark
// by path.
Toggle::Toggle(const Toggle& other)
    : Component(other),
      PointerTarget(other),
      value_(other.value_),
      group_(other.group_),
      optionCanBeNone_(other.optionCanBeNone_),
      interactable_(other.interactable_),
      checkmarkPath_(other.checkmarkPath_) {
    all().push_back(this);
}

Toggle::~Toggle() {
    std::erase(all(), this);
}

std::unique_ptr<engine::Component> Toggle::Clone() const {
    return std::unique_ptr<Toggle>(new Toggle(*this));
}

void Toggle::ReadProperties(const nlohmann::json& properties) {
    // Written directly, so no listener runs and no other member of the group is turned off.
    props::Read(properties, "value", value_);
    props::Read(properties, "group", group_);
    props::Read(properties, "optionCanBeNone", optionCanBeNone_);
    props::Read(properties, "checkmark", checkmarkPath_);
    props::Read(properties, "interactable", interactable_);
}

void Toggle::Awake() {
    if (!checkmark_ && !checkmarkPath_.empty()) checkmark_ = engine::RequireNode(node(), checkmarkPath_);
    if (auto* mark = checkmark_.Get()) mark->SetActive(value_);
}

void Toggle::SetGroup(int group) {
    group_ = group;
}

void Toggle::SetCheckmark(engine::Node* node) {
    checkmark_ = node;
    if (node) node->SetActive(value_);
}

Toggle* Toggle::ActiveOfGroup(int group) {
    // Group 0 means no group.
    if (group == 0) return nullptr;
    for (Toggle* t : all()) {
        if (t->group_ == group && t->value_) return t;
    }
    return nullptr;
}

void Toggle::Set(bool on) {
    if (on != value_) Apply(on, true);
}

void Toggle::Apply(bool on, bool notify) {
    if (on && group_ != 0) {
        // Copied: a change callback may make or destroy toggles.
        const std::vector<Toggle*> others = all();
        for (Toggle* t : others) {
            if (t != this && t->group_ == group_ && t->value_ &&
                std::find(all().begin(), all().end(), t) != all().end()) {
                // Turning off skips the group step, so this goes no deeper. The others' listeners
                // run before this toggle's value changes.
                t->Apply(false, notify);
            }
        }
    }
    value_ = on;
    if (auto* mark = checkmark_.Get()) mark->SetActive(on);
    if (!notify) return;
    // A listener may set another toggle, which runs Apply inside this one; restoring the earlier
    // pointer keeps Current right for the outer callback.
    Toggle* previous = current;
    current = this;
    onChange.Invoke(on);
    current = previous;
}

void Toggle::OnPointerClick(const PointerEvent&) {
    // In a group that must keep one on, clicking the one that is on changes nothing.
    if (value_ && group_ != 0 && !optionCanBeNone_) return;
    Set(!value_);
}

}  // namespace ui
