/*
 * Keeps seats, people label and buttons of a betting table in step with the server's join, exit
 * and stand-up messages. A join is handled in one pass; the other two run between BeginLeave,
 * which reads the message and finds the seat, and EndLeave, which finishes the label and buttons.
 * A BetSeatRules value picks what differs between tables. An empty seat is one whose Uid is -1,
 * and the own state is read from InfoMain::trangThaiNguoiChoi. Order matters, because some label
 * kinds count the occupied seats and others do not.
 */
#include "table/betting/BetSeats.h"

#include <algorithm>
#include <optional>

#include "core/app/SaveData.h"
#include "core/setup/SetupByGameId.h"
#include "net/send/SendToServer.h"
#include "platform/engine/Log.h"
#include "platform/engine/Node.h"
#include "platform/link/Params.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/Localization.h"
#include "table/BackGroundBoard.h"
#include "table/BasePlayer.h"
#include "table/BaseTable.h"
#include "table/GameScreenPort.h"
#include "table/TableParts.h"
#include "table/betting/MessageCheck.h"

namespace table::betting {

using core::InfoMain;
using parts::Show;

namespace {
// The highest state byte a join may carry; it is tested before the cast to State.
constexpr uint8_t kLastState = static_cast<uint8_t>(core::TrangThaiNguoiChoi::TrongKhong);

void OnTap(engine::Node* node, std::function<void()> handler) {
    if (auto* button = node ? node->GetComponent<ui::Button>() : nullptr)
        button->onClick.Add(std::move(handler));
}
}  // namespace

BetSeatRules XocDiaSeatRules() {
    BetSeatRules r;
    r.name = "XocDia";
    r.labelLog = "SoNguoiChoiTrongBan=";
    r.logArrivals = true;
    r.arrivalStoresCount = true;
    r.bankerButton = true;
    return r;
}

BetSeatRules KenXocDiaSeatRules() {
    BetSeatRules r;
    r.name = "KenXocDia";
    r.arrivalLabel = r.leaveLabel = PeopleLabel::OverNine;
    r.bankerButton = true;
    return r;
}

BetSeatRules BaccaratSeatRules() {
    return QuickTableSeatRules("Baccarat");
}

BetSeatRules BauCuaBoardSeatRules() {
    BetSeatRules r;
    r.name = "BauCuaBoard";
    // EventJoinTable looks for the people count under this key first and turns to the fallback
    // only when it is absent.
    r.arrivalCountKey = 23;
    r.arrivalCountFallbackKey = 9;
    r.arrivalLabel = PeopleLabel::OverMaxPlayer;
    r.leaveLabel = PeopleLabel::OverNine;
    r.bankerButton = true;
    r.boardFreedSeat = true;
    r.departureHidesWinLight = false;
    return r;
}

// An empty labelLog switches off the log line that WriteLabel writes for the counting label kinds.
BetSeatRules QuickTableSeatRules(std::string name, std::string labelLog, core::EnumGameId parkRow) {
    BetSeatRules r;
    r.name = std::move(name);
    r.arrivalLabel = r.leaveLabel = PeopleLabel::UnseatedOrEmpty;
    r.labelLog = std::move(labelLog);
    r.parkRow = parkRow;
    return r;
}

BetSeats::BetSeats(BaseTable& table, BetSeatRules rules) : table_(table), rules_(std::move(rules)) {}

void BetSeats::Bind(const BetSeatParts& parts) {
    parts_ = parts;
    // The handlers hold this object's address, so it must stay in place as long as the buttons can
    // be tapped.
    OnTap(parts_.sitDown, [this] { ClicKNgoiXuong(); });
    OnTap(parts_.invite, [this] { CliCkMoiChoi(); });
    OnTap(parts_.playersList, [this] { ClickXemDsNcTrongBan(); });
}

// ---- the seats

int BetSeats::TimViTriClient(int32_t /*serverSeat*/) const {
    // The server's seat number is ignored: a newcomer gets the first empty seat in list order. A
    // full table gives -1.
    for (BasePlayer* seat : table_.Seats())
        if (seat->Uid == -1) return seat->ViTriClient;
    return -1;
}

bool BetSeats::SetPlayerData(int32_t serverSeat, int32_t uid, const std::string& name, int64_t gold,
                             int64_t bet, State state, const std::string& avatar, int32_t giftId) {
    const auto seats = table_.Seats();
    // The seat's ViTriClient is used as an index, so each seat must stand in the list at that
    // position. The range test also catches the -1 of a full table.
    const int client = TimViTriClient(serverSeat);
    if (client < 0 || static_cast<size_t>(client) >= seats.size()) return false;
    seats[static_cast<size_t>(client)]->SetDataPlayer(uid, name, gold, bet, state, avatar, giftId);
    return true;
}

std::vector<int32_t> BetSeats::TimViTriNgoiTrongBan() const {
    std::vector<int32_t> ids;
    for (BasePlayer* seat : table_.Seats())
        if (seat->Uid != -1) ids.push_back(seat->Uid);
    return ids;
}

int BetSeats::OccupiedSeats() const {
    const auto seats = table_.Seats();
    return static_cast<int>(
        std::count_if(seats.begin(), seats.end(), [](BasePlayer* s) { return s->Uid != -1; }));
}

BetSeats::State BetSeats::GetSetNone() {
    if (!rules_.boardFreedSeat) return table_.GetFreeSeatStatus();
    // The state given to a freed seat depends on the own player, not on the one who leaves:
    // TrongKhong while the own player is seated, DungXem while not. The two buttons are switched
    // along with it.
    const bool seated = BaseTable::Seated(InfoMain::trangThaiNguoiChoi);
    Show(parts_.invite, seated);
    Show(parts_.sitDown, !seated);
    return seated ? State::TrongKhong : State::DungXem;
}

// ---- the label and the buttons

bool BetSeats::Counts(PeopleLabel rule) {
    // These kinds subtract OccupiedSeats(), so their label has to be written after the seats have
    // changed. The others need only the people count and fixed limits.
    return rule == PeopleLabel::Unseated || rule == PeopleLabel::UnseatedOrEmpty;
}

void BetSeats::WriteLabel(PeopleLabel rule, int32_t people) {
    // Held in 64 bits so that an extreme count from the server cannot overflow in the subtraction.
    int64_t beyond = 0;
    switch (rule) {
        case PeopleLabel::Unseated:
        case PeopleLabel::UnseatedOrEmpty:
            if (!rules_.labelLog.empty()) engine::log::Debug("{}{}", rules_.labelLog, people);
            // 12 people with 9 seats taken give 3 without a seat.
            beyond = int64_t{people} - OccupiedSeats();
            break;
        case PeopleLabel::OverNine:
            beyond = people >= 10 ? int64_t{people} - 9 : 0;
            break;
        case PeopleLabel::OverMaxPlayer:
        case PeopleLabel::OverMaxPlayerOrEmpty:
            // With a MaxPlayer of 8, 11 people give 3 and 8 people give 0.
            beyond = people > table_.MaxPlayer ? int64_t{people} - table_.MaxPlayer : 0;
            break;
    }
    if (!parts_.people) return;
    // Zero or less is never shown as a number: the OrEmpty kinds blank the label, the others write
    // "0".
    if (beyond > 0)
        parts_.people->SetText(std::to_string(beyond));
    else
        parts_.people->SetText(
            rule == PeopleLabel::UnseatedOrEmpty || rule == PeopleLabel::OverMaxPlayerOrEmpty ? "" : "0");
}

void BetSeats::HideBanker() {
    if (rules_.bankerButton) Show(parts_.banker, false);
}

// At most one of the two buttons shows: sit-down for a watcher, invite for a seated player, and
// neither once kFullTable people are present.
void BetSeats::ApplySitInviteRule(int32_t people) {
    const bool room = people < kFullTable;
    const bool seated = BaseTable::Seated(InfoMain::trangThaiNguoiChoi);
    Show(parts_.sitDown, room && !seated);
    Show(parts_.invite, room && seated);
}

void BetSeats::ApplyBankerRule(int32_t people) {
    if (!rules_.bankerButton) return;
    // A missing bankerId callback, or an id of 0 or less, counts as no banker.
    const bool banking = rules_.bankerId && rules_.bankerId() > 0;
    Show(parts_.banker, people >= 2 && !banking && InfoMain::trangThaiNguoiChoi != State::DungXem);
}

// ---- the events

void BetSeats::EventJoinTable(const linklib::Params& p) {
    MessageCheck check("EventJoinTable", p);
    uint8_t countKey = rules_.arrivalCountKey;
    // The other key is taken only when it really holds a count. With both absent the first key
    // stays, and the check below fails on it.
    if (rules_.arrivalCountFallbackKey && !p.TryGet<int32_t>(countKey) &&
        p.TryGet<int32_t>(*rules_.arrivalCountFallbackKey)) {
        engine::log::Warn("betting: {}: EventJoinTable: no people count under key {}; key {} is read",
                          rules_.name, countKey, *rules_.arrivalCountFallbackKey);
        countKey = *rules_.arrivalCountFallbackKey;
    }
    const auto people = check.Need<int32_t>(countKey);
    const auto uid = check.Need<int32_t>(1);
    const auto name = check.Need<std::string>(2);
    const auto gold = check.Need<int64_t>(3);
    const auto serverSeat = check.Need<int32_t>(4);
    const auto state = check.Need<uint8_t>(5);
    const auto avatar = check.Need<std::string>(6);
    const auto gift = check.Need<int32_t>(7);
    if (!check.Ok()) return;
    // -1 marks an empty seat: a player with it would fill a seat that every lookup takes for empty.
    if (state > kLastState || uid == -1) {
        engine::log::Warn("betting: {}: EventJoinTable: player {} in state {} cannot sit; dropped",
                          rules_.name, uid, state);
        return;
    }
    if (rules_.arrivalStoresCount) SoNguoiChoiTrongBan = people;
    if (rules_.logArrivals) {
        engine::log::Debug("Event Ng choi vao ban {}", name);
        engine::log::Debug("Vi tri server {}", serverSeat);
    }
    ApplyBankerRule(people);
    // Kinds that use only the count are written now; the counting kinds wait until the newcomer
    // has a seat. With 5 people and 4 seats taken before the join, an early write would show 1
    // where 0 is right.
    if (!Counts(rules_.arrivalLabel)) WriteLabel(rules_.arrivalLabel, people);
    ApplySitInviteRule(people);
    // The id is listed whether or not a seat is found for it.
    table_.ListPlayerIds.push_back(uid);
    if (!SetPlayerData(serverSeat, uid, name, gold, table_.Bet, static_cast<State>(state), avatar, gift))
        engine::log::Info("betting: {}: every seat is taken; player {} is in the table without a seat",
                          rules_.name, uid);
    if (Counts(rules_.arrivalLabel)) WriteLabel(rules_.arrivalLabel, people);
}

void BetSeats::ForgetId(int32_t uid) {
    auto& ids = table_.ListPlayerIds;
    // Removes every copy of the id; an id that is not listed changes nothing.
    ids.erase(std::remove(ids.begin(), ids.end(), uid), ids.end());
}

// An empty result means a broken message and an unchanged table, so callers must stop. Otherwise
// count, banker button and count-only label are done, and the seat is looked up while it still
// holds the player.
std::optional<BetSeats::Leaving> BetSeats::BeginLeave(std::string_view handler, const linklib::Params& p) {
    MessageCheck check(handler, p);
    const auto uid = check.Need<int32_t>(1);
    const auto people = check.Need<int32_t>(2);
    if (!check.Ok()) return std::nullopt;
    SoNguoiChoiTrongBan = people;
    ApplyBankerRule(people);
    if (!Counts(rules_.leaveLabel)) WriteLabel(rules_.leaveLabel, people);
    // -1 is nobody, not the first empty seat.
    return Leaving{uid, people, uid == -1 ? nullptr : table_.FindPlayerById(uid)};
}

void BetSeats::EndLeave(const Leaving& leaving) {
    // A seated player's departure lowers both numbers, 12 - 9 and 11 - 8 both being 3, so the
    // label can stand. One without a seat lowers only the people: 11 - 9 gives 2.
    if (!leaving.seat && Counts(rules_.leaveLabel)) WriteLabel(rules_.leaveLabel, leaving.people);
    ApplySitInviteRule(leaving.people);
}

void BetSeats::EventExitTable(const linklib::Params& p) {
    auto leaveTable = [this] {
        HideBanker();
        core::SaveData::GetInstance().ThoatBan = true;
        if (auto* screen = GameScreenPort::Current()) screen->Exit();
        table_.node().SetActive(false);
    };
    // The player's own departure needs no count, the table closes: without one he would stay stuck at a
    // table he asked to quit.
    if (p.TryGet<int32_t>(1) == InfoMain::Uid && !p.TryGet<int32_t>(2)) {
        LogOptionalMiss("betting: EventExitTable", 2);
        return leaveTable();
    }
    const auto leaving = BeginLeave("EventExitTable", p);
    if (!leaving) return;
    // The table closes for the own player, so seat clean-up and EndLeave are skipped.
    if (leaving->uid == InfoMain::Uid) return leaveTable();
    if (BasePlayer* seat = leaving->seat) {
        if (rules_.departureHidesWinLight) Show(seat->winLight, false);
        Show(seat->RemainCardsArea, false);
        seat->SetStatusPlayer(GetSetNone());
        ForgetId(leaving->uid);
    }
    EndLeave(*leaving);
}

void BetSeats::EventStandUp(const linklib::Params& p) {
    const auto leaving = BeginLeave("EventStandUp", p);
    if (!leaving) return;
    if (BasePlayer* seat = leaving->seat) {
        // Hidden without condition here, while on an exit departureHidesWinLight decides.
        Show(seat->winLight, false);
        seat->EndTurn();
        seat->SetStatusPlayer(GetSetNone());
        ForgetId(leaving->uid);
        // Comes before EndLeave, whose button rule has the last word: with kFullTable people it
        // hides the sit-down button shown in OwnStandUp.
        if (leaving->uid == InfoMain::Uid) OwnStandUp(*seat);
    }
    EndLeave(*leaving);
}

void BetSeats::OwnStandUp(BasePlayer& seat) {
    // BeginLeave applied the banker rule while the own state was still the old one, so the button
    // may just have been shown.
    HideBanker();
    if (rules_.onOwnStandUp) rules_.onOwnStandUp();
    if (auto at = core::SetupByGameId::StandUpPosition(rules_.parkRow)) seat.node().localPosition = *at;
    seat.UpdatePayMoneyOffset();
    if (auto* screen = GameScreenPort::Current()) screen->Banner(ui::Localization::Get("bandahettienchoi"));
    // Must be set before EndLeave runs, as the sit and invite rule reads it; ApplyBankerRule also
    // keeps its button hidden in this state.
    InfoMain::trangThaiNguoiChoi = State::DungXem;
    InfoMain::DaTungNgoi = true;
    Show(parts_.sitDown, true);
    Show(parts_.invite, false);
    if (rules_.betControlsOff) rules_.betControlsOff();
    HideBanker();
    // A leave registered for the round's end becomes a leave now: the player no longer plays.
    BackGroundBoard* board = table_.Background();
    // The cancel button being active is the sign of a registered leave; only then does the
    // leave-now button take its place.
    if (board && board->btnHuyDKThoat && board->btnHuyDKThoat->ActiveSelf()) {
        board->btnHuyDKThoat->SetActive(false);
        Show(board->btnThoatNgay, true);
    }
}

// ---- the buttons

void BetSeats::ClicKNgoiXuong() {
    // Only sends the request; the own state and the buttons stay as they are.
    net::SendToServer::ChonViTriNgoi(0, 0);
}

void BetSeats::CliCkMoiChoi() {
    if (auto* screen = GameScreenPort::Current()) screen->ActiveInvite(true);
}

void BetSeats::ClickXemDsNcTrongBan() {
    // Sends the ids of occupied seats, not ListPlayerIds, which can also hold players without a
    // seat.
    net::SendToServer::LayDsNcTrongBan(TimViTriNgoiTrongBan());
}

}  // namespace table::betting
