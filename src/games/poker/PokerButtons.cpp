// The player's side of GamePokerController: the action buttons, the three automatic toggles, the raise
// slider and the betting request, and the turn that shows them.
#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

#include "core/app/InfoMain.h"
#include "core/app/SoundController.h"
#include "core/setup/MessageEnums.h"
#include "core/widgets/ClockController.h"
#include "games/poker/GamePokerController.h"
#include "games/poker/PokerPlayer.h"
#include "games/poker/PokerSlider.h"
#include "net/send/SendToServer.h"
#include "platform/engine/Log.h"
#include "platform/engine/Node.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Toggle.h"
#include "table/TableParts.h"

namespace poker {

using core::InfoMain;
using table::parts::Show;
using Action = core::LoaiHanhDongCuocPoker;
using State = core::TrangThaiNguoiChoi;

namespace {

constexpr float kOpenSlider = 0.01f;

constexpr int32_t A(Action a) {
    return static_cast<int32_t>(a);
}

bool On(const ui::Toggle* toggle) {
    return toggle && toggle->Value();
}

bool Allows(const std::vector<int32_t>& allowed, Action action) {
    return std::find(allowed.begin(), allowed.end(), A(action)) != allowed.end();
}

}  // namespace

// ---- buttons and toggles

void GamePokerController::BindPokerButtons() {
    // A node that is missing or has no button is passed over, so a template without one of the
    // buttons still works. The callbacks keep this, so the controller has to live as long as the
    // buttons can be clicked.
    auto bind = [](engine::Node* node, auto action) {
        if (auto* button = node ? node->GetComponent<ui::Button>() : nullptr) button->onClick.Add(action);
    };
    bind(btnFold, [this] { Fold(); });
    bind(btnCheck, [this] { Check(); });
    bind(btnCall, [this] { Call(); });
    bind(btnRaise, [this] { clickBtnCuoc(); });
    bind(btnAllIn, [this] { clickAllIn(); });
    bind(btnOkCuoc, [this] { clickAcceptSlider(); });
    bind(btnShowBai, [this] { ClickShowBai(); });
    // The pre-selected actions exclude each other: turning one on turns the others off.
    const std::array<ui::Toggle*, 3> toggles{togAutoXem, togAutoTheo, togAutoBo};
    for (ui::Toggle* toggle : toggles) {
        if (!toggle) continue;
        // The array is captured by value because the local one is gone when the callback runs. The
        // return on off keeps the switching from echoing: turning the others off asks for no
        // further change.
        toggle->onChange.Add([toggle, toggles](bool on) {
            if (!on) return;
            for (ui::Toggle* other : toggles)
                if (other && other != toggle && other->Value()) other->Set(false);
        });
    }
}

void GamePokerController::ActiveBtnFold(bool on) {
    Show(btnFold, on);
}
void GamePokerController::ActiveBtnCall(bool on) {
    Show(btnCall, on);
}
void GamePokerController::ActiveBtnCheck(bool on) {
    Show(btnCheck, on);
}
// Hiding the raise button closes the slider with it, while showing the button does not open the
// slider.
void GamePokerController::ActiveBtnRaise(bool on) {
    Show(btnRaise, on);
    if (!on && BetSlider) BetSlider->node().SetActive(false);
}
void GamePokerController::ActiveBtnShowBai(bool on) {
    Show(btnShowBai, on);
}

void GamePokerController::ActiveActionButtons(bool on) {
    ActiveBtnCall(on);
    ActiveBtnFold(on);
    ActiveBtnCheck(on);
    ActiveBtnRaise(on);
    ActiveBtnShowBai(on);
}

// Goes further than ActiveActionButtons(false): the slider's OK and all-in buttons are hidden too
// and clicked is cleared, so no half-finished raise carries over into another turn.
void GamePokerController::HideActionButtons() {
    ActiveBtnCall(false);
    ActiveBtnRaise(false);
    ActiveBtnCheck(false);
    ActiveBtnFold(false);
    ActiveBtnShowBai(false);
    Show(btnAllIn, false);
    Show(btnOkCuoc, false);
    clicked = false;
}

void GamePokerController::ActiveAutoToggles(bool on) {
    for (ui::Toggle* toggle : {togAutoXem, togAutoTheo, togAutoBo}) {
        if (!toggle) continue;
        // Hiding also clears the choice, so a pre-selected action cannot carry over to a later
        // turn. Showing leaves the values as they are.
        if (!on) toggle->Set(false);
        toggle->node().SetActive(on);
    }
}

void GamePokerController::ResetAuto() {
    for (ui::Toggle* toggle : {togAutoXem, togAutoTheo, togAutoBo})
        if (toggle) toggle->Set(false);
}

void GamePokerController::SetTienTheoCuoc(const std::string& text, int64_t amount) {
    // A bare "0" beside the buttons reads as a stray number: with nothing to call the amount hides.
    if (lblMoneyTheoCuoc) {
        lblMoneyTheoCuoc->SetText(text);
        lblMoneyTheoCuoc->node().SetActive(amount > 0);
    }
    // The amount is kept even without a label, since the slider's calculations read it from here.
    tientheocuoc = amount;
}

// A time below one second is ignored and leaves the clock as it is.
void GamePokerController::ShowCountdown(int32_t seconds) {
    if (seconds < 1 || !dongHoDemNguoc) return;
    dongHoDemNguoc->localScale = engine::Vec3::One();
    dongHoDemNguoc->SetActive(true);
    if (auto* clock = dongHoDemNguoc->GetComponent<core::ClockController>())
        clock->SetTime(static_cast<float>(seconds), false);
}

void GamePokerController::VibrateIfMine(int32_t uid) {
    // The desktop has no motor: the vibration is only logged.
    if (uid == InfoMain::Uid && InfoMain::Chedorung) engine::log::Debug("poker: vibrate");
}

// ---- turns

void GamePokerController::StartTurn(int32_t uid, const std::vector<int32_t>& allowed) {
    VibrateIfMine(uid);
    PokerPlayer* seat = PokerSeatOf(uid);
    // A seat that is missing or not playing returns before the buttons are hidden, so such a turn
    // changes nothing on screen.
    if (!seat || seat->trangThaiNguoiChoi != State::DangChoi) return;
    HideActionButtons();
    // On the player's own turn the action buttons appear. On another's turn the automatic toggles
    // do, and only while the player is still in the hand.
    if (uid == InfoMain::Uid)
        ShowMyActions(allowed);
    else if (PokerPlayer* mine = PokerSeatOf(InfoMain::Uid);
             mine && mine->trangThaiNguoiChoi == State::DangChoi)
        ActiveAutoToggles(true);
}

// The fold button shows whatever the list says; the others appear only when allowed. StartTurn has
// hidden them beforehand, so this only needs to turn buttons on.
void GamePokerController::ShowMyActions(const std::vector<int32_t>& allowed) {
    ActiveBtnFold(true);
    ActiveBtnShowBai(false);
    // One automatic action at most, chosen before anything is sent.
    const bool autoFold = On(togAutoBo);
    // Fold goes before check and check before call. An automatic choice that is not allowed sends
    // nothing: with auto call on and only Check and Raise allowed, the player decides by hand.
    const bool autoCheck = !autoFold && On(togAutoXem) && Allows(allowed, Action::Check);
    const bool autoCall = !autoFold && !autoCheck && On(togAutoTheo) && Allows(allowed, Action::Call);
    if (autoFold) Fold();
    for (int32_t action : allowed) {
        if (action == A(Action::Check)) {
            if (autoCheck) Check();
            ActiveBtnCheck(true);
        } else if (action == A(Action::Raise)) {
            ActiveBtnRaise(true);
        } else if (action == A(Action::Call)) {
            ActiveBtnCall(true);
            if (autoCall) Call();
        }
    }
    // The toggles were read at the top, so clearing them here is harmless and limits a choice to
    // one turn.
    ActiveAutoToggles(false);
}

// Common start of a turn after an answer, a deal or a new street. The name goes back to the
// player's own first, which removes the last action's text from the seat.
void GamePokerController::BeginTurnOf(int32_t uid, const std::vector<int32_t>& allowed, int32_t turnTime) {
    if (PokerPlayer* seat = PokerSeatOf(uid)) {
        seat->SetNameWhite(seat->TenHienThi);
        seat->PlayTimer(turnTime, turnTime);
    }
    StartTurn(uid, allowed);
}

// ---- the player's actions

void GamePokerController::Fold() {
    // Only the request goes out; the seat changes when the answer reaches ResponseBetting.
    net::SendToServer::DatCuocPoker(Action::Fold);
}

void GamePokerController::Check() {
    net::SendToServer::DatCuocPoker(Action::Check);
}

void GamePokerController::Call() {
    clicked = false;
    net::SendToServer::DatCuocPoker(Action::Call);
}

void GamePokerController::clickBtnCuoc() {
    PokerPlayer* mine = PokerSeatOf(InfoMain::Uid);
    // The same calculation as in UpdateSlider decides beforehand whether there is anything to
    // raise, so the slider does not open just to close again.
    if (!mine || !RaiseFromSlider(mine->Gold, Bet, kOpenSlider, tientheocuoc).offered) {
        engine::log::Warn("poker: no raise slider for a gold of {} at a bet of {}", mine ? mine->Gold : 0,
                          Bet);
    } else if (BetSlider && !BetSlider->node().ActiveSelf()) {
        BetSlider->node().SetActive(true);
        clicked = true;
        // The opening value is only a start: UpdateSlider then sets the number of positions and
        // lifts the handle to the lowest permitted bet.
        BetSlider->SetValue(kOpenSlider);
        UpdateSlider();
    }
    // Show is used here because ActiveBtnRaise(false) would close the slider that has just opened.
    Show(btnRaise, false);
}

void GamePokerController::clickCancelSlider() {
    clicked = false;
    if (BetSlider) BetSlider->node().SetActive(false);
    Show(btnOkCuoc, false);
    Show(btnAllIn, false);
}

void GamePokerController::clickAcceptSlider() {
    // A slider at 0 sends nothing, but it still closes.
    if (BetSlider && BetSlider->Value() != 0) {
        SendBetToServer();
        core::SoundController::PlaySound("cuoc");
    }
    // The slider is closed: nothing recomputes it until it opens again.
    clickCancelSlider();
}

void GamePokerController::clickAllIn() {
    clickCancelSlider();
    net::SendToServer::DatCuocPoker(Action::AllIn);
}

// Sends the amount UpdateSlider computed last. An amount equal to the whole gold goes out as all
// in: with a gold of 5000, 3000 is a raise and 5000 is AllIn.
void GamePokerController::SendBetToServer() {
    PokerPlayer* mine = PokerSeatOf(InfoMain::Uid);
    if (!mine || updateValue <= 0) {
        engine::log::Warn("poker: no bet sent: {}",
                          mine ? "the slider offers nothing" : "the player has no seat");
        return;
    }
    if (updateValue != mine->Gold)
        net::SendToServer::DatCuocPokerRaise(updateValue);
    else
        net::SendToServer::DatCuocPoker(Action::AllIn);
}

void GamePokerController::ClickShowBai() {
    net::SendToServer::HienBaiThangEarlyWin();
    // The button goes at once, so it cannot be clicked again for the same request.
    ActiveBtnShowBai(false);
}

// Works in passes: compute the step, fit the number of positions, lift the handle to the floor. A
// pass that may move the handle is followed by a new calculation, so the label and the amount
// match where it ends up.
void GamePokerController::UpdateSlider() {
    PokerPlayer* mine = PokerSeatOf(InfoMain::Uid);
    if (!mine || !BetSlider) return;
    SliderStep step = RaiseFromSlider(mine->Gold, Bet, BetSlider->Value(), tientheocuoc);
    if (!step.offered) {
        engine::log::Warn("poker: a gold of {} at a bet of {} offers no slider", mine->Gold, Bet);
        clickCancelSlider();
        // Clearing the amount makes SendBetToServer refuse, so an older value cannot be sent.
        updateValue = 0;
        return;
    }
    // n steps are n + 1 positions, from no step to all of them.
    const int positions =
        static_cast<int>(std::min<int64_t>(step.steps, std::numeric_limits<int>::max() - 1)) + 1;
    if (BetSlider->Steps() != positions) {
        BetSlider->SetSteps(positions);
        step = RaiseFromSlider(mine->Gold, Bet, BetSlider->Value(), tientheocuoc);
    }
    // Never below a call and one bet: the first position at or above it.
    const double floor = std::max(step.floor, frame_.sliderFloor);
    if (static_cast<double>(BetSlider->Value()) < floor) {
        const double n = static_cast<double>(positions - 1);
        // Rounds up to a position of the slider: with 11 positions and a floor of 0.23, ceil(2.3)
        // / 10 gives 0.3. Rounding down to 0.2 would fall below the floor. A single position has n
        // = 0 and takes the floor itself, avoiding a division by zero.
        BetSlider->SetValue(static_cast<float>(n > 0 ? std::ceil(floor * n) / n : floor));
        step = RaiseFromSlider(mine->Gold, Bet, BetSlider->Value(), tientheocuoc);
    }
    updateValue = step.amount;
    if (lblBetValue) lblBetValue->SetText(step.label);
    Show(btnAllIn, step.action == Action::AllIn);
    Show(btnOkCuoc, true);
}

}  // namespace poker
