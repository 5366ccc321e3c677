// What the shell calls of the panels it loads on demand: closing the settings panel, the profile popup.
#pragma once

#include <string>

namespace linklib {
struct OperationResponse;
}

namespace core {

// On the settings panel's template: closes it, saving the switches.
class SettingPanelPort {
  public:
    virtual ~SettingPanelPort() = default;
    virtual void ClickTat() = 0;
};

// On the profile popup's template.
class MyInfoPopupPort {
  public:
    virtual ~MyInfoPopupPort() = default;
    virtual void Close() = 0;
    // Fills the player's own profile from the server's answer.
    virtual void XemThongTinCaNhan(const linklib::OperationResponse& /*response*/) {}
    // Hides the rename button once a display name is chosen.
    virtual void HideBtnDoiTen() {}
};

// On a slot game's loading panel: changes to the slot scene.
class SlotScenePanelPort {
  public:
    virtual ~SlotScenePanelPort() = default;
    virtual void ChangeScene(const std::string& scene) = 0;
};

}  // namespace core
