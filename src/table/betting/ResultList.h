// The result list of a banked round, read from the JSON text the server sends: one record per paid door
// (the shared records of core/records: `core::XocDiaResultData`, `core::BaccaratResultData`, ...).
#pragma once

#include <cstddef>
#include <string_view>
#include <vector>

#include "core/records/SharedRecords.h"

namespace table::betting {

// Longer texts are refused unread: a round's list is a few hundred bytes.
inline constexpr size_t kMaxResultText = 64 * 1024;

// The records of `text` (member names matched without regard to case). A text that is too long, is not
// a JSON array or holds a record that does not fit gives an empty list and one log line, so a payout
// never walks half a list. Made for every result record of core/records.
template <class Record>
std::vector<Record> ParseResultList(std::string_view text);

}  // namespace table::betting
