// The store of the open slot game: class-wide, filled on entry, updated by spins, jackpot events and panels.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "core/records/SlotRecords.h"
#include "core/setup/EnumGameId.h"
#include "platform/engine/Math.h"

namespace core {

struct DataJackPotSlot {
    // The levels and lines a game starts from when the server sends none usable.
    static std::vector<int64_t> DefaultBets();
    static std::vector<std::vector<int32_t>> DefaultLines();

    inline static int TotalSymbols = 9;  // the reels draw random symbols below it
    inline static int TotalFreeSpins = 0;
    inline static int SoLuotQuayDuocTang = 0;  // gifted spins held
    inline static int NumLines = 25;
    inline static float PiggyPercent = 0;
    inline static EnumGameId CurrentGameID{};
    inline static std::vector<ItemPayTable> ListItemPayTable;
    inline static int64_t TienMinor = 0;
    inline static int64_t TienMajor = 0;
    inline static int64_t TienGrand = 0;
    inline static std::vector<ClassCapNhatJackPot> ListClassJackPot;
    inline static std::vector<ClassCapNhatJackPotTheoMucCuoc> ListClassJackPotMini;
    // One row per reel for each line, in the rows of Result.
    inline static std::vector<std::vector<int32_t>> Line = DefaultLines();
    // Increasing; the last is the highest.
    inline static std::vector<int64_t> Bets = DefaultBets();
    inline static std::vector<int64_t> TotalBet = DefaultBets();
    inline static int64_t CurrentBet = 0;
    // Named as its type: the type is spelt qualified inside this class.
    inline static ::core::KieuThanhToanQuay KieuThanhToanQuay = ::core::KieuThanhToanQuay::Tien;
    inline static int64_t MucCuocLuotQuayDuocTang = 0;  // the bet of gifted spins
    inline static int SoLuotFreeSpinLuotTang = 0;
    inline static bool ChoPhepChoiThu = false;
    inline static bool QuayMienPhi = false;  // gifted-spin mode
    // Per reel, the symbols of its three rows; empty when the reels should draw their own.
    inline static std::vector<std::vector<int32_t>> Result;
    inline static int64_t SoTienWin = 0;
    inline static int TongDieuKienChoiBonus = 0;
    inline static int SoLuongDKBonusHienTai = 0;
    inline static std::vector<BonusFreeSpinTayDuKy> ListBonusFreeSpinTayDuKy;
    inline static int64_t SoTienAnBonusFreeSpin = 0;
    inline static std::vector<ConfigJackpot> ListConfigJackPot;
    inline static bool DuDKPiggy = false;
    inline static KenhThanhToan KenhThanhToanPiggy = KenhThanhToan::NapTheCao;
    inline static std::string IDGoiDapPiggy;
    inline static int64_t SoTienDapPiggy = 0;
    // Per theme, the win animation's offset on a tile, indexed by symbol value; filled from the theme table.
    inline static std::map<EnumGameId, std::vector<engine::Vec3>> GetPositionAni;

    // The first entry of ListClassJackPot for that game; null when the list has none.
    static const ClassCapNhatJackPot* JackPotCuaGame(EnumGameId game);

    // Puts every member back to its value before any entry (a fresh run, or a test).
    static void Reset();
};

}  // namespace core
