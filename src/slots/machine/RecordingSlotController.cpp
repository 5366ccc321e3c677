/*
 * Stands in for the slot controller by turning each call into a line of text in calls, updating a
 * few plain flags and mirroring the spin and stop flags onto whichever buttons were found. Calls
 * from the machine come in through the setters, which change the flag, record, then run Show where
 * a button depends on it. Taps go the other way, from the button through ClickSpin or ClickStop to
 * the machine. The flags work without buttons, so the same checks hold on a bare node.
 */
#include "slots/machine/RecordingSlotController.h"

#include <fmt/format.h>

#include "platform/engine/Node.h"
#include "platform/ui/Button.h"
#include "slots/machine/SlotMachine.h"

namespace slots {
namespace {
const char* Flag(bool on) {
    return on ? "true" : "false";
}
}  // namespace

std::unique_ptr<engine::Component> RecordingSlotController::Clone() const {
    // Only the setting hasBtnX2 is carried over. The copy starts with an empty record, default
    // flags and no machine, and finds its own buttons in Awake.
    auto copy = std::make_unique<RecordingSlotController>();
    copy->hasBtnX2 = hasBtnX2;
    return copy;
}

void RecordingSlotController::Awake() {
    // Both buttons are optional: a test may make the stand-in on a bare node.
    if (auto* n = node().Find("btnSpin")) btnSpin_ = n->GetComponent<ui::Button>();
    if (auto* n = node().Find("btnStop")) btnStop_ = n->GetComponent<ui::Button>();
    if (btnSpin_) btnSpin_->onClick.Add([this] { ClickSpin(); });
    if (btnStop_) btnStop_->onClick.Add([this] { ClickStop(); });
    // Puts the default flags on the buttons at once: spin shown and tappable, stop hidden.
    Show();
}

// An empty prefix returns the whole record. "SetWin" also matches "SetWinText(...)", so pass
// "SetWin(" to get the SetWin calls alone.
std::vector<std::string> RecordingSlotController::Calls(const std::string& prefix) const {
    std::vector<std::string> out;
    for (const auto& c : calls)
        if (c.rfind(prefix, 0) == 0) out.push_back(c);
    return out;
}

void RecordingSlotController::Show() {
    if (btnSpin_) {
        btnSpin_->node().SetActive(spinShown);
        btnSpin_->SetInteractable(spinTappable);
    }
    if (btnStop_) {
        btnStop_->node().SetActive(stopShown);
        btnStop_->SetInteractable(stopTappable);
    }
}

void RecordingSlotController::ClickSpin() {
    // Recorded before the checks, so a tap that is then turned down still appears in the record.
    Record("ClickSpin");
    if (!machine) machine = SlotMachine::Instant;
    // Only spinning blocks a tap here. spinTappable acts through the button, so a test calling
    // ClickSpin directly gets past it.
    if (!machine || spinning) return;
    machine->ResetAll();
    machine->QuayGia();
}

void RecordingSlotController::ClickStop() {
    Record("ClickStop");
    if (!machine) machine = SlotMachine::Instant;
    // EnableBtnStop(false) below clears stopTappable, so a second tap is recorded but does not
    // reach StopSpin again.
    if (!machine || !stopTappable) return;
    setBatTatAuto(false);
    EnableBtnStop(false);
    machine->StopSpin();
}

void RecordingSlotController::SetSpinning(bool on) {
    spinning = on;
    Record(fmt::format("SetSpinning({})", Flag(on)));
}

void RecordingSlotController::setBatTatAuto(bool on) {
    autoOn = on;
    Record(fmt::format("setBatTatAuto({})", Flag(on)));
}

void RecordingSlotController::SetOnButtonSpin(bool ready) {
    // Spin and stop swap places, but stopTappable is left as it was. After SetOnButtonSpin(false)
    // the stop button shows, yet takes taps only once EnableBtnStop(true) has come.
    stopShown = !ready;
    spinShown = ready;
    spinTappable = true;
    Record(fmt::format("SetOnButtonSpin({})", Flag(ready)));
    Show();
}

void RecordingSlotController::EnableBtnStop(bool on) {
    stopTappable = on;
    Record(fmt::format("EnableBtnStop({})", Flag(on)));
    Show();
}

void RecordingSlotController::ShowBtnStop(bool show) {
    stopShown = show;
    Record(fmt::format("ShowBtnStop({})", Flag(show)));
    Show();
}

void RecordingSlotController::ShowBtnSpin(bool show) {
    spinShown = show;
    Record(fmt::format("ShowBtnSpin({})", Flag(show)));
    Show();
}

void RecordingSlotController::SetBtnSpinTappable(bool on) {
    spinTappable = on;
    Record(fmt::format("SetBtnSpinTappable({})", Flag(on)));
    Show();
}

// Records the request and starts nothing; the reels roll only through ClickSpin.
void RecordingSlotController::DoSpin() {
    Record("DoSpin");
}
void RecordingSlotController::SetProgressPiggy(float percent) {
    Record(fmt::format("SetProgressPiggy({})", percent));
}
void RecordingSlotController::SetFreeSpins(int count) {
    Record(fmt::format("SetFreeSpins({})", count));
}
void RecordingSlotController::DisplayFreeSpins(bool show) {
    Record(fmt::format("DisplayFreeSpins({})", Flag(show)));
}
void RecordingSlotController::SetBet() {
    Record("SetBet");
}
void RecordingSlotController::SetChoiThuToggle(bool on) {
    Record(fmt::format("SetChoiThuToggle({})", Flag(on)));
}
void RecordingSlotController::ClickChoiThu() {
    Record("ClickChoiThu");
}
void RecordingSlotController::SetMoney(int64_t amount) {
    Record(fmt::format("SetMoney({})", amount));
}
void RecordingSlotController::SetWinText(const std::string& text) {
    Record(fmt::format("SetWinText({})", text));
}
void RecordingSlotController::SetWin(int64_t amount, bool withEffect) {
    Record(fmt::format("SetWin({}, {})", amount, Flag(withEffect)));
}
void RecordingSlotController::SetProgressBonus(int count) {
    Record(fmt::format("SetProgressBonus({})", count));
}
void RecordingSlotController::SetTienBonusFreeSpinTruocKhiQuay() {
    Record("SetTienBonusFreeSpinTruocKhiQuay");
}
void RecordingSlotController::SetSoLuotQuayDuocTang(int count) {
    Record(fmt::format("SetSoLuotQuayDuocTang({})", count));
}
// No button is touched: the flag is the whole effect, and HasBtnX2 answers from hasBtnX2 alone.
void RecordingSlotController::ShowBtnX2(bool show) {
    x2Shown = show;
    Record(fmt::format("ShowBtnX2({})", Flag(show)));
}
void RecordingSlotController::ShowGamblingNotice(bool show) {
    gamblingNoticeShown = show;
    Record(fmt::format("ShowGamblingNotice({})", Flag(show)));
}
void RecordingSlotController::HideWinEffectPanel() {
    Record("HideWinEffectPanel");
}
void RecordingSlotController::CapNhatJackPot(const std::vector<core::ClassCapNhatJackPot>& list) {
    // Only the length is kept, so a list of three gives "CapNhatJackPot(3)" whatever its entries
    // hold.
    Record(fmt::format("CapNhatJackPot({})", list.size()));
}
void RecordingSlotController::TrungJackpot(const core::SuKienTrungJackpot& win) {
    Record(fmt::format("TrungJackpot({})", win.uid));
}

}  // namespace slots
