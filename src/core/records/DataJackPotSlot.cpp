// The slot store's built-in levels and lines, its jackpot lookup and its reset.
#include "core/records/DataJackPotSlot.h"

namespace core {

// Keep these increasing: readers take the last entry as the highest level.
std::vector<int64_t> DataJackPotSlot::DefaultBets() {
    return {25, 50, 100, 200, 500, 1000, 5000, 10000};
}

// Each row is one line across five reels, and each number is the row, 0 to 2, it crosses on that
// reel; {0, 1, 2, 1, 0} runs from row 0 to row 2 and back.
std::vector<std::vector<int32_t>> DataJackPotSlot::DefaultLines() {
    return {
        {1, 1, 1, 1, 1}, {0, 0, 0, 0, 0}, {2, 2, 2, 2, 2}, {0, 1, 2, 1, 0}, {2, 1, 0, 1, 2},
        {1, 0, 0, 0, 1}, {1, 2, 2, 2, 1}, {0, 0, 1, 2, 2}, {2, 2, 1, 0, 0}, {1, 2, 1, 0, 1},
        {1, 0, 1, 2, 1}, {0, 1, 1, 1, 0}, {2, 1, 1, 1, 2}, {0, 1, 0, 1, 0}, {2, 1, 2, 1, 2},
        {1, 1, 0, 1, 1}, {1, 1, 2, 1, 1}, {0, 0, 2, 0, 0}, {2, 2, 0, 2, 2}, {0, 2, 2, 2, 0},
    };
}

// The pointer leads into ListClassJackPot itself, so it must not be kept past a change of that
// list or a Reset.
const ClassCapNhatJackPot* DataJackPotSlot::JackPotCuaGame(EnumGameId game) {
    for (const auto& entry : ListClassJackPot) {
        if (entry.IdGame == game) return &entry;
    }
    return nullptr;
}

// The members are static and outlive any slot screen, so a new one needs its starting value both
// in the header and here.
void DataJackPotSlot::Reset() {
    TotalSymbols = 9;
    TotalFreeSpins = 0;
    SoLuotQuayDuocTang = 0;
    NumLines = 25;
    PiggyPercent = 0;
    CurrentGameID = {};
    ListItemPayTable.clear();
    TienMinor = TienMajor = TienGrand = 0;
    ListClassJackPot.clear();
    ListClassJackPotMini.clear();
    Line = DefaultLines();
    // Bets and TotalBet each get a copy of their own; changing one leaves the other alone.
    Bets = DefaultBets();
    TotalBet = DefaultBets();
    // Zero is not one of the levels, so a bet has to be set after a reset.
    CurrentBet = 0;
    KieuThanhToanQuay = ::core::KieuThanhToanQuay::Tien;
    MucCuocLuotQuayDuocTang = 0;
    SoLuotFreeSpinLuotTang = 0;
    ChoPhepChoiThu = false;
    QuayMienPhi = false;
    Result.clear();
    SoTienWin = 0;
    TongDieuKienChoiBonus = 0;
    SoLuongDKBonusHienTai = 0;
    ListBonusFreeSpinTayDuKy.clear();
    SoTienAnBonusFreeSpin = 0;
    ListConfigJackPot.clear();
    DuDKPiggy = false;
    KenhThanhToanPiggy = KenhThanhToan::NapTheCao;
    IDGoiDapPiggy.clear();
    SoTienDapPiggy = 0;
    // The offsets belong to the theme table, not to an entry: they stay.
}

}  // namespace core
