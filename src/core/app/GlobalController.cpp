// The global controller's scene changes, shared panels and jackpot handling.
#include "core/app/GlobalController.h"

#include <algorithm>
#include <cmath>

#include "core/app/ClientConfig.h"
#include "core/app/InfoMain.h"
#include "core/app/SaveData.h"
#include "core/app/SoundController.h"
#include "core/app/Tool.h"
#include "core/format/Saturating.h"
#include "core/format/ToolFormat.h"
#include "core/popups/PopupController.h"
#include "core/popups/PopupMessageCenter.h"
#include "core/ports/HallPanels.h"
#include "core/ports/LobbyPort.h"
#include "core/ports/ShopPorts.h"
#include "core/ports/SlotPorts.h"
#include "core/records/SharedRecords.h"
#include "core/records/SlotRecords.h"
#include "core/records/SlotThemes.h"
#include "core/shell/SceneLoads.h"
#include "core/widgets/FontReplacer.h"
#include "core/widgets/Panel_Loading.h"
#include "core/widgets/ToolReplaceFont.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/engine/Node.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Settings.h"
#include "platform/link/Params.h"
#include "platform/ui/Label.h"
#include "platform/ui/Localization.h"
#include "platform/ui/Markup.h"
#include "platform/ui/ProgressBar.h"

namespace core {

// Runs what the scenes share and passes server messages on to the screens. Awake looks up the
// fixed child nodes that the other methods work on, while further panels are made on demand and
// kept in slots. A scene change takes two coroutines: one starts the load and shows its progress,
// and once Update sees no load running it starts the other, which takes the overlay down. Slot and
// jackpot messages arrive as numbered parameters, are unpacked into static slot data or a win
// record, and go to the lobby or the open slot scene when there is one.
struct SceneLoadWatch : SceneLoads {};

// The header only forward-declares SceneLoadWatch, so the constructor and destructor are defined
// here, where the unique_ptr can see the complete type it has to delete.
GlobalController::GlobalController() : loads_(std::make_unique<SceneLoadWatch>()) {}
GlobalController::~GlobalController() = default;

void GlobalController::Awake() {
    // Every scene carries a "Global"; the first one is kept for the run and later copies step aside.
    if (instance && instance != this) {
        // OnEnable tests this flag and returns, so a copy neither replaces fonts nor applies the
        // configuration. Its Update stays idle as well, because ischanging is never set on it by
        // its own start-up, and its panel pointers stay null.
        duplicate_ = true;
        node().Destroy();
        return;
    }
    instance = this;
    panelPopup = engine::RequireChild<PopupController>(node(), "PanelPopup", "PopupController");
    panelPopupToast =
        engine::RequireChild<PopupMessageCenter>(node(), "PanelPopupToast", "PopupMessageCenter");
    panelLoading = engine::RequireNode(node(), "PanelLoading");
    loadingChangeScene = engine::RequireNode(node(), "LoadingChangeScene");
    progressChangeScene = engine::RequireChild<ui::ProgressBar>(
        node(), "LoadingChangeScene/progressChangeScene", "ProgressBar");
    lblphantram = engine::RequireChild<ui::Label>(node(), "LoadingChangeScene/lblphantram", "Label");
    lblwebsite = engine::RequireChild<ui::Label>(node(), "lblwebsite", "Label");
    cameraParent = engine::RequireNode(node(), "Camera");
    panelShop = engine::RequireNode(node(), "PanelShop");
}

void GlobalController::OnDestroy() {
    // Only the kept controller clears the pointer. A later copy being destroyed must leave it
    // alone, or the scenes would lose the controller that is still running.
    if (instance == this) instance = nullptr;
}

void GlobalController::OnEnable() {
    if (duplicate_) return;
    FontReplacer::replaceAllFonts("Global");
    auto* settings = engine::Settings::Current();
    // The stored text is handed over before ApplyWebsite runs, because that method reads the
    // configuration held by SaveData. With no stored text this step is skipped and the labels
    // follow whatever is held already.
    if (settings && !settings->GetString("ClientConfigMoi").empty()) {
        SaveData::GetInstance().ConfigGameClient(settings->GetString("VersionConfigMoi"),
                                                 settings->GetString("ClientConfigMoi"), 0);
    }
    ApplyWebsite();
}

void GlobalController::ResetConfig() {
    ApplyWebsite();
}

void GlobalController::ApplyWebsite() {
    // The start screen's label belongs to the scene being shown and goes with it, so it is looked up
    // each time: a configuration that arrives in a later scene must not reach a label already freed.
    lblwebsitemankhoidong = nullptr;
    if (engine()) {
        if (auto* n = engine()->Find("Login/lblwebsitemankhoidong"))
            lblwebsitemankhoidong = n->GetComponent<ui::Label>();
    }
    const ClientConfig* config = SaveData::GetInstance().clientConfig.get();
    // A missing configuration and one without start-screen switches are treated alike: both labels
    // are hidden. With switches present the text is set even when the label is switched off.
    const bool haveSwitches = config && config->BattatKhoiDongGame;
    for (ui::Label* label : {lblwebsitemankhoidong, lblwebsite}) {
        if (!label) continue;
        if (haveSwitches) {
            label->node().SetActive(config->BattatKhoiDongGame->BatTatWebsite);
            label->SetText(config->Website);
        } else {
            label->node().SetActive(false);
        }
    }
}

// --- scene changes

void GlobalController::ChangeScene(const std::string& name) {
    if (loadingChangeScene) loadingChangeScene->SetActive(true);
    // Update does nothing until this is set; it stays set until the finish routine has hidden the
    // overlay.
    ischanging = true;
    // A change that begins during the last second of another: the overlay stays for this one's end.
    StopRoutine(finishRoutine_);
    // The stopped routine can no longer reset this itself. Left true, it would keep Update from
    // starting another finish, and the overlay would never go away.
    finishing_ = false;
    StartRoutine(LoadSceneRoutine(name));
}

// The name is taken by value because the coroutine goes on after ChangeScene has returned; a
// reference could then point to a string that is gone.
engine::Routine GlobalController::LoadSceneRoutine(std::string name) {
    if (progressChangeScene) progressChangeScene->SetValue(loadProgress);
    auto load = loads_->Start(*engine(), name);
    // The loop only reports progress. Hiding the overlay is left to Update, which waits until no
    // load at all is running, so overlapping changes end together.
    while (!load->Finished()) {
        const float progress = load->Progress();
        // Cut to a whole percent for the label: a progress of 0.427 becomes 42 and shows as "42%",
        // while the bar receives the uncut fraction.
        loadProgress = std::trunc(progress * 100.0f);
        if (progressChangeScene) progressChangeScene->SetValue(progress);
        if (lblphantram) lblphantram->SetText(fmt::format("{}%", static_cast<int>(loadProgress)));
        co_await engine::NextFrame();
    }
}

void GlobalController::Update() {
    // finishing_ lets one finish routine start per change; without it each frame of the one-second
    // wait would start another.
    if (ischanging && !finishing_ && !loads_->AnyLoading()) {
        finishing_ = true;
        finishRoutine_ = StartRoutine(FinishSceneChangeRoutine());
    }
}

engine::Routine GlobalController::FinishSceneChangeRoutine() {
    // ChangeScene may stop the routine during this wait. The lines below then never run, so the
    // overlay and ischanging stay on for the newer change.
    co_await engine::Wait(1.0);
    finishing_ = false;
    if (loadingChangeScene) loadingChangeScene->SetActive(false);
    ischanging = false;
}

// --- panels

void GlobalController::ActiveLoading(bool show) {
    if (!panelLoading) return;
    // Asked for again while it shows, it waits for this request too: the panels open now stay beneath it.
    if (auto* spinner = panelLoading->GetComponent<Panel_Loading>();
        show && spinner && panelLoading->ActiveSelf())
        spinner->Renew();
    panelLoading->SetActive(show);
}

void GlobalController::ActiveLoadingWithText(const char* key) {
    // The panel is shown or renewed first, so the indicator appears even when it has no
    // lblReconnect child to carry the text.
    ActiveLoading(true);
    if (engine::Node* reconnect = panelLoading ? panelLoading->Find("lblReconnect") : nullptr) {
        reconnect->SetActive(true);
        if (auto* label = reconnect->GetComponent<ui::Label>()) label->SetKey(key);
    }
}

bool GlobalController::LoadingShown() const {
    return panelLoading && panelLoading->ActiveSelf();
}
bool GlobalController::PopupShown() const {
    return panelPopup && panelPopup->node().ActiveSelf();
}

engine::Node* GlobalController::LoadOnDemand(engine::Ref<engine::Node>& slot, const char* resource) {
    // A panel that is merely hidden is returned as it is, without being shown. One already marked
    // for destruction counts as gone, so a caller never gets a node about to vanish.
    if (slot && !slot->PendingDestroy()) return slot.Get();
    // Emptied before the attempt, so that a failed creation leaves an empty slot and the next call
    // tries again.
    slot = nullptr;
    if (!cameraParent) return nullptr;
    engine::Node* panel = engine::Resources::Instantiate(resource, *cameraParent);
    if (!panel) return nullptr;
    Tool::Place(*panel, {0, 0, 0}, {0, 0, 0});
    slot = panel;
    return panel;
}

// Closes the shop, the information popup and both settings popups. The OTP, gift code and jackpot
// list panels are not touched. Panels with a port are closed through it, so their own closing
// steps run; plain hiding is the fallback.
void GlobalController::DeactiveAllPanel() {
    if (panelShop) panelShop->SetActive(false);
    if (auto* info = panelInfomation.Get()) {
        if (auto* popup = info->GetComponent<MyInfoPopupPort>())
            popup->Close();
        else
            info->SetActive(false);
    }
    CloseSettingPanel(panelSetting.Get());
    // The lobby opens its own copy of the settings popup: a switch flipped there must be saved too.
    if (auto* hall = HallScreenPort::Current()) hall->CloseSetting();
}

void GlobalController::CloseSettingPanel(engine::Node* panel) {
    // Only a panel that is showing gets its closing click, so calling this again on a hidden one
    // does not repeat the closing steps.
    if (!panel || panel->PendingDestroy() || !panel->ActiveSelf()) return;
    if (auto* port = panel->GetComponent<SettingPanelPort>())
        port->ClickTat();
    else
        panel->SetActive(false);
}

void GlobalController::ActivePanelShop(bool show) {
    // The current screen is recorded on opening only; closing the shop leaves that record as it
    // stands.
    if (show) SaveData::GetInstance().setCurScreen(ManHinh::Shop);
    if (panelShop) panelShop->SetActive(show);
}

// While the popup exists, another call changes nothing: LoadOnDemand hands back the same node, and
// the result is not used here. The OTP and gift code loaders work the same way.
void GlobalController::LoadPopupInfomation() {
    LoadOnDemand(panelInfomation, "Popup_TTNCCaNhan");
}
void GlobalController::LoadPopupOtp() {
    LoadOnDemand(popupOtp, "PanelOTP");
}
void GlobalController::LoadPopupGift() {
    LoadOnDemand(panelDoiGiftCode, "Popup_Giftcode");
}
// Returns null when there is no camera object to hang the list on or the template cannot be made,
// so callers must check.
engine::Node* GlobalController::LoadPanelJackpotList() {
    return LoadOnDemand(Panel_JackpotList, "Panel_JackpotList");
}

void GlobalController::ActivePanelSetting() {
    if (panelSetting && !panelSetting->PendingDestroy()) return;
    if (auto* panel = LoadOnDemand(panelSetting, "Popup_CaiDat")) panel->SetActive(true);
}

void GlobalController::SetNhanThuongVinhDanh(int64_t amount) {
    // Holds the balance after the prize, not the prize: a balance of 5000 and an amount of 2000
    // give 7000. The saturating add keeps a huge sum from wrapping round to a negative one. Zero
    // or less leaves the earlier value in place.
    if (amount > 0) sogoldnc = core::SaturatingAdd(InfoMain::SoTien, amount);
}

std::string GlobalController::EnumToStringGame(EnumGameId gameId) {
    // The mixed-deck variant shares the plain game's name; every other game is named by its own member.
    if (gameId == EnumGameId::GMauBinhChiAt) return ui::Localization::Get("GMauBinh");
    // An id with no name still yields something to show: the number itself as text, with a warning
    // in the log.
    const std::string_view name = EnumGameIdName(gameId);
    if (name.empty()) {
        engine::log::Warn("no game with id {}", static_cast<int>(gameId));
        return std::to_string(static_cast<int>(gameId));
    }
    return ui::Localization::Get(std::string(name));
}

// --- slot entry

namespace {
// The win display walks a line reel by reel and row by row: a line that is not one row of 0 to 2 for
// each of the five reels would light what is not there, so it is dropped.
std::vector<std::vector<int32_t>> PayLines(const linklib::Value* v) {
    std::vector<std::vector<int32_t>> lines;
    const auto rows = IntRows(v);
    for (size_t i = 0; i < rows.size(); ++i) {
        const auto& row = rows[i];
        // Each position is a reel and each number a row: {0, 1, 2, 1, 0} passes, {0, 1, 3, 1, 0}
        // fails on the 3, and a row of four numbers fails on its length. The warning below gives
        // the index in the list as sent, not in the list kept.
        const bool line = row.size() == 5 &&
                          std::all_of(row.begin(), row.end(), [](int32_t r) { return r >= 0 && r <= 2; });
        if (line)
            lines.push_back(row);
        else
            engine::log::Warn("slot entry: pay line {} (key 8) is not five rows of 0 to 2: dropped", i);
    }
    // Reached when no rows came as well as when each one was dropped.
    if (lines.empty()) {
        engine::log::Warn("slot entry: no usable pay line (key 8): the built-in lines are used");
        return DataJackPotSlot::DefaultLines();
    }
    return lines;
}

// The reels are laid out from the last result only when it is five reels of three rows; otherwise the
// result is left empty and the reels draw their own symbols.
std::vector<std::vector<int32_t>> ReelResult(const std::string& text) {
    auto record = ParseSlotRecord<ArrayResponseData>(text, "slot entry: the result (key 20)");
    if (!record) return {};
    const auto& mang = record->Mang;
    // The outer list is the reels and the inner one the rows, so mang[4][2] is the last row of the
    // fifth reel. One reel of the wrong length rejects the whole result.
    const bool grid = mang.size() == 5 && std::all_of(mang.begin(), mang.end(),
                                                      [](const auto& reel) { return reel.size() == 3; });
    if (!grid) {
        engine::log::Warn("slot entry: the result (key 20) is not five reels of three rows: ignored");
        return {};
    }
    return mang;
}
}  // namespace

void GlobalController::VaoGameSlotResponse(const linklib::Params& p) {
    using D = DataJackPotSlot;
    // The slot data is static and is filled before the scene change is requested further down, so
    // the new scene does not start on the last game's bets or result.
    D::CurrentGameID = static_cast<EnumGameId>(p.GetByte(1));
    D::TotalSymbols = p.GetInt(2);
    D::Bets = p.GetArray<int64_t>(3);
    if (D::Bets.empty()) {
        // The controller picks from these levels and takes the last as the highest: it needs some.
        engine::log::Warn("slot entry: no bet levels (key 3): the built-in levels are used");
        D::Bets = D::DefaultBets();
    }
    D::NumLines = p.GetInt(4);
    D::TotalBet = p.GetArray<int64_t>(5);
    D::CurrentBet = p.GetLong(6);
    D::ListItemPayTable = ParseSlotList<ItemPayTable>(p.GetString(7), "slot entry: the pay table (key 7)");
    D::Line = PayLines(p.Find(8));
    D::TotalFreeSpins = p.GetInt(9);
    D::PiggyPercent = p.GetFloat(10);
    D::ListConfigJackPot =
        ParseSlotList<ConfigJackpot>(p.GetString(11), "slot entry: the jackpot tiers (key 11)");
    D::ChoPhepChoiThu = p.GetBool(12);
    D::TienMinor = p.GetLong(13);
    D::TienMajor = p.GetLong(14);
    D::TienGrand = p.GetLong(15);
    D::SoLuotQuayDuocTang = p.GetInt(16);
    D::MucCuocLuotQuayDuocTang = p.GetLong(17);
    D::SoLuotFreeSpinLuotTang = p.GetInt(18);
    D::QuayMienPhi = p.GetBool(19);
    D::Result = ReelResult(p.GetString(20));
    D::SoTienWin = p.GetLong(21);
    // Key 22 is optional. Without it the value from an earlier entry remains, because nothing here
    // resets the static field.
    if (p.Has(22)) D::TongDieuKienChoiBonus = p.GetInt(22);
    // Only the presence of key 23 matters here; the list itself is read from key 31. Without key
    // 23 the list stays as it was.
    if (p.Has(23)) {
        D::ListBonusFreeSpinTayDuKy = ParseSlotList<BonusFreeSpinTayDuKy>(
            p.GetString(31), "slot entry: the free-spin characters (key 31)");
    }

    // The game id comes straight from the message, so it may match no theme. The data above is
    // stored all the same, but no panel is made and the scene stays.
    if (const SlotTheme* theme = SlotThemes::Find(D::CurrentGameID)) {
        // Indexing the map creates an empty slot at a theme's first entry, which LoadOnDemand then
        // fills. Later entries reuse that panel, and a failed creation is tried again next time.
        if (auto* panel = LoadOnDemand(panelLoadSlot[theme->id], theme->panelChangeScene.c_str())) {
            if (auto* change = panel->GetComponent<SlotScenePanelPort>())
                change->ChangeScene(theme->scene);
            else
                engine::log::Warn("slot entry: '{}' cannot change scenes", theme->panelChangeScene);
        }
    } else {
        engine::log::Warn("slot entry: game {} has no slot theme: no scene change",
                          static_cast<int>(D::CurrentGameID));
    }
    // Reached on every path, so the background sound stops even when no scene change could be
    // started.
    SoundController::StopBackground();
}

// --- jackpots

void GlobalController::CapNhatJackPotEvent(const linklib::Params& event) {
    const std::string text = event.GetString(1);
    LobbyPort* lobby = LobbyPort::Current();
    // Key 2 decides how the text of key 1 is read: true means mini-game pots listed by bet level,
    // false means the slot games' pots.
    if (event.GetBool(2)) {
        // Stored before the lobby is checked, so the list is kept even when no lobby is there to
        // show it.
        DataJackPotSlot::ListClassJackPotMini =
            ParseSlotList<ClassCapNhatJackPotTheoMucCuoc>(text, "mini-game jackpot update");
        if (lobby) lobby->MiniPokerUpdateJackPot(DataJackPotSlot::ListClassJackPotMini);
        // A mini-game update ends here and does not reach an open slot scene, whose menu takes the
        // other kind of list.
        return;
    }
    DataJackPotSlot::ListClassJackPot = ParseSlotList<ClassCapNhatJackPot>(text, "jackpot update");
    if (lobby) lobby->SlotItemsCapNhatJackPot(DataJackPotSlot::ListClassJackPot);
    if (slotMachine) {
        if (auto* menu = slotMachine->panelMenuSlot())
            menu->CapNhatJackPot(DataJackPotSlot::ListClassJackPot);
    }
}

void GlobalController::CapNhatJackpotCasinoEvent(const linklib::Params& event) {
    auto ids = event.GetArray<uint8_t>(1);
    auto amounts = event.GetArray<int64_t>(2);
    auto shows = event.GetArray<bool>(3);
    // On the login scene the lists are kept whole for the lobby to use later. Each new event
    // replaces the one before, so only the latest figures wait.
    if (engine() && engine()->SceneName() == "Scene_Login") {
        GameIdFirst.clear();
        for (auto id : ids) GameIdFirst.push_back(static_cast<EnumGameId>(id));
        TienJackpotFirst = std::move(amounts);
        ShowFirst = std::move(shows);
        firstLoadJackpot = true;
        return;
    }
    // An event that arrives after the login scene is newer than the stored figures, so they are no
    // longer marked as waiting.
    firstLoadJackpot = false;
    LobbyPort* lobby = LobbyPort::Current();
    if (!lobby || lobby->GameListChildCount() == 0 || ids.empty()) return;
    // The three lists are parallel; a short one from the server ends the walk rather than overrunning.
    const size_t n = std::min({ids.size(), amounts.size(), shows.size()});
    if (n < ids.size())
        engine::log::Warn("casino jackpots: {} ids but {} amounts and {} flags", ids.size(), amounts.size(),
                          shows.size());
    // With three ids, two amounts and three flags n is 2: the first two games are updated and the
    // icons of the third keep what they show.
    for (size_t i = 0; i < n; ++i) {
        for (GameIconPort* icon : lobby->GameIcons()) {
            // The walk goes on after a match, so a game with several icons in the lobby has each
            // of them updated.
            if (icon->GameId() != static_cast<EnumGameId>(ids[i])) continue;
            icon->ShowJackpot(shows[i]);
            icon->TweenMoneyJackpot(amounts[i]);
        }
    }
}

// Does for one game what the casino event does for its lists. Without a lobby, or before its icons
// exist, the call has no effect and nothing is kept for later.
void GlobalController::SetLobbyIconJackpot(EnumGameId gameId, bool show, int64_t amount) {
    LobbyPort* lobby = LobbyPort::Current();
    if (!lobby || lobby->GameListChildCount() == 0) return;
    for (GameIconPort* icon : lobby->GameIcons()) {
        if (icon->GameId() != gameId) continue;
        icon->TweenMoneyJackpot(amount);
        icon->ShowJackpot(show);
    }
}

void GlobalController::TrungJackpotEvent(const linklib::Params& event) {
    SuKienTrungJackpot win;
    win.idGame = static_cast<EnumGameId>(event.GetByte(1));
    // Keys 2 and 7 are optional: without them the kind is 0 and the win counts as a slot win, not
    // a mini poker one.
    win.kieuHu = event.Has(2) ? event.GetInt(2) : 0;
    win.uid = event.GetInt(3);
    win.ten = event.GetString(4);
    win.soTien = event.GetLong(5);
    win.miniPoker = event.Has(7) && event.GetBool(7);
    LobbyPort* lobby = LobbyPort::Current();
    if (!win.miniPoker) {
        // A slot win is offered to both the lobby and the menu of an open slot scene; either may
        // be absent.
        if (lobby) lobby->WinJackpotSlotEvent(win);
        if (slotMachine) {
            if (auto* menu = slotMachine->panelMenuSlot()) menu->TrungJackpot(win);
        }
        return;
    }
    if (!lobby) return;
    // The player's own win is told apart by uid, not by name. BatTatMiniPoker then decides which
    // of the lobby's two displays receives it.
    if (win.uid == InfoMain::Uid) {
        if (lobby->BatTatMiniPoker())
            lobby->MiniPokerNoHuMain(win);
        else
            lobby->WinJackpotMainEvent(win);
        // An own win ends here, so the banner below is only for other players' wins. There the
        // font replacement runs before the escaping, so that whatever text it produces is escaped
        // too.
        return;
    }
    // The banner reads markup: the winner's name is his own text and is shown as written.
    lobby->WinJackpotMiniPokerShow(ui::Localization::Format(
        ui::Localization::Get("trunghuminipoker"),
        ui::EscapeMarkup(ToolReplaceFont::replaceFontString(win.ten)), ToolFormat::Format_Money(win.soTien)));
}

void GlobalController::TrungJackpotCasinoEvent(const linklib::Params& event) {
    LobbyPort* lobby = LobbyPort::Current();
    // Without a lobby the whole event is dropped, including the new pot amount.
    if (!lobby) return;
    const auto gameId = static_cast<EnumGameId>(event.GetByte(1));
    const int uid = event.GetInt(2);
    const std::string name = event.GetString(3);
    const int64_t won = event.GetLong(4);
    const int64_t newAmount = event.GetLong(5);
    const bool show = event.GetBool(6);
    // The player's own win needs only the sum; for another winner the lobby also gets the name and
    // the translated name of the game.
    if (uid == InfoMain::Uid)
        lobby->WinJackpotMainShow(won);
    else
        lobby->WinJackpotCasinoShow(name, ui::Localization::Get(std::string(EnumGameIdName(gameId))), won);
    // Done whoever won. The icon gets the pot after the win, from key 5, not the sum won from key
    // 4: a win of 900 that leaves 100 makes the icon move to 100.
    SetLobbyIconJackpot(gameId, show, newAmount);
}

}  // namespace core
