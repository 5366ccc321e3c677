/*
 * Keeps the lobby's bottom bar in step with the session and handles its fold-out menu. The player
 * line is rewritten every frame, while the badges change when showEmail, ShowThuMoi or
 * ShowSLGiftcodeMoi is called. Opening the menu is immediate, but closing runs as a routine that
 * waits first, and its handle, dongmenu, is shared by DongMenu, OnEnable and OnDisable so that
 * only one close is pending. Mail has a mark outside the menu too, which is hidden on opening and
 * worked out again after closing.
 */
#include "lobby/menu/Panel_ThanhMenuDuoi.h"

#include <algorithm>
#include <string>

#include "core/app/GlobalController.h"
#include "core/app/InfoMain.h"
#include "core/app/SaveData.h"
#include "core/format/ToolFormat.h"
#include "lobby/lobby/MainGameController.h"
#include "lobby/menu/MainMenuController.h"
#include "net/send/SendToServer.h"
#include "platform/engine/Node.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/Texture.h"

namespace lobby {

using core::SaveData;

namespace {
void Show(engine::Node* n, bool show) {
    if (n) n->SetActive(show);
}
// The mark and its number go together; when hidden, the label keeps its last text.
void ShowCount(engine::Node* mark, ui::Label* label, bool show, int value) {
    Show(mark, show);
    if (show && label) label->SetText(std::to_string(value));
}
void ShowLoading() {
    if (auto* g = core::GlobalController::instance) g->ActiveLoading(true);
}
}  // namespace

// The lookups come before any click can arrive, and the methods that use the results accept null
// for a child that was not found.
void Panel_ThanhMenuDuoi::Awake() {
    engine::Node& n = node();
    const auto label = [&](const char* path) { return engine::RequireChild<ui::Label>(n, path, "Label"); };
    lblUsername = label("lblUsername");
    lblSoLua = label("lblSoLua");
    txtAva = engine::RequireChild<ui::Texture>(n, "txtAva", "Texture");
    goKM = engine::RequireNode(n, "goKM");
    goGCMoi = engine::RequireNode(n, "Menu/btnGiftCode/goGCMoi");
    lblSLGiftcode = label("Menu/btnGiftCode/goGCMoi/lblSLGiftcode");
    imgBaoMail = engine::RequireNode(n, "Menu/btnHopThu/imgBaoMail");
    lblSoEmail = label("Menu/btnHopThu/imgBaoMail/lblSoEmail");
    imgBaoMailNgoai = engine::RequireNode(n, "txtMenuMo/imgBaoMailNgoai");
    btnMaMoiChoi = n.Find("Menu/btnMaMoiChoi");
    btnMaDoiThuong = n.Find("Menu/btnMaDoiThuong");
    thumoi = engine::RequireNode(n, "thumoi");
    lblSoluongthumoi = label("thumoi/lblSoluongthumoi");
    TOPRIGHT = n.Find("TOPRIGHT");
    goTBChatRieng = engine::RequireNode(n, "goTBChatRieng");
    Menu = engine::RequireNode(n, "Menu");
    goTBGift = engine::RequireNode(n, "goTBGift");
    txtMenuMo = engine::RequireNode(n, "txtMenuMo");
    // Each stored callback copies the handler and this, and borrows nothing from Awake's locals.
    const auto onClick = [&](const char* path, void (Panel_ThanhMenuDuoi::*handler)()) {
        if (auto* b = engine::RequireChild<ui::Button>(n, path, "Button"))
            b->onClick.Add([this, handler] { (this->*handler)(); });
    };
    onClick("btnBack", &Panel_ThanhMenuDuoi::ClickBack);
    onClick("txtAva", &Panel_ThanhMenuDuoi::ClickMoThongTinCaNhan);
    onClick("txtMenuMo", &Panel_ThanhMenuDuoi::BatMenu);
    // The mask lies under Menu, so it can take taps only while the menu is shown.
    onClick("Menu/mask", &Panel_ThanhMenuDuoi::DongMenu);
    onClick("Menu/btnShop", &Panel_ThanhMenuDuoi::clickShop);
    onClick("Menu/btnSuKien", &Panel_ThanhMenuDuoi::ClickSuKien);
    onClick("Menu/btnHopThu", &Panel_ThanhMenuDuoi::click_btnEmail);
    onClick("Menu/btnGiftCode", &Panel_ThanhMenuDuoi::ClickGiftCode);
    onClick("Menu/btnHuongDan", &Panel_ThanhMenuDuoi::ClickHuongDan);
    onClick("Menu/btnBanBe", &Panel_ThanhMenuDuoi::ClickBanBe);
    onClick("Menu/btnXepHang", &Panel_ThanhMenuDuoi::ClickXepHang);
    onClick("Menu/btnCaiDat", &Panel_ThanhMenuDuoi::ClickCaiDat);
}

// Both marks begin hidden, whatever state the layout gives them.
void Panel_ThanhMenuDuoi::Start() {
    Show(goTBChatRieng, false);
    Show(goTBGift, false);
}

void Panel_ThanhMenuDuoi::OnEnable() {
    // A closing routine stopped by the last disable is gone; its handle must not stop anything later.
    dongmenu = {};
    Show(goKM, SaveData::GetInstance().KhuyenMai);
    RefreshPlayerLine();
}

// A close still waiting is stopped here, so it cannot hide the menu after the bar has been
// disabled.
void Panel_ThanhMenuDuoi::OnDisable() {
    StopRoutine(dongmenu);
}

// Polling means a new name or balance needs no notification to reach the bar.
void Panel_ThanhMenuDuoi::Update() {
    RefreshPlayerLine();
}

// The name is given 18 characters here against 12 in the top menu bar. A balance of -200 is raised
// to 0 before formatting.
void Panel_ThanhMenuDuoi::RefreshPlayerLine() {
    if (lblUsername)
        lblUsername->SetText(core::ToolFormat::ShowUserName(core::InfoMain::TenHienThi, kNameLength));
    if (lblSoLua)
        lblSoLua->SetText(core::ToolFormat::Format_MoneyKMB(std::max<int64_t>(core::InfoMain::SoTien, 0)));
}

void Panel_ThanhMenuDuoi::ClickMoThongTinCaNhan() {
    net::SendToServer::XemThongTinCaNhan();
    ShowLoading();
}

void Panel_ThanhMenuDuoi::clickShop() {
    if (auto* g = core::GlobalController::instance) g->ActivePanelShop(true);
}

void Panel_ThanhMenuDuoi::ClickSuKien() {
    net::SendToServer::XemSuKien(core::KieuXemThongBaoSK::All);
    ShowLoading();
}

// Reached from the mail button through click_btnEmail. It sends the request without raising the
// loading indicator.
void Panel_ThanhMenuDuoi::ClickHopThu() {
    net::SendToServer::XemHopThu(0);
}

void Panel_ThanhMenuDuoi::ClickGiftCode() {
    if (auto* s = MainGameController::instance) s->LoadPopupGift();
}

void Panel_ThanhMenuDuoi::ClickHuongDan() {
    if (auto* s = MainGameController::instance) s->SetBangHuongDan();
}

void Panel_ThanhMenuDuoi::ClickBanBe() {
    net::SendToServer::LayDSBanBe();
    ShowLoading();
}

void Panel_ThanhMenuDuoi::ClickXepHang() {
    ShowLoading();
    if (auto* s = MainGameController::instance) s->SetBangDSXepHang();
}

void Panel_ThanhMenuDuoi::ClickCaiDat() {
    if (auto* s = MainGameController::instance) s->ActiveSetting(true);
}

// From the icon grid this leads to the logout question shared with the menu bar; from the table
// list it goes back to the grid. The grid is tested first, and with neither panel showing nothing
// happens.
void Panel_ThanhMenuDuoi::ClickBack() {
    auto* screen = MainGameController::instance;
    if (!screen) return;
    const auto shown = [](const engine::Node* panel) { return panel && panel->ActiveSelf(); };
    if (shown(screen->panelMenuGame)) {
        MainMenuController::AskLogout();
    } else if (shown(screen->panelListMucCuoc)) {
        screen->ActivePanelMenuGame(true);
        screen->ActivePanelListMucCuoc(false);
    }
}

// The outer mail mark goes away while the menu is open, since the mail button inside carries its
// own badge.
void Panel_ThanhMenuDuoi::BatMenu() {
    Show(Menu, true);
    Show(imgBaoMailNgoai, false);
}

// Stopping the earlier routine first leaves one close pending and restarts the wait: taps at 0 and
// 0.3 seconds close the menu at 0.8, not at 0.5.
void Panel_ThanhMenuDuoi::DongMenu() {
    StopRoutine(dongmenu);
    dongmenu = StartRoutine(CloseMenu());
}

// Everything after the wait runs half a second later, on the routine's resumption. The outer mark
// is decided then, so mail that came in during the wait is counted.
engine::Routine Panel_ThanhMenuDuoi::CloseMenu() {
    co_await engine::Wait(kCloseSeconds);
    Show(Menu, false);
    ShowClosedMenuMail();
}

void Panel_ThanhMenuDuoi::ShowClosedMenuMail() {
    Show(imgBaoMailNgoai, SaveData::GetInstance().countThu > 0);
}

// Takes both visibility and number from the store, so countThu must be updated before this is
// called.
void Panel_ThanhMenuDuoi::showEmail() {
    const int count = SaveData::GetInstance().countThu;
    ShowCount(imgBaoMail, lblSoEmail, count >= 1, count);
    ShowClosedMenuMail();
}

// The argument decides only whether the badge shows; the number comes from the store. A call with
// 1 while countThu is 4 prints 4.
void Panel_ThanhMenuDuoi::ShowThuMoi(int count) {
    ShowCount(thumoi, lblSoluongthumoi, count >= 1, SaveData::GetInstance().countThu);
    ShowClosedMenuMail();
}

// Here the argument supplies the number as well, so it has to be the total.
void Panel_ThanhMenuDuoi::ShowSLGiftcodeMoi(int count) {
    ShowCount(goGCMoi, lblSLGiftcode, count >= 1, count);
}

}  // namespace lobby
