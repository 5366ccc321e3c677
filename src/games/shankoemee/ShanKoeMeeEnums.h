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

// Keys of the golden table's join answer: up to 31 as the plain table's, from 32 its own.
namespace ThamSoBanChoiShanKoeMeeGold {
using namespace ThamSoBanChoiShanKoeMee;
inline constexpr uint8_t DiemBaiNCC = 32;
inline constexpr uint8_t SoGoldThangThua = 33;
inline constexpr uint8_t DSHeSo = 34;
inline constexpr uint8_t HeSoNCChinh = 35;
inline constexpr uint8_t HeSoTangCuocToiDa = 36;
inline constexpr uint8_t BaiBanker = 37;
inline constexpr uint8_t KieuBaiBanker = 38;
inline constexpr uint8_t HeSoBaiBanker = 39;
inline constexpr uint8_t DiemBaiBanker = 40;
inline constexpr uint8_t ButtonHanhDong = 41;
inline constexpr uint8_t HanhDongDangKy = 42;
}  // namespace ThamSoBanChoiShanKoeMeeGold

// Keys of the game start event.
namespace ThamSoBDGameShanKoeMee {
inline constexpr uint8_t DSIdNguoiChoi = 1;
inline constexpr uint8_t IdBanker = 2;
inline constexpr uint8_t TurnTime = 3;
inline constexpr uint8_t TienGold = 4;
inline constexpr uint8_t TongTienPot = 5;
inline constexpr uint8_t SoVanBankerChotLai = 6;
inline constexpr uint8_t TienCuoc = 7;  // the golden table: each player's stake placed by the server
}  // namespace ThamSoBDGameShanKoeMee

// Keys of the new phase event.
namespace ThamSoBDVongChoiMoiShanKoeMee {
inline constexpr uint8_t VongChoi = 1;
inline constexpr uint8_t IdBanker = 2;
inline constexpr uint8_t TurnTime = 3;
}  // namespace ThamSoBDVongChoiMoiShanKoeMee

// Keys of the deal answer.
namespace ThamSoChiaBaiShanKoeMee {
inline constexpr uint8_t DSIdNguoiNhan = 1;
inline constexpr uint8_t BaiDuocChia = 2;
inline constexpr uint8_t Diem = 3;
inline constexpr uint8_t KieuBai = 4;
inline constexpr uint8_t HeSo = 5;
inline constexpr uint8_t ThoiGianLuotKeTiep = 6;
}  // namespace ThamSoChiaBaiShanKoeMee

// Keys of the reveal event.
namespace ThamSoLatBaiShanKoeMee {
inline constexpr uint8_t IdLat = 1;
inline constexpr uint8_t HienThiBai = 2;
inline constexpr uint8_t BaiNguoiChoi = 3;
inline constexpr uint8_t Diem = 4;
inline constexpr uint8_t KieuBai = 5;
inline constexpr uint8_t HeSo = 6;
}  // namespace ThamSoLatBaiShanKoeMee

// Keys of the draw event (1) and of the own draw's answer (2 to 6).
namespace ThamSoBocBaiShanKoeMee {
inline constexpr uint8_t IdNguoiBoc = 1;
inline constexpr uint8_t LaBaiBoc = 2;
inline constexpr uint8_t KieuBai = 3;
inline constexpr uint8_t Diem = 4;
inline constexpr uint8_t HeSoNhan = 5;
inline constexpr uint8_t LatBai = 6;
}  // namespace ThamSoBocBaiShanKoeMee

// Keys of the banker's check event.
namespace ThamSoXetBaiShanKoeMee {
inline constexpr uint8_t DSIdDuocXet = 1;
inline constexpr uint8_t DiemBaiNCDuocXet = 2;
inline constexpr uint8_t KieuBaiNCDuocXet = 3;
inline constexpr uint8_t HeSoBaiTayNCDuocXet = 4;
inline constexpr uint8_t BaiTayNCDuocXet = 6;
inline constexpr uint8_t KieuThangThuaNCDuocXet = 7;
inline constexpr uint8_t IdBanker = 8;
inline constexpr uint8_t BaiBanker = 9;
inline constexpr uint8_t DiemBanker = 10;
inline constexpr uint8_t KieuBaiBanker = 11;
inline constexpr uint8_t HeSoBaiTayBanker = 12;
}  // namespace ThamSoXetBaiShanKoeMee

// Keys of the result event.
namespace ThamSoKetThucShanKoeMee {
inline constexpr uint8_t IdNguoiChoi = 1;
inline constexpr uint8_t KieuThangThua = 2;
inline constexpr uint8_t TienGoldSauKT = 4;
inline constexpr uint8_t BaiTayNguoiChoi = 5;
inline constexpr uint8_t Diem = 6;
inline constexpr uint8_t KieuBai = 7;
inline constexpr uint8_t HeSo = 8;
inline constexpr uint8_t IdNguoiThang = 9;
inline constexpr uint8_t TienThang = 10;
inline constexpr uint8_t TienGoldNCThang = 11;
inline constexpr uint8_t TienPotChiaSauTungNguoi = 12;
inline constexpr uint8_t IdNguoiThua = 13;
inline constexpr uint8_t TienThua = 14;
inline constexpr uint8_t TienGoldNCThua = 15;
inline constexpr uint8_t TienPotTruocKhiTra = 16;
inline constexpr uint8_t TienPotSauCung = 17;
inline constexpr uint8_t IdBanker = 18;
inline constexpr uint8_t TienGoldBanker = 19;
inline constexpr uint8_t BaiBanker = 20;  // 20 to 23: the golden table's dealer
inline constexpr uint8_t DiemBanker = 21;
inline constexpr uint8_t KieuBaiBanker = 22;
inline constexpr uint8_t HeSoBanker = 23;
inline constexpr uint8_t TienTraBanker = 24;
inline constexpr uint8_t BankerWin = 25;
}  // namespace ThamSoKetThucShanKoeMee

// Keys of the early end of a bank.
namespace ThamSoEarlyWinShanKoeMee {
inline constexpr uint8_t IdBanker = 1;
inline constexpr uint8_t TienPotTraBanker = 2;
inline constexpr uint8_t TienGoldBanker = 3;
}  // namespace ThamSoEarlyWinShanKoeMee

// Keys of the registration event.
namespace ThamSoDangKyLuotShanKoeMee {
inline constexpr uint8_t IdNguoiChoi = 1;
inline constexpr uint8_t LoaiHanhDong = 2;
}  // namespace ThamSoDangKyLuotShanKoeMee

}  // namespace shankoemee
