// The game screen's popups made on first use, and the server's answers that it shows.
#include "core/app/GlobalController.h"
#include "core/app/SaveData.h"
#include "core/app/Tool.h"
#include "core/format/ToolFormat.h"
#include "core/popups/PopupController.h"
#include "core/popups/Popup_TBTucThoi.h"
#include "core/popups/TopUpResult.h"
#include "core/ports/RewardsPort.h"
#include "lobby/icons/ListIconGame.h"
#include "lobby/lobby/MainGameController.h"
#include "lobby/rules/Popup_LuatChoiGame.h"
#include "lobby/tablelist/ListBoard.h"
#include "platform/engine/Log.h"
#include "platform/engine/Node.h"
#include "platform/engine/Resources.h"
#include "platform/link/PeerListener.h"
#include "platform/ui/Input.h"
#include "platform/ui/Localization.h"

namespace lobby {

// True means a new copy was made by this call. False covers both a popup that already exists and
// one that could not be made, so callers that need the popup read the field afterwards instead of
// trusting the result. The show flag applies to a new copy alone: an existing popup keeps its
// state.
bool MainGameController::MakeOnce(engine::Ref<engine::Node>& field, const char* resource, bool show) {
    // A popup already marked for destruction counts as gone, so reopening right after closing gets
    // a fresh copy instead of one about to vanish.
    if (engine::Node* made = field.Get(); made && !made->PendingDestroy()) return false;
    if (!Camera) return false;
    engine::Node* copy = engine::Resources::Instantiate(resource, *Camera);
    if (!copy) return false;
    core::Tool::Place(*copy, engine::Vec3::One(), {0, 0, 0});
    // The field is set before the node is activated, so whatever reads it during activation finds
    // the new copy.
    field = copy;
    copy->SetActive(show);
    return true;
}

// False does nothing here: it neither makes the popup nor hides one that is open.
void MainGameController::ActiveSetting(bool show) {
    if (show) MakeOnce(panelThietLap, "Popup_CaiDat", true);
}
// Made inactive, so calling this ahead of time puts nothing on the screen.
void MainGameController::SetBangThongTinCaNhanNC() {
    MakeOnce(panelThongTinCaNhan, "Popup_TTNCCaNhan", false);
}
// The port is read from the field after MakeOnce(), so a popup made by an earlier call is returned
// just like a new one.
core::Panel_TTVIPPort* MainGameController::SetBangThongTinVIP() {
    MakeOnce(panel_TTVIP, "Popup_TTVIP", false);
    return PortOn<core::Panel_TTVIPPort>(panel_TTVIP.Get());
}
void MainGameController::LoadPanelPlayerSameTable() {
    MakeOnce(panelDSNguoiChoiTrongBan, "Popup_DSNCCungBan", false);
}
core::Panel_DSXepHangPort* MainGameController::SetBangDSXepHang() {
    MakeOnce(panelXepHang, "Popup_DSXepHang", false);
    return PortOn<core::Panel_DSXepHangPort>(panelXepHang.Get());
}
void MainGameController::SetBangHuongDan() {
    MakeOnce(panelHuongDan, "Popup_HDGame", true);
}
core::Panel_FriendlistPort* MainGameController::SetBangBanBe() {
    MakeOnce(panelBanBe, "Popup_DSBanBe", true);
    return PortOn<core::Panel_FriendlistPort>(panelBanBe.Get());
}
core::Panel_ThongTinTopPort* MainGameController::SetBangTTTop() {
    MakeOnce(panelTTTop, "Panel_TTTop", true);
    return PortOn<core::Panel_ThongTinTopPort>(panelTTTop.Get());
}
core::Popup_MailPort* MainGameController::LoadPopupEmail() {
    MakeOnce(panelHopThu, "Popup_HopThu", true);
    return PortOn<core::Popup_MailPort>(panelHopThu.Get());
}
// The rules are set on every call, not just when the popup is made, because the current game may
// have changed since. With an existing popup MakeOnce() returns false, yet the text still follows
// GameIDCurrent.
void MainGameController::SetBangLuatChoiTungGame() {
    MakeOnce(panelLuatChoi, "Popup_LuatChoi", true);
    if (engine::Node* popup = panelLuatChoi.Get())
        if (auto* rules = popup->GetComponent<Popup_LuatChoiGame>())
            rules->ThietLapNoiDungLuatChoi(core::SaveData::GameIDCurrent);
}
void MainGameController::LoadPopupGift() {
    MakeOnce(panelGiftCode, "Popup_SDGift", true);
}
void MainGameController::LoadPopupBuyAndSit() {
    MakeOnce(panelMuaVaoNX, "Popup_MuaVaoNX", true);
}
void MainGameController::SetBangThuongDangNhap() {
    MakeOnce(panelThuongDangNhap, "Popup_NhanThuongDN", true);
}
void MainGameController::LoadPopupPlayerInTable() {
    MakeOnce(panelThongTinTrongBan, "Popup_TTNCCungBan", true);
}

// Opens the gift code popup with a code already typed in. If the popup is already there the call
// changes nothing, so the new code does not replace what its input holds.
void MainGameController::SetBangSDMaThuongWithParam(const std::string& code) {
    // The same test as in MakeOnce(), made early so that the wheel below is not hidden when no new
    // popup will appear.
    if (engine::Node* made = panelGiftCode.Get(); made && !made->PendingDestroy()) return;
    // The wheel is hidden, not destroyed: the node stays in panelVQMM and VaoMiniGameResponse()
    // can show it again.
    if (engine::Node* wheel = panelVQMM.Get()) wheel->SetActive(false);
    // An existing popup has returned above, so false here means that no copy could be made and
    // there is no input to fill.
    if (!MakeOnce(panelGiftCode, "Popup_SDGift", true)) return;
    if (code.empty()) return;
    if (auto* input = engine::RequireChild<ui::Input>(*panelGiftCode.Get(), "inputma", "Input"))
        input->SetValue(code);
}

// Opens the wheel from the server's answer. Parameter 1 carries the game's id as a byte; an answer
// without it, or for another game, is ignored.
void MainGameController::VaoMiniGameResponse(const linklib::OperationResponse& response) {
    const auto game = response.parameters.TryGet<uint8_t>(1);
    if (!game || *game != static_cast<uint8_t>(core::EnumGameId::GVQMM)) return;
    // A wheel that was closed is on its way out: the open makes a new one.
    if (engine::Node* old = panelVQMM.Get(); old && old->PendingDestroy()) panelVQMM = nullptr;
    // A wheel that is merely hidden is still in the field and is used again, so a second one is
    // not made over it.
    if (!panelVQMM.Get() && Camera) {
        if (engine::Node* wheel = engine::Resources::Instantiate("VQMM_Game", *Camera)) panelVQMM = wheel;
    }
    engine::Node* wheel = panelVQMM.Get();
    if (!wheel) return;
    // Needed for a wheel that was hidden earlier, and done before the controller receives the
    // answer, so it handles the answer on an active node.
    wheel->SetActive(true);
    if (auto* controller = HallScreenFields::PortOn<core::LuckyWheelControllerPort>(wheel))
        controller->ReponseOpenLuckyWheel(response);
}

void MainGameController::CloneItemBoardResponse(const linklib::OperationResponse& response) {
    if (!panelListMucCuoc) return;
    if (auto* list = panelListMucCuoc->GetComponent<ListBoard>()) list->CloneItemBoardResponse(response);
}

// The answer passed in is not read. When there is no camera or no rewards port to show the panel,
// the answer held in SaveData is cleared instead of being left waiting.
void MainGameController::VinhDanh(const linklib::OperationResponse& /*response*/) {
    // The level-up panel stays until the player takes the reward on it.
    if (auto* rewards = core::RewardsPort::Current(); Camera && rewards)
        rewards->VinhDanh(*Camera);
    else
        core::SaveData::GetInstance().responseVinhDanh = nullptr;
}

// The guide is not held in a field, so each successful call makes another copy. Its text is chosen
// before it is activated.
void MainGameController::OpenHuongDanNap() {
    if (!Camera) return;
    engine::Node* guide = engine::Resources::Instantiate("PanelHuongDanNap", *Camera);
    if (!guide) return;
    if (auto* rules = guide->GetComponent<Popup_LuatChoiGame>()) rules->ClickHDNapXuQuaSim();
    guide->SetActive(true);
}

// The port is asked for anew on each call and may be null, so callers must test it.
core::Popup_MoRuongThuongPort* MainGameController::popupMoRuong() {
    auto* rewards = core::RewardsPort::Current();
    return rewards ? rewards->ChestPort() : nullptr;
}

core::Popup_MoThuongNgayPort* MainGameController::popupMoThuongNgay() {
    auto* rewards = core::RewardsPort::Current();
    return rewards ? rewards->DailyPort() : nullptr;
}

void MainGameController::ThongBaoNapThe(int32_t code, int64_t amount, int32_t wheelBonus, int32_t wrongValue,
                                        bool pending) {
    // No shop is open here: nothing closes.
    core::ShowTopUpResult(code, amount, wheelBonus, wrongValue, pending);
}

// Maps a field's name to its node as it stands, which may be null, hidden or already marked for
// destruction: this does not make a popup or test its state.
engine::Node* MainGameController::FieldNode(Field field) const {
    switch (field) {
        case Field::BanBe:
            return panelBanBe.Get();
        case Field::HopThu:
            return panelHopThu.Get();
        case Field::GiftCode:
            return panelGiftCode.Get();
        case Field::SuKien:
            return panelSuKien;
        case Field::DoiThuong:
            return panelDoiThuong;
        case Field::MiniPoker:
            return PanelMiniPoker;
        case Field::VQMM:
            return panelVQMM.Get();
    }
    // Reached by a value that has no case above.
    return nullptr;
}

// The same node also answers panelTaiXiu(), through a different interface: this one is the core
// side's port, the other the table side's. MiniBauCuaPanel() and PanelBauCuaMini() share a node in
// the same way.
core::BigSmallResponsesPort* MainGameController::BigSmallPanel() {
    return PortOn<core::BigSmallResponsesPort>(panelTaiXiu_);
}
core::MiniBauCuaResponsesPort* MainGameController::MiniBauCuaPanel() {
    return PortOn<core::MiniBauCuaResponsesPort>(PanelBauCuaMini_);
}
table::BigSmallControllerPort* MainGameController::panelTaiXiu() {
    return PortOn<table::BigSmallControllerPort>(panelTaiXiu_);
}
table::MiniBauCuaControllerPort* MainGameController::PanelBauCuaMini() {
    return PortOn<table::MiniBauCuaControllerPort>(PanelBauCuaMini_);
}

// The lines go straight to the icon grid and are not stored here, so without the menu panel or its
// grid they are lost.
void MainGameController::ThietLapNDThongBaoTuSV(const std::vector<std::string>& lines) {
    if (auto* grid = panelMenuGame ? panelMenuGame->GetComponent<ListIconGame>() : nullptr)
        grid->ThietLapNDThongBaoTuSV(lines);
}

// The node is kept for another showing; once its own switch is off, InvitationCovered() no longer
// counts it.
void MainGameController::HidePanelDoiTen() {
    if (panelDoiTen) panelDoiTen->SetActive(false);
}

void MainGameController::ThongBaoTucThoi(const std::string& text, int32_t count) {
    // The ticker is shared by every screen and sits on the global controller's node.
    auto* g = core::GlobalController::instance;
    engine::Node* ticker = g ? g->node().Find("PopupTBTucThoi") : nullptr;
    // A missing controller, ticker node or component all lead to the same warning, which carries
    // the text so that the notice can still be read in the log.
    if (auto* popup = ticker ? ticker->GetComponent<core::Popup_TBTucThoi>() : nullptr)
        popup->ThietLapNoiDungThongBaoTucThoi(text, count);
    else
        engine::log::Warn("lobby: no instant notice panel for \"{}\"", text);
}

}  // namespace lobby
