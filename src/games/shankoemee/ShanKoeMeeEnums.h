// The wire enumerations of the Shan Koe Mee tables and the byte keys of the messages their frame reads.
// Values are the server's; a 1-byte enumeration travels as a byte, a 4-byte one as a 32-bit integer.
#pragma once

#include <cstdint>

namespace shankoemee {

// The kind of a revealed hand as a seat shows it.
enum class KieuShanKoeMee : uint8_t { None = 0, BaLa = 1, Auto8 = 2, Auto9 = 3 };

// The phase of a game.
enum class LoaiHanhDongShanKoeMee : uint8_t {
    DatCuoc = 0,
    ChiaBai = 1,
    LatBai = 2,
    BocLa3 = 3,
    LatLa3 = 4,
    Xet = 5,
    BankerBocLa3 = 6,
    TinhKQ = 7,
};

// Flags of the actions offered to the own player.
enum class HanhDongShanKoeMee : int32_t { None = 0, Boc = 2, Dang = 4, Xet = 8, Toogle = 16 };

constexpr bool HasFlag(int32_t flags, HanhDongShanKoeMee flag) {
    return (flags & static_cast<int32_t>(flag)) != 0;
}

// Keys of the join response.
namespace ThamSoBanChoiShanKoeMee {
inline constexpr uint8_t IDVanChoi = 1;
inline constexpr uint8_t TrangThaiDKThoat = 2;
inline constexpr uint8_t IDBanChoi = 3;
inline constexpr uint8_t TrangThaiBanChoi = 4;
inline constexpr uint8_t LoaiGame = 5;
inline constexpr uint8_t SoNguoiMax = 6;
inline constexpr uint8_t TienCuocBan = 7;
inline constexpr uint8_t DSIDNguoiChoi = 8;
inline constexpr uint8_t DSTenNguoiChoi = 9;
inline constexpr uint8_t DSUrlAvarta = 10;
inline constexpr uint8_t DSMangTienGold = 11;
inline constexpr uint8_t DSTrangThaiNguoiChoi = 12;
inline constexpr uint8_t DSViTriNguoiChoi = 13;
inline constexpr uint8_t DSVatPham = 14;
inline constexpr uint8_t IDChuong = 15;
inline constexpr uint8_t TurnTime = 16;
inline constexpr uint8_t DSIDNCDaDatCuoc = 19;
inline constexpr uint8_t MangBaiDuocChia = 20;
inline constexpr uint8_t TrangThaiVaoBan = 22;
inline constexpr uint8_t TrangThaiThangHoaThua = 23;
inline constexpr uint8_t TienGoldDatCua = 24;
inline constexpr uint8_t Diem = 25;
inline constexpr uint8_t KieuBai = 26;
inline constexpr uint8_t BaiNCTrongBan = 27;
inline constexpr uint8_t TienTrongPot = 28;
inline constexpr uint8_t SoVanChotLai = 29;
inline constexpr uint8_t VongChoi = 30;
inline constexpr uint8_t KieuBaiNCC = 31;
inline constexpr uint8_t SoGoldThangThua = 32;
inline constexpr uint8_t DSHeSo = 33;
inline constexpr uint8_t HeSoNCChinh = 34;
inline constexpr uint8_t DiemBaiNCChinh = 35;
inline constexpr uint8_t ButtonHanhDong = 36;
inline constexpr uint8_t HanhDongDangKy = 37;
}  // namespace ThamSoBanChoiShanKoeMee

// Keys of the game start event.
namespace ThamSoBDGameShanKoeMee {
inline constexpr uint8_t DSIdNguoiChoi = 1;
inline constexpr uint8_t IdBanker = 2;
inline constexpr uint8_t TurnTime = 3;
inline constexpr uint8_t TienGold = 4;
inline constexpr uint8_t TongTienPot = 5;
inline constexpr uint8_t SoVanBankerChotLai = 6;
}  // namespace ThamSoBDGameShanKoeMee

// Keys of the new phase event.
namespace ThamSoBDVongChoiMoiShanKoeMee {
inline constexpr uint8_t VongChoi = 1;
inline constexpr uint8_t IdBanker = 2;
inline constexpr uint8_t TurnTime = 3;
}  // namespace ThamSoBDVongChoiMoiShanKoeMee

}  // namespace shankoemee
