// The requests of the mini games over the lobby, the lucky wheel, the slot machines and the jackpots.
#include <string>

#include "core/app/InfoMain.h"
#include "core/app/Tool.h"
#include "net/send/PurchaseDelivery.h"
#include "net/send/Request.h"
#include "net/send/SendToServer.h"
#include "platform/engine/Log.h"
#include "platform/ui/Localization.h"

namespace net {

namespace {
using enum WireType;
using H = HanhDong;

// The mini game a shared mini-game message is about (key 255).
constexpr uint8_t kMini = 255;
// Held as int64_t because Fixed takes that type; FixedValue narrows them to uint8_t for key 255,
// so a value here must stay within 0 to 255 or it would be cut silently.
constexpr int64_t kTaiXiu = 25, kBauCuaMini = 40, kMiniPoker = 18;

// Here the caller names the game under key 255, whereas the bets and the two panel closings below
// pin it in their description.
constexpr Request kMoPanelMiniGame{"MoPanelMiniGame", H::MoPanelMiniGame, {Arg(kMini, Byte)}};
// The three bets share the code DatCuocMiniGame and are told apart by the fixed byte under key
// 255. The door's width differs as well: four bytes here, one byte in kDatCuocBauCuaMini.
constexpr Request kDatCuocTaiXiuMoi{
    "DatCuocTaiXiuMoi", H::DatCuocMiniGame, {Arg(1, Int32), Arg(2, Int64), Fixed(kMini, Byte, kTaiXiu)}};
constexpr Request kDatCuocBauCuaMini{
    "DatCuocBauCuaMini", H::DatCuocMiniGame, {Arg(1, Byte), Arg(2, Int64), Fixed(kMini, Byte, kBauCuaMini)}};
// There is no door in this bet, so the stake moves to key 1, where the other two bets carry the
// door.
constexpr Request kChoiMiniPoker{
    "ChoiMiniPoker", H::DatCuocMiniGame, {Arg(1, Int64), Fixed(kMini, Byte, kMiniPoker)}};
constexpr Request kXemLichSuTaiXiu{"XemLichSuTaiXiu", H::XemLichSuTaiXiu, {Arg(kMini, Byte)}};
constexpr Request kXemXepHangTaiXiu{"XemXepHangTaiXiu", H::XemXepHangTaiXiu, {Arg(kMini, Byte)}};
// Shares its code with kThoatBauCuaMini; the fixed byte is all that says which panel closes. With
// every key fixed, Send takes no arguments.
constexpr Request kThoatTaiXiu{"ThoatTaiXiu", H::DongPanelMiniGame, {Fixed(kMini, Byte, kTaiXiu)}};
constexpr Request kThoatBauCuaMini{
    "ThoatBauCuaMini", H::DongPanelMiniGame, {Fixed(kMini, Byte, kBauCuaMini)}};
constexpr Request kXemLichSuBauCuaMini{"XemLichSuBauCuaMini", H::XemLichSuBauCuaMini};
constexpr Request kThoatMiniGame{"ThoatMiniGame", H::ThoatMiniGame, {Arg(1, Byte)}};
constexpr Request kMuaLuotChoiVQMM{"MuaLuotChoiVQMM", H::MuaLuotChoiVQMM, {Arg(1, Int32)}};
constexpr Request kQuayVQMM{"QuayVQMM", H::QuayVQMM};
constexpr Request kChoiJackPot{"ChoiJackPot", H::ChoiJackPot, {Arg(1, Int64)}};
constexpr Request kXemDSTrungGiaiJackPot{"XemDSTrungGiaiJackPot", H::XemDSTrungGiaiJackPot, {Arg(1, Byte)}};
constexpr Request kXemDSTopTrungThuongJackpot{"XemDSTopTrungThuongJackpot", H::XemDSTopTrungThuongJackpot};
// The keys are listed in the order of Quay's parameters, not by number. Quay(false, 20, 100, 2000)
// puts false under 26, 20 under 2, 100 under 3 and 2000 under 1. The last two are both Int64, so
// swapping them would compile and send the wrong amounts.
constexpr Request kQuay{"Quay", H::Quay, {Arg(26, Bool), Arg(2, Int32), Arg(3, Int64), Arg(1, Int64)}};
constexpr Request kXemPiggy{"XemPiggy", H::XemPiggy, {Arg(1, String)}};
constexpr Request kMoHomBonusThanTai{"MoHomBonusThanTai", H::MoHomBonusThanTai, {Arg(1, Int32)}};
constexpr Request kMoHomBonusHoaQua{"MoHomBonusHoaQua", H::MoHomBonusHoaQua, {Arg(1, Int32)}};
constexpr Request kMoHomBonusTayDuKy{"MoHomBonusTayDuKy", H::MoHomBonusTayDuKy, {Arg(1, Int32)}};
// The keys start at 2; key 1 is not sent. The choice must be an enumeration over uint8_t to match
// its Byte key.
constexpr Request kChoiGamblingThanTai{
    "ChoiGamblingThanTai", H::ChoiGamblingThanTai, {Arg(2, Int64), Arg(3, Byte)}};
constexpr Request kChoiGamblingBauCua{
    "ChoiGamblingBauCua", H::ChoiGamblingBauCua, {Arg(1, Bool), Arg(2, Int64)}};
// Same shape as kChoiGamblingBauCua, a flag and an amount, but under keys 2 and 3 instead of 1 and
// 2, so the compiler would not notice if one description were used for the other.
constexpr Request kChoiGamblingTamQuoc{
    "ChoiGamblingTamQuoc", H::ChoiGamblingTamQuoc, {Arg(2, Bool), Arg(3, Int64)}};
constexpr Request kChoiGameBlingHoaQua{
    "ChoiGameBlingHoaQua", H::ChoiGameblingHoaQua, {Arg(1, Int32), Arg(2, Int64)}};
constexpr Request kChoiGameblingTayDuKy{
    "ChoiGameblingTayDuKy", H::ChoiGamblingTayDuKy, {Arg(1, Int32), Arg(2, Int64)}};
// Here the amount comes first, under key 1, and the flag second; the card requests above have the
// amount under key 2.
constexpr Request kResetLaBaiGameBlingHoaQua{
    "ResetLaBaiGameBlingHoaQua", H::DoiBaiGameBlingHoaQua, {Arg(1, Int64), Arg(2, Bool)}};
constexpr Request kResetLaBaiGameBlingTayDuKy{
    "ResetLaBaiGameBlingTayDuKy", H::DoiBaiGameBlingTayDuKy, {Arg(1, Int64), Arg(2, Bool)}};
}  // namespace

void SendToServer::MoPanelMiniGame(core::EnumGameId game) {
    Send<kMoPanelMiniGame>(game);
}

// The door's enumeration must have int32_t beneath it, as key 1 is an Int32 in this description;
// DatCuocBauCuaMini needs uint8_t for its own.
void SendToServer::DatCuocTaiXiuMoi(CuaTaiXiu door, int64_t amount) {
    Send<kDatCuocTaiXiuMoi>(door, amount);
}

void SendToServer::DatCuocBauCuaMini(CuaBauCuaMini door, int64_t amount) {
    Send<kDatCuocBauCuaMini>(door, amount);
}

void SendToServer::ChoiMiniPoker(int64_t stake) {
    Send<kChoiMiniPoker>(stake);
}

void SendToServer::XemLichSuTaiXiu(core::EnumGameId game) {
    engine::log::Debug("XemLichSuTaiXiu: {}", GameIdText(game));
    Send<kXemLichSuTaiXiu>(game);
}

void SendToServer::XemXepHangTaiXiu(core::EnumGameId game) {
    Send<kXemXepHangTaiXiu>(game);
}

void SendToServer::ThoatTaiXiu() {
    Send<kThoatTaiXiu>();
}

void SendToServer::ThoatBauCuaMini() {
    Send<kThoatBauCuaMini>();
}

void SendToServer::XemLichSuBauCuaMini() {
    Send<kXemLichSuBauCuaMini>();
}

void SendToServer::ThoatMiniGame(core::EnumGameId game) {
    Send<kThoatMiniGame>(game);
}

void SendToServer::MuaLuotChoiVQMM(int32_t count) {
    Send<kMuaLuotChoiVQMM>(count);
}

void SendToServer::QuayVQMM() {
    Send<kQuayVQMM>();
    // The event carries SoTien as the client holds it at this moment, written as decimal text.
    core::Tool::LogEventWithParame("VQMM_TWO", "TotalCoin", std::to_string(core::InfoMain::SoTien));
}

void SendToServer::ChoiJackPot(int64_t amount) {
    Send<kChoiJackPot>(amount);
}

void SendToServer::XemDSTrungGiaiJackPot(core::EnumGameId game) {
    Send<kXemDSTrungGiaiJackPot>(game);
}

void SendToServer::XemDSTopTrungThuongJackpot() {
    Send<kXemDSTopTrungThuongJackpot>();
}

// The event is logged for free and paid spins alike and does not tell them apart.
void SendToServer::Quay(bool free, int32_t lines, int64_t amount, int64_t totalBet) {
    core::Tool::LogEvent("SPIN_SLOT");
    Send<kQuay>(free, lines, amount, totalBet);
}

// PackageName returns a const char*, which a String key does not accept; the conversion to
// std::string is what lets this compile.
void SendToServer::XemPiggy() {
    Send<kXemPiggy>(std::string(PackageName()));
}

void SendToServer::MoHomBonusThanTai(int32_t box) {
    Send<kMoHomBonusThanTai>(box);
}

void SendToServer::MoHomBonusHoaQua(int32_t box) {
    Send<kMoHomBonusHoaQua>(box);
}

void SendToServer::MoHomBonusTayDuKy(int32_t box) {
    Send<kMoHomBonusTayDuKy>(box);
}

void SendToServer::ChoiGamblingThanTai(int64_t amount, KieuChonGamblingThanTai choice) {
    Send<kChoiGamblingThanTai>(amount, choice);
}

void SendToServer::ChoiGamblingBauCua(bool forward, int64_t amount) {
    Send<kChoiGamblingBauCua>(forward, amount);
}

void SendToServer::ChoiGamblingTamQuoc(bool red, int64_t amount) {
    Send<kChoiGamblingTamQuoc>(red, amount);
}

// The card travels as a plain number; its range is not checked here, nor is the amount's.
void SendToServer::ChoiGameBlingHoaQua(int32_t card, int64_t amount) {
    Send<kChoiGameBlingHoaQua>(card, amount);
}

void SendToServer::ChoiGameblingTayDuKy(int32_t card, int64_t amount) {
    Send<kChoiGameblingTayDuKy>(card, amount);
}

void SendToServer::ResetLaBaiGameBlingHoaQua(int64_t amount, bool first) {
    Send<kResetLaBaiGameBlingHoaQua>(amount, first);
}

void SendToServer::ResetLaBaiGameBlingTayDuKy(int64_t amount, bool first) {
    Send<kResetLaBaiGameBlingTayDuKy>(amount, first);
}

}  // namespace net
