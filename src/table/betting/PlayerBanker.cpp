/*
 * Handles a player's request for the bank, the server's answer and the event that names the
 * banker. EventBeBanker stores the id in t_.IdCai, seats the banker through SeatBanker if needed,
 * and then updates the owner marks and the buttons. Those updates follow even when SeatBanker
 * returns false, so a bad seat message does not hold back the change of banker.
 */
#include "table/betting/PlayerBanker.h"

#include <algorithm>

#include "core/app/InfoMain.h"
#include "net/send/SendToServer.h"
#include "platform/engine/Log.h"
#include "platform/link/PeerListener.h"
#include "platform/ui/Localization.h"
#include "table/BackGroundBoard.h"
#include "table/BasePlayer.h"
#include "table/TableParts.h"
#include "table/betting/BettingTable.h"
#include "table/betting/MessageCheck.h"

namespace table::betting {

using core::InfoMain;
using State = core::TrangThaiNguoiChoi;
using table::parts::Show;
using ui::Localization;

namespace {
constexpr int16_t kBankRefused = -1;
constexpr uint8_t kLastState = static_cast<uint8_t>(State::TrongKhong);
}  // namespace

BasePlayer* PlayerBanker::FindPlayerAtClientSeat(int position) const {
    for (BasePlayer* seat : t_.table.Seats())
        if (seat->ViTriClient == position) return seat;
    return nullptr;
}

void PlayerBanker::ClickDKLamCai() {
    net::SendToServer::DangKyLamCaiXocDia();
    // The button goes away at once, without waiting for the answer, so a second press cannot send
    // the request again meanwhile.
    Show(t_.registerButton, false);
}

void PlayerBanker::ResponseBeBanker(const linklib::OperationResponse& response) {
    if (response.returnCode >= 0) {
        BaseTable::TopNotice("dadklamcaithanhcong");
    } else {
        int64_t least = 0;
        // The least amount is read only for code -1. It stays 0 for other negative codes and for a
        // missing key, which selects the general text below.
        if (response.returnCode == kBankRefused) {
            if (auto value = response.parameters.TryGet<int64_t>(1))
                least = *value;
            else
                engine::log::Warn("{}: ResponseBeBanker: key 1 is missing or of another type", t_.name);
        }
        t_.toast(least > 0 ? Localization::Format(Localization::Get("cantoithieulamcai"),
                                                  t_.table.flows->Money(least))
                           : Localization::Get("kdudklamcai"));
    }
    Show(t_.registerButton, false);
}

// Every check comes before the first change, so a false result leaves the seats and the id list as
// they were. The old seat is the one the banker holds now, or null when he has none.
bool PlayerBanker::SeatBanker(const linklib::Params& p, BasePlayer* oldSeat) {
    MessageCheck check("EventBeBanker", p);
    const auto name = check.Need<std::string>(9);
    const auto avatar = check.Need<std::string>(10);
    const auto gold = check.Need<int64_t>(11);
    const auto state = check.Need<uint8_t>(12);
    const auto item = check.Need<int32_t>(14);
    if (!check.Ok()) return false;
    // The byte is tested before it is cast to State, so no value above the last accepted state
    // reaches the seat.
    if (state > kLastState) {
        engine::log::Warn("{}: EventBeBanker: state {} is no player state; the banker is not seated", t_.name,
                          state);
        return false;
    }
    const auto& all = t_.table.Seats();
    // Guards the direct index by kBankerSeat further down.
    if (all.size() <= static_cast<size_t>(kBankerSeat)) {
        engine::log::Warn("{}: EventBeBanker: the table has no banker seat", t_.name);
        return false;
    }
    auto& ids = t_.table.ListPlayerIds;
    BetSeats& seats = t_.table.seats;
    // Whoever sits where the banker goes makes room for him.
    if (BasePlayer* sitting = FindPlayerAtClientSeat(kBankerSeat); sitting && sitting != oldSeat) {
        // The displaced player leaves the id list too, so it does not keep the id of someone who
        // lost his place.
        std::erase(ids, sitting->Uid);
        if (oldSeat) sitting->SetStatusPlayer(seats.GetSetNone());
    }
    all[kBankerSeat]->SetDataPlayer(t_.IdCai, name, gold, 0, static_cast<State>(state), avatar, item);
    if (oldSeat) {
        oldSeat->SetStatusPlayer(seats.GetSetNone());
    } else if (std::find(ids.begin(), ids.end(), t_.IdCai) == ids.end()) {
        // Reached only for a banker who had no seat; the search before it keeps his id from being
        // listed twice.
        ids.push_back(t_.IdCai);
    }
    return true;
}

void PlayerBanker::EventBeBanker(const linklib::EventData& event) {
    const linklib::Params& p = event.parameters;
    // Only key 30 is required at this point. The seat's keys are checked in SeatBanker, so an
    // event that names the house passes without them.
    MessageCheck check("EventBeBanker", p);
    const auto banker = check.Need<int32_t>(30);
    if (!check.Ok()) return;
    // This must come before SeatBanker, which takes the banker's id from here.
    t_.IdCai = banker;
    // An id below 0 is nobody: no seat is looked up or marked for it.
    const bool house = banker < 0;
    if (house) {
        for (BasePlayer* seat : t_.table.Seats()) seat->SetOwner(false);
    } else {
        Show(t_.registerButton, false);
        BasePlayer* seat = t_.table.FindPlayerById(banker);
        // A banker is seated anew when he has no seat or sits at kBankerLeavesSeat; at any other
        // place he stays and only the owner marks change.
        if (!seat || seat->ViTriClient == kBankerLeavesSeat) SeatBanker(p, seat);
        for (BasePlayer* each : t_.table.Seats()) each->SetOwner(each->Uid == banker);
    }
    if (BackGroundBoard* frame = t_.table.Background()) Show(frame->btnStart, false);
    if (t_.bankerChanged) t_.bankerChanged(house);
    // Registering is offered again only while the house holds the bank, more than one player is at
    // the table and the own state is not DungXem.
    if (house && t_.table.seats.SoNguoiChoiTrongBan > 1 && InfoMain::trangThaiNguoiChoi != State::DungXem) {
        t_.posCaiMay = kHouseBanker;
        Show(t_.registerButton, true);
        if (BasePlayer* own = t_.table.FindMyPlayer()) own->SetOwner(false);
    }
    // Coming after bankerChanged, this has the last word on the register button when the own
    // player is the banker.
    if (InfoMain::Uid == banker) {
        t_.ownBankerControlsOff();
        Show(t_.registerButton, false);
    }
}

}  // namespace table::betting
