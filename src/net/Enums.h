// The door and choice enumerations carried in message tables, each with the width it travels in.
#pragma once

#include <cstdint>
#include <type_traits>

#include "core/setup/MessageEnums.h"

namespace net {

// One definition serves the app core and the link: the core owns them.
using core::Cua;
using core::CuaABCD;
using core::CuaBaccarat;
using core::CuaBauCua;
using core::CuaBauCuaMini;
using core::CuaCaoThap;
using core::CuaDoDen;
using core::CuaLongHo;
using core::CuaTaiXiu;
using core::HanhDongTuDongShanKoeMee;
using core::HeDieuHanh;
using core::KieuActionActiveTK;
using core::KieuChonGamblingThanTai;
using core::KieuDangNhap;
using core::KieuXemPhuongThucNap;
using core::KieuXemThongBaoSK;
using core::LoaiHanhDongCuocPoker;
using core::ProductType;

// An enumeration travels as its underlying integer, at its own width.
template <class E>
constexpr auto Wire(E value) {
    return static_cast<std::underlying_type_t<E>>(value);
}

}  // namespace net
