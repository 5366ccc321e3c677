// The machine's hand-off to the themes' features and back: the gamble with the spin's win, the server's
// gamble and bonus answers forwarded to the theme's panel, the wins of a bonus game and of a free-spin
// series, the start of the free spins, the own jackpot that holds the reels, the reconnect during a spin,
// and the gold put back when the screen is left.
#include <array>

#include "core/app/GlobalController.h"
#include "core/app/InfoMain.h"
#include "core/app/Tool.h"
#include "core/records/DataJackPotSlot.h"
#include "net/HanhDong.h"
#include "net/send/SendToServer.h"
#include "platform/engine/Audio.h"
#include "platform/engine/Log.h"
#include "platform/engine/Node.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Settings.h"
#include "platform/link/PeerListener.h"
#include "platform/ui/Localization.h"
#include "slots/machine/SlotControllerOps.h"
#include "slots/machine/SlotMachine.h"

namespace slots {

using Data = core::DataJackPotSlot;
using core::EnumGameId;
using core::KieuWin;
using H = net::HanhDong;

namespace {
constexpr const char* kSlotDoSpin = "SlotDoSpin";
constexpr const char* kJackpotTemplate = "PanelHieuUngTrungJackPot";
constexpr double kResumeSeconds = 2.5;
constexpr double kFreeSpinStartSeconds = 2;
constexpr float kRefusalSeconds = 1;

void Play(engine::AudioSource* sound) {
    if (sound) sound->Play();
}

// Which of the machine's panel fields serves each theme.
struct ThemePanels {
    EnumGameId theme;
    SlotGamblePanel* SlotMachine::*gamble;
    SlotBonusPanel* SlotMachine::*bonus;
};
constexpr std::array<ThemePanels, 5> kThemePanels{{
    {EnumGameId::GSlotBauCua, &SlotMachine::panelGamblingBauCua, nullptr},
    {EnumGameId::GSlotThanTai, &SlotMachine::panelGamblingThanTai, &SlotMachine::panelBonusThanTai},
    {EnumGameId::GSlotHoaQua, &SlotMachine::panelGamblingHoaQua, &SlotMachine::panelBonusHoaQua},
    {EnumGameId::GSlotTamQuoc, &SlotMachine::panelGamblingTamQuoc, nullptr},
    {EnumGameId::GSlotTayDuKy, &SlotMachine::panelGamblingTayDuKy, &SlotMachine::panelBonusTayDuKy},
}};
const ThemePanels* PanelsOf(EnumGameId theme) {
    for (const ThemePanels& row : kThemePanels)
        if (row.theme == theme) return &row;
    return nullptr;
}

// Where each round answer goes: a panel field and its handler; `theme` Lobby means any theme (the
// reconnect answers restore a bonus whatever is open, and hide the double-up button first).
struct Forwarding {
    H code;
    EnumGameId theme;
    SlotGamblePanel* SlotMachine::*gamble;
    void (SlotGamblePanel::*onGamble)(const RoundAnswer&);
    SlotBonusPanel* SlotMachine::*bonus;
    void (SlotBonusPanel::*onBonus)(const RoundAnswer&);
    bool hidesX2;
};
using G = SlotGamblePanel;
using B = SlotBonusPanel;
using SM = SlotMachine;
constexpr EnumGameId kAny = EnumGameId::Lobby;
const Forwarding kForwarding[] = {
    {H::MoHomBonusThanTai, EnumGameId::GSlotThanTai, nullptr, nullptr, &SM::panelBonusThanTai, &B::MoHom,
     false},
    {H::ChoiGamblingThanTai, EnumGameId::GSlotThanTai, &SM::panelGamblingThanTai, &G::ChoiGambling, nullptr,
     nullptr, false},
    {H::ReconnectBonusThanTai, kAny, nullptr, nullptr, &SM::panelBonusThanTai, &B::ReconnectGame, true},
    {H::MoHomBonusHoaQua, EnumGameId::GSlotHoaQua, nullptr, nullptr, &SM::panelBonusHoaQua, &B::MoHom, false},
    {H::ReconnectBonusHoaQua, kAny, nullptr, nullptr, &SM::panelBonusHoaQua, &B::ReconnectGame, true},
    {H::DoiBaiGameBlingHoaQua, EnumGameId::GSlotHoaQua, &SM::panelGamblingHoaQua, &G::DoiBaiResponse, nullptr,
     nullptr, false},
    {H::ChoiGameblingHoaQua, EnumGameId::GSlotHoaQua, &SM::panelGamblingHoaQua, &G::ChoiGambling, nullptr,
     nullptr, false},
    {H::ChoiGamblingTamQuoc, EnumGameId::GSlotTamQuoc, &SM::panelGamblingTamQuoc, &G::ChoiGambling, nullptr,
     nullptr, false},
    {H::ChoiGamblingBauCua, EnumGameId::GSlotBauCua, &SM::panelGamblingBauCua, &G::ChoiGambling, nullptr,
     nullptr, false},
    {H::MoHomBonusTayDuKy, EnumGameId::GSlotTayDuKy, nullptr, nullptr, &SM::panelBonusTayDuKy, &B::MoHom,
     false},
    {H::ChoiGamblingTayDuKy, EnumGameId::GSlotTayDuKy, &SM::panelGamblingTayDuKy, &G::ChoiGambling, nullptr,
     nullptr, false},
    {H::ReconnectBonusTayDuKy, kAny, nullptr, nullptr, &SM::panelBonusTayDuKy, &B::ReconnectGame, true},
    {H::DoiBaiGameBlingTayDuKy, EnumGameId::GSlotTayDuKy, &SM::panelGamblingTayDuKy, &G::DoiBaiResponse,
     nullptr, nullptr, false},
};

// The god-of-wealth gamble's answer: the round may not be played.
constexpr uint8_t kKhongDuocChoi = 0;
}  // namespace

// --- The panels --------------------------------------------------------------------------------------------

void SlotMachine::FindFeaturePanels() {
    engine::Node& self = node();
    auto first = [&self]<class Ops>(const char* name, Ops*& field) {
        if (engine::Node* n = self.FindDeep(name))
            for (const auto& c : n->Components())
                if (auto* ops = dynamic_cast<Ops*>(c.get())) field = ops;
    };
    first("panelGamblingThanTai", panelGamblingThanTai);
    first("panelGamblingHoaQua", panelGamblingHoaQua);
    first("panelGamblingTamQuoc", panelGamblingTamQuoc);
    first("panelGamblingTayDuKy", panelGamblingTayDuKy);
    first("panelGamblingBauCua", panelGamblingBauCua);
    first("panelBonusThanTai", panelBonusThanTai);
    first("panelBonusHoaQua", panelBonusHoaQua);
    first("panelBonusTayDuKy", panelBonusTayDuKy);
    first("panelBonus", panelBonus);
}

void SlotMachine::StandInForMissingPanels() {
    const ThemePanels* row = PanelsOf(Data::CurrentGameID);
    if (!row) return;
    if (row->gamble && !(this->*(row->gamble))) {
        auto panel = std::make_unique<RecordingGamblePanel>();
        this->*(row->gamble) = panel.get();
        standIns_.push_back(std::move(panel));
    }
    if (row->bonus && !(this->*(row->bonus))) {
        auto panel = std::make_unique<RecordingBonusPanel>();
        this->*(row->bonus) = panel.get();
        standIns_.push_back(std::move(panel));
    }
}

SlotGamblePanel* SlotMachine::GamblePanel() const {
    const ThemePanels* row = PanelsOf(Data::CurrentGameID);
    return row && row->gamble ? this->*(row->gamble) : nullptr;
}

SlotBonusPanel* SlotMachine::BonusPanel() const {
    const ThemePanels* row = PanelsOf(Data::CurrentGameID);
    return row && row->bonus ? this->*(row->bonus) : nullptr;
}

// --- The round answers -------------------------------------------------------------------------------------

void SlotMachine::Forward(int32_t code, const Response& response) {
    for (const Forwarding& f : kForwarding) {
        if (static_cast<int32_t>(f.code) != code) continue;
        if (f.theme != kAny && f.theme != Data::CurrentGameID) return;
        if (f.hidesX2 && controller_ && controller_->HasBtnX2()) controller_->ShowBtnX2(false);
        if (f.gamble) {
            if (SlotGamblePanel* panel = this->*(f.gamble))
                (panel->*(f.onGamble))(response);
            else
                engine::log::Warn("slot machine: no gamble panel for answer {}", net::HanhDongName(code));
        } else if (SlotBonusPanel* panel = this->*(f.bonus)) {
            (panel->*(f.onBonus))(response);
        } else {
            engine::log::Warn("slot machine: no bonus panel for answer {}", net::HanhDongName(code));
        }
        return;
    }
}

void SlotMachine::MoHomBonusThanTai(const Response& r) {
    Forward(static_cast<int32_t>(H::MoHomBonusThanTai), r);
}
void SlotMachine::ChoiGamblingThanTai(const Response& r) {
    if (r.parameters.GetByte(1) == kKhongDuocChoi) {
        if (panelGamblingThanTai) panelGamblingThanTai->Close();
        core::Tool::SetMessage(ui::Localization::Get("cannotplaygame"), kRefusalSeconds);
        return;
    }
    Forward(static_cast<int32_t>(H::ChoiGamblingThanTai), r);
}
void SlotMachine::ReconnectBonusThanTai(const Response& r) {
    Forward(static_cast<int32_t>(H::ReconnectBonusThanTai), r);
}
void SlotMachine::MoHomBonusHoaQua(const Response& r) {
    Forward(static_cast<int32_t>(H::MoHomBonusHoaQua), r);
}
void SlotMachine::ReconnectBonusHoaQua(const Response& r) {
    Forward(static_cast<int32_t>(H::ReconnectBonusHoaQua), r);
}
void SlotMachine::DoiBaiHoaQua(const Response& r) {
    Forward(static_cast<int32_t>(H::DoiBaiGameBlingHoaQua), r);
}
void SlotMachine::ChoiGamblingHoaQua(const Response& r) {
    Forward(static_cast<int32_t>(H::ChoiGameblingHoaQua), r);
}
void SlotMachine::ChoiGamblingTamQuoc(const Response& r) {
    Forward(static_cast<int32_t>(H::ChoiGamblingTamQuoc), r);
}
void SlotMachine::ChoiGamblingBauCua(const Response& r) {
    // A spin the server did not play says so by its return code and draws nothing: the stake is still the
    // player's, so the round closes and gives it back rather than showing a loss.
    if (r.returnCode != 0) {
        if (auto* g = core::GlobalController::instance) g->ActiveLoading(false);
        if (panelGamblingBauCua && Data::CurrentGameID == EnumGameId::GSlotBauCua)
            panelGamblingBauCua->Close();
        core::Tool::SetMessage(ui::Localization::Get("cannotplaygame"), kRefusalSeconds);
        return;
    }
    Forward(static_cast<int32_t>(H::ChoiGamblingBauCua), r);
}
void SlotMachine::MoHomBonusTayDuKy(const Response& r) {
    Forward(static_cast<int32_t>(H::MoHomBonusTayDuKy), r);
}
void SlotMachine::ChoiGamblingTayDuKy(const Response& r) {
    Forward(static_cast<int32_t>(H::ChoiGamblingTayDuKy), r);
}
void SlotMachine::ReconnectBonusTayDuKy(const Response& r) {
    Forward(static_cast<int32_t>(H::ReconnectBonusTayDuKy), r);
}
void SlotMachine::DoiBaiTayDuKy(const Response& r) {
    Forward(static_cast<int32_t>(H::DoiBaiGameBlingTayDuKy), r);
}

void SlotMachine::XemPiggy(const Response& response) {
    if (controller_)
        controller_->XemPiggy(response);
    else if (auto* g = core::GlobalController::instance)
        g->ActiveLoading(false);
}

// --- The gamble --------------------------------------------------------------------------------------------

void SlotMachine::ClickChoiGambling() {
    ResetAll();
    const EnumGameId theme = Data::CurrentGameID;
    const int64_t win = Data::SoTienWin;
    const bool cardSwap = theme == EnumGameId::GSlotHoaQua || theme == EnumGameId::GSlotTayDuKy;
    // Every theme's round opens here with the win, before it is cleared: a round nobody opened would keep
    // the stake off the gold with nothing to pay it back.
    SlotGamblePanel* panel = GamblePanel();
    if (panel) panel->ThietLapGame(win);
    if (controller_) controller_->SetMoney(core::InfoMain::SoTien - win);
    if (theme == EnumGameId::GSlotHoaQua || theme == EnumGameId::GSlotTamQuoc)
        net::SendToServer::ResetLaBaiGameBlingHoaQua(win, true);
    else if (theme == EnumGameId::GSlotTayDuKy)
        net::SendToServer::ResetLaBaiGameBlingTayDuKy(win, true);
    // The stake leaves the gold until the gamble pays it back; it is the player's while the round is open.
    core::InfoMain::SoTien -= win;
    TienNguoiChoi -= win;
    gambleStake = win;
    Data::SoTienWin = 0;
    if (panel && cardSwap) {
        panel->AnNutDoiBai(false);
        panel->EnableAllButton(false);
    }
}

void SlotMachine::GambleStakeChanged(int64_t amount) {
    gambleStake = amount;
}

void SlotMachine::GambleCollected(int64_t amount) {
    TienNguoiChoi += amount;
    gambleStake = 0;
}

void SlotMachine::SetTienWin(int64_t amount) {
    Data::SoTienWin = amount;
}

// --- Wins handed back --------------------------------------------------------------------------------------

void SlotMachine::SetBigMegaWin(KieuWin kieuWin, int64_t amount) {
    HandBackWin(kieuWin, amount, true);
}

void SlotMachine::SetBigMegaWinTongKetBonus(KieuWin kieuWin, int64_t amount) {
    // The series' gold is already in the player's gold: the last free spin's answer set it.
    freeSeries_ = false;
    HandBackWin(kieuWin, amount, false);
}

void SlotMachine::HandBackWin(KieuWin kieuWin, int64_t amount, bool raisesGold) {
    Data::SoTienWin = amount;
    // A hand-back still waiting is credited first: a second one must not lose it.
    CreditHandBack();
    handBack_ = HandBack{amount, raisesGold};
    const bool effect = (kieuWin == KieuWin::BigWin || kieuWin == KieuWin::MegaWin) && !hienThiSoLuotFree;
    SlotControllerOps* c = controller_;
    if (!effect || !c) {
        CompleteHandBack();
    } else {
        if (kieuWin == KieuWin::MegaWin) {
            timeHienBigMegaWin = 3;
            Play(MegaWinSound);
            c->ShowWinEffect("megawin");
            PlayMegaWinCount(amount);
        } else {
            timeHienBigMegaWin = 4;
            Play(bigWinSound);
            c->ShowWinEffect("bigwin");
            PlayBigWinCount(amount);
        }
        StopRoutine(hieuUngAnBigMegaWin);
        hieuUngAnBigMegaWin = StartRoutine(FinishBigMegaWin());
    }
    if (c && c->HasBtnX2()) {
        c->ShowBtnX2(false);
        const engine::Settings* settings = engine::Settings::Current();
        const int played = settings ? settings->GetInt("PlayedGambling", 0) : 0;
        c->ShowGamblingNotice(Data::SoTienWin > 0 && Data::TotalFreeSpins == 0 && !Data::QuayMienPhi &&
                              played == 0);
    }
}

engine::Routine SlotMachine::FinishBigMegaWin() {
    co_await engine::Wait(timeHienBigMegaWin + 2);
    CompleteHandBack();
}

bool SlotMachine::CreditHandBack() {
    if (!handBack_) return false;
    if (handBack_->raisesGold) {
        core::InfoMain::SoTien += handBack_->amount;
        TienNguoiChoi += handBack_->amount;
    }
    return true;
}

void SlotMachine::CompleteHandBack() {
    if (!handBack_) return;
    const int64_t amount = handBack_->amount;
    CreditHandBack();
    handBack_.reset();
    if (SlotControllerOps* c = controller_) {
        c->SetWin(amount, true);
        c->SetMoney(core::InfoMain::SoTien);
        c->HideWinEffectPanel();
    }
    StopRoutine(_tudongquay);
    _tudongquay = StartRoutine(ResumeAutoSpin());
}

engine::Routine SlotMachine::ResumeAutoSpin() {
    co_await engine::Wait(kResumeSeconds);
    SlotControllerOps* c = controller_;
    if (!c) co_return;
    // Play goes on as the player left it: gold is spent by itself only when auto was on; free spins
    // still left play on by themselves.
    if (autoBeforeFeature || FreeSpinsLeft() > 0) {
        c->setBatTatAuto(true);
        c->DoSpin();
    } else {
        c->SetSpinning(false);
        IdleControls();
    }
}

void SlotMachine::HandOverToFeature() {
    // Inside a free-spin series auto is the series' own: what the player had stays the one kept.
    if (!freeSeries_) autoBeforeFeature = controller_ && controller_->AutoOn();
    setBatTatAuto(false);
}

void SlotMachine::HieuUngTangLuotFreeSpin() {
    SlotControllerOps* c = controller_;
    if (!c) return;
    const int n = FreeSpinsLeft();
    c->SetFreeSpins(n);
    c->DisplayFreeSpins(n > 0);
    if (c->HasBtnX2()) c->ShowBtnX2(false);
    freeSeries_ = true;
    c->setBatTatAuto(true);
    c->CheckTangGiamTheoAuto();
    Invoke(kSlotDoSpin, kFreeSpinStartSeconds, [this] { SlotDoSpin(); });
}

// --- The own jackpot ---------------------------------------------------------------------------------------

void SlotMachine::TrungJackPot(int32_t type, int64_t amount) {
    isTrungJackPot = true;
    setBatTatAuto(false);
    engine::Node* top = &node();
    while (top->Parent()) top = top->Parent();
    engine::Node* panel = engine::Resources::Instantiate(kJackpotTemplate, *top);
    WinJackpotSlotOps* ops = nullptr;
    if (panel)
        for (const auto& c : panel->Components())
            if (auto* o = dynamic_cast<WinJackpotSlotOps*>(c.get())) ops = o;
    if (!ops) {
        // Without the celebration nothing would ever let the reels go.
        engine::log::Warn("slot machine: no jackpot panel \"{}\"; the spin goes on", kJackpotTemplate);
        if (panel) panel->Destroy();
        DaNhanXongJackPot();
        return;
    }
    ops->SetEffect(type, amount);
}

void SlotMachine::DaNhanXongJackPot() {
    isTrungJackPot = false;
    // Only an answer that waited behind the panel is landed; a stop already under way goes on alone.
    if (!resultHeld) return;
    resultHeld = false;
    BeginStopReels();
}

// --- Reconnect and leaving ---------------------------------------------------------------------------------

void SlotMachine::Dungcmndi() {
    SlotControllerOps* c = controller_;
    if (c) {
        c->SetSpinning(false);
        c->setBatTatAuto(false);
    }
    StopRoutine(reelSteps_);
    for (Line* reel : lineList) {
        reel->SetSpin(false);
        reel->StopRoolCellWithCondition();
        reel->CacelInvokeStopNextCell();
    }
    resultHeld = false;
    if (spinSound) spinSound->Stop();
    if (c) c->SetOnButtonSpin(true);
}

void SlotMachine::OnDisable() {
    Leave();
}

void SlotMachine::Leave() {
    if (left_) return;
    left_ = true;
    // A gamble left open is the player's as if collected; a hand-back still counting is credited.
    CreditHandBack();
    handBack_.reset();
    if (gambleStake > 0) GambleCollected(gambleStake);
    core::InfoMain::SoTien = TienNguoiChoi;
    StopAllRoutines();
    CancelInvoke();
    StopCountingSound();
}

}  // namespace slots
