// The stand-ins of the gamble and bonus panels: they only record what the machine asked of them.
#include "slots/machine/SlotFeaturePanels.h"

#include <fmt/format.h>

#include "platform/engine/Log.h"
#include "platform/link/PeerListener.h"

namespace slots {

// The text is logged first and stored second, because the move into `calls` leaves `call` with no
// content to rely on.
void RecordingSlotPanel::Note(std::string call) {
    engine::log::Info("slot {} panel (stand-in): {}", name_, call);
    calls.push_back(std::move(call));
}
// Parameter 0 of the answer is the message code, and it is the only part of an answer the
// recording keeps: a 189 there makes ChoiGambling record "ChoiGambling 189".
int RecordingSlotPanel::Code(const RoundAnswer& answer) {
    return answer.parameters.GetInt(0);
}

void RecordingGamblePanel::ThietLapGame(int64_t stake) {
    Note(fmt::format("ThietLapGame {}", stake));
}
// fmt writes a bool as a word, so the entry reads "AnNutDoiBai true" or "AnNutDoiBai false", not 1
// or 0.
void RecordingGamblePanel::AnNutDoiBai(bool show) {
    Note(fmt::format("AnNutDoiBai {}", show));
}
void RecordingGamblePanel::EnableAllButton(bool on) {
    Note(fmt::format("EnableAllButton {}", on));
}
void RecordingGamblePanel::Close() {
    Note("Close");
}
void RecordingGamblePanel::DoiBaiResponse(const RoundAnswer& answer) {
    Note(fmt::format("DoiBaiResponse {}", Code(answer)));
}
void RecordingGamblePanel::ChoiGambling(const RoundAnswer& answer) {
    Note(fmt::format("ChoiGambling {}", Code(answer)));
}

void RecordingBonusPanel::ThietLapGame(int32_t boxes, int32_t multiplier) {
    Note(fmt::format("ThietLapGame {} {}", boxes, multiplier));
}
void RecordingBonusPanel::SetupGame(int32_t boxes, int32_t multiplier) {
    Note(fmt::format("SetupGame {} {}", boxes, multiplier));
}
// Recorded under the same name as the two-number form; the count of numbers tells them apart,
// "SetupGame 5 2" against "SetupGame 2".
void RecordingBonusPanel::SetupGame(int32_t multiplier) {
    Note(fmt::format("SetupGame {}", multiplier));
}
void RecordingBonusPanel::MoHom(const RoundAnswer& answer) {
    Note(fmt::format("MoHom {}", Code(answer)));
}
void RecordingBonusPanel::ReconnectGame(const RoundAnswer& answer) {
    Note(fmt::format("ReconnectGame {}", Code(answer)));
}

}  // namespace slots
