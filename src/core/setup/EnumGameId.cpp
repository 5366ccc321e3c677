// Member names of the game enumeration, in value order.
#include "core/setup/EnumGameId.h"

#include <array>

namespace core {

namespace {
// Maps game ids to their names and back through one array in which a name's position is its id, so
// GSlotTayDuKy must stand at index 34. A new game needs its enumerator, a higher kEnumGameIdCount
// and its name at the matching place; swapped names would still compile.
constexpr std::array<std::string_view, kEnumGameIdCount> kNames = {
    "Lobby",        "GTLMN",        "GPoker",          "GXocDia",      "GBauCua",       "GTaiXiu",
    "GLoTo",        "GLieng",       "GMauBinh",        "GSam",         "GVQMM",         "GXiTo",
    "GSlotMachine", "GLaBaiMayMan", "GXeng",           "GTongItLaban", "GPusoyDos",     "GTongItan",
    "GMiniPoker",   "GVeCao",       "GPhom",           "GXiDach",      "GChan",         "GBaCay",
    "GBaiCao",      "GTaiXiuMoi",   "GKenXiDach",      "GKenXocDia",   "GMauBinhChiAt", "GOanTuTi",
    "GSlotBauCua",  "GSlotThanTai", "GSlotHoaQua",     "GSlotTamQuoc", "GSlotTayDuKy",  "GSlotFarm",
    "GSlotEgypt",   "GSlotWestern", "GSlotWildAnimal", "GBaccarat",    "GBauCuaMini",   "GABCD",
    "GCaoThap",     "GLongHo",      "GDoDen",          "GShanKoeMee",  "GBoogyi",       "GShanKoeMeeGolden",
    "GTLMNKhmer",
};
}  // namespace

std::string_view EnumGameIdName(EnumGameId id) {
    const auto index = static_cast<size_t>(id);
    // Ids 0 to 48 have names; 49 to 255 give an empty view.
    return index < kNames.size() ? kNames[index] : std::string_view{};
}

std::optional<EnumGameId> EnumGameIdFromName(std::string_view name) {
    for (size_t i = 0; i < kNames.size(); ++i) {
        // Case counts: "GPoker" gives id 2, "gpoker" gives nullopt.
        if (kNames[i] == name) return static_cast<EnumGameId>(i);
    }
    return std::nullopt;
}

}  // namespace core
