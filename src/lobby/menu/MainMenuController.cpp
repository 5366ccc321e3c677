/*
 * Drives the lobby's menu bar from shared session state. Awake finds the child nodes and wires the
 * clicks, OnEnable redraws the bar from SaveData and InfoMain and subscribes to avatar changes,
 * and OnDisable ends that subscription. Gold is re-read every frame, while the counters change
 * only when their update methods are called. The back button chooses its action by which lobby
 * panel is showing, and logging out goes through a confirmation popup.
 */
#include "lobby/menu/MainMenuController.h"

#include <string>

#include "core/app/ClientConfig.h"
#include "core/app/GlobalController.h"
#include "core/app/InfoMain.h"
#include "core/app/SaveData.h"
#include "core/app/SoundController.h"
#include "core/app/SupportPage.h"
#include "core/format/ToolFormat.h"
#include "core/identity/CheckJavaClass.h"
#include "core/popups/PopupController.h"
#include "lobby/lobby/MainGameController.h"
#include "net/LogOut.h"
#include "net/link/NetworkConnection.h"
#include "net/send/SendToServer.h"
#include "platform/engine/Node.h"
#include "platform/services/Services.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/Localization.h"
#include "platform/ui/Texture.h"

namespace lobby {

using core::SaveData;

namespace {
void Show(engine::Node* n, bool show) {
    if (n) n->SetActive(show);
}
// A hidden label keeps its old text, so value matters only when show is true.
void ShowLabel(ui::Label* label, bool show, int value) {
    if (!label) return;
    label->node().SetActive(show);
    if (show) label->SetText(std::to_string(value));
}
}  // namespace

// Results are stored without a check here; the methods that use them test for null, so one missing
// child disables its own part of the bar and not the rest.
void MainMenuController::Awake() {
    engine::Node& n = node();
    const auto label = [&](const char* path) { return engine::RequireChild<ui::Label>(n, path, "Label"); };
    lblUsername = label("lblUsername");
    lblSoGold = label("lblSoGold");
    lblUID = label("lblUID");
    txtAva = engine::RequireChild<ui::Texture>(n, "txtAva", "Texture");
    goKM = engine::RequireNode(n, "goKM");
    thumoi = engine::RequireNode(n, "btnInmenu/BtnHomThu/thumoi");
    lblSoEmail = label("btnInmenu/BtnHomThu/thumoi/lblSoEmail");
    lblSLGiftcode = label("btnInmenu/BtnGifcode/lblSLGiftcode");
    btnNhanThuong = engine::RequireNode(n, "gobattatDoiThuong/btnNhanThuong");
    lblSLDoiThuong = label("gobattatDoiThuong/btnNhanThuong/lblSLDoiThuong");
    btnDoiThuong = engine::RequireNode(n, "gobattatDoiThuong/btnDoiThuong");
    gobattatDoiThuong = engine::RequireNode(n, "gobattatDoiThuong");
    TenGame = engine::RequireNode(n, "TenGame");
    lblVqmm = label("lblVqmm");
    btnInmenu = engine::RequireNode(n, "btnInmenu");
    btnInListCuoc = engine::RequireNode(n, "btnInListCuoc");
    BtnChinhSach = engine::RequireNode(n, "btnInmenu/BtnChinhSach");
    BtnGifcode = engine::RequireNode(n, "btnInmenu/BtnGifcode");
    BtnThongBao = engine::RequireNode(n, "btnInmenu/BtnThongBao");
    BtnHomThu = engine::RequireNode(n, "btnInmenu/BtnHomThu");
    BtnHoTro = engine::RequireNode(n, "btnInmenu/BtnHoTro");
    BtnVQMM = engine::RequireNode(n, "btnInmenu/BtnVQMM");
    // The outer lambda borrows n and is used only inside Awake. The inner one outlives it, so it
    // holds just this and a copy of the handler.
    const auto onClick = [&](const char* path, void (MainMenuController::*handler)()) {
        if (auto* b = engine::RequireChild<ui::Button>(n, path, "Button"))
            b->onClick.Add([this, handler] { (this->*handler)(); });
    };
    onClick("btnBack", &MainMenuController::ClickBack);
    onClick("txtAva", &MainMenuController::ClickXemThongTinCaNhan);
    onClick("btnNapThe", &MainMenuController::ClickNapThe);
    onClick("btnXepHang", &MainMenuController::ClickXepHang);
    onClick("btnBanBe", &MainMenuController::ClickBanBe);
    onClick("btnThietLap", &MainMenuController::ClickThietLap);
    onClick("btnInmenu/BtnChinhSach", &MainMenuController::ClickDieuKhoan);
    onClick("btnInmenu/BtnGifcode", &MainMenuController::ClickGiftCode);
    onClick("btnInmenu/BtnThongBao", &MainMenuController::ClickThongBao);
    onClick("btnInmenu/BtnHomThu", &MainMenuController::ClickHopThu);
    onClick("btnInmenu/BtnHoTro", &MainMenuController::ClickHoTro);
    // MoVqmm is static and does not fit the member-pointer parameter of onClick, hence its own
    // lambda.
    if (auto* b = engine::RequireChild<ui::Button>(n, "btnInmenu/BtnVQMM", "Button"))
        b->onClick.Add([] { MoVqmm(); });
    onClick("btnInListCuoc/btnLuatChoi", &MainMenuController::ClickLuatChoi);
    onClick("btnInListCuoc/btnHuongDan", &MainMenuController::ClickHuongDan);
    onClick("btnInListCuoc/btnTaiXiu", &MainMenuController::ClickMoTaiXiu);
    onClick("gobattatDoiThuong/btnNhanThuong", &MainMenuController::ClickNhanThuong);
    onClick("gobattatDoiThuong/btnDoiThuong", &MainMenuController::ClickDoiThuong);
}

// Redraws everything from the stores, so counts that changed while the bar was disabled show
// correctly when it returns.
void MainMenuController::OnEnable() {
    const auto& save = SaveData::GetInstance();
    if (lblUsername) lblUsername->SetText(core::ToolFormat::ShowUserName(core::InfoMain::TenHienThi, 12));
    if (lblUID) lblUID->SetText("ID: " + std::to_string(core::InfoMain::Uid));
    ActiveGoDoiThuong();
    UpdateSoLuotVqmm();
    ActiveNhanThuong(save.countSLDuocDuyet);
    Show(goKM, save.KhuyenMai);
    UpdateNewMail(save.countThu);
    UpdateSoLuongGiftcode(save.countSLGiftcode);
    SetTexture();
    // The id is kept for OnDisable. Each enable adds one listener and each disable removes it;
    // without that pairing the callbacks would pile up and could reach this object after it is
    // gone.
    avatarListener_ = SaveData::GetInstance().onAvatarChanged.Add([this] { SetTexture(); });
}

void MainMenuController::OnDisable() {
    SaveData::GetInstance().onAvatarChanged.Remove(avatarListener_);
}

void MainMenuController::Update() {
    UpdateGold();
}

// A negative balance is shown as zero: with SoTien at -500, max(-500, 0) passes 0 to the
// formatter.
void MainMenuController::UpdateGold() {
    if (lblSoGold)
        lblSoGold->SetText(core::ToolFormat::Format_MoneyKMB(std::max<int64_t>(core::InfoMain::SoTien, 0)));
}

// With count 1 and a stored countThu of 5 the badge reads 5; with count 0 the badge is hidden and
// its text stays untouched.
void MainMenuController::UpdateNewMail(int count) {
    Show(thumoi, count >= 1);
    // The store's count is the one kept current; the argument only says whether there is any.
    if (count >= 1 && lblSoEmail) lblSoEmail->SetText(std::to_string(SaveData::GetInstance().countThu));
}

// Unlike the mail badge, this one prints the argument itself, so the caller must pass the full
// count and not a difference.
void MainMenuController::UpdateSoLuongGiftcode(int count) {
    ShowLabel(lblSLGiftcode, count >= 1, count);
}

// Exactly one of the two buttons is switched on: a count of 0 gives btnDoiThuong, a count of 3
// gives btnNhanThuong. As with mail, the number printed is the stored one. Both sit under
// gobattatDoiThuong, so neither is visible while ActiveGoDoiThuong keeps that parent hidden.
void MainMenuController::ActiveNhanThuong(int count) {
    Show(btnNhanThuong, count >= 1);
    Show(btnDoiThuong, count < 1);
    if (count >= 1 && lblSLDoiThuong)
        lblSLDoiThuong->SetText(std::to_string(SaveData::GetInstance().countSLDuocDuyet));
}

void MainMenuController::UpdateSoLuotVqmm() {
    ShowLabel(lblVqmm, core::InfoMain::SoLuotVQMM >= 1, core::InfoMain::SoLuotVQMM);
}

void MainMenuController::ActiveGoDoiThuong() {
    const auto& config = SaveData::GetInstance().clientConfig;
    // Both the country check and the config switch must agree. A config that has not been loaded
    // counts as off, and the pointer is tested before it is read; call this method again once the
    // config changes.
    const bool on = core::CheckJavaClass::GetQuocGiaTheoNhaMang() == core::CheckJavaClass::kMyanmar &&
                    config && config->BatTatConfig.BatTatDoiThuong;
    LayoutMenuButtons(on);
    Show(gobattatDoiThuong, on);
    Show(TenGame, false);
}

void MainMenuController::LayoutMenuButtons(bool exchangeOn) {
    const float* xs = exchangeOn ? kExchangeOnX : kExchangeOffX;
    // The order must match the two x tables, since one index serves both. BtnHomThu is index 3, so
    // it moves from 110 to 275 when the exchange is on. The exchange layout widens the middle gap
    // from 220 to 550 and packs the buttons 150 apart on either side.
    engine::Node* buttons[6] = {BtnChinhSach, BtnGifcode, BtnThongBao, BtnHomThu, BtnHoTro, BtnVQMM};
    for (int i = 0; i < 6; ++i)
        if (buttons[i]) buttons[i]->localPosition = {xs[i], 95, 0};
}

// The two button groups exclude each other; one call swaps them.
void MainMenuController::ActiveButtonInMenu(bool inLobby) {
    Show(btnInmenu, inLobby);
    Show(btnInListCuoc, !inLobby);
}

// The icon grid is tested first, so it wins if both panels are active. With neither showing, the
// press does nothing.
void MainMenuController::ClickBack() {
    auto* screen = MainGameController::instance;
    if (!screen) return;
    const auto shown = [](const engine::Node* panel) { return panel && panel->ActiveSelf(); };
    if (shown(screen->panelMenuGame)) {
        AskLogout();
    } else if (shown(screen->panelListMucCuoc)) {
        net::SendToServer::ThoatRoom();
        screen->ActivePanelMenuGame(true);
        screen->ActivePanelListMucCuoc(false);
    }
}

void MainMenuController::AskLogout() {
    using ui::Localization;
    // The callback captures nothing, so the popup may outlast the menu bar that opened it.
    // Cancelling has no handler and so leaves the session as it is.
    core::PopupController::Ask({.content = Localization::Get("ThoatTongQuan"),
                                .title = Localization::Get("nhacnho"),
                                .showClose = true,
                                .textOk = Localization::Get("THOATRA"),
                                .textCancel = Localization::Get("QUAYLAIGAME"),
                                .onOk = [] { LogOut(); },
                                .onCancel = nullptr});
}

void MainMenuController::ConfirmExitLog() {
    LogOut();
}

void MainMenuController::LogOut() {
    // The qualifier is needed: a bare LogOut() would name this method and call itself without end.
    net::LogOut();
}

void MainMenuController::ClickHoTro() {
    core::OpenSupportConversation(
        core::SupportPage(MainGameController::CheckConfig(), core::kFallbackSupportPage));
}

}  // namespace lobby
