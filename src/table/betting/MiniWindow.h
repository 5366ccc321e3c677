// The pieces of a mini-game window over the lobby that act on the window's own objects: its toast (one at
// a time, the newest replaces the running one), the gold change that floats up the window, the question
// asked before closing with a stake still pending, and the text of a refused bet.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "platform/engine/Math.h"
#include "platform/engine/Routine.h"
#include "table/effects/EffectParts.h"

namespace engine {
class Component;
class Node;
}  // namespace engine
namespace ui {
class Label;
}
namespace core {
class SkeletonAnimation;
}

namespace table::betting {

struct BetRefusal;

// The window's toast: `popup` shown with `text` on `content` for `seconds`; a running one is stopped first.
void ShowWindowToast(engine::Component& window, engine::RoutineHandle& running, engine::Node* popup,
                     ui::Label* content, const std::string& text, float seconds);

// The gold change: its text in the coloured bitmap font ("+" for a win, "-" with the magnitude else).
void WriteGoldChange(ui::Label* label, int64_t amount, MoneyColor color);
// It rises from inside the window's lowest strip (the mini windows are 500 high and more), not from under
// the window over what the screen shows there.
inline constexpr engine::Vec3 kGoldFloatFrom{0, -220, 0};
inline constexpr engine::Vec3 kGoldFloatTo{0, -60, 0};
// Shows the label and floats it from kGoldFloatFrom to kGoldFloatTo over `seconds`, hidden at the end.
void FloatGoldChange(engine::Component& window, ui::Label* label, float seconds);

// The shared popup asking before a window closes on a pending stake: OK and cancel run the callbacks.
void AskBeforeClosing(const std::string& content, const std::string& title, std::function<void()> onOk,
                      std::function<void()> onCancel);

// The localized text of a refused bet; maintenance names the table's game while a table is shown.
std::string RefusalText(const BetRefusal& refusal);
// A refusal reaching a window that is no longer shown (a stake confirmed from the closing question) is
// still heard: it goes to the global toast.
void ShowRefusal(bool windowShown, const std::function<void(const std::string&)>& windowToast,
                 const std::string& text, float seconds);

// The window's round clock, one frame: the number shown, the ring turning fast from ten, and on reaching
// the last seconds the status hidden, their animation played, the tick every second and, 4 s later,
// `endLastSeconds` (which calls EndLastSeconds).
struct WindowClock {
    ui::Label* number = nullptr;
    core::SkeletonAnimation* wheel = nullptr;
    core::SkeletonAnimation* lastSeconds = nullptr;
    ui::Label* status = nullptr;
};
void RunWindowClock(engine::Component& window, float& left, bool& running, double delta,
                    const WindowClock& parts, std::function<void()> endLastSeconds);
// Hides the last-seconds animation and stops the tick.
void EndLastSeconds(engine::Component& window, core::SkeletonAnimation* lastSeconds);
// A new countdown stops the tick of the last one.
void StopClockTick(engine::Component& window);

}  // namespace table::betting
