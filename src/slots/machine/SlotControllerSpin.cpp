// The slot controller's spin: the spin and stop controls, the money check and the stake, auto spin, the
// bet and its buttons, the gifted-spin mode, the gold and win labels and the double-up entry.
#include <algorithm>
#include <utility>

#include <fmt/format.h>

#include "core/app/InfoMain.h"
#include "core/app/SoundController.h"
#include "core/app/Tool.h"
#include "core/format/ToolFormat.h"
#include "core/popups/PopupController.h"
#include "core/records/DataJackPotSlot.h"
#include "core/widgets/MoneyCount.h"
#include "core/widgets/SkeletonAnimation.h"
#include "net/send/SendToServer.h"
#include "platform/engine/Log.h"
#include "platform/engine/Node.h"
#include "platform/engine/Settings.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/Localization.h"
#include "platform/ui/ProgressBar.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Toggle.h"
#include "slots/machine/SlotAnimations.h"
#include "slots/machine/SlotController.h"
#include "slots/machine/SlotMachine.h"

namespace slots {

using Data = core::DataJackPotSlot;
using core::ToolFormat;

namespace {
constexpr double kMoneySeconds = 0.5;
constexpr double kWinSeconds = 1;
// Gives the win animation a head start before the number begins to climb.
constexpr double kWinEffectDelay = 1.5;
constexpr float kRefusalSeconds = 1;
// Written when the player enters the gamble, and read to decide whether the hint is still needed.
constexpr const char* kPlayedGambling = "PlayedGambling";
const engine::Color kWhite{1, 1, 1, 1};
const engine::Color kGrey{0.5f, 0.5f, 0.5f, 1};

void Tint(engine::Node& node, bool on) {
    if (auto* sprite = node.GetComponent<ui::Sprite>()) sprite->SetColor(on ? kWhite : kGrey);
}
int PlayedGambling() {
    const engine::Settings* settings = engine::Settings::Current();
    // Without settings the player counts as never having gambled, so the hint can still appear.
    return settings ? settings->GetInt(kPlayedGambling, 0) : 0;
}
}  // namespace

// --- Spin controls ----------------------------------------------------------------------------------------

void SlotController::SetTappable(ui::Button* button, bool on) {
    // Tap state and tint change together, so a grey button is one that does not react.
    if (!button) return;
    button->SetInteractable(on);
    Tint(button->node(), on);
}

void SlotController::SetOnButtonSpin(bool ready) {
    // Stop and spin share the place: exactly one of the two is active after this call.
    if (btnStop) btnStop->node().SetActive(!ready);
    if (btnSpin) btnSpin->node().SetActive(ready);
    // True in both cases, since the button is hidden anyway while not ready; it then never comes
    // back grey from an earlier spin.
    SetTappable(btnSpin, true);
    SetTappable(freeSpinsObject, ready);
    SetTappable(btnHuongDanJackPot, ready);
}

void SlotController::EnableBtnStop(bool on) {
    SetTappable(btnStop, on);
}

void SlotController::EnableChoiThu(bool on) {
    if (!togChoiThu) return;
    togChoiThu->SetInteractable(on);
    Tint(togChoiThu->node(), on);
}

void SlotController::ShowBtnStop(bool show) {
    if (btnStop) btnStop->node().SetActive(show);
}

void SlotController::ShowBtnSpin(bool show) {
    if (btnSpin) btnSpin->node().SetActive(show);
}

void SlotController::SetBtnSpinTappable(bool on) {
    SetTappable(btnSpin, on);
}

void SlotController::SetFreeSpins(int count) {
    if (freeSpinsLabel) freeSpinsLabel->SetText(std::to_string(count));
}

void SlotController::DisplayFreeSpins(bool show) {
    if (freeSpinsObject) freeSpinsObject->node().SetActive(show);
    // The free-spin banner takes the place of the jackpots and the bonus bar. Its active flag also
    // gates the free-spin bonus methods, so it must be set before they are called.
    ShowIfThere(goFreeSpinTop, show);
    ShowIfThere(goJackPot, !show);
    if (progressBonus) ShowIfThere(&progressBonus->node(), !show);
}

// --- Auto -------------------------------------------------------------------------------------------------

bool SlotController::AutoOn() const {
    // The toggle is the authority where there is one; isAuto answers for a screen without it.
    return togAuto ? togAuto->Value() : isAuto;
}

void SlotController::setBatTatAuto(bool on) {
    // Set by the code, not tapped: the toggle's handler must not take it for the player's tap.
    settingToggle_ = true;
    if (togAuto) togAuto->Set(on);
    settingToggle_ = false;
    // The handler is held off by the flag above, so the field has to be written here to stay in
    // step with the toggle.
    isAuto = on;
    CheckTangGiamTheoAuto();
}

// The player's tap: switching auto on while idle starts a spin at once, while during a spin only
// the state changes.
void SlotController::ToggleAuto() {
    const bool wasOn = isAuto;
    isAuto = !isAuto;
    CheckTangGiamTheoAuto();
    if (!wasOn && !isSpinning_) DoSpin();
}

void SlotController::ClickStop() {
    // Auto goes off before the machine is told to stop, because the stop reads it.
    setBatTatAuto(false);
    EnableBtnStop(false);
    if (SlotMachine* machine = Machine()) machine->StopSpin();
}

// --- The spin ---------------------------------------------------------------------------------------------

bool SlotController::GiftedSpinMode() const {
    // A toggle that is on does not suffice: with no gifted spins left in either counter the spin
    // is an ordinary, paid one.
    const bool on = togChoiThu ? togChoiThu->Value() : Data::QuayMienPhi;
    return on && (Data::SoLuotQuayDuocTang > 0 || Data::SoLuotFreeSpinLuotTang > 0);
}

bool SlotController::SpinIsFree() const {
    return Data::TotalFreeSpins >= 1 || GiftedSpinMode();
}

bool SlotController::CheckMoneyForSpin() const {
    // A gifted spin costs the player nothing, so his gold does not decide it.
    return core::InfoMain::SoTien >= totalBet || SpinIsFree();
}

void SlotController::DoSpin() {
    // Guards against a second tap, or auto, asking for a spin while one runs.
    if (isSpinning_) return;
    ShowBtnX2(false);
    ShowGamblingNotice(false);
    // A refused spin has to leave the controls usable: auto off, spin button back, bet buttons
    // re-evaluated. Nothing has been taken or sent at this point.
    if (!CheckMoneyForSpin()) {
        isSpinning_ = false;
        setBatTatAuto(false);
        SetOnButtonSpin(true);
        CheckTangGiamTheoAuto();
        core::Tool::SetMessage(ui::Localization::Get("khongducoin"), kRefusalSeconds);
        return;
    }
    core::SoundController::PlaySound("doSpin");
    EnableChoiThu(false);
    SlotMachine* machine = Machine();
    if (machine) machine->ResetAll();
    ResetAll();
    // The reels start rolling before the server answers; both resets come first so they do not
    // wipe the new roll.
    if (machine) machine->QuayGia();
    // Cleared before the choice below, so that a free or gifted spin leaves 0 and SettleStake has
    // nothing to give back.
    stakeTaken_ = 0;
    if (Data::TotalFreeSpins >= 1) {
        // Only the label counts down here, not the record: with 5 free spins left it shows 4 while
        // TotalFreeSpins stays 5. Free spins are used before gifted ones.
        SetFreeSpins(Data::TotalFreeSpins - 1);
    } else if (!GiftedSpinMode()) {
        // The stake leaves the shown gold at once; the answer sets the gold the server reports.
        core::InfoMain::SoTien -= totalBet;
        // Remembered apart from totalBet, which may change before SettleStake runs.
        stakeTaken_ = totalBet;
        TweenMoney(core::InfoMain::SoTien);
    }
    // Uses the count not yet reduced, so the banner stays up during the last free spin, when the
    // label already shows 0.
    DisplayFreeSpins(Data::TotalFreeSpins > 0);
    ActiveFreeSpinBonus();
    // Blocks the tap without greying the button, unlike SetTappable.
    if (btnSpin) btnSpin->SetInteractable(false);
    SetTappable(freeSpinsObject, false);
    // The bet is sent for free and gifted spins too, although nothing was deducted for them.
    net::SendToServer::Quay(false, 0, 0, totalBet);
}

void SlotController::ResetAll() {
    ShowIfThere(AniTienWin ? &AniTienWin->node() : nullptr, false);
    // Killed before the label is cleared, otherwise a running count would write over the "0".
    winTween_.Kill();
    tweenWinMoney = 0;
    if (winLabel) winLabel->SetText("0");
    ShowBtnX2(false);
    ShowGamblingNotice(false);
}

// --- The bet ----------------------------------------------------------------------------------------------

void SlotController::CheckTangGiamTheoAuto() {
    // Any one of these fixes the bet: auto spin, the gifted mode flag or free spins still to play.
    const bool locked = AutoOn() || Data::QuayMienPhi || Data::TotalFreeSpins > 0;
    SetTappable(btnTangTongCuoc, !locked);
    SetTappable(btnGiamTongCuoc, !locked);
}

void SlotController::ShowTotalBetShort(int64_t bet) {
    if (totalBetLabel) totalBetLabel->SetText(ToolFormat::Format_MoneyKMB(bet));
}

void SlotController::SetBet() {
    // totalBet is the stake that the money check and DoSpin use, so the record's bet takes effect
    // from here.
    totalBet = Data::CurrentBet;
    ShowTotalBetShort(totalBet);
}

void SlotController::SetBetWithJackPot(int64_t value) {
    const auto& levels = Data::Bets;
    // Rounds up to the first level that reaches the value, which relies on ascending levels. With
    // 100, 500, 1000, a value of 300 gives 500 and 2000 gives 1000; with no levels the bet is 0.
    const auto level = std::find_if(levels.begin(), levels.end(), [value](int64_t l) { return l >= value; });
    // Above the highest level the bet is the highest level, not a bet of nothing.
    totalBet = level != levels.end() ? *level : (levels.empty() ? 0 : levels.back());
    engine::log::Debug("SetBetWithJackPot {}", totalBet);
    CheckHu(totalBet);
    if (totalBetLabel) totalBetLabel->SetText(ToolFormat::Format_Money(totalBet));
}

void SlotController::StepBet(int direction) {
    const auto& levels = Data::Bets;
    if (levels.empty()) return;
    const auto at = std::find(levels.begin(), levels.end(), totalBet);
    // A bet that is not among the levels goes to the lowest one, whichever direction was asked.
    auto index = at == levels.end() ? 0 : static_cast<long>(at - levels.begin()) + direction;
    // Stepping past an end stays there: with three levels, index 2 plus 1 is 3 and comes back to
    // 2.
    index = std::clamp<long>(index, 0, static_cast<long>(levels.size()) - 1);
    totalBet = levels[static_cast<size_t>(index)];
    ShowTotalBetShort(totalBet);
    CheckHu(totalBet);
}

void SlotController::ClickTangCuoc() {
    StepBet(1);
}

void SlotController::ClickGiamCuoc() {
    StepBet(-1);
}

// --- Gifted-spin mode -------------------------------------------------------------------------------------

void SlotController::SetChoiThuToggle(bool on) {
    // Same guard as in setBatTatAuto, so that ClickChoiThu can reset the toggle without setting
    // off its handler.
    settingToggle_ = true;
    if (togChoiThu) togChoiThu->Set(on);
    settingToggle_ = false;
}

// Runs after the toggle has changed, so its value is already the new mode. Both directions clear
// the win, the double-up button and auto spin.
void SlotController::ClickChoiThu() {
    if (togChoiThu && togChoiThu->Value()) {
        ShowBtnX2(false);
        ShowGamblingNotice(false);
        setBatTatAuto(false);
        SetWinText("0");
        if (Data::SoLuotQuayDuocTang > 0 || Data::SoLuotFreeSpinLuotTang > 0) {
            // Only the label shows the gifted bet; totalBet keeps the player's own, which the
            // other branch puts back on screen.
            ShowTotalBetShort(Data::MucCuocLuotQuayDuocTang);
            // Must follow setBatTatAuto, whose re-evaluation of the bet buttons could unlock them
            // again.
            SetTappable(btnTangTongCuoc, false);
            SetTappable(btnGiamTongCuoc, false);
            SetFreeSpins(Data::SoLuotFreeSpinLuotTang);
        } else {
            // Nothing left to play: the toggle falls back and the player is asked whether to top
            // up.
            SetChoiThuToggle(false);
            core::PopupController::Ask({.content = ui::Localization::Get("hetluotquayfreenhanthem"),
                                        .title = ui::Localization::Get("thongbao"),
                                        .textOk = ui::Localization::Get("dongy"),
                                        .textCancel = ui::Localization::Get("huybo"),
                                        .onOk =
                                            [] {
                                                // The controller is looked up when the button is
                                                // tapped, since the popup may outlast the one that
                                                // opened it.
                                                if (SlotController* c = Instance) c->ClickNap();
                                            },
                                        .onCancel = nullptr});
        }
    } else {
        if (togAuto) togAuto->node().SetActive(true);
        ShowTotalBetShort(totalBet);
        ShowBtnX2(false);
        ShowGamblingNotice(false);
        setBatTatAuto(false);
        SetWinText("0");
    }
    moneyTween_.Kill();
    // The count's field is set along with the label, so the next count starts from the real gold
    // and not from where the killed one stopped.
    _moneyTween = core::InfoMain::SoTien;
    if (moneyLabel) moneyLabel->SetText(ToolFormat::Format_Money(core::InfoMain::SoTien));
}

// --- Gold and win -----------------------------------------------------------------------------------------

void SlotController::SetMoney(int64_t amount) {
    TweenMoney(amount);
}

void SlotController::TweenMoney(int64_t target) {
    // Killed rather than completed: the new count sets off from the current _moneyTween without
    // first jumping to the old target.
    moneyTween_.Kill();
    moneyTween_ = core::CountMoney(*this, _moneyTween, moneyLabel, target, kMoneySeconds);
}

void SlotController::SetWinText(const std::string& text) {
    if (winLabel) winLabel->SetText(text);
}

void SlotController::SetWin(int64_t amount, bool withEffect) {
    tweenWinMoney = 0;
    TweenWin(amount, withEffect);
}

void SlotController::TweenWin(int64_t amount, bool withEffect) {
    // Completed, unlike the gold count, and before the field is zeroed; the other way round, the
    // finishing count could leave its old amount as the new start.
    winTween_.Complete();
    winTween_ = {};
    tweenWinMoney = 0;
    // No win shows a plain "0" at once, with no count, sound or animation.
    if (amount <= 0) {
        SetWinText("0");
        return;
    }
    if (withEffect) {
        core::SoundController::PlaySound("TienNay");
        if (AniTienWin) {
            AniTienWin->node().SetActive(true);
            RestartAnimation(*AniTienWin, false);
        }
        winTween_ = core::CountMoney(*this, tweenWinMoney, winLabel, amount, kWinSeconds);
        // With the effect the full amount stands after 2.5 seconds, 1.5 of delay and 1 of
        // counting; without it, after 1.
        winTween_.SetDelay(kWinEffectDelay);
    } else {
        ShowIfThere(AniTienWin ? &AniTienWin->node() : nullptr, false);
        winTween_ = core::CountMoney(*this, tweenWinMoney, winLabel, amount, kWinSeconds);
    }
}

void SlotController::ShowHieuUngNhayTien(bool show) {
    if (!hieuUngNhayTien) return;
    hieuUngNhayTien->node().SetActive(show);
    if (show) RestartAnimation(*hieuUngNhayTien, false);
}

// --- Double-up --------------------------------------------------------------------------------------------

void SlotController::ShowBtnX2(bool show) {
    if (btnX2) btnX2->node().SetActive(show);
}

void SlotController::ShowGamblingNotice(bool show) {
    ShowIfThere(gonotiGambling, show);
}

void SlotController::HideWinEffectPanel() {
    ShowIfThere(Panel_HieuUngWin, false);
}

void SlotController::ShowWinEffect(const std::string& animation) {
    ShowIfThere(Panel_HieuUngWin, true);
    if (!aniHieuUng) return;
    aniHieuUng->node().SetActive(true);
    aniHieuUng->Play(animation, false);
}

void SlotController::SettleStake(bool giveBack) {
    // Taken and zeroed in one step, so a stake of 500 is returned at most once; a second call
    // finds 0. A spin the server did play clears it too, without a refund.
    const int64_t stake = std::exchange(stakeTaken_, 0);
    if (!giveBack || stake <= 0) return;
    core::InfoMain::SoTien += stake;
    TweenMoney(core::InfoMain::SoTien);
}

// The win can be gambled only if the machine allows it, and never while free or gifted spins are
// in play.
bool SlotController::GambleOffered() const {
    const SlotMachine* machine = Machine();
    return machine && machine->choPhepGambling && Data::SoTienWin > 0 && Data::TotalFreeSpins == 0 &&
           !GiftedSpinMode();
}

void SlotController::SetBtnX2() {
    // Without the button no player could ever take the win into the gamble.
    ShowBtnX2(GambleOffered());
    ShowGamblingNotice(Data::SoTienWin > 0 && Data::TotalFreeSpins == 0 && !GiftedSpinMode() &&
                       PlayedGambling() == 0);
}

void SlotController::EnableBtnX2() {
    // In free or gifted spins the button and the hint are left as they are, not hidden.
    if (Data::TotalFreeSpins != 0 || GiftedSpinMode()) return;
    ShowBtnX2(GambleOffered());
    ShowGamblingNotice(PlayedGambling() == 0);
}

void SlotController::ClickX2Gambling() {
    core::Tool::LogEvent("X2Gambling");
    // The machine is called before the win display is wiped below.
    if (SlotMachine* machine = Machine()) machine->ClickChoiGambling();
    // From now on PlayedGambling returns 1 and the hint no longer appears.
    if (engine::Settings* settings = engine::Settings::Current()) settings->SetInt(kPlayedGambling, 1);
    winTween_.Kill();
    tweenWinMoney = 0;
    SetWinText("0");
    ShowBtnX2(false);
    ShowGamblingNotice(false);
}

}  // namespace slots
