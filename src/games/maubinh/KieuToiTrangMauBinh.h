// The instant-win kinds of a Mau Binh hand, as the server numbers them.
#pragma once

#include <cstdint>

namespace maubinh {

enum class KieuToiTrangMauBinh : int32_t {
    Lung = 0,
    None = 1,
    BaSanh = 2,
    BaThung = 3,
    LucPheBon = 4,
    NamDoi1Sam = 5,
    BonSam = 6,
    DongMau1 = 7,
    DongMau2 = 8,
    BaiTo = 9,
    BaiNho = 10,
    BaTuQuy = 11,
    BaSanhDongChat = 12,
    TranhAnh = 13,
    SanhRong = 14,
    RongCuon = 15,
    SapLang = 16,
};

}  // namespace maubinh
