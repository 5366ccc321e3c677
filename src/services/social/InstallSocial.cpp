/*
 * Registers the social components by calling each class's own Register. A panel may register its
 * rows as well: Panel_DSXepHang also adds ItemXepHang, ItemTop and Panel_ThongTinTop, so those
 * need no call here.
 */
#include "services/social/InstallSocial.h"

#include "services/social/ItemVatPhamNguoiChoi.h"
#include "services/social/Panel_DSXepHang.h"
#include "services/social/Panel_Friendlist.h"
#include "services/social/Panel_SettingGame.h"
#include "services/social/Panel_TTVIP.h"
#include "services/social/Popup_Mail.h"
#include "services/social/Popup_MyInfo.h"

namespace social {

void InstallSocial() {
    Popup_MyInfo::Register();
    ItemVatPhamNguoiChoi::Register();
    Panel_SettingGame::Register();
    Panel_Friendlist::Register();
    Panel_DSXepHang::Register();
    Popup_Mail::Register();
    Panel_TTVIP::Register();
}

}  // namespace social
