/*
 * Holds the amount at stake in a gamble round and pays it back to the player's gold. A panel opens
 * with OpenWith, changes the amount with SetInHand, and leaves through Collect or CloseRound; the
 * timed PlayCollect and the immediate branch of CloseRound both end in Credit. Credit empties
 * inHand_ before paying, and collecting_ turns away further collects and closes while the routine
 * runs.
 */
#include "slots/features/GambleRound.h"

#include "core/app/InfoMain.h"
#include "core/app/SoundController.h"
#include "platform/engine/Log.h"
#include "platform/ui/Button.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/Widget.h"
#include "slots/machine/SlotController.h"
#include "slots/machine/SlotMachine.h"

namespace slots {

namespace {
constexpr double kCoinsAfter = 1;
constexpr double kCreditAfter = 2;
constexpr double kHideAfter = 1.5;
const engine::Color kWhite{1, 1, 1, 1};
const engine::Color kGrey{0.5f, 0.5f, 0.5f, 1};
}  // namespace

void GambleRound::OpenWith(int64_t stake) {
    // A collect still waiting from the last round would otherwise credit the new stake and hide
    // the newly opened panel.
    StopAllRoutines();
    collecting_ = false;
    inHand_ = stake;
    if (SlotMachine* machine = SlotMachine::Instant) machine->GambleStakeChanged(stake > 0 ? stake : 0);
}

// The machine is told 0 for a negative amount, while inHand_ keeps the raw value.
void GambleRound::SetInHand(int64_t amount) {
    inHand_ = amount;
    if (SlotMachine* machine = SlotMachine::Instant) machine->GambleStakeChanged(amount > 0 ? amount : 0);
}

void GambleRound::Collect(engine::Node* body, engine::Node* collectEffect) {
    if (collecting_) return;
    // Set before the routine starts, so a second tap or a close during its waits returns early.
    collecting_ = true;
    if (body) body->SetActive(false);
    StartRoutine(PlayCollect(collectEffect));
}

void GambleRound::CloseRound(engine::Node* body, engine::Node* collectEffect) {
    if (collecting_) return;
    if (inHand_ > 0 && node().ActiveInHierarchy()) {
        Collect(body, collectEffect);
        return;
    }
    // A hidden panel cannot run the collect's steps: what is in hand goes back at once.
    Credit();
    node().SetActive(false);
}

engine::Routine GambleRound::PlayCollect(engine::Node* collectEffect) {
    if (collectEffect) collectEffect->SetActive(true);
    co_await engine::Wait(kCoinsAfter);
    core::SoundController::PlaySound("pouringCoin");
    co_await engine::Wait(kCreditAfter);
    Credit();
    co_await engine::Wait(kHideAfter);
    if (SlotMachine::Instant)
        if (SlotController* bar = SlotController::Instance) bar->ShowHieuUngNhayTien(false);
    collecting_ = false;
    node().SetActive(false);
}

void GambleRound::Credit() {
    const int64_t amount = inHand_;
    inHand_ = 0;
    SlotMachine* machine = SlotMachine::Instant;
    if (!machine) return;
    // Lost (0 or less): nothing goes back, and nothing may be taken either.
    if (amount <= 0) {
        machine->GambleStakeChanged(0);
        return;
    }
    // The sum is passed before SoTien is raised: 1000 gold and 200 in hand give 1200 in both
    // places, while raising SoTien first would pass 1400.
    if (SlotControllerOps* bar = machine->Controller()) bar->SetMoney(core::InfoMain::SoTien + amount);
    core::InfoMain::SoTien += amount;
    machine->GambleCollected(amount);
    if (SlotController* bar = SlotController::Instance) bar->ShowHieuUngNhayTien(true);
    engine::log::Info("slot gamble: {} collected", amount);
}

void SetCollider(engine::Node* control, bool on) {
    if (!control) return;
    if (auto* button = control->GetComponent<ui::Button>()) {
        button->SetColliderEnabled(on);
        button->SetInteractable(on);
    }
    if (auto* toggle = control->GetComponent<ui::Toggle>()) {
        toggle->SetColliderEnabled(on);
        toggle->SetInteractable(on);
    }
}

void SetWhite(engine::Node* part, bool white) {
    if (!part) return;
    if (auto* widget = part->GetComponent<ui::Widget>()) widget->SetColor(white ? kWhite : kGrey);
}

void SetTappable(engine::Node* control, bool on) {
    SetCollider(control, on);
    SetWhite(control, on);
}

}  // namespace slots
