// The door and choice enumerations that travel in message tables, each at the width it travels in.
#pragma once

#include <cstdint>

namespace core {

enum class Cua : uint8_t {
    Tham = 0,
    Trang = 1,
    Xiu = 2,
    Tai = 3,
    Chan = 4,
    Le = 5,
    BonTrang = 6,
    BonTham = 7,
    BaTrang = 8,
    BaTham = 9,
    HaiTrangTham = 10,
    CaiCanCua = 11,
    Bau = 12,
    Cua = 13,
    Tom = 14,
    Ca = 15,
    Ga = 16,
    Huou = 17,
    XapDoi = 18,
    XapBa = 19,
};

enum class CuaBaccarat : uint8_t { Banker = 0, Player = 1, Tie = 2, BankerPair = 3, PlayerPair = 4 };

enum class CuaLongHo : uint8_t {
    Dragon = 0,
    Tiger = 1,
    Draw = 2,
    RedDragon = 3,
    RedTiger = 4,
    BlackDragon = 5,
    BlackTiger = 6,
};

enum class CuaABCD : uint8_t { A = 0, B = 1, C = 2, D = 3, Banker = 4 };

enum class CuaCaoThap : uint8_t {
    Small = 0,
    Big = 1,
    A = 2,
    Hai = 3,
    Ba = 4,
    Bon = 5,
    Nam = 6,
    Sau = 7,
    Bay = 8,
    Tam = 9,
    Chin = 10,
    Muoi = 11,
    J = 12,
    Q = 13,
    K = 14,
};

enum class CuaDoDen : uint8_t {
    Black = 0,
    Red = 1,
    Muoi = 2,
    MotBa = 3,
    BonSau = 4,
    BayChin = 5,
    JK = 6,
    Tep = 7,
    Bich = 8,
    Ro = 9,
    Co = 10,
};

// Bit flags of the six symbols; a pair door is the sum of its two symbols' bits.
enum class CuaBauCua : int32_t {
    Bau = 1,
    Cua = 2,
    Tom = 4,
    Ca = 8,
    Ga = 16,
    Huou = 32,
    BauCua = 3,
    TomBau = 5,
    TomCua = 6,
    BauCa = 9,
    CaCua = 10,
    CaTom = 12,
    BauGa = 17,
    GaCua = 18,
    GaTom = 20,
    CaGa = 24,
    HuouBau = 33,
    CuaHuou = 34,
    HuouTom = 36,
    CaHuou = 40,
    GaHuou = 48,
};

enum class CuaBauCuaMini : uint8_t { Tom = 0, Cua = 1, Ca = 2, Bau = 3, Ga = 4, Huou = 5 };

enum class CuaTaiXiu : int32_t { None = 0, Tai = 1, Xiu = 2 };

enum class KieuDangNhap : uint8_t { TaiKhoan = 0, Facebook = 1, Guest = 2 };

enum class HeDieuHanh : uint8_t { Android = 0, IOS = 1, WinPhone = 2, PC = 3 };

enum class KieuXemThongBaoSK : uint8_t { All = 0, CaNhan = 1, QuaTang = 2 };

enum class KieuChonGamblingThanTai : uint8_t { None = 0, Do = 1, Den = 2, Ro = 3, Co = 4, Tep = 5, Bich = 6 };

enum class KieuChonGamblingTayDuKy : uint8_t { SuPhu = 0, TonNgoKhong = 1, TruBatGioi = 2, SaTang = 3 };

enum class KieuActionActiveTK : uint8_t { LayMaOTP = 0, NhapMaOTP = 1 };

enum class KieuXemPhuongThucNap : uint8_t { LayDanhSach = 0, LayUrl = 1 };

enum class HanhDongTuDongShanKoeMee : int32_t {
    None = 0,
    TuDongDang = 1,
    TuDongBocLa3 = 2,
    BankerTuDongXet = 4
};

// A poker player's action: what the betting request sends, a seat's last action and a turn's allowed
// actions (only 1 to 3 mark buttons; fold is always allowed), the deal and the end of the hand.
enum class LoaiHanhDongCuocPoker : uint8_t {
    Fold = 0,
    Check = 1,
    Call = 2,
    Raise = 3,
    AllIn = 4,
    PhatBai = 5,
    TinhKQ = 6
};

// The store's product type.
enum class ProductType : int32_t { Consumable = 0, NonConsumable = 1, Subscription = 2 };

}  // namespace core
