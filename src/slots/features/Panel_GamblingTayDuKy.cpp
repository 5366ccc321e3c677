/*
 * Gives the shared card-swap gamble its monkey-king data: one constant theme with four faces,
 * their names and the two server calls, which the constructor passes to the base class.
 */
#include "slots/features/Panel_GamblingTayDuKy.h"

#include "core/setup/MessageEnums.h"
#include "net/send/SendToServer.h"

namespace slots {

namespace {
using Face = core::KieuChonGamblingTayDuKy;
constexpr uint8_t V(Face f) {
    return static_cast<uint8_t>(f);
}
// The name strings are typed apart from the enum: TonNgoKhong goes with "TonNgoKo", so neither can
// be derived from the other.
const CardSwapTheme kMonkeyKing{
    "monkey-king card-swap gamble",
    {{{V(Face::SuPhu), "SuPhu", "SuPhuUp", "icon_SuPhu"},
      {V(Face::TonNgoKhong), "TonNgoKo", "TonNgoKoUp", "icon_TonNgoKo"},
      {V(Face::TruBatGioi), "TruBatGioi", "TruBatGioiUp", "icon_TruBatGioi"},
      {V(Face::SaTang), "SaTang", "SaTangUp", "icon_SaTang"}}},
    V(Face::SuPhu),
    V(Face::SuPhu),
    &net::SendToServer::ResetLaBaiGameBlingTayDuKy,
    &net::SendToServer::ChoiGameblingTayDuKy,
    false,
    "thangcuocx2",
    "hoandoicardnhanx4",
    true,
    "Doi Bai Tay Du Ky: ",
};
}  // namespace

Panel_GamblingTayDuKy::Panel_GamblingTayDuKy() : CardSwapGamble(kMonkeyKing) {}

}  // namespace slots
