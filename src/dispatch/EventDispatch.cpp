// The game server's events: table events to the current table (dropped while the player is still
// entering one), mini-game events to the lobby's panels, jackpots to the global controller, news and
// configuration to the session store.
#include <unordered_map>

#include "core/app/GlobalController.h"
#include "core/app/InfoMain.h"
#include "core/app/SaveData.h"
#include "core/app/Tool.h"
#include "dispatch/DispatchTools.h"
#include "dispatch/ReciveFromServer.h"
#include "net/HanhDong.h"
#include "net/Peer.h"
#include "platform/engine/Log.h"
#include "table/BackGroundBoard.h"
#include "table/BaseTable.h"
#include "table/GameScreenPort.h"

namespace net {

namespace {
using namespace dispatch;
using table::BaseTable;
using H = HanhDong;
using EventHandler = void (BaseTable::*)(const linklib::EventData&);

// Codes arrive as int32_t, while HanhDong does not convert to it implicitly here; this keeps
// comparisons and map keys in the integer form.
constexpr int32_t C(H code) {
    return static_cast<int32_t>(code);
}

// Pairs a BaseTable method with its rule for the time before the player is in the table. The
// handler is a pointer to member and needs a board to be called on.
struct TableEvent {
    EventHandler handler;
    bool gated;  // dropped while SaveData::ChuaDuocVaoBan
};

// Table events that go to the current table whole.
const std::unordered_map<int32_t, TableEvent>& TableEvents() {
    // Built on the first call and reused afterwards. A code may appear only once, since the map
    // keeps a single entry per key. Two entries are not gated, DangKyHanhDongTrongBan and
    // CanCuaXocDia: they reach the current table even while the player is entering. A new event
    // that needs no field checks in the dispatch only needs a line here, because parse looks in
    // this map before its other routes.
    static const std::unordered_map<int32_t, TableEvent> events = {
        {C(H::VaoBan), {&BaseTable::EventJoinTable, true}},
        {C(H::ChatRoom), {&BaseTable::EventChatRoom, true}},
        {C(H::DungDaoCuGiaoLuu), {&BaseTable::SuDungDaoCuGiaoLuu, true}},
        {C(H::BDGame), {&BaseTable::EventStartGame, true}},
        {C(H::BDVongChoiMoi), {&BaseTable::EventStartNewRound, true}},
        {C(H::DanhBai), {&BaseTable::EventGambleCard, true}},
        {C(H::HaPhom), {&BaseTable::HaPhom, true}},
        {C(H::GuiBai), {&BaseTable::GuiBai, true}},
        {C(H::BocBaiMoi), {&BaseTable::EventDrawCard, true}},
        {C(H::AnBai), {&BaseTable::AnBaiEvent, true}},
        {C(H::ChiaBai), {&BaseTable::EventDoDealCards, true}},
        {C(H::ThayDoiChuBan), {&BaseTable::ChangeOwnerEvent, true}},
        {C(H::TinhKetQua), {&BaseTable::EventShowResult, true}},
        {C(H::DungLen), {&BaseTable::EventStandUp, true}},
        {C(H::BoLuot), {&BaseTable::EventSkipTurn, true}},
        {C(H::TinhKQVongDacBiet), {&BaseTable::EventSpecialResult, true}},
        {C(H::KetThucVanDau), {&BaseTable::EventEnd, true}},
        {C(H::EarlyWin), {&BaseTable::EventEarlyWin, true}},
        {C(H::DatCuoc), {&BaseTable::EventStartBet, true}},
        {C(H::DemNguocVaoVanMoi), {&BaseTable::EventCountDownStartRound, true}},
        {C(H::CaiCanCua), {&BaseTable::CaiCanCuaEvent, true}},
        {C(H::TungXucXac), {&BaseTable::HanhDongTungXucXac, true}},
        {C(H::DatCuaTaiXiu), {&BaseTable::DatCuaTaiXiu, true}},
        {C(H::KetThucTungXucXac), {&BaseTable::KetThucTungXucXac, true}},
        {C(H::DemNguocBaoSam), {&BaseTable::EventCountDownBaoSam, true}},
        {C(H::BaoSam), {&BaseTable::EventBaoSam, true}},
        {C(H::BanCua), {&BaseTable::EventSellCua, true}},
        {C(H::MuaCua), {&BaseTable::EventBuyCua, true}},
        {C(H::DatCuaXocDia), {&BaseTable::EventBet, true}},
        {C(H::MoBat), {&BaseTable::EventOpenBat, true}},
        {C(H::ChonNguoiLamCai), {&BaseTable::EventBeBanker, true}},
        {C(H::XocDia), {&BaseTable::EventActionXocDia, true}},
        {C(H::HienBaiThangEarlyWin), {&BaseTable::ShowCardsEarlyWin, true}},
        {C(H::DatLaiCuoc), {&BaseTable::EventReBet, true}},
        {C(H::GapDoiDatCuoc), {&BaseTable::EventDoubleBet, true}},
        {C(H::TayBaiXiTo), {&BaseTable::EventHideCard, true}},
        {C(H::XepBaiMauBinh), {&BaseTable::EventXepBaiMauBinh, true}},
        {C(H::DangKyHanhDongTrongBan), {&BaseTable::EventCheckActionInTable, false}},
        {C(H::ThayVatPhamTrongBan), {&BaseTable::ChangeGiftInTable, true}},
        {C(H::CapNhatThongTinBan), {&BaseTable::ChangeInfoTable, true}},
        {C(H::GopGa), {&BaseTable::EventChicken, true}},
        {C(H::LatBai), {&BaseTable::EventLatBai, true}},
        {C(H::BatDauChoiChan), {&BaseTable::BatDauChoiChan, true}},
        {C(H::MoNoc), {&BaseTable::MoNoc, true}},
        {C(H::CuaDuoi), {&BaseTable::CuaDuoi, true}},
        {C(H::Chiu), {&BaseTable::Chiu, true}},
        {C(H::ChoChiu), {&BaseTable::ChoChiu, true}},
        {C(H::ChoXuongCuoc), {&BaseTable::ChoXuongCuoc, true}},
        {C(H::XuongCuoc), {&BaseTable::NCXuongCuoc, true}},
        {C(H::BoChiu), {&BaseTable::BoChiu, true}},
        {C(H::BoU), {&BaseTable::BoU, true}},
        {C(H::TraCua), {&BaseTable::TraCua, true}},
        {C(H::XemNoc), {&BaseTable::XemNoc, true}},
        {C(H::VaoGa), {&BaseTable::VaoGaLang, true}},
        {C(H::ChoU), {&BaseTable::ChoU, true}},
        {C(H::BiBaoLoi), {&BaseTable::BiBaoLoi, true}},
        {C(H::HoaCaLang), {&BaseTable::HoaCaLang, true}},
        {C(H::RutThemBaiXiDach), {&BaseTable::RutThemBaiXiDach, true}},
        {C(H::DangXiDach), {&BaseTable::DangXiDach, true}},
        {C(H::XetXiDach), {&BaseTable::XetXiDach, true}},
        {C(H::XetHetXiDach), {&BaseTable::EventEndBlackJack, true}},
        {C(H::CapNhapTienGaChan), {&BaseTable::CapNhatTienGaEvent, true}},
        {C(H::CanCuaXocDia), {&BaseTable::CaiCanCuaXocDia, false}},
        {C(H::DemNguocChonCuoc), {&BaseTable::DemNguocChonCuoc, true}},
        {C(H::ThayDoiTrangThaiChonOanTuTi), {&BaseTable::ThayDoiTrangThaiChonOanTuTi, true}},
    };
    return events;
}

// Read afresh from the session store each time, so a change of the flag takes effect with the next
// message.
bool Entering() {
    return core::SaveData::GetInstance().ChuaDuocVaoBan;
}

// The own exit from a table the server moved the player into, before the join answer: no table takes it,
// so the board that waits for the join does. Any other exit while entering is dropped.
void LeaveWhileEntering(const linklib::Params& p) {
    table::BackGroundBoard* background = Screen() ? Screen()->BackGround() : nullptr;
    // Outside the wait for a join there is nothing to give up, so the exit is ignored without a
    // log line.
    if (!background || !background->AwaitingJoin()) return;
    const auto uid = p.TryGet<int64_t>(1);
    if (!uid) return Dropped(C(H::ThoatBanChoi), "key 1 (user id) is missing or not an integer");
    // Other players' exits also arrive here; only the player's own id ends the wait.
    if (*uid == core::InfoMain::Uid) background->GiveUpJoin();
}

// Table events whose fields the dispatch reads itself; all are dropped while entering a table (the own
// exit from a moved-in table excepted).
bool TableEventWithFields(int32_t code, const linklib::EventData& event) {
    // The result tells parse whether the code belongs to this group, not whether it was handled: a
    // message dropped for a bad field, for entering or for want of a table still returns true,
    // which ends the search for a handler. Only a code outside the group returns false.
    const linklib::Params& p = event.parameters;
    // This first switch only sorts out the group, so that the entering test and the table lookup
    // below do not touch foreign codes. A code added here also needs a case in the second switch,
    // or it lands in that switch's default.
    switch (static_cast<H>(code)) {
        case H::ThoatBanChoi:
        case H::ThayAvatarTrongBan:
        case H::ThayDoiGoldTrongBan:
        case H::ThietLapBanChoi:
        case H::ThayDoiThongTinTKSaiPham:
        case H::ThayAvartTrongBan:
        case H::CaiDatBanChoiChan:
        case H::DatLaiThamSoBanChoi:
            break;
        default:
            return false;
    }
    // Comes before CurrentTable because the player's own exit must be handled when no table exists
    // yet, and so that messages dropped while entering do not log a missing table.
    if (Entering()) {
        if (code == C(H::ThoatBanChoi)) LeaveWhileEntering(p);
        return true;
    }
    BaseTable* board = CurrentTable(code);
    if (!board) return true;
    switch (static_cast<H>(code)) {
        case H::ThoatBanChoi: {
            const auto uid = p.TryGet<int64_t>(1);
            if (!uid) {
                Dropped(code, "key 1 (user id) is missing or not an integer");
                return true;
            }
            // The games-played count must be current before the table's exit runs (it may leave the
            // table screen), and is optional: a bad one is logged and the exit still handled.
            if (p.Has(3) && *uid == core::InfoMain::Uid) {
                if (auto played = p.TryGet<int64_t>(3))
                    core::InfoMain::TongSoVanChoi = *played;
                else
                    engine::log::Warn("dispatch: ThoatBanChoi key 3 is not an integer; games played kept");
            }
            // Runs for any player's exit, and gets the whole event so that the table can read
            // further fields itself.
            board->EventExitTable(event);
            return true;
        }
        case H::ThayAvatarTrongBan:
        // Two codes carry the same fields, a 32-bit user id and a link, and share one check; they
        // differ only in the table method that receives them.
        case H::ThayAvartTrongBan: {
            const auto uid = p.TryGetInt(1);
            const auto link = p.TryGetString(2);
            if (!uid || !link) {
                Dropped(code, "key 1 (int32) or key 2 (string) is missing");
                return true;
            }
            if (code == C(H::ThayAvatarTrongBan))
                board->DoiAnhDDTrongBan(*uid, *link);
            else
                board->ChangeAvatarInTable(*uid, *link);
            return true;
        }
        case H::ThayDoiGoldTrongBan: {
            const auto uid = p.TryGetInt(1);
            // The amount is read as 64 bits, although the user id beside it is 32 bits.
            const auto gold = p.TryGetLong(2);
            if (!uid || !gold) {
                Dropped(code, "key 1 (int32) or key 2 (int64) is missing");
                return true;
            }
            board->ChangeGoldInTable(*uid, *gold);
            return true;
        }
        case H::ThietLapBanChoi: {
            const auto first = p.TryGet<bool>(1);
            const auto second = p.TryGet<bool>(2);
            if (!first || !second) {
                Dropped(code, "key 1 or key 2 is not a boolean");
                return true;
            }
            board->ChangeGameRule(*first, *second);
            return true;
        }
        case H::ThayDoiThongTinTKSaiPham:
            board->ChangeAccountBan(event);
            return true;
        // Reached only by the two codes named, because the first switch has already turned away
        // everything outside the group.
        default:  // CaiDatBanChoiChan, DatLaiThamSoBanChoi
            board->CaiDatBanChoiChan(event, false);
            return true;
    }
}

void JackpotEvent(int32_t code, const linklib::EventData& event) {
    // The controller may be null, so each branch tests it separately; that way its absence does
    // not keep the current table from receiving its share of the casino events.
    auto* g = core::GlobalController::instance;
    const linklib::Params& p = event.parameters;
    switch (static_cast<H>(code)) {
        case H::CapNhatJackPot:
            if (g) g->CapNhatJackPotEvent(p);
            break;
        case H::TrungJackpot:
            if (g) g->TrungJackpotEvent(p);
            break;
        case H::CapNhatJackpotCasino:
            // One receiver gets the casino update: the global controller while the player is
            // entering, the current table afterwards. The controller gets just the parameters, the
            // table the whole event.
            if (Entering()) {
                if (g) g->CapNhatJackpotCasinoEvent(p);
            } else if (BaseTable* board = CurrentTable(code)) {
                board->CapNhatJackpotCasinoEvent(event);
            }
            break;
        default:  // TrungJackpotCasino
            // A casino win, unlike the update above, goes to the controller in either case and to
            // the table as well once the player is no longer entering.
            if (g) g->TrungJackpotCasinoEvent(p);
            if (!Entering())
                if (BaseTable* board = CurrentTable(code)) board->CapNhatTrungJackpotCasinoEvent(event);
            break;
    }
    if (!g) engine::log::Warn("dispatch: {} reached no global controller", HanhDongName(code));
}

void TaiXiuCountdown(const linklib::EventData& event, core::EnumGameId game) {
    const linklib::Params& p = event.parameters;
    const int32_t code = C(H::DemNguocTaiXiuChung);
    if (game == core::EnumGameId::GTaiXiuMoi) {
        const auto state = p.TryGetInt(1);
        const auto seconds = p.TryGetInt(2);
        const auto result = p.TryGetInt(3);
        if (!state || !seconds || !result) return Dropped(code, "keys 1 to 3 must be 32-bit integers");
        // The range is tested before the casts below, so only 0, 1 and 2 become enumeration
        // values. A state of 3 drops the whole message and leaves all three stored values as they
        // were. The seconds are not limited.
        if (*state < 0 || *state > 2 || *result < 0 || *result > 2)
            return Dropped(code, "the state (key 1) or the result (key 3) is out of range");
        auto& save = core::SaveData::GetInstance();
        // Stored whether or not the lobby is showing, so the session store follows the countdown
        // from any scene; only the call to the screen depends on InLobby.
        save.trangthaitaixiu = static_cast<core::TrangThaiTaiXiu>(*state);
        save.timetaixiu = *seconds;
        save.ketquataixiu = static_cast<core::CuaTaiXiu>(*result);
        if (InLobby()) Screen()->CountDownTaiXiu(save.trangthaitaixiu, save.timetaixiu, save.ketquataixiu);
    } else if (game == core::EnumGameId::GBauCuaMini) {
        const auto first = p.TryGetInt(1);
        const auto second = p.TryGetInt(2);
        if (!first || !second) return Dropped(code, "keys 1 and 2 must be 32-bit integers");
        // This countdown is passed on without being stored, so outside the lobby it has no effect.
        // A game that matches neither branch is ignored without a log line.
        if (InLobby()) Screen()->CountDownMiniBauCua(*first, *second);
    }
}

void MiniGameEvent(int32_t code, const linklib::EventData& event) {
    const core::EnumGameId game = ReciveFromServer::ReadEventGameId(event);
    // The countdown must leave before the lobby test, because it updates the session store even
    // when no lobby is there. The other mini-game events only feed lobby panels and are worthless
    // without them.
    if (code == C(H::DemNguocTaiXiuChung)) return TaiXiuCountdown(event, game);
    if (!InLobby()) return;
    const bool bigSmall = game == core::EnumGameId::GTaiXiuMoi;
    const bool bauCua = game == core::EnumGameId::GBauCuaMini;
    // InLobby has just shown that Screen() is not null, but either panel can be, so each is tested
    // before use.
    table::BigSmallControllerPort* taiXiu = Screen()->panelTaiXiu();
    table::MiniBauCuaControllerPort* miniBauCua = Screen()->PanelBauCuaMini();
    switch (static_cast<H>(code)) {
        case H::DatCuocMiniGame:
            if (bigSmall && taiXiu) taiXiu->BetBigSmallEvent(event);
            if (bauCua && miniBauCua) miniBauCua->EventBetMiniBauCua(event);
            break;
        case H::DemNguocDatCuocTaiXiu:
            if (bigSmall && taiXiu) taiXiu->DemNguocDatCuocTaiXiuEvent(event);
            if (!bigSmall && miniBauCua) miniBauCua->EventTimeDownBetBauCuaMini(event);
            break;
        default:  // KetThucDatCuocTaiXiu
            if (bigSmall && taiXiu) taiXiu->EndBetBigSmallEvent(event);
            if (bauCua && miniBauCua) miniBauCua->EventEndBetMiniBauCua(event);
            break;
    }
}

void HallEvent(int32_t code, const linklib::EventData& event) {
    const linklib::Params& p = event.parameters;
    auto& save = core::SaveData::GetInstance();
    if (code == C(H::ThongBaoTuSerVer)) {
        auto lines = p.TryGet<std::vector<std::string>>(1);
        if (!lines) return Dropped(code, "key 1 is not a string array");
        // The array is moved into the store, which leaves `lines` unusable for its text; the
        // screen is therefore given the stored copy. When there is no screen, or it has no icon
        // grid, the lines simply stay in the store.
        save.NDThongBaoSV = std::move(*lines);
        if (Screen() && Screen()->HasIconGrid()) Screen()->ThietLapNDThongBaoTuSV(save.NDThongBaoSV);
    } else {  // ReloadClientConfig
        ConfigFromServer(code, p);
    }
}
}  // namespace

// Unlike ReadCode, this neither logs nor checks that the code is a known one; callers get whatever
// CodeOf finds.
std::optional<int32_t> ReciveFromServer::ReadEventCode(const linklib::EventData& event) {
    return CodeOf(event.parameters);
}

core::EnumGameId ReciveFromServer::ReadEventGameId(const linklib::EventData& event) {
    return static_cast<core::EnumGameId>(MiniGameOf(event.parameters));
}

// Routes an event in a fixed order: the table map, then the table events with checked fields, then
// the jackpot, mini-game and hall groups. Each stage that recognises the code ends the search, so
// a code should belong to one stage only. Operations other than kGameOperation are left without a
// log line, and ReadCode has already logged a code that is missing or unknown.
void ReciveFromServer::parse(const linklib::EventData& event) {
    if (event.code != kGameOperation) return;
    const auto read = ReadCode(event.parameters, "an event");
    if (!read) return;
    const int32_t code = *read;
    // The three that arrive every second would drown the log.
    if (code != C(H::KetThucDatCuocTaiXiu) && code != C(H::DemNguocTaiXiuChung) &&
        code != C(H::CapNhatJackPot))
        core::Tool::ShowLog("Event: " + HanhDongName(code));

    const auto& events = TableEvents();
    if (auto it = events.find(code); it != events.end()) {
        // The gate is tested before CurrentTable, so a gated event that arrives while entering
        // vanishes quietly instead of logging that there is no table.
        if (it->second.gated && Entering()) return;
        if (BaseTable* board = CurrentTable(code)) (board->*(it->second.handler))(event);
        // A code found in the map ends here even when no table took it; CurrentTable has logged
        // that case.
        return;
    }
    if (TableEventWithFields(code, event)) return;
    switch (static_cast<H>(code)) {
        case H::CapNhatJackPot:
        case H::TrungJackpot:
        case H::CapNhatJackpotCasino:
        case H::TrungJackpotCasino:
            return JackpotEvent(code, event);
        case H::DatCuocMiniGame:
        case H::DemNguocDatCuocTaiXiu:
        case H::KetThucDatCuocTaiXiu:
        case H::DemNguocTaiXiuChung:
            return MiniGameEvent(code, event);
        case H::ThongBaoTuSerVer:
        case H::ReloadClientConfig:
            return HallEvent(code, event);
        // Listed so that this code is passed over quietly instead of being logged below as having
        // no handler.
        case H::SanSang:
            return;
        default:
            // Only codes of the enumeration get this far, so the line marks a known event that no
            // stage claims, not a malformed message.
            engine::log::Debug("dispatch: event {} has no handler", HanhDongName(code));
    }
}

}  // namespace net
