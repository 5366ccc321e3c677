// The profile popup: binding, what each showing resets, the server's profile, the sub-panels and the
// buttons that lead elsewhere. The forms are in Popup_MyInfoForms.cpp.
#include "services/social/Popup_MyInfo.h"

#include <string>

#include "core/app/GlobalController.h"
#include "core/app/InfoMain.h"
#include "core/app/SaveData.h"
#include "core/app/Tool.h"
#include "core/format/ToolFormat.h"
#include "core/ports/HallPanels.h"
#include "platform/engine/ComponentFactory.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/engine/Node.h"
#include "platform/engine/Resources.h"
#include "platform/link/PeerListener.h"
#include "platform/ui/Button.h"
#include "platform/ui/Input.h"
#include "platform/ui/Label.h"
#include "platform/ui/Localization.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Texture.h"
#include "platform/ui/Toggle.h"

namespace social {

namespace {
using core::ToolFormat;

std::string L(const char* key) {
    return ui::Localization::Get(key);
}
void SetText(ui::Label* label, const std::string& text) {
    if (label) label->SetText(text);
}
// A part the template lacks is null here and is passed over, so callers need no check of their
// own.
void Show(engine::Node* node, bool shown) {
    if (node) node->SetActive(shown);
}

// Node names of the template, which must match it letter for letter, capitals included. Bind joins
// them with "/" and a child's name, so kInfo and "lblSDT" give "panelThongTInNguoiChoi/lblSDT".
// The frame, panelThongTinCaNhan, is a separate node with a similar name.
constexpr const char* kInfo = "panelThongTInNguoiChoi";
constexpr const char* kAvatar = "panelThayAvar";
constexpr const char* kDetails = "panelThayDoiLyLich";
constexpr const char* kPassword = "PanelDoiMK";
}  // namespace

void Popup_MyInfo::Register() {
    engine::ComponentFactory::Register<Popup_MyInfo>("Popup_MyInfo");
}

void Popup_MyInfo::Awake() {
    Bind();
}

// Nothing here guards against a second run, which would add each button handler again and make one
// press act twice. Awake is the only caller.
void Popup_MyInfo::Bind() {
    const engine::Node& self = node();
    auto label = [&self](const std::string& path) {
        return engine::RequireChild<ui::Label>(self, path, "Label");
    };
    auto input = [&self](const std::string& path) {
        return engine::RequireChild<ui::Input>(self, path, "Input");
    };
    auto toggle = [&self](const std::string& path) {
        return engine::RequireChild<ui::Toggle>(self, path, "Toggle");
    };
    // The action outlives this call, so the handlers below capture `this` and never the path
    // strings, which are locals of Bind.
    auto click = [&self](const std::string& path, auto action) {
        if (auto* button = engine::RequireChild<ui::Button>(self, path, "Button"))
            button->onClick.Add(action);
    };
    const std::string info = std::string(kInfo) + "/";
    const std::string avatar = std::string(kAvatar) + "/";
    const std::string details = std::string(kDetails) + "/";
    const std::string password = std::string(kPassword) + "/";

    panelThongTinCaNhan = engine::RequireNode(self, "panelThongTinCaNhan");
    panelThongTInNguoiChoi = engine::RequireNode(self, kInfo);
    panelThayAvar = engine::RequireNode(self, kAvatar);
    panelThayDoiLyLich = engine::RequireNode(self, kDetails);
    PanelDoiMK = engine::RequireNode(self, kPassword);

    lblUIDTT = label(info + "lblUIDTT");
    lblSoGold = label(info + "lblSoGold");
    lblTenHienThi = label(info + "lblTenHienThi");
    lblSDT = label(info + "lblSDT");
    lblGioiTinh = label(info + "lblGioiTinh");
    lblNgaySinh = label(info + "lblNgaySinh");
    lblLanDNCuoi = label(info + "lblLanDNCuoi");
    lblemail = label(info + "lblemail");
    lblTenDangNhap = label(info + "lblTenDangNhap");
    sprLevel = engine::RequireChild<ui::Sprite>(self, info + "sprLevel", "Sprite");
    texAvatar = engine::RequireChild<ui::Texture>(self, info + "texAvatar", "Texture");
    btnDoiMK = engine::RequireNode(self, info + "btnDoiMK");
    btnDoiTT = engine::RequireNode(self, info + "btnDoiTT");
    btnKichHoat = engine::RequireNode(self, info + "btnKichHoat");
    btnDoiTen = engine::RequireNode(self, info + "btnDoiTen");
    click(info + "btnDoiMK", [this] { ClickMoDoiKhau(); });
    click(info + "btnDoiTT", [this] { ClickMoThayTen(); });
    click(info + "btnDoiAvar", [this] { ClickMoThayAvar(); });
    click(info + "btnKichHoat", [this] { ClickKichHoat(); });
    click(info + "btnDoiTen", [this] { ClickMoDoiTenHienThi(); });
    click(info + "btnDongBo", [this] { ClickDongBo(); });
    click(info + "btnNapThe", [this] { ClickNapThe(); });

    for (size_t n = 0; n < kSoAvatar; ++n) {
        const std::string path = avatar + "ListBtnAva/btnAva" + std::to_string(n);
        ListBtnAva[n] = engine::RequireNode(self, path);
        // n is captured by value because the loop variable is gone by the time a button is
        // pressed. "btnAva3" thus passes 3, which ClickItemAvar turns into the link "3".
        click(path, [this, n] { ClickItemAvar(static_cast<int>(n)); });
    }
    click(avatar + "btnUpload", [this] { clickBtnUpload(); });
    click(avatar + "btnXacNhan", [this] { ClickThayAvarta(); });
    click(avatar + "btnQuayLai", [this] { ClickMoThongTinCaNhan(); });

    inputSDT = input(details + "inputSDT");
    inputNgaySinh = input(details + "inputNgaySinh");
    inputEmail = input(details + "inputEmail");
    togNam = toggle(details + "togNam");
    togNu = toggle(details + "togNu");
    click(details + "btnCapNhat", [this] { ClickCapNhatThongTin(); });
    click(details + "btnQuayLai", [this] { ClickMoThongTinCaNhan(); });

    inputMKCu = input(password + "inputMKCu");
    inputMKMoi = input(password + "inputMKMoi");
    inputNhapLaiMK = input(password + "inputNhapLaiMK");
    click(password + "btnXacNhan", [this] { clickThayDoiMK(); });
    click(password + "btnQuayLai", [this] { ClickMoThongTinCaNhan(); });

    click("panelThongTinCaNhan/btnClose", [this] { Close(); });
}

// Puts the popup back to its information sub-panel, with no avatar chosen and empty password
// fields. The phone and e-mail inputs are left alone, since XemThongTinCaNhan fills them before it
// activates the node.
void Popup_MyInfo::OnEnable() {
    Show(panelThongTinCaNhan, true);
    ShowOnly(panelThongTInNguoiChoi);
    urlthayavar.clear();
    for (ui::Input* secret : {inputMKCu, inputMKMoi, inputNhapLaiMK})
        if (secret) secret->SetValue("");
    // Players of the social network and guests have no details of their own to change here.
    const auto kind = core::SaveData::GetInstance().kieuDangNhap;
    if (kind == core::KieuDangNhap::Facebook || kind == core::KieuDangNhap::Guest) {
        Show(btnDoiTT, false);
        // With the details button gone, the password button takes the place at y -220. Guests keep
        // its use; for Facebook accounts ClickMoDoiKhau refuses the press.
        if (btnDoiMK) btnDoiMK->localPosition = {0, kDoiMKY, 0};
    }
    // The listener below hears only later changes, so the present picture is drawn once directly.
    ThietLapAnh();
    // The flag keeps this to one subscription, and the id kept in avatarListener_ is what
    // OnDisable needs to remove it.
    if (!listening_) {
        avatarListener_ = core::SaveData::GetInstance().onAvatarChanged.Add([this] { ThietLapAnh(); });
        listening_ = true;
    }
}

void Popup_MyInfo::OnDisable() {
    // The listener captures a bare `this`, so it must be gone before the node is destroyed;
    // otherwise a later avatar change would call into a dead popup.
    if (listening_) core::SaveData::GetInstance().onAvatarChanged.Remove(avatarListener_);
    listening_ = false;
    // Hidden is gone: the next profile answer makes a fresh popup.
    node().Destroy();
    engine::Resources::UnloadUnused();
}

// Fills the labels and forms from the numbered fields of the answer and only then activates the
// node, so that the popup appears already filled.
void Popup_MyInfo::XemThongTinCaNhan(const linklib::OperationResponse& response) {
    const linklib::Params& p = response.parameters;
    SetText(lblUIDTT, std::to_string(p.GetInt(1)));
    SetText(lblTenHienThi, ToolFormat::ShowUserName(p.GetString(2), 20));
    // A popup already on screen redraws its picture through the onAvatarChanged listener; one
    // still hidden draws it in OnEnable.
    core::SaveData::GetInstance().SetAva(p.GetString(3));
    SetText(lblSoGold, ToolFormat::Format_MoneyKMB(p.GetLong(4)));
    SetText(lblNgaySinh, p.GetString(5));
    // An empty field says so on the label and leaves the form as the player last typed it.
    const std::string phone = p.GetString(6);
    SetText(lblSDT, phone.empty() ? L("Chuacapnhatsdt") : phone);
    if (!phone.empty() && inputSDT) inputSDT->SetValue(phone);
    // 0 is female and 1 is male. A missing field reads as 2 and lands in the default case, which
    // changes only the label and leaves both toggles as they were.
    switch (p.GetByte(7, 2)) {
        case 0:
            if (togNu) togNu->Set(true);
            if (togNam) togNam->Set(false);
            SetText(lblGioiTinh, L("gioitinhnu"));
            break;
        case 1:
            if (togNam) togNam->Set(true);
            if (togNu) togNu->Set(false);
            SetText(lblGioiTinh, L("gioitinhnam"));
            break;
        default:
            SetText(lblGioiTinh, L("Chuacapnhatgioitinh"));
            break;
    }
    SetText(lblLanDNCuoi, p.GetString(10));
    const bool renamable = p.GetBool(11);
    const engine::Engine* e = engine();
    // The rename popup belongs to the game screen, so the button needs both the server's leave and
    // that scene. The engine pointer is tested first because it may be null.
    Show(btnDoiTen, renamable && e && e->SceneName() == "Scene_MainGame");
    SetText(lblTenDangNhap, "(" + ToolFormat::ShowUserName(p.GetString(12), 18) + ")");
    const std::string email = p.GetString(13);
    SetText(lblemail, email.empty() ? L("Chuacapnhatemail") : email);
    if (!email.empty() && inputEmail) inputEmail->SetValue(email);
    if (sprLevel) {
        // Level 3, for instance, selects the sprite "LevelTB3". The size is fitted afterwards
        // because it depends on the sprite selected.
        sprLevel->SetSpriteName("LevelTB" + std::to_string(p.GetInt(15)));
        sprLevel->MakePixelPerfect();
    }
    Show(btnKichHoat, false);
    if (auto* g = core::GlobalController::instance) g->ActiveLoading(false);
    // Activating a hidden popup runs OnEnable, which shows the information sub-panel by itself. A
    // popup that is already open gets no OnEnable, so the ShowOnly below brings it back from
    // whichever form was showing.
    node().SetActive(true);
    ShowOnly(panelThongTInNguoiChoi);
}

void Popup_MyInfo::HideBtnDoiTen() {
    Show(btnDoiTen, false);
}

// Hiding is enough: OnDisable then removes the listener and destroys the node, so anything typed
// into the forms is lost.
void Popup_MyInfo::Close() {
    node().SetActive(false);
}

// The frame panelThongTinCaNhan is left out on purpose of this list: it stays visible while the
// sub-panels change.
void Popup_MyInfo::HideSubPanels() {
    for (engine::Node* panel : {panelThayAvar, panelThayDoiLyLich, PanelDoiMK, panelThongTInNguoiChoi})
        Show(panel, false);
}

// Hiding all four first keeps at most one sub-panel visible. A null panel leaves none.
void Popup_MyInfo::ShowOnly(engine::Node* panel) {
    HideSubPanels();
    Show(panel, true);
}

void Popup_MyInfo::ClickMoThongTinCaNhan() {
    ShowOnly(panelThongTInNguoiChoi);
}

// Opens the details form. Changing the display name is a different path, ClickMoDoiTenHienThi.
void Popup_MyInfo::ClickMoThayTen() {
    ShowOnly(panelThayDoiLyLich);
}

void Popup_MyInfo::ClickMoDoiKhau() {
    // A social-network account has no password of this game to change.
    if (core::SaveData::GetInstance().kieuDangNhap == core::KieuDangNhap::Facebook)
        return core::Tool::SetMessage(L("bandangnhapfbkdoiduocmk"), 1);
    ShowOnly(PanelDoiMK);
}

// Serves both OnEnable and the avatar listener. ShowOn takes a reference, hence the early return
// when the template has no texture.
void Popup_MyInfo::ThietLapAnh() {
    if (!texAvatar) return;
    core::InfoMain::AnhDaiDien.ShowOn(*texAvatar);
    texAvatar->node().SetActive(true);
}

// popupOtp is read only after LoadPopupOtp and may still be empty, so it is tested. The profile
// closes whether or not the other popup came up.
void Popup_MyInfo::ClickKichHoat() {
    if (auto* g = core::GlobalController::instance) {
        g->LoadPopupOtp();
        if (engine::Node* otp = g->popupOtp.Get()) otp->SetActive(true);
    }
    Close();
}

void Popup_MyInfo::ClickMoDoiTenHienThi() {
    // The hall must exist and also hold its panels before it can be asked. In either case the
    // profile itself stays open.
    if (auto* hall = core::HallScreenPort::Current(); hall && hall->HoldsPanels())
        hall->AcitveDoiTenHienThi();
    else
        engine::log::Warn("profile: the rename popup lives on the game screen, which is not open");
}

void Popup_MyInfo::ClickNapThe() {
    if (auto* g = core::GlobalController::instance) g->ActivePanelShop(true);
}

}  // namespace social
