// An on/off widget; toggles that share a group number keep exactly one of them on.
#pragma once

#include <string>

#include "platform/engine/Node.h"
#include "platform/engine/Ref.h"
#include "platform/ui/Callbacks.h"
#include "platform/ui/PointerTarget.h"

namespace ui {

class Toggle : public engine::Component, public PointerTarget {
  public:
    Toggle();
    ~Toggle() override;
    std::unique_ptr<engine::Component> Clone() const override;
    // Properties: "value" (starts on), "group" (0 = none), "optionCanBeNone", "checkmark" (child path of
    // the node shown while on), "interactable".
    void ReadProperties(const nlohmann::json& properties) override;

    bool Value() const { return value_; }
    // Turning one of a group on turns the others of the group off (their callbacks run first).
    void Set(bool on);
    int Group() const { return group_; }
    void SetGroup(int group);
    bool OptionCanBeNone() const { return optionCanBeNone_; }
    void SetOptionCanBeNone(bool can) { optionCanBeNone_ = can; }
    bool Interactable() const { return interactable_; }
    void SetInteractable(bool interactable) { interactable_ = interactable; }
    void SetCheckmark(engine::Node* node);

    // Runs with the new value whenever it changes; Toggle::Current() is the toggle meanwhile.
    Callbacks<bool> onChange;
    static Toggle* Current();
    // The toggle that is on in a group, or null.
    static Toggle* ActiveOfGroup(int group);

    bool AcceptsPointer() const override { return interactable_; }
    void OnPointerClick(const PointerEvent& e) override;

  protected:
    Toggle(const Toggle& other);
    void Awake() override;

  private:
    void Apply(bool on, bool notify);

    bool value_ = false;
    int group_ = 0;
    bool optionCanBeNone_ = false;
    bool interactable_ = true;
    std::string checkmarkPath_;
    engine::Ref<engine::Node> checkmark_;
};

}  // namespace ui
