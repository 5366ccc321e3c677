// Reading a spin's answer whole before the machine acts on it.
#include "slots/machine/SpinAnswer.h"

#include <algorithm>

#include "core/records/SharedRecords.h"
#include "platform/engine/Log.h"
#include "platform/link/Params.h"

namespace slots {

using core::EnumGameId;
using core::KetQuaDong;

namespace {

// One wrong value fails the whole grid: a symbol 17, a reel of two or an empty answer all give
// false.
bool IsGrid(const std::vector<std::vector<int32_t>>& reels) {
    if (reels.size() != KetQuaQuay::kReels) return false;
    return std::all_of(reels.begin(), reels.end(), [](const std::vector<int32_t>& reel) {
        return reel.size() == KetQuaQuay::kRows && std::all_of(reel.begin(), reel.end(), [](int32_t s) {
                   return s >= 0 && s < KetQuaQuay::kSymbols;
               });
    });
}

// The display reads a line's cells through the table of lines and the reels it names: a line outside
// either would reach past the grid, so it is dropped.
std::vector<KetQuaDong> CheckedLines(std::vector<KetQuaDong> lines,
                                     const std::vector<std::vector<int32_t>>& payLines, int key) {
    std::erase_if(lines, [&](const KetQuaDong& line) {
        // The index is tested for being negative before it is cast and used. With 20 pay lines, 0
        // to 19 pass and 20 is dropped.
        const bool onTable = line.IndexDong >= 0 && static_cast<size_t>(line.IndexDong) < payLines.size() &&
                             payLines[static_cast<size_t>(line.IndexDong)].size() == KetQuaQuay::kReels;
        // A line that names no reels passes, as all_of is true for an empty range.
        const bool reelsOk = std::all_of(line.ViTriDiemAnTrongDong.begin(), line.ViTriDiemAnTrongDong.end(),
                                         [](int32_t r) { return r >= 0 && r < KetQuaQuay::kReels; });
        // A line that fails both tests is logged once, for its pay line.
        if (!onTable)
            engine::log::Warn("spin answer: a line (key {}) names pay line {}, which does not exist: skipped",
                              key, line.IndexDong);
        else if (!reelsOk)
            engine::log::Warn("spin answer: line {} (key {}) names a reel outside 0 to 4: skipped",
                              line.IndexDong, key);
        return !onTable || !reelsOk;
    });
    return lines;
}

// A record that cannot be parsed gives no rows, so the rest of the answer is still read.
std::vector<std::vector<int32_t>> Rows(const linklib::Params& p, uint8_t key, const char* what) {
    auto record = core::ParseSlotRecord<core::ArrayResponseData>(p.GetString(key), what);
    return record ? std::move(record->Mang) : std::vector<std::vector<int32_t>>{};
}

// Keys 24 and 25 are read for these themes alone; for others both fields stay 0.
bool HasBonusGame(EnumGameId theme) {
    return theme == EnumGameId::GSlotThanTai || theme == EnumGameId::GSlotHoaQua ||
           theme == EnumGameId::GSlotTayDuKy;
}

}  // namespace

// Reads the status first, since it decides whether the other keys are looked at. Bad reels or
// lines are flagged or dropped and reading goes on; a missing status or unusable gold clears
// complete.
KetQuaQuay ReadKetQuaQuay(const linklib::Params& p, EnumGameId theme,
                          const std::vector<std::vector<int32_t>>& payLines) {
    KetQuaQuay a;
    const auto status = p.TryGet<uint8_t>(4);
    if (!status) {
        engine::log::Warn("spin answer: no status (key 4) or not a byte: refused");
        a.complete = false;
        return a;
    }
    a.phanHoiByte = *status;
    // A byte outside the enum, such as 7, is kept as it is and counts as a refusal below, because
    // it is not Ok.
    a.phanHoi = static_cast<PhanHoiQuay>(a.phanHoiByte);
    // complete stays true here: a refusal is a whole answer, unlike one without a status.
    if (a.phanHoi != PhanHoiQuay::Ok) return a;  // nothing else comes with a refusal
    a.kieuHienThiKQ = static_cast<KieuHienThiKQ>(p.GetByte(5));
    a.dskq = core::IntRows(p.Find(6));
    // A bad grid stays in dskq and does not clear complete, so the caller has to look at gridOk
    // before using the reels.
    a.gridOk = IsGrid(a.dskq);
    if (!a.gridOk)
        engine::log::Warn("spin answer: the reels (key 6) are not five reels of three symbols 0 to 16");
    a.DSViTriScatter = Rows(p, 8, "spin answer: the scatter rows (key 8)");
    a.soluotfreethem = p.GetInt(9);
    a.ListKQDong = CheckedLines(
        core::ParseSlotList<KetQuaDong>(p.GetString(10), "spin answer: the lines (key 10)"), payLines, 10);
    a.tongtienthang = p.GetLong(11);
    a.SoTienSauQuay = p.GetLong(12);
    a.kieuThanhToanQuay = static_cast<core::KieuThanhToanQuay>(p.GetByte(13));
    a.soTienQuayFree = p.GetLong(14);
    a.noidungTongKetFree = p.GetString(15);
    a.hienThiSoLuotFree = p.GetBool(16);
    a.choithu = p.GetBool(17);
    a.DSViTriPiggy = Rows(p, 18, "spin answer: the piggy rows (key 18)");
    a.phantramPiggySauQuay = p.GetFloat(19);
    a.soTienPiggyTangThem = p.GetLong(20);
    a.SoTienWin = p.GetLong(21);
    a.kieuwin = static_cast<core::KieuWin>(p.GetByte(22));
    a.choPhepGambling = p.GetBool(23);
    if (HasBonusGame(theme)) {
        a.soHomBonus = p.GetInt(24);
        a.heSoNhan = p.GetInt(25);
    }
    a.QuayMienPhi = p.GetBool(26);
    a.idVan = p.GetLong(27);
    a.TienNguoiChoi = p.GetLong(28);
    a.SoLuotQuayDuocTang = p.GetInt(29);
    if (theme == EnumGameId::GSlotTayDuKy) {
        a.SoLuongDKBonusHienTai = p.GetInt(30);
        a.ListBonusFreeSpinTayDuKy = core::ParseSlotList<core::BonusFreeSpinTayDuKy>(
            p.GetString(31), "spin answer: the free-spin characters (key 31)");
        a.SoTienAnBonusFreeSpin = p.GetLong(32);
    }
    // Must be read before the gold check below, which uses it to decide whether key 12 matters.
    a.soLuotFreeConLai = p.GetInt(7);
    // A key that is present gives a list even if each of its lines was dropped, which differs from
    // the unset optional of an absent key.
    if (p.Has(33))
        a.ListKQDongBonus = CheckedLines(
            core::ParseSlotList<KetQuaDong>(p.GetString(33), "spin answer: the bonus lines (key 33)"),
            payLines, 33);
    // A played spin sets the player's gold from these: a missing one would read as 0, a negative one is
    // no amount of gold.
    for (const uint8_t key : {uint8_t{28}, uint8_t{12}}) {
        // With no free spins left only key 28 is checked; with 3 left both are, though GoldAfter
        // then returns key 12.
        if (key == 12 && a.soLuotFreeConLai < 1) continue;
        // Read again with TryGet because GetLong has already turned a missing value into 0, and a
        // real 0 is a valid amount.
        const auto gold = p.TryGet<int64_t>(key);
        if (!gold || *gold < 0) {
            engine::log::Warn("spin answer: the gold (key {}) is missing, not a number or negative: refused",
                              key);
            a.complete = false;
        }
    }
    return a;
}

}  // namespace slots
