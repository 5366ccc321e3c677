// The lobby, table entry and seat requests.
#include <algorithm>

#include "core/app/SaveData.h"
#include "core/app/Tool.h"
#include "net/send/Request.h"
#include "net/send/SendToServer.h"

namespace net {

namespace {
using enum WireType;
using H = HanhDong;

// The game goes as one byte. Send compiles with an EnumGameId here only because that enumeration's
// underlying type is uint8_t; widening it would break every request that lists the game as a Byte.
constexpr Request kVaoGame{"VaoGame", H::VaoGame, {Arg(1, Byte)}};
constexpr Request kLayDSMucCuoc{"LayDSMucCuoc", H::LayDSMucCuoc, {Arg(1, Byte)}};
constexpr Request kTaoBanChoi{"TaoBanChoi", H::TaoBanChoi, {Arg(1, Byte), Arg(2, Int64), Arg(3, Int32)}};
// Shares the code VaoBan with kVaoBanTheoID. The two differ by their keys: this one names a stake
// under key 2, the other a table under key 3 and a password under key 4.
constexpr Request kMJoinBoard{"MJoinBoard", H::VaoBan, {Arg(1, Byte), Arg(2, Int64)}};
// The table password is a password: it never travels in the clear.
constexpr Request kVaoBanTheoID{
    "VaoBanTheoID", H::VaoBan, {Arg(1, Byte), Arg(3, Int32), Arg(4, String)}, Seal::Sealed};
constexpr Request kChoiNgay{"ChoiNgay", H::ChoiNgay, {Arg(1, Byte)}};
constexpr Request kThoatRoom{"ThoatRoom", H::ThoatRoom};
constexpr Request kVaoMiniGame{"VaoMiniGame", H::VaoMiniGame, {Arg(1, Byte)}};
constexpr Request kDaVaoBan{"DaVaoBan", H::DaVaoBan};
// The seat is listed first and the buy-in second, the reverse of ChonViTriNgoi's own parameters.
// Their widths differ, so passing them in the wrong order does not compile.
constexpr Request kChonViTriNgoi{"ChonViTriNgoi", H::ChonChoNgoi, {Arg(1, Int32), Arg(3, Int64)}};
constexpr Request kMDungLen{"MDungLen", H::DungLen};
constexpr Request kMThoatBanChoi{"MThoatBanChoi", H::ThoatBanChoi};
constexpr Request kHuyDKThoatBanChoi{"HuyDKThoatBanChoi", H::HuyDKThoatBanChoi};
// Both keys are flags, so the compile-time check cannot notice a swap: the first argument goes
// under key 1, the second under key 2.
constexpr Request kThietLapBanChoi{"ThietLapBanChoi", H::ThietLapBanChoi, {Arg(1, Bool), Arg(2, Bool)}};
constexpr Request kXemThietLap{"XemThietLap", H::XemThietLap};
// Its keys are the table's own settings form, sent as the table built it.
constexpr Request kCaiDatBanChoiChan{"CaiDatBanChoiChan", H::CaiDatBanChoiChan};
constexpr Request kLayDsNcTrongBan{"LayDsNcTrongBan", H::XemDanhSachNguoiChoiTrongBan, {Arg(1, Int32Array)}};
constexpr Request kMXemThongTinNCCungBan{
    "MXemThongTinNCCungBan", H::XemThongTinNguoiChoiCungBan, {Arg(1, Int32)}};
constexpr Request kLayDSMoiChoi{"LayDSMoiChoi", H::LayDanhSachMoiChoi, {Arg(1, Byte)}};
constexpr Request kMoiChoi{"MoiChoi", H::MoiChoi, {Arg(1, Int32Array)}};
constexpr Request kTuChoiMoiChoi{"TuChoiMoiChoi", H::TuChoiMoiChoi, {Arg(1, Bool)}};

void MarkNotYetAtTable() {
    core::SaveData::GetInstance().ChuaDuocVaoBan = true;
}
}  // namespace

// Of the games entered this way, only GTaiXiu raises the flag; for another game it is left as it
// was, neither raised nor cleared.
void SendToServer::VaoGame(core::EnumGameId game) {
    if (game == core::EnumGameId::GTaiXiu) MarkNotYetAtTable();
    Send<kVaoGame>(game);
}

void SendToServer::LayDSMucCuoc(core::EnumGameId game) {
    Send<kLayDSMucCuoc>(game);
    core::Tool::LogEventWithParame("JoinBoardList", "GameID", GameIdText(game));
}

void SendToServer::TaoBanChoi(core::EnumGameId game, int64_t stake, int32_t players) {
    Send<kTaoBanChoi>(game, stake, players);
}

void SendToServer::MJoinBoard(core::EnumGameId game, int64_t stake) {
    // The flag goes up before the request leaves, so it already stands when an answer is handled.
    MarkNotYetAtTable();
    Send<kMJoinBoard>(game, stake);
}

void SendToServer::VaoBanTheoID(core::EnumGameId game, int32_t tableId, const std::string& password) {
    MarkNotYetAtTable();
    Send<kVaoBanTheoID>(game, tableId, password);
    // The event names the game alone; the table id and the password stay out of it.
    core::Tool::LogEventWithParame("JoinBoard", "GameID", GameIdText(game));
}

void SendToServer::ChoiNgay(core::EnumGameId game) {
    Send<kChoiNgay>(game);
}

void SendToServer::ThoatRoom() {
    Send<kThoatRoom>();
}

void SendToServer::VaoMiniGame(core::EnumGameId game) {
    Send<kVaoMiniGame>(game);
}

void SendToServer::DaVaoBan() {
    Send<kDaVaoBan>();
}

void SendToServer::ChonViTriNgoi(int64_t buyIn, int32_t seat) {
    Send<kChonViTriNgoi>(seat, buyIn);
}

void SendToServer::MDungLen() {
    Send<kMDungLen>();
}

void SendToServer::MThoatBanChoi() {
    Send<kMThoatBanChoi>();
}

void SendToServer::HuyDKThoatBanChoi() {
    Send<kHuyDKThoatBanChoi>();
}

void SendToServer::ThietLapBanChoi(bool hideCardCount, bool lock) {
    Send<kThietLapBanChoi>(hideCardCount, lock);
}

void SendToServer::XemThietLap() {
    Send<kXemThietLap>();
}

// Goes straight to Dispatch because the description lists no keys: Send would accept no arguments
// and build an empty table. The keys and widths are thus the caller's to get right, with no
// compile-time check. The table is moved on, not copied.
void SendToServer::CaiDatBanChoiChan(linklib::Params table) {
    Dispatch(kCaiDatBanChoiChan, std::move(table));
}

// The order of the remaining ids is kept: {12, -1, 7} goes out as {12, 7}. When every seat is
// empty, the request is still sent, with an empty array.
void SendToServer::LayDsNcTrongBan(const std::vector<int32_t>& userIds) {
    std::vector<int32_t> players;
    std::copy_if(userIds.begin(), userIds.end(), std::back_inserter(players),
                 [](int32_t id) { return id != -1; });
    Send<kLayDsNcTrongBan>(players);
}

void SendToServer::MXemThongTinNCCungBan(int32_t userId) {
    Send<kMXemThongTinNCCungBan>(userId);
}

void SendToServer::LayDSMoiChoi(uint8_t list) {
    Send<kLayDSMoiChoi>(list);
}

// Unlike LayDsNcTrongBan, the list goes out as given: a -1, a duplicate or an empty list is not
// filtered here.
void SendToServer::MoiChoi(const std::vector<int32_t>& userIds) {
    Send<kMoiChoi>(userIds);
}

void SendToServer::TuChoiMoiChoi(bool refuse) {
    Send<kTuChoiMoiChoi>(refuse);
}

}  // namespace net
