// The slot controller's parts, its start, what it shows of the player, the round, the mail and the bars,
// and the buttons to the other screens and back to the lobby.
#include "slots/machine/SlotController.h"

#include <cmath>

#include <fmt/format.h>

#include "core/app/GlobalController.h"
#include "core/app/InfoMain.h"
#include "core/app/SaveData.h"
#include "core/app/SoundController.h"
#include "core/app/Tool.h"
#include "core/format/ToolFormat.h"
#include "core/records/DataJackPotSlot.h"
#include "core/widgets/SkeletonAnimation.h"
#include "net/send/SendToServer.h"
#include "platform/engine/Log.h"
#include "platform/engine/Node.h"
#include "platform/engine/Resources.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/Localization.h"
#include "platform/ui/Markup.h"
#include "platform/ui/ProgressBar.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Texture.h"
#include "platform/ui/Toggle.h"
#include "slots/machine/JackpotChoiceOps.h"
#include "slots/machine/SlotFeaturePanels.h"
#include "slots/machine/SlotMachine.h"

namespace slots {

using Data = core::DataJackPotSlot;
using core::ToolFormat;

namespace {
constexpr int kNameWidth = 20;
constexpr const char* kPiggyTemplate = "Panel_Piggy";
const engine::Color kYellow{1, 1, 0, 1};
const engine::Color kWhite{1, 1, 1, 1};

// Gives null both when no node has the name and when the node lacks a component of type T, so
// callers need a single check for a part the theme leaves out.
template <class T>
T* Part(const engine::Node& self, std::string_view name) {
    engine::Node* n = self.FindDeep(name);
    return n ? n->GetComponent<T>() : nullptr;
}
}  // namespace

std::unique_ptr<engine::Component> SlotController::Clone() const {
    // Nothing is copied, because the part pointers lead into this node's own children. The copy
    // finds its own in its Awake.
    return std::make_unique<SlotController>();
}

JackpotChoiceOps* SlotController::ChoiceOn(engine::Node* panel) {
    if (!panel) return nullptr;
    // The panels are known only by node, so their components are tried against the interface and
    // the first that implements it is taken.
    for (const auto& c : panel->Components())
        if (auto* ops = dynamic_cast<JackpotChoiceOps*>(c.get())) return ops;
    return nullptr;
}

void SlotController::Awake() {
    // The parts must be found first: BindButtons attaches handlers only to pointers that are
    // already set.
    FindParts();
    BindButtons();
}

void SlotController::FindParts() {
    // A repeated call keeps the pointers found the first time and does not report the missing
    // parts again.
    if (bound_) return;
    bound_ = true;
    const engine::Node& self = node();
    // The jackpot area's parts are looked for inside it: the choice panels have parts of the same names.
    goJackPot = self.FindDeep("goJackPot");
    // A theme without goJackPot has its jackpot parts looked for under the whole bar instead.
    const engine::Node& jackpots = goJackPot ? *goJackPot : self;
    togMinor = Part<ui::Toggle>(jackpots, "togMinor");
    togMajor = Part<ui::Toggle>(jackpots, "togMajor");
    togGrand = Part<ui::Toggle>(jackpots, "togGrand");
    lblUserName = Part<ui::Label>(self, "lblUserName");
    lblUID = Part<ui::Label>(self, "lblUID");
    txtAva = Part<ui::Texture>(self, "txtAva");
    moneyLabel = Part<ui::Label>(self, "moneyLabel");
    totalBetLabel = Part<ui::Label>(self, "totalBetLabel");
    btnTangTongCuoc = Part<ui::Button>(self, "btnTangTongCuoc");
    btnGiamTongCuoc = Part<ui::Button>(self, "btnGiamTongCuoc");
    panelHuongDanJackPot = self.FindDeep("panelHuongDanJackPot");
    PanelChonMucCuocJackPot = self.FindDeep("PanelChonMucCuocJackPot");
    btnSpin = Part<ui::Button>(self, "btnSpin");
    btnStop = Part<ui::Button>(self, "btnStop");
    freeSpinsObject = Part<ui::Button>(self, "freeSpinsObject");
    if (freeSpinsObject) freeSpinsLabel = Part<ui::Label>(freeSpinsObject->node(), "lblFreeSpins");
    togAuto = Part<ui::Toggle>(self, "togAuto");
    togChoiThu = Part<ui::Toggle>(self, "togChoiThu");
    lblSoLuotFreeSpinTop = Part<ui::Label>(self, "lblSoLuotFreeSpinTop");
    goFreeSpinTop = self.FindDeep("goFreeSpinTop");
    winLabel = Part<ui::Label>(self, "winLabel");
    AniTienWin = Part<core::SkeletonAnimation>(self, "AniTienWin");
    btnX2 = Part<ui::Button>(self, "btnX2");
    gonotiGambling = self.FindDeep("gonotiGambling");
    Panel_HieuUngWin = self.FindDeep("Panel_HieuUngWin");
    aniHieuUng = Part<core::SkeletonAnimation>(self, "aniHieuUng");
    lblTienMegaBigwin = Part<ui::Label>(self, "lblTienMegaBigwin");
    hieuUngNhayTien = Part<core::SkeletonAnimation>(self, "hieuUngNhayTien");
    // The index runs from 0 to 2 and the names from 1 to 3, so index 0 is "lblTienJack1", the
    // minor tier. The labels inside a banner have the same names in all three, which is why each
    // is looked for under its own goTrung node.
    for (size_t i = 0; i < 3; ++i) {
        const std::string n = std::to_string(i + 1);
        listlblTienJack[i] = Part<ui::Label>(jackpots, "lblTienJack" + n);
        lblTenHuTrung[i] = Part<ui::Label>(jackpots, "lblTenHuTrung" + n);
        goTrung[i] = jackpots.FindDeep("goTrung" + n);
        if (goTrung[i]) {
            lblTenTrung[i] = Part<ui::Label>(*goTrung[i], "lblTenTrung");
            lblTienTrung[i] = Part<ui::Label>(*goTrung[i], "lblTienTrung");
        }
    }
    btnHuongDanJackPot = Part<ui::Button>(self, "btnHuongDanJackPot");
    lblSoLuotQuayDuocTang = Part<ui::Label>(self, "lblSoLuotQuayDuocTang");
    lblSoLuotQuayDuocTang2 = Part<ui::Label>(self, "lblSoLuotQuayDuocTang2");
    nenLuotQuayTang = Part<ui::Sprite>(self, "nenLuotQuayTang");
    lblIDVan = Part<ui::Label>(self, "lblIDVan");
    thumoi = self.FindDeep("thumoi");
    lblSoEmail = Part<ui::Label>(self, "lblSoEmail");
    progressPiggy = Part<ui::ProgressBar>(self, "progressPiggy");
    lblProPiggy = Part<ui::Label>(self, "lblProPiggy");
    goDapLon = self.FindDeep("goDapLon");
    progressBonus = Part<ui::ProgressBar>(self, "progressBonus");
    lblProBonus = Part<ui::Label>(self, "lblProBonus");
    lblTienBachMa = Part<ui::Label>(self, "lblTienBachMa");
    lblTienTruBatGioi = Part<ui::Label>(self, "lblTienTruBatGioi");
    lblTienSaTang = Part<ui::Label>(self, "lblTienSaTang");
    aniVienThangBachMa = Part<core::SkeletonAnimation>(self, "aniVienThangBachMa");
    aniVienThangTruBatGioi = Part<core::SkeletonAnimation>(self, "aniVienThangTruBatGioi");
    aniVienThangSaTang = Part<core::SkeletonAnimation>(self, "aniVienThangSaTang");
    aniKhungFreeSpin = Part<core::SkeletonAnimation>(self, "aniKhungFreeSpin");
    panelPayTable = self.FindDeep("panelPayTable");
    // What every theme's bar has; the rest a theme may leave out.
    for (auto [part, name] : {std::pair<const void*, const char*>{btnSpin, "btnSpin"},
                              {btnStop, "btnStop"},
                              {moneyLabel, "moneyLabel"},
                              {totalBetLabel, "totalBetLabel"},
                              {winLabel, "winLabel"},
                              {togAuto, "togAuto"}})
        if (!part) engine::ReportMissingReference(self, name, "slot controller part");
}

// Meant to run once for each controller. Nothing here removes earlier handlers, so a second run
// would make one tap act twice, and a toggle switched twice would end where it began.
void SlotController::BindButtons() {
    // Takes the handler as a member function pointer and skips a null button, so the lists below
    // need no checks of their own.
    auto on = [](ui::Button* button, void (SlotController::*handler)(), SlotController* self) {
        if (button) button->onClick.Add([self, handler] { (self->*handler)(); });
    };
    on(btnSpin, &SlotController::DoSpin, this);
    on(btnStop, &SlotController::ClickStop, this);
    on(btnX2, &SlotController::ClickX2Gambling, this);
    // A tap on the big/mega effect closes it (the machine ends its display and replays the lines).
    if (auto* effect = Panel_HieuUngWin ? Panel_HieuUngWin->GetComponent<ui::Button>() : nullptr)
        effect->onClick.Add([this] {
            // The machine is looked up at the tap and not when binding, since it may not exist yet
            // while the bar wakes.
            if (SlotMachine* machine = Machine()) machine->ClickTatBigMegaWin();
        });
    on(btnHuongDanJackPot, &SlotController::ClickHuongDanJackPot, this);
    on(btnTangTongCuoc, &SlotController::ClickTangCuoc, this);
    on(btnGiamTongCuoc, &SlotController::ClickGiamCuoc, this);
    // These buttons are needed only for their taps, so they are found here by name and not kept in
    // fields.
    const std::pair<const char*, void (SlotController::*)()> buttons[] = {
        {"btnNap", &SlotController::ClickNap},
        {"btnEmail", &SlotController::ClickEmail},
        {"btnAva", &SlotController::ClickAva},
        {"btnSetting", &SlotController::ClickSetting},
        {"btnPayTable", &SlotController::ClickPayTable},
        {"btnPiggy", &SlotController::ClickPiggy},
        {"btnXemDsNoHu", &SlotController::ClickXemDsNoHu},
        {"btnBack", &SlotController::ClickBack}};
    for (const auto& [name, handler] : buttons) on(Part<ui::Button>(node(), name), handler, this);
    // The toggles' handlers are the player's taps; the code sets them with their handlers held back.
    if (togAuto)
        togAuto->onChange.Add([this](bool) {
            if (!settingToggle_) ToggleAuto();
        });
    if (togChoiThu)
        togChoiThu->onChange.Add([this](bool) {
            if (!settingToggle_) ClickChoiThu();
        });
}

// Registers this controller both as Instance and as the core port, then brings the bar to its
// resting state from the values already in the data store. Until the isSpinning_ line below runs,
// the controller counts as spinning.
void SlotController::Start() {
    Instance = this;
    core::SlotControllerPort::Install(this);
    SetIDVan(0);
    SetInfo();
    if (togChoiThu) togChoiThu->node().SetActive(false);
    isSpinning_ = false;
    SetOnButtonSpin(true);
    // Free spins may already be held when the screen opens, so the counter follows the store and
    // is not simply hidden.
    DisplayFreeSpins(Data::TotalFreeSpins > 0);
    if (progressBonus) {
        progressBonus->node().SetActive(true);
        ResetBonusFreeSpin();
    }
    if (AniTienWin) AniTienWin->node().SetActive(false);
    SetTienHu(Data::TienMinor, Data::TienMajor, Data::TienGrand);
    // Both choice panels get the three jackpot amounts before the bet choice is shown below, so it
    // opens with its figures in place.
    for (engine::Node* panel : {panelHuongDanJackPot, PanelChonMucCuocJackPot})
        if (JackpotChoiceOps* choice = ChoiceOn(panel))
            choice->SetMoney(Data::TienMinor, Data::TienMajor, Data::TienGrand);
    if (PanelChonMucCuocJackPot) PanelChonMucCuocJackPot->SetActive(true);
    HienThiThuMoi(core::SaveData::GetInstance().countThu);
}

void SlotController::OnDestroy() {
    // Each registration is cleared only if it is still this controller's. When a new slot screen
    // starts before the old one is destroyed, the old one leaves the newer registration alone.
    if (Instance == this) Instance = nullptr;
    if (core::SlotControllerPort::Instance() == this) core::SlotControllerPort::Install(nullptr);
}

SlotMachine* SlotController::Machine() const {
    return SlotMachine::Instant;
}

void SlotController::SetIDVan(int64_t id) {
    if (lblIDVan) lblIDVan->SetText(fmt::format("#{}", id));
}

void SlotController::SetInfo() {
    // The name is fitted to kNameWidth first and escaped afterwards. Escaping can lengthen the
    // text, so in the other order the added characters would count against the width and a cut
    // could split an escape. The escaping itself keeps a name with markup in it from styling the
    // label.
    if (lblUserName)
        lblUserName->SetText(
            ui::EscapeMarkup(ToolFormat::FormatNameInTable(core::InfoMain::TenHienThi, kNameWidth)));
    if (lblUID) lblUID->SetText(fmt::format("UID: {}", core::InfoMain::Uid));
    if (txtAva) core::InfoMain::AnhDaiDien.ShowOn(*txtAva);
}

void SlotController::HienThiThuMoi(int count) {
    if (!thumoi) return;
    thumoi->SetActive(count >= 1);
    if (count >= 1 && lblSoEmail) lblSoEmail->SetText(std::to_string(core::SaveData::GetInstance().countThu));
}

void SlotController::SetSoLuotQuayDuocTang(int count) {
    const std::string text = ToolFormat::Format_Money(count);
    for (ui::Label* label : {lblSoLuotQuayDuocTang, lblSoLuotQuayDuocTang2})
        if (label) label->SetText(text);
    // The background changes at zero: a count of 0 or less takes "nenslfreehet", 1 or more
    // "nenslfree". Both labels carry the same text, as a theme may have either.
    if (nenLuotQuayTang) nenLuotQuayTang->SetSpriteName(count < 1 ? "nenslfreehet" : "nenslfree");
}

void SlotController::SetProgressBonus(int count) {
    // Replaces the count with a stated one, while SetProgressBonusTangDan adds a single mark to
    // whatever is held. Both draw through ShowProgressBonus.
    valProgressBonus = count;
    ShowProgressBonus();
}

void SlotController::SetProgressBonusTangDan() {
    ++valProgressBonus;
    ShowProgressBonus();
}

void SlotController::ShowProgressBonus() {
    if (!progressBonus) return;
    // Until an entry states how many marks open the bonus there is nothing to divide by: the bar stays
    // empty rather than taking the value of a division by zero.
    const int need = Data::TongDieuKienChoiBonus;
    // With 3 marks of 5 the bar gets 0.6 and the label "3/5". The casts keep the fraction, which
    // integer division would drop to 0. The count is not capped here, so 6 of 5 passes 1.2 to the
    // bar.
    progressBonus->SetValue(need > 0 ? static_cast<float>(valProgressBonus) / static_cast<float>(need) : 0);
    if (lblProBonus) lblProBonus->SetText(fmt::format("{}/{}", valProgressBonus, need));
}

// Takes a percentage, not a fraction: 42.5 sets the bar to 0.425. From 100 up the bar is full and
// the label shows a localized text in yellow in place of a number. goDapLon follows the store's
// own flag, whatever the percentage is.
void SlotController::SetProgressPiggy(float percent) {
    if (goDapLon) goDapLon->SetActive(Data::DuDKPiggy);
    if (percent >= 100) {
        if (progressPiggy) progressPiggy->SetValue(1);
        if (lblProPiggy) {
            lblProPiggy->SetKey("phavoheocon");
            lblProPiggy->SetColor(kYellow);
        }
        return;
    }
    if (progressPiggy) progressPiggy->SetValue(percent / 100);
    if (lblProPiggy) {
        // Rounds to a whole number, with halves going to the even neighbour in the default
        // rounding mode: 42.5 reads "42%" and 43.5 reads "44%".
        lblProPiggy->SetText(fmt::format("{}%", static_cast<int64_t>(std::nearbyint(percent))));
        // White is set each time because the full state leaves the label yellow.
        lblProPiggy->SetColor(kWhite);
    }
}

// --- Buttons to the other screens -------------------------------------------------------------------------

namespace {
// Raised before a request is sent, so that the cover is up while the answer is awaited. Without a
// global controller the request still goes out, only uncovered.
void ShowLoading() {
    if (auto* g = core::GlobalController::instance) g->ActiveLoading(true);
}
}  // namespace

void SlotController::ClickNap() {
    core::Tool::LogEvent("ClickBuyCoinFromSlotGame");
    if (auto* g = core::GlobalController::instance) g->ActivePanelShop(true);
}

void SlotController::ClickEmail() {
    ShowLoading();
    net::SendToServer::XemHopThu(0);
}

void SlotController::ClickAva() {
    ShowLoading();
    net::SendToServer::XemThongTinCaNhan();
}

void SlotController::ClickSetting() {
    if (auto* g = core::GlobalController::instance) g->ActivePanelSetting();
}

void SlotController::ClickHuongDanJackPot() {
    if (panelHuongDanJackPot) panelHuongDanJackPot->SetActive(true);
}

void SlotController::ClickPayTable() {
    if (panelPayTable) panelPayTable->SetActive(true);
}

// Only asks the server. The panel is opened by XemPiggy when the answer arrives.
void SlotController::ClickPiggy() {
    ShowLoading();
    net::SendToServer::XemPiggy();
}

void SlotController::XemPiggy(const linklib::OperationResponse& answer) {
    // The piggy panel is made the first time an answer comes, and goes again when closed.
    engine::Node* panel = piggyPanel_.Get();
    if (!panel) {
        panel = engine::Resources::Instantiate(kPiggyTemplate, node());
        piggyPanel_ = panel;
    }
    // The panel is known by its interface and not by a concrete class. The loop does not stop at a
    // match, so if several components implement it the last one gets the answer.
    PiggyPanelOps* ops = nullptr;
    if (panel)
        for (const auto& c : panel->Components())
            if (auto* o = dynamic_cast<PiggyPanelOps*>(c.get())) ops = o;
    // Reached both when the template could not be made and when its node has no component with the
    // interface. The loading cover raised by ClickPiggy is taken down here, since no panel will
    // handle the answer and the screen would stay covered.
    if (!ops) {
        engine::log::Warn("slot controller: no piggy panel \"{}\" for the piggy answer", kPiggyTemplate);
        if (auto* g = core::GlobalController::instance) g->ActiveLoading(false);
        return;
    }
    ops->SetContent(answer);
}

void SlotController::ClickXemDsNoHu() {
    ShowLoading();
    net::SendToServer::XemDSTrungGiaiJackPot(Data::CurrentGameID);
}

// Hides the bar and stops its routines before leaving, so that a win banner or character animation
// under way does not run on while the scene changes.
void SlotController::ClickBack() {
    node().SetActive(false);
    StopAllRoutines();
    LeaveToLobby();
}

// Uses no controller state, so it can be called without a SlotController. The leave request goes
// out while the current game is still the slot, and only then is the game set to the lobby.
// Without a global controller the request and the game id still take effect, but the scene stays.
void SlotController::LeaveToLobby() {
    // The background music starts again only if the player has it switched on.
    if (core::InfoMain::NhacNen) core::SoundController::PlayBackground();
    net::SendToServer::MThoatBanChoi();
    core::SaveData::GameIDCurrent = core::EnumGameId::Lobby;
    if (auto* g = core::GlobalController::instance) {
        g->ChangeScene("Scene_MainGame");
        g->DeactiveAllPanel();
    }
}

}  // namespace slots
