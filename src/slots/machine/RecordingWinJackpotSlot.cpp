/*
 * Records each requested effect and, after a delay, tells the open machine that the jackpot has
 * been taken, then destroys its own node. SetEffect starts the timer and Done ends it, whether the
 * timer or a test calls it.
 */
#include "slots/machine/RecordingWinJackpotSlot.h"

#include <fmt/format.h>

#include "platform/engine/Log.h"
#include "platform/engine/Node.h"
#include "platform/ui/Props.h"
#include "slots/machine/SlotMachine.h"

namespace slots {

std::unique_ptr<engine::Component> RecordingWinJackpotSlot::Clone() const {
    auto copy = std::make_unique<RecordingWinJackpotSlot>();
    copy->holdSeconds = holdSeconds;
    return copy;
}

void RecordingWinJackpotSlot::ReadProperties(const nlohmann::json& properties) {
    engine::Component::ReadProperties(properties);
    ui::props::Read(properties, "holdSeconds", holdSeconds);
}

void RecordingWinJackpotSlot::SetEffect(int32_t type, int64_t amount) {
    const std::string call = fmt::format("SetEffect {} {}", type, amount);
    engine::log::Info("own jackpot panel (stand-in): {}", call);
    calls.push_back(call);
    if (holdSeconds > 0) Invoke("Done", holdSeconds, [this] { Done(); });
}

void RecordingWinJackpotSlot::Done() {
    // Drops a timer still pending when Done is called early, so the machine is not told twice.
    CancelInvoke("Done");
    if (SlotMachine* machine = SlotMachine::Instant) machine->DaNhanXongJackPot();
    node().Destroy();
}

}  // namespace slots
