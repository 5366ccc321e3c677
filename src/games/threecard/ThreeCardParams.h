// Reading the three-card table's messages through the checked accessors: a key that is there with another
// type than expected is logged once and read as its default, a missing optional key is its default.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/link/Params.h"

namespace threecard::params {

// The id is one of the list's.
inline bool Contains(const std::vector<int32_t>& ids, int32_t uid) {
    for (int32_t id : ids)
        if (id == uid) return true;
    return false;
}

// One warning naming the handler: the message is not used.
void Dropped(std::string_view handler, std::string_view why);

// The keys the base table needs of a join answer are there with their types and the seat count is usable.
bool JoinAnswerUsable(const linklib::Params& p);

int32_t OptionalInt(const linklib::Params& p, uint8_t key, int32_t fallback, std::string_view handler);
int64_t OptionalLong(const linklib::Params& p, uint8_t key, int64_t fallback, std::string_view handler);
// An array of small integers, as an integer array or a byte string; empty when missing or of another type.
std::vector<int32_t> Ints(const linklib::Params& p, uint8_t key, std::string_view handler);
std::vector<int64_t> Longs(const linklib::Params& p, uint8_t key, std::string_view handler);
// The array under `key` when it is one, else nullopt (logged when the key is there with another type).
std::optional<std::vector<int32_t>> RequiredInts(const linklib::Params& p, uint8_t key);
// The array of 64-bit amounts under `key` when it is one, else nullopt.
std::optional<std::vector<int64_t>> RequiredLongs(const linklib::Params& p, uint8_t key);

// The cards (the JSON of a hand record, one array per player) and the points of a join answer of a
// finished round: cards under key 27 and points under key 26, or the other way round when the two keys
// carry each other's types (logged). Nullopt when no hand record can be read.
using HandsPoints = std::pair<std::vector<std::vector<int32_t>>, std::vector<int32_t>>;
std::optional<HandsPoints> HandsAndPoints(const linklib::Params& p);

}  // namespace threecard::params
