/*
 * Fills and shows one panel with two faces: the free spins just won, or the total at the end of a
 * series. A setter writes the labels, notes the face in _batdau and calls Show, whose off-and-on
 * switch runs OnDisable and OnEnable and so arms the ten-second timer afresh. The timer presses
 * the button that belongs to the face. DaNhan ties the two faces together: starting the spins
 * clears it, and closing the total sets it.
 */
#include "slots/features/Panel_FreeSpin.h"

#include "core/format/ToolFormat.h"
#include "core/widgets/NumberFonts.h"
#include "core/widgets/SkeletonAnimation.h"
#include "platform/engine/Node.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/Localization.h"
#include "slots/machine/SlotAnimations.h"
#include "slots/machine/SlotController.h"
#include "slots/machine/SlotMachine.h"

namespace slots {

using core::ToolFormat;

namespace {
constexpr const char* kAutoClose = "AutoClose";
constexpr double kAutoCloseSeconds = 10;

template <class T>
T* PartOf(const engine::Node& self, std::string_view name) {
    engine::Node* n = self.FindDeep(name);
    return n ? n->GetComponent<T>() : nullptr;
}
}  // namespace

std::unique_ptr<engine::Component> Panel_FreeSpin::Clone() const {
    return std::make_unique<Panel_FreeSpin>();
}

void Panel_FreeSpin::Awake() {
    Bind();
}

// Runs its body once, whichever of Awake, OnEnable or a setter comes first; a second pass would
// add each button's handler twice.
void Panel_FreeSpin::Bind() {
    if (bound_) return;
    bound_ = true;
    const engine::Node& self = node();
    skeleton_bg = PartOf<core::SkeletonAnimation>(self, "skeleton_bg");
    goFreeSpin = self.FindDeep("goFreeSpin");
    goTotal = self.FindDeep("goTotal");
    lblSLSpin = PartOf<ui::Label>(self, "lblSLSpin");
    lblContentSpin = PartOf<ui::Label>(self, "lblContentSpin");
    lblSLGold = PartOf<ui::Label>(self, "lblSLGold");
    lblContentTotal = PartOf<ui::Label>(self, "lblContentTotal");
    if (auto* ok = PartOf<ui::Button>(self, "btnOK")) ok->onClick.Add([this] { ClickOK(); });
    if (auto* start = PartOf<ui::Button>(self, "btnBatDau")) start->onClick.Add([this] { ClickBatDau(); });
}

void Panel_FreeSpin::SetContentFreeSpin(int32_t count) {
    Bind();
    if (lblSLSpin)
        lblSLSpin->SetText(
            ToolFormat::SetTextFontBitmap(ToolFormat::Format_Money(count), core::kNumberYellow));
    if (lblContentSpin) lblContentSpin->SetKey("freespin");
    ShowIfThere(goFreeSpin, true);
    ShowIfThere(goTotal, false);
    _batdau = true;
    Show();
}

void Panel_FreeSpin::SetContentTotal(int64_t seriesWin, const std::string& text, int64_t totalWin,
                                     core::KieuWin kind) {
    Bind();
    // The label shows seriesWin, while ClickOK hands totalWin and kind to the machine, so the two
    // amounts must not be swapped.
    tongsogoldthang = seriesWin;
    goldThang = totalWin;
    kieuWin = kind;
    if (lblSLGold)
        lblSLGold->SetText(
            ToolFormat::SetTextFontBitmap(ToolFormat::Format_MoneyKMB(seriesWin), core::kNumberYellow));
    if (lblContentTotal) lblContentTotal->SetText(text);
    ShowIfThere(goFreeSpin, false);
    ShowIfThere(goTotal, true);
    _batdau = false;
    Show();
}

void Panel_FreeSpin::Show() {
    // Shown again while open, it starts its ten seconds over with the new content.
    node().SetActive(false);
    node().SetActive(true);
}

void Panel_FreeSpin::OnEnable() {
    Bind();
    if (skeleton_bg) RestartAnimation(*skeleton_bg, skeleton_bg->Loop());
    if (SlotController* bar = SlotController::Instance; bar && bar->panelPayTable)
        bar->panelPayTable->SetActive(false);
    // _batdau is read when the timer fires, not when it is armed, and a click before then hides
    // the panel, which cancels the call.
    Invoke(kAutoClose, kAutoCloseSeconds, [this] {
        if (_batdau)
            ClickBatDau();
        else
            ClickOK();
    });
}

void Panel_FreeSpin::OnDisable() {
    CancelInvoke(kAutoClose);
}

// DaNhan lets one total through per start: a second ClickOK, or a total shown again with no
// ClickBatDau between, only hides the panel.
void Panel_FreeSpin::ClickOK() {
    node().SetActive(false);
    if (!DaNhan)
        if (SlotMachine* machine = SlotMachine::Instant)
            machine->SetBigMegaWinTongKetBonus(kieuWin, goldThang);
    DaNhan = true;
}

void Panel_FreeSpin::ClickBatDau() {
    DaNhan = false;
    if (SlotMachine* machine = SlotMachine::Instant) machine->HieuUngTangLuotFreeSpin();
    node().SetActive(false);
}

}  // namespace slots
