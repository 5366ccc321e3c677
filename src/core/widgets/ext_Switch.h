// The switch that also changes its look: thumb sprite and background by state, optional on/off backdrops.
#pragma once

#include <string>

#include "core/widgets/SwitchScript.h"

namespace engine {
class Node;
}

namespace core {

class ext_SwitchButtonEvent : public SwitchButtonEventScript {
  public:
    ext_SwitchButtonEvent() = default;
    std::unique_ptr<engine::Component> Clone() const override;
    // Properties: those of the thumb, "backgroundOn", "backgroundOff" (child paths of the switch's parent
    // object's backdrops, optional), "sprOn", "sprOff", "bg" (child path, from the switch, of its
    // background Sprite).
    void ReadProperties(const nlohmann::json& properties) override;

    engine::Ref<engine::Node> backgroundOn;
    engine::Ref<engine::Node> backgroundOff;
    std::string sprOn = "thumbol";
    std::string sprOff = "thumboff";
    engine::Ref<ui::Sprite> bg;

    void SetState(bool on);
    void OnClick() override;

  protected:
    ext_SwitchButtonEvent(const ext_SwitchButtonEvent& other);
    void Awake() override;

  private:
    void ShowLook(bool on);
    std::string backgroundOnPath_, backgroundOffPath_, bgPath_;
};

class ext_Switch : public SwitchScript {
  public:
    ext_Switch() = default;
    std::unique_ptr<engine::Component> Clone() const override;

  protected:
    ext_Switch(const ext_Switch& other) = default;
    void Drive() override;
};

}  // namespace core
