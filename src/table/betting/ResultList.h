// The result list of a banked round: one record per paid door, read from the JSON text the server sends.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

namespace table::betting {

struct KetQuaCua {
    int32_t CuaKq = 0;                  // the paid door
    int32_t IdNguoiTraCua = -1;         // who pays it; -1 the house
    std::vector<int32_t> DsIdThangCua;  // who won on it
};

// Longer texts are refused: a round's list is a few hundred bytes.
inline constexpr size_t kMaxResultText = 64 * 1024;

// The records of `text` (member names matched without regard to case). A text that is too long, is not
// a JSON array or holds a record that does not fit gives an empty list and one log line.
std::vector<KetQuaCua> ParseResultList(std::string_view text);

}  // namespace table::betting
