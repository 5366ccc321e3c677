/*
 * Runs the timed parts of a mini-game window and words its questions and refusals. RunWindowClock
 * is called once a frame and leaves the counting to ClockStep; in the frame that reaches the last
 * seconds it schedules a repeating tick and one end callback on the window. Both are scheduled
 * under fixed names, which is how they are cancelled later. Labels and animations that are null
 * are skipped.
 */
#include "table/betting/MiniWindow.h"

#include "core/app/SaveData.h"
#include "core/app/SoundController.h"
#include "core/app/Tool.h"
#include "core/popups/PopupController.h"
#include "core/ports/HallPanels.h"
#include "core/setup/EnumGameId.h"
#include "core/widgets/NumberFonts.h"
#include "core/widgets/SkeletonAnimation.h"
#include "platform/engine/Component.h"
#include "platform/engine/Node.h"
#include "platform/engine/Tween.h"
#include "platform/ui/Label.h"
#include "platform/ui/Localization.h"
#include "table/betting/MiniClock.h"
#include "table/betting/MiniStake.h"

namespace table::betting {

namespace {
// The text is taken by value because the coroutine outlives the call that starts it; a reference
// could dangle during the wait.
engine::Routine ToastRoutine(engine::Node* popup, ui::Label* content, std::string text, float seconds) {
    if (popup) popup->SetActive(true);
    if (content) content->SetText(text);
    co_await engine::Wait(seconds);
    if (popup) popup->SetActive(false);
}
}  // namespace

void ShowWindowToast(engine::Component& window, engine::RoutineHandle& running, engine::Node* popup,
                     ui::Label* content, const std::string& text, float seconds) {
    // Without this stop, the earlier toast's pending hide would close the new one too soon.
    window.StopRoutine(running);
    running = window.StartRoutine(ToastRoutine(popup, content, text, seconds));
}

void WriteGoldChange(ui::Label* label, int64_t amount, MoneyColor color) {
    if (!label) return;
    label->SetBitmapFont(core::kNumberFont);
    // An amount of 0 takes the loss text.
    label->SetText(amount > 0 ? WinText(amount, color) : LossText(amount, color));
}

void FloatGoldChange(engine::Component& window, ui::Label* label, float seconds) {
    if (!label) return;
    engine::Node& node = label->node();
    node.SetActive(true);
    // The start point is set on every run, so a float that was cut short does not begin where it
    // stopped.
    node.localPosition = kGoldFloatFrom;
    engine::Tween::MoveLocal(node, kGoldFloatTo, seconds).Bind(window).Exclusive().OnComplete([label] {
        label->node().SetActive(false);
    });
}

void AskBeforeClosing(const std::string& content, const std::string& title, std::function<void()> onOk,
                      std::function<void()> onCancel) {
    core::PopupController::Ask({
        .content = content,
        .title = title,
        .showClose = true,
        .textOk = ui::Localization::Get("xacnhan"),
        .textCancel = ui::Localization::Get("boqua"),
        .onOk = std::move(onOk),
        .onCancel = std::move(onCancel),
    });
}

std::string RefusalText(const BetRefusal& refusal) {
    if (refusal.maintenance) {
        // The text naming the game needs a current game other than the lobby and a hall that shows
        // the table overview. If either is lacking, the refusal's own key is used.
        const core::EnumGameId current = core::SaveData::GameIDCurrent;
        const auto* hall = core::HallScreenPort::Current();
        if (current != core::EnumGameId::Lobby && hall && hall->TableOverviewShown())
            return ui::Localization::Format(
                ui::Localization::Get("baotriminigame"),
                ui::Localization::Get(std::string(core::EnumGameIdName(current))));
    }
    return ui::Localization::Get(refusal.key);
}

void ShowRefusal(bool windowShown, const std::function<void(const std::string&)>& windowToast,
                 const std::string& text, float seconds) {
    if (windowShown)
        windowToast(text);
    else
        core::Tool::SetMessage(text, seconds);
}

namespace {
constexpr const char* kClockTick = "ChayNhacDongHo";
constexpr const char* kEndLastSeconds = "EndLastSeconds";
constexpr int kFastWheelFrom = 10;
constexpr float kFastWheelScale = 7;
}  // namespace

void RunWindowClock(engine::Component& window, float& left, bool& running, double delta,
                    const WindowClock& parts, std::function<void()> endLastSeconds) {
    // This call changes the caller's left and running, so it must be made just once per frame.
    const ClockFrame frame = ClockStep(left, running, delta);
    if (!frame.ran) {
        // Only the number is hidden here. When the clock runs again this function sets its text
        // but does not activate its node.
        if (parts.number) parts.number->node().SetActive(false);
        return;
    }
    if (parts.number) parts.number->SetText(std::to_string(frame.shown));
    // The test uses the rounded number: 10.4 seconds left shows 10 and turns the wheel at 7, while
    // 10.5 shows 11 and turns it at 1.
    if (parts.wheel) parts.wheel->timeScale = frame.shown <= kFastWheelFrom ? kFastWheelScale : 1;
    // The steps below run once per countdown, because ClockStep stops the clock in the same frame
    // that it reports the last seconds.
    if (!frame.lastSeconds) return;
    if (parts.status) parts.status->node().SetActive(false);
    if (parts.lastSeconds) {
        parts.lastSeconds->node().SetActive(true);
        parts.lastSeconds->Play("animation", false);
    }
    // A tick left from an earlier countdown is cancelled first, so that two do not sound together.
    window.CancelInvoke(kClockTick);
    window.InvokeRepeating(kClockTick, 1, 1, [] { core::SoundController::PlaySound("dongho"); });
    window.CancelInvoke(kEndLastSeconds);
    // The tick repeats without an end of its own, so the callback has to reach EndLastSeconds to
    // silence it.
    window.Invoke(kEndLastSeconds, kClockLastSeconds, std::move(endLastSeconds));
}

void EndLastSeconds(engine::Component& window, core::SkeletonAnimation* lastSeconds) {
    if (lastSeconds) lastSeconds->node().SetActive(false);
    window.CancelInvoke(kClockTick);
}

void StopClockTick(engine::Component& window) {
    // Only the tick is cancelled; an end callback that is already scheduled stays due.
    window.CancelInvoke(kClockTick);
}

}  // namespace table::betting
