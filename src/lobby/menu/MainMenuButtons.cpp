// The menu bar's buttons: each asks the server for a page or opens a lobby popup.
#include <string>

#include "core/app/GlobalController.h"
#include "core/app/InfoMain.h"
#include "core/app/SaveData.h"
#include "core/app/Tool.h"
#include "core/popups/PopupController.h"
#include "lobby/lobby/MainGameController.h"
#include "lobby/menu/MainMenuController.h"
#include "net/send/SendToServer.h"
#include "platform/engine/Log.h"
#include "platform/engine/Node.h"
#include "platform/engine/Resources.h"
#include "platform/services/Services.h"
#include "platform/ui/Label.h"
#include "platform/ui/Localization.h"
#include "platform/ui/Texture.h"

namespace lobby {

using core::EnumGameId;
using core::SaveData;

namespace {
MainGameController* Screen() {
    return MainGameController::instance;
}
// Does nothing while no global controller exists, so handlers may call it without a check of their
// own.
void ShowLoading() {
    if (auto* g = core::GlobalController::instance) g->ActiveLoading(true);
}
// The social network hears of a player going to the exchange; its failure changes nothing.
void LogRewardEvent() {
    // Players logged in any other way leave here, before the social service is touched.
    if (SaveData::GetInstance().kieuDangNhap != core::KieuDangNhap::Facebook) return;
    // Whatever the service throws ends as a warning in the log, so the caller goes on to open the
    // exchange.
    try {
        services::Registry::Get().social().LogAppEvent("ClickRewardReceive", {});
    } catch (...) {
        engine::log::Warn("menu: the social app event of the exchange failed");
    }
}
// The caller picks the parent: ClickHuongDan hangs the panel under the menu bar, ClickDieuKhoan
// under the screen's Camera. A null parent or a failed instantiation leaves the screen as it was.
void MakeTerms(engine::Node* parent) {
    if (!parent) return;
    if (engine::Node* terms = engine::Resources::Instantiate("PanelDieuKhoan", *parent))
        core::Tool::Place(*terms, engine::Vec3::One(), {0, 0, 0});
}
}  // namespace

void MainMenuController::ClickThietLap() {
    if (auto* s = Screen()) s->ActiveSetting(true);
}

void MainMenuController::ClickBanBe() {
    ShowLoading();
    net::SendToServer::LayDSBanBe();
}

void MainMenuController::ClickHopThu() {
    ShowLoading();
    net::SendToServer::XemHopThu(0);
}

void MainMenuController::ClickNapThe() {
    ShowLoading();
    if (auto* g = core::GlobalController::instance) g->ActivePanelShop(true);
}

// Only hides the shared popup panel, and only when the controller has one.
void MainMenuController::ClickNapTheCallBack() {
    if (auto* g = core::GlobalController::instance; g && g->panelPopup)
        g->panelPopup->node().SetActive(false);
}

void MainMenuController::ClickGoToAnotherIAP() {
    net::SendToServer::MLogout();
}

void MainMenuController::ClickGiftCode() {
    if (auto* s = Screen()) s->LoadPopupGift();
}

void MainMenuController::ClickGiftCodeWithParam(const std::string& code) {
    if (auto* s = Screen()) s->SetBangSDMaThuongWithParam(code);
}

void MainMenuController::ClickThongBao() {
    ShowLoading();
    net::SendToServer::XemSuKien(core::KieuXemThongBaoSK::All);
}

// The panel is made first so that it can be told which ranking to show. The same 1 goes to
// SetKieuXh and to XemXepHang; change both together, or the panel's kind and the requested list
// differ.
void MainMenuController::ClickXepHang() {
    core::Panel_DSXepHangPort* rankings = nullptr;
    if (auto* s = Screen()) rankings = s->SetBangDSXepHang();
    if (auto* g = core::GlobalController::instance) g->ActiveLoadingWithText("dangtaidulieu");
    if (rankings) rankings->SetKieuXh(1);
    net::SendToServer::XemXepHang(1);
}

void MainMenuController::ClickXemThongTinCaNhan() {
    ShowLoading();
    net::SendToServer::XemThongTinCaNhan();
}

void MainMenuController::ClickHuongDan() {
    MakeTerms(&node());
}

void MainMenuController::ClickDieuKhoan() {
    if (auto* s = Screen()) MakeTerms(s->Camera);
}

void MainMenuController::ClickLuatChoi() {
    // The rules popup fills itself with the open game's rules when it is made or asked again.
    if (auto* s = Screen()) s->SetBangLuatChoiTungGame();
}

// The event is logged on each press, even when the check below returns early. That check must stay
// ahead of ShowLoading.
void MainMenuController::ClickDoiThuong() {
    LogRewardEvent();
    auto* s = Screen();
    // An exchange panel already shown sends no new list request, so nothing would hide the indicator.
    if (!s || (s->panelDoiThuong && s->panelDoiThuong->ActiveSelf())) return;
    ShowLoading();
    s->ActivePanelDoiThuong(true);
}

// Takes the same route to the exchange panel as ClickDoiThuong, but raises no loading indicator
// here and does not ask whether the panel is already open.
void MainMenuController::ClickNhanThuong() {
    LogRewardEvent();
    if (auto* s = Screen()) s->ActivePanelDoiThuong(true);
}

void MainMenuController::ClickMoTaiXiu() {
    net::SendToServer::MoPanelMiniGame(EnumGameId::GTaiXiuMoi);
}

// Static, so the floating mini-game button can use it without a menu bar. The flag is set before
// the request leaves, so it is already in place when the answer arrives.
void MainMenuController::MoVqmm() {
    SaveData::GetInstance().showVqmm = true;
    ShowLoading();
    core::Tool::LogEventWithParame("VQMM_ONE", "TotalCoin", std::to_string(core::InfoMain::SoTien));
    net::SendToServer::VaoGame(EnumGameId::GVQMM);
}

// Runs on enabling and again on each avatar change. The node is activated after the picture has
// been handed over, so a hidden avatar appears with its current image.
void MainMenuController::SetTexture() {
    if (!txtAva) return;
    core::InfoMain::AnhDaiDien.ShowOn(*txtAva);
    txtAva->node().SetActive(true);
}

}  // namespace lobby
