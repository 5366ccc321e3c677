// The card-table and in-table requests: start and ready, chat and props, and the card games' actions.
#include "core/ports/GameScreenPort.h"
#include "net/send/Request.h"
#include "net/send/SendToServer.h"
#include "platform/engine/Log.h"

namespace net {

namespace {
using enum WireType;
using H = HanhDong;

constexpr Request kBDGame{"BDGame", H::BDGame, {Arg(1, Bool)}};
constexpr Request kSanSang{"SanSang", H::SanSang};
constexpr Request kMChat{"MChat", H::ChatRoom, {Arg(3, String)}};
// The target user goes under 2 and the prop under 3, so the sender must pass the target first.
constexpr Request kSuDungDaoCuGiaoLuu{
    "SuDungDaoCuGiaoLuu", H::DungDaoCuGiaoLuu, {Arg(2, Int32), Arg(3, Int32)}};
constexpr Request kThayVatPhamTrongBan{"ThayVatPhamTrongBan", H::ThayVatPhamTrongBan, {Arg(1, Int32)}};
constexpr Request kHienBaiThangEarlyWin{"HienBaiThangEarlyWin", H::HienBaiThangEarlyWin};
constexpr Request kTayBaiXiTo{"TayBaiXiTo", H::TayBaiXiTo, {Arg(1, Int32)}};
// Key 2 says whether the hand is confirmed, and the three rows follow under 3, 4 and 5.
constexpr Request kXepBaiMauBinh{"XepBaiMauBinh",
                                 H::XepBaiMauBinh,
                                 {Arg(2, Byte), Arg(3, Int32Array), Arg(4, Int32Array), Arg(5, Int32Array)}};
// Uses the same message code as the Mau Binh arrangement, but with two groups and no key 5. A
// change to that code therefore affects both games.
constexpr Request kXepBaiBoogyi{
    "XepBaiBoogyi", H::XepBaiMauBinh, {Arg(2, Byte), Arg(3, Int32Array), Arg(4, Int32Array)}};
// The rows start at key 2 here, one lower than in the arrangement request, and the flag sits under
// 1 as a bool. The two layouts must not be exchanged.
constexpr Request kGuiBaoBinh{
    "GuiBaoBinh", H::BaoBinh, {Arg(1, Bool), Arg(2, Int32Array), Arg(3, Int32Array), Arg(4, Int32Array)}};
// A Fixed field is filled from the layout and takes no argument. A stake of 500 goes out as 1
// under key 1 and 500 under key 2.
constexpr Request kDatCuocBaCay{"DatCuocBaCay", H::DatCuoc, {Fixed(1, Byte, 1), Arg(2, Int64)}};
// Shares its code with the Ba Cay bet but has no key 1 at all, so the two entries cannot be
// merged.
constexpr Request kDatCuocShanKoeMee{"DatCuocShanKoeMee", H::DatCuoc, {Arg(2, Int64)}};
// In poker key 1 holds the action itself, and no amount goes with it.
constexpr Request kDatCuocPoker{"DatCuocPoker", H::DatCuoc, {Arg(1, Byte)}};
// The action is pinned to Raise, so the caller gives only the amount. Raising by 2000 sends Raise
// under 1 and 2000 under 2.
constexpr Request kDatCuocPokerRaise{
    "DatCuocPokerRaise",
    H::DatCuoc,
    {Fixed(1, Byte, static_cast<int64_t>(LoaiHanhDongCuocPoker::Raise)), Arg(2, Int64)}};
constexpr Request kGopGa{"GopGa", H::GopGa};
constexpr Request kLatBai{"LatBai", H::LatBai};
constexpr Request kBocBaiMoi{"BocBaiMoi", H::BocBaiMoi};
constexpr Request kRutThemBaiXiDach{"RutThemBaiXiDach", H::RutThemBaiXiDach};
constexpr Request kDangXiDach{"DangXiDach", H::DangXiDach, {Arg(1, Bool)}};
constexpr Request kXetXiDach{"XetXiDach", H::XetXiDach, {Arg(1, Int32)}};
constexpr Request kXetHetXiDach{"XetHetXiDach", H::XetHetXiDach};
constexpr Request kDangKyHanhDongTrongBan{
    "DangKyHanhDongTrongBan", H::DangKyHanhDongTrongBan, {Arg(1, Int32), Arg(2, Bool)}};
constexpr Request kRandomKieuCuocOanTuTi{"RandomKieuCuocOanTuTi", H::RandomKieuCuocOanTuTi};
constexpr Request kTrangThaiCuocOanTuTi{
    "TrangThaiCuocOanTuTi", H::ThayDoiTrangThaiChonOanTuTi, {Arg(1, Bool)}};

// 0 while the hand is still being arranged, 1 once the player confirms it.
uint8_t ArrangementFlag(bool confirmed) {
    return confirmed ? 1 : 0;
}

// Gives readable names for the log line only; the message carries the number. The switch has no
// default, so a compiler that warns about unhandled enumerators can point out a new action. A
// value outside the list falls through and is logged as its number.
std::string ActionName(HanhDongTuDongShanKoeMee action) {
    switch (action) {
        case HanhDongTuDongShanKoeMee::None:
            return "None";
        case HanhDongTuDongShanKoeMee::TuDongDang:
            return "TuDongDang";
        case HanhDongTuDongShanKoeMee::TuDongBocLa3:
            return "TuDongBocLa3";
        case HanhDongTuDongShanKoeMee::BankerTuDongXet:
            return "BankerTuDongXet";
    }
    return std::to_string(static_cast<int32_t>(action));
}
}  // namespace

void SendToServer::BDGame(bool force) {
    Send<kBDGame>(force);
}

void SendToServer::SanSang() {
    Send<kSanSang>();
}

void SendToServer::MChat(const std::string& text) {
    engine::log::Debug("M_CHAT {}", text);
    Send<kMChat>(text);
}

void SendToServer::SuDungDaoCuGiaoLuu(int32_t prop, int32_t targetUserId) {
    // The arguments change places on purpose, because the layout lists the target first. Calling
    // with prop 7 and user 1200 sends 1200 under 2 and 7 under 3. Both are int32_t, so undoing the
    // swap would compile and name the wrong user.
    Send<kSuDungDaoCuGiaoLuu>(targetUserId, prop);
    // The panel closes at once, without waiting for the server's answer.
    if (auto* screen = core::GameScreenPort::Current()) screen->ActivePanelNemDaoCu(false);
}

void SendToServer::ThayVatPhamTrongBan(int32_t item) {
    Send<kThayVatPhamTrongBan>(item);
}

void SendToServer::HienBaiThangEarlyWin() {
    Send<kHienBaiThangEarlyWin>();
}

void SendToServer::TayBaiXiTo(int32_t card) {
    Send<kTayBaiXiTo>(card);
}

void SendToServer::XepBaiMauBinh(bool confirmed, const std::vector<int32_t>& row1,
                                 const std::vector<int32_t>& row2, const std::vector<int32_t>& row3) {
    // The rows are sent just as handed in, so their order and sizes are up to the caller. With
    // confirmed false the flag is 0, which lets an unfinished arrangement be sent and a later call
    // with true settle it.
    Send<kXepBaiMauBinh>(ArrangementFlag(confirmed), row1, row2, row3);
}

void SendToServer::XepBaiBoogyi(bool confirmed, const std::vector<int32_t>& group1,
                                const std::vector<int32_t>& group2) {
    engine::log::Debug("SendToServer XepBaiBoogyi {}", ArrangementFlag(confirmed));
    // Group order matters: the first goes under 3 and the second under 4.
    Send<kXepBaiBoogyi>(ArrangementFlag(confirmed), group1, group2);
}

void SendToServer::GuiBaoBinh(bool declare, const std::vector<int32_t>& row1,
                              const std::vector<int32_t>& row2, const std::vector<int32_t>& row3) {
    Send<kGuiBaoBinh>(declare, row1, row2, row3);
}

void SendToServer::DatCuocBaCay(int64_t stake) {
    Send<kDatCuocBaCay>(stake);
}

void SendToServer::DatCuocShanKoeMee(int64_t stake) {
    Send<kDatCuocShanKoeMee>(stake);
}

// For actions that need no amount. A raise goes through DatCuocPokerRaise, as this layout has no
// field for the sum.
void SendToServer::DatCuocPoker(LoaiHanhDongCuocPoker action) {
    Send<kDatCuocPoker>(action);
}

void SendToServer::DatCuocPokerRaise(int64_t amount) {
    Send<kDatCuocPokerRaise>(amount);
}

void SendToServer::GopGa() {
    Send<kGopGa>();
}

void SendToServer::LatBai() {
    engine::log::Debug("SendToServer HanhDong.LatBai");
    Send<kLatBai>();
}

void SendToServer::BocBaiMoi() {
    Send<kBocBaiMoi>();
}

void SendToServer::RutThemBaiXiDach() {
    Send<kRutThemBaiXiDach>();
}

void SendToServer::DangXiDach(bool stand) {
    Send<kDangXiDach>(stand);
}

void SendToServer::XetXiDach(int32_t seat) {
    Send<kXetXiDach>(seat);
}

// Sends no seat, unlike XetXiDach, which names one seat under key 1.
void SendToServer::XetHetXiDach() {
    engine::log::Debug("XetHetXiDach ");
    Send<kXetHetXiDach>();
}

// Each message switches one action on or off, so setting two of them takes two calls. The action
// goes as a 32-bit number, not as the single byte used for the poker action.
void SendToServer::DangKyHanhDongTrongBan(HanhDongTuDongShanKoeMee action, bool on) {
    engine::log::Debug("Send: HanhDong.DangKyHanhDongTrongBan hanhdong={} b={}", ActionName(action), on);
    Send<kDangKyHanhDongTrongBan>(action, on);
}

void SendToServer::RandomKieuCuocOanTuTi() {
    Send<kRandomKieuCuocOanTuTi>();
}

void SendToServer::TrangThaiCuocOanTuTi(bool on) {
    Send<kTrangThaiCuocOanTuTi>(on);
}

}  // namespace net
