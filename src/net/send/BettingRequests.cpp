// The betting-table requests. Every bet is code 59: Xoc Dia and the Bau Cua board put the amount under
// 35 or 32 and the door under 24; every other table, the second Bau Cua table included, uses 2 and 1.
#include "net/send/Request.h"
#include "net/send/SendToServer.h"

namespace net {

namespace {
using enum WireType;
using H = HanhDong;

// The call's arguments fill the Arg fields in the order listed, not by key: the amount comes first
// and lands under 35, the door second under 24. Reordering the fields would also change which
// argument goes where.
constexpr Request kDatCuocXocDia{"DatCuocXocDia", H::DatCuaXocDia, {Arg(35, Int64), Arg(24, Byte)}};
constexpr Request kDatCuocBauCuaBoard{"DatCuocBauCua(Cua)", H::DatCuaXocDia, {Arg(32, Int64), Arg(24, Byte)}};
// The door is 32 bits wide here, while the other bets send it as one byte. Narrowing it would turn
// a value of 256 into 0.
constexpr Request kDatCuocBauCuaFlags{
    "DatCuocBauCua(CuaBauCua)", H::DatCuaXocDia, {Arg(2, Int64), Arg(1, Int32)}};
// This layout and the four below are the same apart from the name; each serves its own door type.
constexpr Request kDatCuocBaccarat{"DatCuocBaccarat", H::DatCuaXocDia, {Arg(2, Int64), Arg(1, Byte)}};
constexpr Request kDatCuocLongHo{"DatCuocLongHo", H::DatCuaXocDia, {Arg(2, Int64), Arg(1, Byte)}};
constexpr Request kDatCuocABCD{"DatCuocABCD", H::DatCuaXocDia, {Arg(2, Int64), Arg(1, Byte)}};
constexpr Request kDatCuocCaoThap{"DatCuocCaoThap", H::DatCuaXocDia, {Arg(2, Int64), Arg(1, Byte)}};
constexpr Request kDatCuocDoDen{"DatCuocDoDen", H::DatCuaXocDia, {Arg(2, Int64), Arg(1, Byte)}};
// A door being sold goes under 31, not under 24 as in a bet on the same kind of door.
constexpr Request kBanCua{"BanCua", H::BanCua, {Arg(31, Byte)}};
constexpr Request kMuaCua{"MuaCua", H::MuaCua};
constexpr Request kDangKyLamCaiXocDia{"DangKyLamCaiXocDia", H::DangKyLamCai};
constexpr Request kDatLaiCuoc{"DatLaiCuoc", H::DatLaiCuoc};
constexpr Request kGapDoiDatCuoc{"GapDoiDatCuoc", H::GapDoiDatCuoc};
constexpr Request kXemLichSuBauCua{"XemLichSuBauCua", H::XemLichSuBauCua};
}  // namespace

void SendToServer::DatCuocXocDia(int64_t amount, Cua door) {
    Send<kDatCuocXocDia>(amount, door);
}

// The type of the door picks the overload and with it the layout. An amount of 5000 goes under 32
// with a Cua, but under 2 with a CuaBauCua, so casting between the two types would send the wrong
// keys.
void SendToServer::DatCuocBauCua(int64_t amount, Cua door) {
    Send<kDatCuocBauCuaBoard>(amount, door);
}

void SendToServer::DatCuocBauCua(int64_t amount, CuaBauCua door) {
    Send<kDatCuocBauCuaFlags>(amount, door);
}

void SendToServer::DatCuocBaccarat(int64_t amount, CuaBaccarat door) {
    Send<kDatCuocBaccarat>(amount, door);
}

void SendToServer::DatCuocLongHo(int64_t amount, CuaLongHo door) {
    Send<kDatCuocLongHo>(amount, door);
}

void SendToServer::DatCuocABCD(int64_t amount, CuaABCD door) {
    Send<kDatCuocABCD>(amount, door);
}

void SendToServer::DatCuocCaoThap(int64_t amount, CuaCaoThap door) {
    Send<kDatCuocCaoThap>(amount, door);
}

void SendToServer::DatCuocDoDen(int64_t amount, CuaDoDen door) {
    Send<kDatCuocDoDen>(amount, door);
}

void SendToServer::BanCua(Cua door) {
    Send<kBanCua>(door);
}

void SendToServer::MuaCua() {
    Send<kMuaCua>();
}

void SendToServer::DangKyLamCaiXocDia() {
    Send<kDangKyLamCaiXocDia>();
}

// Neither amount nor door is sent, so the server has to know which bet is meant. The same holds
// for GapDoiDatCuoc.
void SendToServer::DatLaiCuoc() {
    Send<kDatLaiCuoc>();
}

void SendToServer::GapDoiDatCuoc() {
    Send<kGapDoiDatCuoc>();
}

void SendToServer::XemLichSuBauCua() {
    Send<kXemLichSuBauCua>();
}

}  // namespace net
