// The social items a player throws at another at a table.
#pragma once

#include <cstdint>
#include <string_view>

namespace table {

enum class DaoCuGiaoLuu : uint8_t {
    Dep = 0,
    Bua = 1,
    CaChua = 2,
    Bia = 3,
    Boom = 4,
    Kiss = 5,
    Hoa = 6,
    Cho = 7,
    TenLua = 8,
    Chai = 9,
    But = 10,
    Banh = 11,
    Trung = 12,
    ThuKB = 13,
    Like = 14,
    NemDa = 15,
    NemShit = 16,
    BatTay = 17,
};

// The member name ("TenLua"), which also names the item's sound clip; empty for a number that is no item.
std::string_view TenDaoCu(int32_t item);

}  // namespace table
