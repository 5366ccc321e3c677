// The game server's answer to a spin, read whole into one record and checked before the machine acts on
// any of it: a reel grid that is not five reels of three known symbols is flagged, and a winning line
// that names no pay line or a reel outside the five is dropped (both logged).
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/records/SlotRecords.h"
#include "core/setup/EnumGameId.h"

namespace linklib {
class Params;
}

namespace slots {

enum class PhanHoiQuay : uint8_t { Ok = 0, KhongDuTien = 1 };
enum class KieuHienThiKQ : uint8_t { LanLuotTungDong = 0, HienTong = 1 };

struct KetQuaQuay {
    static constexpr int kReels = 5;
    static constexpr int kRows = 3;
    static constexpr int kSymbols = 17;  // symbol values 0 to 16

    // False when the answer lacks what it must carry (a status, and for a played spin the gold it leaves):
    // the machine then takes it for a refusal and touches no gold.
    bool complete = true;
    PhanHoiQuay phanHoi = PhanHoiQuay::Ok;                         // 4
    uint8_t phanHoiByte = 0;                                       // 4 as it came, for the log
    KieuHienThiKQ kieuHienThiKQ = KieuHienThiKQ::LanLuotTungDong;  // 5
    std::vector<std::vector<int32_t>> dskq;                        // 6
    bool gridOk = false;                                           // dskq is five reels of three symbols
    int32_t soLuotFreeConLai = 0;                                  // 7
    std::vector<std::vector<int32_t>> DSViTriScatter;              // 8
    int32_t soluotfreethem = 0;                                    // 9
    std::vector<core::KetQuaDong> ListKQDong;                      // 10
    int64_t tongtienthang = 0;                                     // 11
    int64_t SoTienSauQuay = 0;                                     // 12
    core::KieuThanhToanQuay kieuThanhToanQuay = core::KieuThanhToanQuay::Tien;  // 13
    int64_t soTienQuayFree = 0;                                                 // 14
    std::string noidungTongKetFree;                                             // 15
    bool hienThiSoLuotFree = false;                                             // 16
    bool choithu = false;                                                       // 17
    std::vector<std::vector<int32_t>> DSViTriPiggy;                             // 18
    float phantramPiggySauQuay = 0;                                             // 19
    int64_t soTienPiggyTangThem = 0;                                            // 20
    int64_t SoTienWin = 0;                                                      // 21
    core::KieuWin kieuwin = core::KieuWin::None;                                // 22
    bool choPhepGambling = false;                                               // 23
    int32_t soHomBonus = 0;                                                     // 24
    int32_t heSoNhan = 0;                                                       // 25
    bool QuayMienPhi = false;                                                   // 26
    int64_t idVan = 0;                                                          // 27
    int64_t TienNguoiChoi = 0;                                                  // 28
    int32_t SoLuotQuayDuocTang = 0;                                             // 29
    // Theme 34 only.
    int32_t SoLuongDKBonusHienTai = 0;                                 // 30
    std::vector<core::BonusFreeSpinTayDuKy> ListBonusFreeSpinTayDuKy;  // 31
    int64_t SoTienAnBonusFreeSpin = 0;                                 // 32
    // Absent: the machine keeps its bonus lines.
    std::optional<std::vector<core::KetQuaDong>> ListKQDongBonus;  // 33

    // The player's gold after the spin: key 12 while free spins are left, else key 28.
    int64_t GoldAfter() const { return soLuotFreeConLai >= 1 ? SoTienSauQuay : TienNguoiChoi; }
};

// Reads the answer of a spin in `theme`, whose lines are checked against `payLines`. Missing keys and
// wrong types give the defaults above with a log line (the checked accessors); a missing or unusable
// status (4) or gold (28, and 12 while free spins are left) leaves the answer not `complete`.
KetQuaQuay ReadKetQuaQuay(const linklib::Params& p, core::EnumGameId theme,
                          const std::vector<std::vector<int32_t>>& payLines);

}  // namespace slots
