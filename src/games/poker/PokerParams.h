// Reading the poker tables' messages through the checked accessors, shared by the frame, the betting and
// the end of a hand: a key there with another type is one warning and its default.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "platform/link/Params.h"

namespace poker::params {

// A small-integer array as the server may send it: an integer array or a byte string.
std::optional<std::vector<int32_t>> IntArray(const linklib::Params& p, uint8_t key);
std::optional<std::vector<int64_t>> LongArray(const linklib::Params& p, uint8_t key);
// Optional keys: missing is the fallback in silence, another type the fallback with a warning.
int32_t OptionalInt(const linklib::Params& p, uint8_t key, int32_t fallback, std::string_view handler);
int64_t OptionalLong(const linklib::Params& p, uint8_t key, int64_t fallback, std::string_view handler);
// The action of a betting message: a 32-bit number or a byte, as the server may send it.
std::optional<int32_t> ActionOf(const linklib::Params& p, uint8_t key);
// The card arrays of a card record's JSON text (field LaBaiNguoiChoi), array i for the i-th player of the
// message; none when the key is missing, not a text or unreadable (logged).
std::vector<std::vector<int32_t>> HandsOf(const linklib::Params& p, uint8_t key);
// One warning naming the handler: the message is not used.
void Dropped(std::string_view handler, std::string_view why);

template <class T>
T At(const std::vector<T>& values, size_t i, T fallback) {
    return i < values.size() ? values[i] : fallback;
}

}  // namespace poker::params
