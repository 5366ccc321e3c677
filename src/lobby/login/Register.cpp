/*
 * Gathers the registration of the login components, so start-up code needs one call only.
 */
#include "lobby/login/Register.h"

#include "lobby/login/PanelLogin.h"
#include "lobby/login/Popup_InputName.h"
#include "lobby/login/Popup_OTP.h"

namespace lobby {
void RegisterLoginComponents() {
    PanelLogin::Register();
    Popup_InputName::Register();
    Popup_OTP::Register();
}
}  // namespace lobby
