// The stand-in for the free-spin and bonus panels: it only records what the display asked of them.
#include "slots/machine/SlotFeaturePanels.h"

#include <fmt/format.h>

#include "platform/engine/Log.h"

namespace slots {

void RecordingSlotFeaturePanels::Note(std::string call) {
    engine::log::Info("slot panels (stand-in): {}", call);
    calls.push_back(std::move(call));
}
void RecordingSlotFeaturePanels::SetContentFreeSpin(int32_t count) {
    Note(fmt::format("SetContentFreeSpin {}", count));
}
void RecordingSlotFeaturePanels::SetContentTotal(int64_t seriesWin, const std::string& text, int64_t totalWin,
                                                 core::KieuWin kind) {
    Note(fmt::format("SetContentTotal {} {} {} {}", seriesWin, text, totalWin, static_cast<int>(kind)));
}
void RecordingSlotFeaturePanels::ThietLapGame(int32_t boxes, int32_t multiplier) {
    Note(fmt::format("ThietLapGame {} {}", boxes, multiplier));
}
void RecordingSlotFeaturePanels::SetupGame(int32_t boxes, int32_t multiplier) {
    Note(fmt::format("SetupGame {} {}", boxes, multiplier));
}
void RecordingSlotFeaturePanels::SetupGame(int32_t multiplier) {
    Note(fmt::format("SetupGame {}", multiplier));
}

}  // namespace slots
