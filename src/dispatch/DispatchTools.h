// What the two halves of the dispatch share: the current table, the lobby test, toasts, the log of a
// dropped message, and the reads the handlers make of a message's fields.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "core/setup/EnumGameId.h"
#include "platform/link/Params.h"

namespace table {
class BaseTable;
class GameScreenPort;
}  // namespace table

namespace net::dispatch {

// The game screen's current table, or null (with a log line naming the code that wanted one).
table::BaseTable* CurrentTable(int32_t code);
// The game screen when it exists; null otherwise.
table::GameScreenPort* Screen();
// The lobby and table scene is loaded.
bool SceneIsLobby();
// The lobby scene is loaded and its game screen exists.
bool InLobby();

void Toast(const char* key);
void HideLoading();
// One log line for a message that is dropped because a field it needs is missing or of another type.
void Dropped(int32_t code, std::string_view why);
// The same for an answer whose request showed the loading indicator: the indicator goes too, as nothing
// else would take it away.
void DroppedHidingLoading(int32_t code, std::string_view why);

// A client configuration from the server: key 1 its version, key 2 its text (both strings).
void ConfigFromServer(int32_t code, const linklib::Params& p);
// The message code under key 0 when it is one of the enumeration; empty with a log line naming `kind`
// ("event", "response") otherwise.
std::optional<int32_t> ReadCode(const linklib::Params& p, std::string_view kind);
// A game id (an 8-bit value naming a known game); empty with a log line otherwise.
std::optional<core::EnumGameId> ReadGame(const linklib::Params& p, uint8_t key);
// The text of a value of any scalar kind (a number in decimal); empty with a log line when missing.
std::optional<std::string> ReadText(const linklib::Params& p, uint8_t key);

}  // namespace net::dispatch
