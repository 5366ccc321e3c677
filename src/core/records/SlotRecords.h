// The slot games' shared enumerations and the records the server sends inside slot and jackpot messages.
#pragma once

#include <nlohmann/json_fwd.hpp>

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "core/setup/EnumGameId.h"

namespace linklib {
class Value;
}

namespace core {

enum class SlotSymbol : uint8_t {
    L4 = 0,
    L3 = 1,
    L2 = 2,
    L1 = 3,
    H2 = 4,
    H1 = 5,
    WILD = 6,
    SCATTER = 7,
    PIGGY = 8,
    H3 = 9,
    BONUS = 10,
    H4 = 11,
    H5 = 12,
    WILDX3 = 13,
    WILDEXPAND = 14,
    L5 = 15,
    L6 = 16,
};

// A tier's slot in the per-tier arrays of labels and objects is its value minus 1.
enum class JackpotType : int32_t { Minor = 1, Major = 2, Grand = 3 };

// What a pay-table reward is: a multiplier of the line bet, a number of free spins, or the bonus game.
enum class KieuHeSo : uint8_t { Point = 0, FreeSpins = 1, Bonus = 2 };

// How the last spin was paid: with gold, or not (a gifted spin or a won free spin).
enum class KieuThanhToanQuay : uint8_t { Tien = 0, LuotQuayFree = 1 };

enum class KenhThanhToan : int32_t { NapTheCao = 0, Nap9029 = 1, NapSMS = 2, NapIAP = 3 };

enum class KieuWin : uint8_t { None = 0, Win = 1, BigWin = 2, MegaWin = 3 };

// The kind of win of one winning line.
enum class KieuThang : int32_t { HeSo = 0, FreeSpin = 1, PiggyBank = 2, BigWin = 3 };

// One jackpot tier of the open game and the bets that take part in it.
struct ConfigJackpot {
    JackpotType Type{};
    int64_t MinBet = 0;
    int64_t MaxBet = 0;

    // Both ends take part.
    bool TakesIn(int64_t bet) const { return MinBet <= bet && bet <= MaxBet; }
};

// The three jackpot amounts of one slot game.
struct ClassCapNhatJackPot {
    EnumGameId IdGame{};
    int64_t SoTienHuMinor = 0;
    int64_t SoTienHuMajor = 0;
    int64_t SoTienHuGrand = 0;
};

// A mini game's jackpot per bet level: TienJackPot[i] is the jackpot at the level MucCuoc[i].
struct ClassCapNhatJackPotTheoMucCuoc {
    EnumGameId GameId{};
    std::vector<int64_t> MucCuoc;
    std::vector<int64_t> TienJackPot;
};

// One character of the monkey-king theme's free spins, with its amount before and after the spin.
struct BonusFreeSpinTayDuKy {
    SlotSymbol Symbol{};
    int64_t SoTienTruocKhiAn = 0;
    int64_t SoTienSauKhiAn = 0;
};

// One row of the pay table: NumberBonus[i] is the reward for NumberSymbol[i] of the symbol on a line.
struct ItemPayTable {
    SlotSymbol Symbol{};
    std::vector<int32_t> NumberSymbol;
    KieuHeSo HeSo{};
    std::vector<int32_t> NumberBonus;
};

// One winning line of a spin: the line's index in the table of lines, the reels whose symbols count.
struct KetQuaDong {
    int32_t IndexDong = 0;
    std::vector<int32_t> ViTriDiemAnTrongDong;
    KieuThang Thang{};
    int32_t HeSoAnCuaDong = 0;
    int64_t SoTienThangCuaDong = 0;
};

// A missing member keeps the default above and is logged (once per record kind and member); a member of
// the wrong type or out of range fails the whole text.
void from_json(const nlohmann::json& j, ConfigJackpot& r);
void from_json(const nlohmann::json& j, ClassCapNhatJackPot& r);
void from_json(const nlohmann::json& j, ClassCapNhatJackPotTheoMucCuoc& r);
void from_json(const nlohmann::json& j, BonusFreeSpinTayDuKy& r);
void from_json(const nlohmann::json& j, ItemPayTable& r);
void from_json(const nlohmann::json& j, KetQuaDong& r);
// The line's JSON object under the same member names, the kind as its number and the positions always as
// an array (the win display walks it in every record); 64-bit amounts keep every digit.
void to_json(nlohmann::json& j, const KetQuaDong& r);

// A list from a JSON array text. Absent, empty or broken text, the wrong shape or a bad member gives an
// empty list and a log line naming `what`: readers always get a list, and never a half-read one.
template <class T>
std::vector<T> ParseSlotList(std::string_view text, std::string_view what);

// One record from a JSON object text (these records, and ArrayResponseData); nullopt (logged) when the
// text is not one.
template <class T>
std::optional<T> ParseSlotRecord(std::string_view text, std::string_view what);

// The rows of a server value that is an array of integer arrays; an item that is no integer array gives an
// empty row, so the rows keep their places. No value gives no rows.
std::vector<std::vector<int32_t>> IntRows(const linklib::Value* v);

}  // namespace core
