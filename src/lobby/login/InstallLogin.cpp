#include "lobby/login/InstallLogin.h"

#include "core/app/SaveData.h"
#include "lobby/login/PanelLogin.h"
#include "lobby/login/Popup_InputName.h"
#include "lobby/login/Popup_OTP.h"

namespace lobby {
void InstallLogin() {
    PanelLogin::Register();
    // A configuration that arrives while the login screen shows switches its social-network button.
    core::SaveData::GetInstance().onClientConfigChanged = [] { PanelLogin::ResetConfig(); };
    Popup_InputName::Register();
    Popup_OTP::Register();
}
}  // namespace lobby
