/*
 * Small steps for door buttons, clock and toast that do nothing when their part is missing, so a
 * table may leave it out.
 */
#include "table/betting/BetFrame.h"

#include "core/app/GlobalController.h"
#include "core/popups/PopupMessageCenter.h"
#include "core/widgets/ClockController.h"
#include "platform/engine/Node.h"
#include "platform/ui/Button.h"

namespace table::betting {

void OpenDoorButton(engine::Node* button, bool open) {
    // A node without a Button component is passed over like a missing node.
    if (auto* b = button ? button->GetComponent<ui::Button>() : nullptr) b->SetColliderEnabled(open);
}

void StartClock(core::ClockController* clock, int32_t seconds) {
    if (clock) clock->SetTime(static_cast<float>(seconds), false);
}

void StopClock(core::ClockController* clock) {
    if (clock) clock->Stop();
}

void Toast(const std::string& text, float seconds, engine::Vec3 at) {
    if (text.empty()) return;
    // Without the controller or its panel the toast is dropped, not kept.
    auto* g = core::GlobalController::instance;
    if (g && g->panelPopupToast) g->panelPopupToast->ShowMessage(text, seconds, at);
}

}  // namespace table::betting
