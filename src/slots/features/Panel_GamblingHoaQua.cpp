#include "slots/features/Panel_GamblingHoaQua.h"

#include "core/setup/MessageEnums.h"
#include "net/send/SendToServer.h"

namespace slots {

namespace {
using Face = core::KieuChonGamblingThanTai;
constexpr uint8_t V(Face f) {
    return static_cast<uint8_t>(f);
}
// The clubs' back name has no blank, unlike the other three: the animations are named so.
const CardSwapTheme kFruit{
    "fruit card-swap gamble",
    {{{V(Face::Ro), "ro", "ro up", "icon_ro"},
      {V(Face::Co), "co", "co up", "icon_co"},
      {V(Face::Tep), "tep", "tepup", "icon_tep"},
      {V(Face::Bich), "bich", "bich up", "icon_bich"}}},
    V(Face::Ro),
    V(Face::Co),
    &net::SendToServer::ResetLaBaiGameBlingHoaQua,
    &net::SendToServer::ChoiGameBlingHoaQua,
    true,
    nullptr,
    nullptr,
    false,
    nullptr,
};
}  // namespace

Panel_GamblingHoaQua::Panel_GamblingHoaQua() : CardSwapGamble(kFruit) {}

}  // namespace slots
