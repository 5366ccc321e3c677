// What the language choice calls of the login screen, found on the screen's node by type.
#pragma once

#include <string>

namespace core {

class LoginPanelPort {
  public:
    virtual ~LoginPanelPort() = default;
    // The guest-login button's label takes this text (the localized "guest").
    virtual void SetGuestText(const std::string& text) = 0;
    // Closes the screen's language panel.
    virtual void ClickDongNgonNgu() = 0;
};

}  // namespace core
