// The betting doors of the betting tables, by the values the server sends.
#pragma once

#include <cstdint>

namespace core {

enum class CuaBaccarat : uint8_t { Banker = 0, Player = 1, Tie = 2, BankerPair = 3, PlayerPair = 4 };

// Xoc Dia, its jackpot variant and the Bau Cua board share one door numbering.
enum class Cua : uint8_t {
    Tham = 0, Trang = 1, Xiu = 2, Tai = 3, Chan = 4, Le = 5, BonTrang = 6, BonTham = 7, BaTrang = 8, BaTham = 9,
    HaiTrangTham = 10, CaiCanCua = 11, Bau = 12, Cua = 13, Tom = 14, Ca = 15, Ga = 16, Huou = 17, XapDoi = 18,
    XapBa = 19,
};

enum class CuaDoDen : uint8_t {
    Black = 0, Red = 1, Muoi = 2, MotBa = 3, BonSau = 4, BayChin = 5, JK = 6, Tep = 7, Bich = 8, Ro = 9, Co = 10,
};

// One bit per symbol; a pair door is the sum of its two symbols' bits.
enum class CuaBauCua : int32_t {
    Bau = 1, Cua = 2, Tom = 4, Ca = 8, Ga = 16, Huou = 32,
    BauCua = 3, TomBau = 5, TomCua = 6, BauCa = 9, CaCua = 10, CaTom = 12, BauGa = 17, GaCua = 18, GaTom = 20,
    CaGa = 24, HuouBau = 33, CuaHuou = 34, HuouTom = 36, CaHuou = 40, GaHuou = 48,
};

enum class CuaCaoThap : uint8_t {
    Small = 0, Big = 1, A = 2, Hai = 3, Ba = 4, Bon = 5, Nam = 6, Sau = 7, Bay = 8, Tam = 9, Chin = 10, Muoi = 11,
    J = 12, Q = 13, K = 14,
};

enum class CuaLongHo : uint8_t {
    Dragon = 0, Tiger = 1, Draw = 2, RedDragon = 3, RedTiger = 4, BlackDragon = 5, BlackTiger = 6,
};

enum class CuaABCD : uint8_t { A = 0, B = 1, C = 2, D = 3, Banker = 4 };

enum class CuaBauCuaMini : uint8_t { Tom = 0, Cua = 1, Ca = 2, Bau = 3, Ga = 4, Huou = 5 };

}  // namespace core
