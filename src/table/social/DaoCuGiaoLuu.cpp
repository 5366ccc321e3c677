/*
 * Looks an item's name up by its number, so the array must keep the order of the enumeration's
 * values.
 */
#include "table/social/DaoCuGiaoLuu.h"

#include <array>

namespace table {

std::string_view TenDaoCu(int32_t item) {
    static constexpr std::array<std::string_view, 18> kNames = {
        "Dep",  "Bua", "CaChua", "Bia",   "Boom",  "Kiss", "Hoa",   "Cho",     "TenLua",
        "Chai", "But", "Banh",   "Trung", "ThuKB", "Like", "NemDa", "NemShit", "BatTay",
    };
    // The negative check comes before the cast, which would wrap. 17 gives "BatTay", 18 an empty
    // view.
    if (item < 0 || static_cast<size_t>(item) >= kNames.size()) return {};
    return kNames[static_cast<size_t>(item)];
}

}  // namespace table
