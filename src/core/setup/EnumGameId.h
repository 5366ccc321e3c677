// The games of the hall as the server numbers them, and the member names that texts are looked up by.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace core {

// Ids without a table of their own stay here because the server still sends them.
enum class EnumGameId : uint8_t {
    Lobby = 0,
    GTLMN = 1,
    GPoker = 2,
    GXocDia = 3,
    GBauCua = 4,
    GTaiXiu = 5,
    GLoTo = 6,
    GLieng = 7,
    GMauBinh = 8,
    GSam = 9,
    GVQMM = 10,
    GXiTo = 11,
    GSlotMachine = 12,
    GLaBaiMayMan = 13,
    GXeng = 14,
    GTongItLaban = 15,
    GPusoyDos = 16,
    GTongItan = 17,
    GMiniPoker = 18,
    GVeCao = 19,
    GPhom = 20,
    GXiDach = 21,
    GChan = 22,
    GBaCay = 23,
    GBaiCao = 24,
    GTaiXiuMoi = 25,
    GKenXiDach = 26,
    GKenXocDia = 27,
    GMauBinhChiAt = 28,
    GOanTuTi = 29,
    GSlotBauCua = 30,
    GSlotThanTai = 31,
    GSlotHoaQua = 32,
    GSlotTamQuoc = 33,
    GSlotTayDuKy = 34,
    GSlotFarm = 35,
    GSlotEgypt = 36,
    GSlotWestern = 37,
    GSlotWildAnimal = 38,
    GBaccarat = 39,
    GBauCuaMini = 40,
    GABCD = 41,
    GCaoThap = 42,
    GLongHo = 43,
    GDoDen = 44,
    GShanKoeMee = 45,
    GBoogyi = 46,
    GShanKoeMeeGolden = 47,
    GTLMNKhmer = 48,
};

inline constexpr int kEnumGameIdCount = 49;

// The member's name ("GPoker"); empty for a byte the enumeration does not hold, so a lookup by it misses.
std::string_view EnumGameIdName(EnumGameId id);
// The member of that exact name, if any.
std::optional<EnumGameId> EnumGameIdFromName(std::string_view name);

}  // namespace core
