#include "services/social/InstallSocial.h"

#include "services/social/ItemVatPhamNguoiChoi.h"
#include "services/social/Panel_SettingGame.h"
#include "services/social/Popup_MyInfo.h"

namespace social {

void InstallSocial() {
    Popup_MyInfo::Register();
    ItemVatPhamNguoiChoi::Register();
    Panel_SettingGame::Register();
}

}  // namespace social
