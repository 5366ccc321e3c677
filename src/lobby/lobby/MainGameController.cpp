// The game screen's creation, its panels, the table board of the open game and the way back to the lobby.
#include "lobby/lobby/MainGameController.h"

#include <vector>

#include "core/app/ClientConfig.h"
#include "core/app/GlobalController.h"
#include "core/app/InfoMain.h"
#include "core/app/SaveData.h"
#include "core/app/SoundController.h"
#include "core/app/Tool.h"
#include "core/popups/PopupController.h"
#include "core/ports/HallPanels.h"
#include "core/ports/LobbyPort.h"
#include "core/ports/RewardsPort.h"
#include "lobby/menu/MainMenuController.h"
#include "net/send/SendToServer.h"
#include "platform/engine/Log.h"
#include "platform/engine/Node.h"
#include "platform/engine/Resources.h"
#include "platform/ui/Label.h"
#include "platform/ui/Panel.h"
#include "platform/ui/Sprite.h"
#include "table/BackGroundBoard.h"
#include "table/BaseTable.h"

namespace lobby {

using core::EnumGameId;
using core::ManHinh;
using core::SaveData;

// The node references are found before the ports are installed, so a call arriving through a port
// meets filled fields. The jackpots object is made before its raw pointer is handed to LobbyPort;
// this controller owns it, and OnDestroy has to withdraw that pointer.
void MainGameController::Awake() {
    instance = this;
    FindReferences();
    table::GameScreenPort::Install(this);
    core::GameScreenPort::Install(this);
    core::HallScreenPort::Install(this);
    jackpots = std::make_unique<LobbyJackpots>(node());
    core::LobbyPort::Install(jackpots.get());
    core::PopupController::checkConfig = [] { return CheckConfig(); };
}

void MainGameController::OnDestroy() {
    // The boards and panels go with the screen: nothing may reach them through a controller that is gone.
    if (instance == this) instance = nullptr;
    // Each port is cleared only while it still points at this screen. If another screen has
    // already installed itself, its registration stays.
    if (table::GameScreenPort::Current() == this) table::GameScreenPort::Install(nullptr);
    if (core::GameScreenPort::Current() == this) core::GameScreenPort::Install(nullptr);
    if (core::HallScreenPort::Current() == this) core::HallScreenPort::Install(nullptr);
    if (jackpots && core::LobbyPort::Current() == jackpots.get()) core::LobbyPort::Install(nullptr);
    core::PopupController::checkConfig = nullptr;
}

void MainGameController::FindReferences() {
    engine::Node& n = node();
    panelMenuGame = engine::RequireNode(n, "panelMenuGame");
    panelTaoBan = engine::RequireNode(n, "panelTaoBan");
    thanhMenuSanhController = engine::RequireNode(n, "thanhMenuSanh");
    panelListMucCuoc = engine::RequireNode(n, "panelListMucCuoc");
    panelDoiThuong = engine::RequireNode(n, "panelDoiThuong");
    panelSuKien = engine::RequireNode(n, "panelSuKien");
    panelDuocMoiChoi = engine::RequireNode(n, "panelDuocMoiChoi");
    panelDoiTen = engine::RequireNode(n, "panelDoiTen");
    panelNemDaoCu = engine::RequireNode(n, "panelNemDaoCu");
    panelMoiChoi = engine::RequireNode(n, "panelMoiChoi");
    panelTaiXiu_ = engine::RequireNode(n, "panelTaiXiu");
    PanelBauCuaMini_ = engine::RequireNode(n, "PanelBauCuaMini");
    PanelMiniPoker = engine::RequireNode(n, "PanelMiniPoker");
    banChoi_TongQuan = engine::RequireNode(n, "banChoi_TongQuan");
    Camera = engine::RequireNode(n, "Camera");
    NutDiChuyenMiniGame = engine::RequireNode(n, "NutDiChuyenMiniGame");
    // Looked up with plain Find because a screen may have no bottom bar. The field can stay null,
    // which ShowPanel accepts.
    ThanhMenuDuoi = n.Find("ThanhMenuDuoi");

    PanelDragTaiXiu = engine::RequireNode(n, "PanelDragTaiXiu");
    donghoTaiXiu = engine::RequireNode(n, "PanelDragTaiXiu/donghoTaiXiu");
    lblDemNguocTaiXiu = engine::RequireChild<ui::Label>(n, "PanelDragTaiXiu/lblDemNguocTaiXiu", "Label");
    lblnhacnhotaixiu = engine::RequireChild<ui::Label>(n, "PanelDragTaiXiu/lblnhacnhotaixiu", "Label");
    sprKetQuaTaiXiu = engine::RequireChild<ui::Sprite>(n, "PanelDragTaiXiu/sprKetQuaTaiXiu", "Sprite");
    nenketquaTaiXiu = engine::RequireNode(n, "PanelDragTaiXiu/nenketquaTaiXiu");
    vongsangtaixiu = engine::RequireNode(n, "PanelDragTaiXiu/vongsangtaixiu");
    caican = engine::RequireNode(n, "PanelDragTaiXiu/caican");
    lblSoTienThayDoiTaiXiu =
        engine::RequireChild<ui::Label>(n, "PanelDragTaiXiu/lblSoTienThayDoiTaiXiu", "Label");
    LblTienThang = engine::RequireChild<ui::Label>(n, "LblTienThang", "Label");
    PanelTienBay = engine::RequireNode(n, "PanelTienBay");
    GoHieuUngNhanTien = engine::RequireNode(n, "PanelTienBay/GoHieuUngNhanTien");

    donghoBaucua = engine::RequireNode(n, "IndicatorBauCua/donghoBaucua");
    lblDemNguocBauCua = engine::RequireChild<ui::Label>(n, "IndicatorBauCua/lblDemNguocBauCua", "Label");
    lblnhacnhoBauCua = engine::RequireChild<ui::Label>(n, "IndicatorBauCua/lblnhacnhoBauCua", "Label");
    // Builds the names sprKetQua0, sprKetQua1 and sprKetQua2 from the index.
    for (size_t i = 0; i < ListSprKetQuaBauCua.size(); ++i)
        ListSprKetQuaBauCua[i] = engine::RequireNode(n, "IndicatorBauCua/sprKetQua" + std::to_string(i));
    nenketquaBauCua = engine::RequireNode(n, "IndicatorBauCua/nenketquaBauCua");
    vongsangBauCua = engine::RequireNode(n, "IndicatorBauCua/vongsangBauCua");
    lblSoTienThayDoiBauCua =
        engine::RequireChild<ui::Label>(n, "IndicatorBauCua/lblSoTienThayDoiBauCua", "Label");
}

// Puts the screen into its lobby state first, then opens what waits for the player, then rebuilds
// a running game's board or follows a link. ActivePanelFirst has to run before the link is cleared
// below, since a pending link holds back its event popup.
void MainGameController::Start() {
    DeactiveAllPanel();
    ActivePanelMenuGame(true);
    ActiveMainMenu(true);
    auto& save = SaveData::GetInstance();
    save.SetAva(core::InfoMain::LinkAnhDaiDien);
    ActivePanelFirst();
    // A current game other than the lobby or the two slot games means the screen was created while
    // that game was open, so its board is made again.
    const EnumGameId current = SaveData::GameIDCurrent;
    if (current != EnumGameId::Lobby && current != EnumGameId::GSlotHoaQua &&
        current != EnumGameId::GSlotTayDuKy)
        LoadGameFromResource(current);
    // The link is used once: resetting it to Lobby keeps the next creation of this screen from
    // entering the same game again.
    if (SaveData::GameIDDynamicLink != EnumGameId::Lobby) {
        if (auto* g = core::GlobalController::instance) g->ActiveLoading(true);
        net::SendToServer::VaoGame(SaveData::GameIDDynamicLink);
        SaveData::GameIDDynamicLink = EnumGameId::Lobby;
    }
    const bool bigSmall = core::InfoMain::BatTatTaiXiu;
    if (PanelDragTaiXiu) {
        PanelDragTaiXiu->SetActive(bigSmall);
        if (auto* panel = PanelDragTaiXiu->GetComponent<ui::Panel>()) panel->SetDepth(kBigSmallLauncherDepth);
    }
    if (NutDiChuyenMiniGame) NutDiChuyenMiniGame->SetActive(bigSmall);
    // Feeds the indicator the round state kept in SaveData, so a screen created in the middle of a
    // round picks up the countdown.
    CountDownTaiXiu(static_cast<int>(save.trangthaitaixiu), save.timetaixiu,
                    static_cast<int>(save.ketquataixiu));
    // No round heard of yet: the clock would be an empty disc; the launcher names its game until one comes.
    if (save.timetaixiu <= 0) NameBigSmallLauncher();
    // No mini Bau Cua round is kept across screens: the indicator shows its game until the next one comes.
    if (!_chaydhBauCua) ShowBauCuaIndicatorArt();
}

// ---- boards ----

void MainGameController::LoadGameFromResource(EnumGameId id) {
    // Hides the lobby, replaces the game's old board with a new one and refills the map that
    // BanHienTai reads. GameIDCurrent is set even when no board can be made; BanHienTai then
    // returns null.
    DeactiveAllPanel();
    if (auto* g = core::GlobalController::instance) g->ActivePanelShop(false);
    ShowTableOverview(true);
    SaveData::GameIDCurrent = id;
    core::SoundController::StopBackground();

    const auto entry = FindBoard(id);
    if (entry && Camera) {
        // A board of this game that is still shown goes, and so do those left earlier (made inactive by
        // their table's exit): no table is theirs any more, and kept they would pile up one a visit and
        // stand first under the board's name.
        std::vector<engine::Node*> doomed;
        // Boards are collected first and destroyed in a second loop, so this walk does not depend
        // on what Destroy does to the child list.
        for (const auto& child : Camera->Children())
            if (!child->PendingDestroy() && child->Name() == entry->resource) doomed.push_back(child.get());
        // So does the slot's board made from the game's other template (Bau Cua's two boards).
        if (engine::Node* held = boards_[entry->slot].Get();
            held && !held->PendingDestroy() && held->Name() != entry->resource)
            doomed.push_back(held);
        for (engine::Node* board : doomed) board->Destroy();
        engine::Node* board = engine::Resources::Instantiate(std::string(entry->resource), *Camera);
        // A template without a BaseTable cannot be played. It is destroyed and treated as no
        // board, which leaves the slot empty instead of holding an unusable node.
        if (board && !board->GetComponent<table::BaseTable>()) {
            engine::log::Error("lobby: the board {} has no table component", entry->resource);
            board->Destroy();
            board = nullptr;
        }
        if (board) {
            core::Tool::Place(*board, engine::Vec3::One(), {0, 0, 0});
            // The table has to be told its game, because the template does not settle it:
            // BaCayBaiCao_Board serves both GBaCay and GBaiCao.
            board->GetComponent<table::BaseTable>()->GameId = id;
        }
        // Called for a null board too, which puts the common felt back in place of the previous
        // game's.
        TakeFeltOf(board);
        boards_[entry->slot] = board;
    } else if (!entry) {
        engine::log::Warn("lobby: game {} has no board", static_cast<int>(id));
    }

    // Rebuilt from the slots on every load, so replaced boards drop out. The result has 18 keys
    // over 17 slots: GBaCay and GBaiCao refer to the same node, and games not opened yet have an
    // empty reference.
    listBanChoi_.clear();
    for (const auto& e : BoardTable()) listBanChoi_[e.game] = boards_[e.slot];
    core::SoundController::PlaySound("vaothoatban", 1);
}

// The felt is drawn by the table's background, under its top bar. A board drawn with a felt of its own
// (the player-banker Bau Cua's) would lay it over the top bar's buttons, so the background takes it over.
void MainGameController::TakeFeltOf(engine::Node* board) {
    auto* felt = banChoi_TongQuan ? banChoi_TongQuan->GetComponent<ui::Sprite>() : nullptr;
    if (!felt) return;
    auto* own = board ? board->GetComponent<ui::Sprite>() : nullptr;
    // Falls back to the common felt when the board is null, has no sprite or has one without a
    // name.
    felt->SetSpriteName(own && !own->SpriteName().empty() ? own->SpriteName() : kFelt);
    // The board's own sprite is switched off once its name has been taken, otherwise the felt
    // would be drawn twice.
    if (own) own->SetEnabled(false);
}

// Null before the first load, for a current game without a board, and while the board is being
// destroyed, so callers must check the result.
table::BaseTable* MainGameController::BanHienTai() {
    auto it = listBanChoi_.find(SaveData::GameIDCurrent);
    if (it == listBanChoi_.end()) return nullptr;
    engine::Node* board = it->second.Get();
    return board && !board->PendingDestroy() ? board->GetComponent<table::BaseTable>() : nullptr;
}

table::BackGroundBoard* MainGameController::BackGround() {
    return banChoi_TongQuan ? banChoi_TongQuan->GetComponent<table::BackGroundBoard>() : nullptr;
}

// Reads the slot instead of the map, so the game need not be the current one. For games sharing a
// slot it returns the same table: after a GBaCay load, asking for GBaiCao gives that board, and
// its GameId tells which game it was made for.
table::BaseTable* MainGameController::BoardOf(EnumGameId game) const {
    const auto entry = FindBoard(game);
    engine::Node* board = entry ? boards_[entry->slot].Get() : nullptr;
    return board && !board->PendingDestroy() ? board->GetComponent<table::BaseTable>() : nullptr;
}

std::vector<EnumGameId> MainGameController::ListBanChoiKeys() const {
    std::vector<EnumGameId> keys;
    // The map yields its keys sorted by id value. Games whose board was never made are listed as
    // well.
    for (const auto& [game, board] : listBanChoi_) keys.push_back(game);
    return keys;
}

// Leaves the table in one of two ways. With ThoatBan set, and a game other than GTaiXiu, it
// returns to that game's list of stakes; otherwise it opens the game icons. The board is not
// destroyed here: the next load for its slot removes what is left of it.
void MainGameController::Exit() {
    auto& save = SaveData::GetInstance();
    if (save.ThoatBan && SaveData::GameIDCurrent != EnumGameId::GTaiXiu) {
        // Has to come first, since it also hides the panels switched on below.
        DeactiveAllPanel();
        ShowTableOverview(false);
        ActivePanelMenuGame(false);
        ActivePanelListMucCuoc(true);
        ActiveMainMenu(true);
        if (auto* g = core::GlobalController::instance) g->ActiveLoading(true);
        // Exit leaves GameIDCurrent as it was, so the stakes requested are those of the game just
        // left. The loading screen is raised before the request goes out.
        net::SendToServer::LayDSMucCuoc(SaveData::GameIDCurrent);
    } else {
        DeactiveAllPanel();
        ShowTableOverview(false);
        ActivePanelMenuGame(true);
        ActivePanelListMucCuoc(false);
    }
    // Cleared on both paths, so one request to leave does not steer the next Exit.
    save.ThoatBan = false;
    if (core::InfoMain::NhacNen) core::SoundController::PlayBackground();
}

// This is not a test for having a board: GMauBinh, GKenXocDia and GBaiCao have rows in BoardTable
// but give false here. Use FindBoard to learn whether a board exists.
bool MainGameController::CheckGame(EnumGameId id) {
    using G = EnumGameId;
    switch (id) {
        case G::GPoker:
        case G::GXocDia:
        case G::GBauCua:
        case G::GLieng:
        case G::GXiTo:
        case G::GBaCay:
        case G::GMauBinhChiAt:
        case G::GBaccarat:
        case G::GABCD:
        case G::GCaoThap:
        case G::GLongHo:
        case G::GDoDen:
        case G::GShanKoeMee:
        case G::GBoogyi:
        case G::GShanKoeMeeGolden:
            return true;
        default:
            return false;
    }
}

// PopupController calls this through checkConfig. Without a client config, or with BatTatDoiThuong
// off, the answer is no.
bool MainGameController::CheckConfig() {
    const auto& config = SaveData::GetInstance().clientConfig;
    if (!config || !config->BatTatConfig.BatTatDoiThuong) return false;
    const int64_t rounds = config->RoundToOpenRedeem;
    // Zero required rounds opens it at once, and DuDKMoNapThe opens it whatever the count.
    // Otherwise, with 20 rounds required, 19 played gives false and 20 gives true.
    return rounds == 0 || core::InfoMain::DuDKMoNapThe || core::InfoMain::TongSoVanChoi >= rounds;
}

// ---- panels ----

void MainGameController::ShowTableOverview(bool shown) {
    if (banChoi_TongQuan) banChoi_TongQuan->SetActive(shown);
    // The bottom bar is the lobby's, as its top bar is: kept over a table it lay on the table's own chat
    // button, signal and the bottom seats' controls.
    ShowPanel(ThanhMenuDuoi, !shown, 0);
}

void MainGameController::ShowPanel(engine::Node* panel, bool show, int screen) {
    // The screen number is reported only on showing, and 0 means the panel has none. Hiding a
    // panel does not bring the earlier number back, so after a switch the panel shown last decides
    // it.
    if (show && screen > 0) SaveData::GetInstance().setCurScreen(screen);
    if (panel) panel->SetActive(show);
}

void MainGameController::ActiveMainMenu(bool show) {
    // Passes 0 so that showing the bar keeps the number of the panel it accompanies: Exit shows
    // the list of stakes, which reports 2, then the bar, and 2 stays.
    ShowPanel(thanhMenuSanhController, show, 0);
}
void MainGameController::ActivePanelMenuGame(bool show) {
    ShowPanel(panelMenuGame, show, 1);
}
void MainGameController::ActivePanelListMucCuoc(bool show) {
    ShowPanel(panelListMucCuoc, show, 2);
}
void MainGameController::ActivePanelEventGame(bool show) {
    ShowPanel(panelSuKien, show, 3);
}
void MainGameController::ActivePanelNemDaoCu(bool show) {
    ShowPanel(panelNemDaoCu, show, 4);
}
void MainGameController::ActiveInvite(bool show) {
    ShowPanel(panelMoiChoi, show, 6);
}
void MainGameController::ActivePanelInvited(bool show) {
    ShowPanel(panelDuocMoiChoi, show, 7);
}
void MainGameController::ActivePanelTaiXiu(bool show) {
    ShowPanel(panelTaiXiu_, show, 21);
}
void MainGameController::ActiveTaoBan(bool show) {
    ShowPanel(panelTaoBan, show, 22);
}
void MainGameController::ActivePanelBauCuaMini(bool show) {
    ShowPanel(PanelBauCuaMini_, show, 23);
}
void MainGameController::ActivePanelMiniPoker(bool show) {
    ShowPanel(PanelMiniPoker, show, 24);
}
void MainGameController::ActivePanelDoiThuong(bool show) {
    ShowPanel(panelDoiThuong, show, 0);
}
bool MainGameController::CanOpenPanelDoiThuong() const {
    // True only while the panel exists and is switched off, so an open panel is not opened again.
    return panelDoiThuong && !panelDoiThuong->ActiveSelf();
}
void MainGameController::ActivePanelDragTaiXiu(bool show) {
    if (PanelDragTaiXiu) PanelDragTaiXiu->SetActive(show);
}
void MainGameController::ForgetPanelThietLap(const engine::Node& panel) {
    // Compared by identity: when an older settings panel reports that it is going, a newer one
    // held in the field is kept.
    if (panelThietLap.Get() == &panel) panelThietLap = nullptr;
}

// Every switch here passes false, so the reported screen number does not change. The create-table,
// mini poker and exchange panels and the Big/Small launcher are left as they are; a caller that
// wants them hidden must do it separately.
void MainGameController::DeactiveAllPanel() {
    ActiveMainMenu(false);
    ActivePanelListMucCuoc(false);
    ActiveInvite(false);
    ActivePanelMenuGame(false);
    ActivePanelNemDaoCu(false);
    ActivePanelInvited(false);
    ActivePanelEventGame(false);
    if (panelDoiTen) panelDoiTen->SetActive(false);
    ActivePanelTaiXiu(false);
    ActivePanelBauCuaMini(false);
    CloseSetting();
}

void MainGameController::CloseSetting() {
    core::GlobalController::CloseSettingPanel(panelThietLap.Get());
}

void MainGameController::AcitveDoiTenHienThi() {
    if (panelDoiTen) panelDoiTen->SetActive(true);
}

// ---- the arrival ----

void MainGameController::ActivePanelFirst() {
    // Runs the arrival steps by priority: forced rename, credited gold, honour and event, login
    // reward, lucky wheel. A forced rename or credited gold rules out the steps after it. With 500
    // gold credited and no rename, for example, only the gift popup is tried.
    auto& save = SaveData::GetInstance();
    // Both values are read once, so the later tests stay consistent even if a popup opened on the
    // way changes the saved ones.
    const bool batBuoc = save.BatBuocDoiTen;
    const int64_t cong = save.SoTienCongSV;
    if (batBuoc) AcitveDoiTenHienThi();
    if (!batBuoc && cong != 0) {
        engine::log::Info("lobby: {} gold credited while away ({})", cong, save.LyDoCongTienSV);
        if (auto* gift = core::GlobalPanelsPort::Current().LoadPopupGift())
            gift->CongTienTuServer(cong, save.LyDoCongTienSV);
    }
    if (!batBuoc && cong == 0 && !save.thuongDangNhap && save.responseVinhDanh) {
        // VinhDanh drops the saved answer while it runs; this copy keeps its argument alive until
        // the call returns.
        const auto held = save.responseVinhDanh;
        VinhDanh(*held);
    }
    // A pending link to a game holds the event popup back, since Start is about to enter that
    // game.
    if (!batBuoc && cong == 0 && !save.thuongDangNhap && save.reponseSuKien &&
        SaveData::GameIDDynamicLink == EnumGameId::Lobby && save.VNZone && save.MangVn) {
        // The popup may forget the kept answer itself, and an empty one runs this sequence again from
        // inside: the answer is held here and nothing after this step runs twice.
        const auto held = save.reponseSuKien;
        // Cleared before the popup is called, so a nested run of this sequence fails the test
        // above and cannot open the event again.
        save.reponseSuKien = nullptr;
        // The qualified name is needed: in this class panelSuKien is the node field, which hides
        // the getter that returns the port.
        if (auto* popup = HallScreenFields::panelSuKien()) {
            popup->EventGameResponse(*held);
            return;
        }
        // Reached when the panel carries no event port: it is shown as a plain panel, and the
        // sequence goes on.
        ActivePanelEventGame(true);
    }
    if (!batBuoc && cong == 0 && save.thuongDangNhap) {
        SetBangThuongDangNhap();
        if (engine::Node* popup = panelThuongDangNhap.Get()) {
            popup->SetActive(true);
            if (auto* rewards = core::RewardsPort::Current()) rewards->ThuongDangNhap(*popup);
        }
        // Cleared even if no popup could be made, so the reward is offered once. It also lets the
        // wheel check below pass in this same run.
        save.thuongDangNhap = false;
    }
    // The wheel comes last and opens by itself only in the lobby, with at least one turn left and
    // showVqmm not set.
    if (!batBuoc && cong == 0 && !save.thuongDangNhap && !save.showVqmm && core::InfoMain::SoLuotVQMM > 0 &&
        SaveData::GameIDCurrent == EnumGameId::Lobby)
        MoVqmm();
}

void MainGameController::MoVqmm() {
    MainMenuController::MoVqmm();
}

}  // namespace lobby
