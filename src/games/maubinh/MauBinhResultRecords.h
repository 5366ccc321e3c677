// The JSON texts of the Mau Binh results: every player's rows (`MauBinhHandData`) and one compared row
// (`TinhKQMauBinh`). The server's texts are read leniently and never throw: a text that is not JSON, or
// not an object, gives an empty record (logged); a null or non-integer entry is an absent card or value.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

namespace maubinh {

// One compared row: its index (0 front, 1 middle, 2 back), the kind of that row for each compared player
// and the points the first player wins (positive) or loses against each of them.
struct TinhKQMauBinh {
    int32_t SoChi = 0;
    std::vector<int32_t> DSKieuBai;
    std::vector<int32_t> DSSoChiThangThua;

    TinhKQMauBinh() = default;
    TinhKQMauBinh(int32_t soChi, std::vector<int32_t> kinds, std::vector<int32_t> points)
        : SoChi(soChi), DSKieuBai(std::move(kinds)), DSSoChiThangThua(std::move(points)) {}
};

// The rows of several players (`LaBaiNguoiChoi`), one list of card ids per player.
std::vector<std::vector<int32_t>> ParseHandData(std::string_view text);
TinhKQMauBinh ParseRowResult(std::string_view text);

}  // namespace maubinh
