/*
 * Runs the client side of a game table: server messages arrive as keyed parameters, are checked,
 * and then change the table's fields, its seats and the own player's state in InfoMain. The join
 * answer lays the ground for the rest, as it stores game, seat count and stake, fixes the own
 * server seat, then creates and fills the seats. Later events find those seats by player id.
 * Server seats are rotated so that the own player lands on client seat 0. Seat objects are reused
 * between joins, and an empty one has Uid -1. A message lacking a required key is logged and
 * dropped before it changes the table.
 */
#include "table/BaseTable.h"
#include "core/records/ParallelArrays.h"

#include <algorithm>
#include <map>
#include <optional>

#include "core/app/GlobalController.h"
#include "core/app/InfoMain.h"
#include "core/app/SaveData.h"
#include "core/app/SoundController.h"
#include "core/app/Tool.h"
#include "core/format/ToolFormat.h"
#include "core/setup/SetupByGameId.h"
#include "core/widgets/SkeletonAnimation.h"
#include "net/send/SendToServer.h"
#include "platform/engine/Log.h"
#include "platform/engine/Node.h"
#include "platform/link/PeerListener.h"
#include "platform/services/Services.h"
#include "platform/ui/Label.h"
#include "platform/ui/Localization.h"
#include "platform/ui/Sprite.h"
#include "table/BackGroundBoard.h"
#include "table/BasePlayer.h"
#include "table/GameScreenPort.h"
#include "table/TableParts.h"
#include "table/social/NemDaoCu.h"

namespace table {

using core::InfoMain;
using core::SaveData;
using linklib::Params;

namespace {
using parts::Show;

using State = core::TrangThaiNguoiChoi;

// Returns void so that a handler can log and leave in one statement, `return Dropped(...)`.
void Dropped(std::string_view handler, std::string_view why) {
    engine::log::Warn("table: {} not handled: {}", handler, why);
}

// An array of small integers as the server may send it: a byte string or an integer array.
std::optional<std::vector<int32_t>> IntArray(const Params& p, uint8_t key) {
    if (auto ints = p.TryGet<std::vector<int32_t>>(key)) return ints;
    // Each byte becomes one int32_t element, so callers index both forms alike.
    if (auto bytes = p.TryGet<linklib::Bytes>(key)) return std::vector<int32_t>(bytes->begin(), bytes->end());
    return std::nullopt;
}

// A companion array of a message's id array: missing or of another type is logged and empty (every
// entry takes its default).
template <class T>
std::vector<T> Companion(const Params& p, uint8_t key, std::string_view handler) {
    if (auto values = p.TryGet<std::vector<T>>(key)) return *values;
    engine::log::Warn("table: {}: key {} is missing or not the array it should be; defaults used", handler,
                      key);
    return {};
}
// Integer counterpart of Companion that goes through IntArray, so a byte string is accepted here
// as well. The empty result makes each ValueAt lookup on it fall back to its default.
std::vector<int32_t> IntCompanion(const Params& p, uint8_t key, std::string_view handler) {
    if (auto values = IntArray(p, key)) return *values;
    engine::log::Warn("table: {}: key {} is missing or not an integer array; defaults used", handler, key);
    return {};
}
// The range is checked before the cast, so a returned value is one of the kEnumGameIdCount ids
// from 0 up. A missing, negative or too large number gives nullopt, which the handlers treat as a
// bad message.
std::optional<core::EnumGameId> GameOf(const Params& p, uint8_t key) {
    const auto id = p.TryGetInt(key);
    if (!id || *id < 0 || *id >= core::kEnumGameIdCount) return std::nullopt;
    return static_cast<core::EnumGameId>(*id);
}

}  // namespace

// Both waiting and playing count as having a seat; the handlers use this to decide whether empty
// seats should show an invitation.
bool BaseTable::Seated(State state) {
    return state == State::NgoiCho || state == State::DangChoi;
}

// Picks the state for a seat that is empty. A watcher gets DungXem. For a seated player, one empty
// seat already showing goMoiChoi means the next is TrongKhong, otherwise it is MoiChoi, which
// keeps the table at one invitation.
core::TrangThaiNguoiChoi BaseTable::GetFreeSeatStatus() const {
    if (!Seated(InfoMain::trangThaiNguoiChoi)) return State::DungXem;
    for (BasePlayer* seat : Seats())
        if (seat->Uid == -1 && seat->goMoiChoi && seat->goMoiChoi->ActiveSelf()) return State::TrongKhong;
    return State::MoiChoi;
}

// Resets the empty seats without looking at what they showed before: with seats 1 and 3 empty,
// seat 1 becomes MoiChoi and seat 3 TrongKhong. Occupied seats are skipped and do not use up the
// first place.
void BaseTable::InviteIntoFirstEmptySeat() {
    bool first = true;
    for (BasePlayer* seat : Seats()) {
        if (seat->Uid != -1) continue;
        seat->SetStatusPlayer(first ? State::MoiChoi : State::TrongKhong);
        first = false;
    }
}

// ---- the handlers whose base does nothing

#define TABLE_DEFINE_EVENT(name)                            \
    void BaseTable::name(const linklib::EventData& event) { \
        Unhandled(#name, event.parameters);                 \
    }
// Expands to one member definition per name in the list, each passing its own name and parameters
// to Unhandled. A name added to the list gets its body here, so a handler with a body of its own
// must not be in it too, or it would be defined twice.
TABLE_EVENT_HANDLERS(TABLE_DEFINE_EVENT)
#undef TABLE_DEFINE_EVENT
#define TABLE_DEFINE_RESPONSE(name)                                    \
    void BaseTable::name(const linklib::OperationResponse& response) { \
        Unhandled(#name, response.parameters);                         \
    }
TABLE_RESPONSE_HANDLERS(TABLE_DEFINE_RESPONSE)
#undef TABLE_DEFINE_RESPONSE

// ---- parts and lookups

void BaseTable::Awake() {
    FindParts();
}

void BaseTable::OnEnable() {
    net::SendToServer::DaVaoBan();
}

// Reached from Awake and from CreateSeats, whichever comes first; the flag makes the second call
// return at once. A part added to the node after the first call is therefore not picked up.
void BaseTable::FindParts() {
    if (partsFound_) return;
    partsFound_ = true;
    engine::Node& n = node();
    ListPlayerArea = n.FindDeep("ListPlayerArea");
    // CreateSeats dereferences this as the parent of new seats, so it falls back to the table's
    // own node and is not null after this call.
    if (!ListPlayerArea) ListPlayerArea = &n;
    ListCardsArea = n.FindDeep("ListCardsArea");
    ListCardChia = n.FindDeep("ListCardChia");
    btnLuatChoi = n.FindDeep("btnLuatChoi");
    Jackpot = n.FindDeep("Jackpot");
    LabelJackpot = parts::Find<ui::Label>(n, "LabelJackpot");
    spinJackpot = parts::Find<core::SkeletonAnimation>(n, "spinJackpot");
}

// The span looks straight into DSNguoiChoi, so it must not be held across a CreateSeats call,
// which may grow the list and move its storage. After a table of 6 is followed by one of 4, the
// list still has 6 entries and this shows the first 4.
std::span<BasePlayer* const> BaseTable::Seats() const {
    // Seats a game put in the list itself, before any CreateSeats, are all in use.
    const size_t used = inited ? std::min(DSNguoiChoi.size(), static_cast<size_t>(std::max(seatsInUse_, 0)))
                               : DSNguoiChoi.size();
    return {DSNguoiChoi.data(), used};
}

// Searches the seats in use and returns the first match or null. As empty seats carry -1, asking
// for -1 yields the first empty seat; KeepOneInvitingSeat relies on that, and callers that mean a
// real player must rule -1 out themselves.
BasePlayer* BaseTable::FindPlayerById(int32_t uid) const {
    for (BasePlayer* seat : Seats())
        if (seat && seat->Uid == uid) return seat;
    return nullptr;
}

// Null while the own player watches without a seat, so the result has to be tested.
BasePlayer* BaseTable::FindMyPlayer() const {
    return FindPlayerById(InfoMain::Uid);
}

// The base order is the identity, for example 0, 1, 2, 3 for a MaxPlayer of 4. A negative
// MaxPlayer is raised to 0 and gives an empty list.
std::vector<int32_t> BaseTable::GetClientSeatOrder() const {
    std::vector<int32_t> order(static_cast<size_t>(std::max(MaxPlayer, 0)));
    for (size_t i = 0; i < order.size(); ++i) order[i] = static_cast<int32_t>(i);
    return order;
}

// Rotates server seats so that the own one becomes 0. With MaxPlayer 4 and own seat 3, server seat
// 3 gives 0, seat 0 gives -3 + 4 = 1, and seat 1 gives -2 + 4 = 2. The result lies in range only
// if serverSeat does, which InitDataPlayer checks first.
int BaseTable::ToLocalSeatIndex(int serverSeat) const {
    const int mine = InfoMain::ViTriServer;
    // Without a valid own seat there is nothing to rotate around, so server and client seats
    // coincide.
    if (mine < 0 || mine >= MaxPlayer) return serverSeat;
    const int seat = serverSeat - mine;
    return seat < 0 ? seat + MaxPlayer : seat;
}

// A board set on the table wins over that of the game screen. The result can be null when neither
// exists, so callers test it on each use.
BackGroundBoard* BaseTable::Background() {
    if (banChoiTongQuan) return banChoiTongQuan;
    // Asked each time rather than kept: the game screen owns the background and may go first.
    auto* screen = GameScreenPort::Current();
    return screen ? screen->BackGround() : nullptr;
}

// The key is a localization key, not the text to show; without a current game screen the notice is
// silently skipped.
void BaseTable::TopNotice(const std::string& key) {
    if (auto* screen = GameScreenPort::Current()) screen->Banner(ui::Localization::Get(key));
}

// ---- seats

void BaseTable::CreateSeats(int count) {
    FindParts();
    if (ListCardChia) core::Tool::DestroyAllChild(*ListCardChia);
    count = std::clamp(count, 0, kMaxSeats);
    const engine::Node* templ = nullptr;
    // The template is looked up only when the list has to grow, so a table that fits the existing
    // seats works without one.
    if (DSNguoiChoi.size() < static_cast<size_t>(count)) {
        templ = core::SetupByGameId::goPlayer(GameId);
        if (!templ)
            engine::log::Warn("table: {} has no seat template; no seats are made",
                              core::EnumGameIdName(GameId));
    }
    while (templ && DSNguoiChoi.size() < static_cast<size_t>(count)) {
        engine::Node* copy = core::Tool::Clone(*templ, *ListPlayerArea, {0, 0, 0}, {0, 0, 0});
        BasePlayer* seat = copy ? copy->GetComponent<BasePlayer>() : nullptr;
        if (!seat) {
            engine::log::Error("table: the seat template of {} carries no seat",
                               core::EnumGameIdName(GameId));
            // A clone without a BasePlayer would stay in the scene with no entry in the list, so
            // it is removed; the loop then stops, as the same template would fail again.
            if (copy) copy->Destroy();
            break;
        }
        DSNguoiChoi.push_back(seat);
    }
    // Can be below count when the template was missing or unusable; Seats() then covers just what
    // exists.
    seatsInUse_ = std::min(count, static_cast<int>(DSNguoiChoi.size()));
    for (int i = 0; i < seatsInUse_; ++i)
        DSNguoiChoi[static_cast<size_t>(i)]->SetPositionPlayerByGameId(GameId, i);
    // A smaller table than the last one: its extra seats hold nobody and are not shown.
    for (size_t i = static_cast<size_t>(seatsInUse_); i < DSNguoiChoi.size(); ++i) {
        BasePlayer* seat = DSNguoiChoi[i];
        // The timer is stopped and the id cleared as well as the node hidden, so that the spare
        // seat keeps no running countdown or old player until a larger table takes it into use
        // again.
        seat->StopFillTimer();
        seat->Uid = -1;
        seat->node().SetActive(false);
    }
    // From here on Seats() limits itself to seatsInUse_, so this follows the final count.
    inited = true;
}

// Needs MaxPlayer, InfoMain::ViTriServer and the seats to be set up already, since the server seat
// is translated with the first two and then used as an index into the third. A player that cannot
// be placed is logged and left out, while the others are unaffected.
void BaseTable::InitDataPlayer(int serverSeat, int32_t uid, const std::string& name, int64_t gold,
                               int64_t bet, TrangThaiNguoiChoi state, const std::string& avatar,
                               int32_t giftId) {
    const auto seats = Seats();
    if (seats.empty()) return;
    // Also catches the -1 that the join answer uses when it has no server seat for a player.
    if (serverSeat < 0 || serverSeat >= MaxPlayer) {
        engine::log::Warn("table: player {} has server seat {} on a table of {}; not seated", uid, serverSeat,
                          MaxPlayer);
        return;
    }
    const int client = ToLocalSeatIndex(serverSeat);
    // A valid server seat can still fail here if CreateSeats made fewer seats than MaxPlayer.
    if (client < 0 || static_cast<size_t>(client) >= seats.size()) {
        engine::log::Warn("table: player {}: client seat {} is not one of the {} seats", uid, client,
                          seats.size());
        return;
    }
    BasePlayer* seat = seats[static_cast<size_t>(client)];
    // The server's number is kept on the seat, because its index in the list is the rotated one.
    seat->ViTriServer = serverSeat;
    seat->SetDataPlayer(uid, name, gold, bet, state, avatar, giftId);
}

// Marks are rewritten on all seats in use, so the previous owner loses the mark without being
// named. Players must be seated beforehand, as the match is by Uid.
void BaseTable::ChangeOwner(int32_t ownerId) {
    // An empty seat is nobody's, whatever id the owner has (-1 when the server names none).
    for (BasePlayer* seat : Seats()) seat->SetOwner(seat->Uid != -1 && seat->Uid == ownerId);
    if (BasePlayer* owner = FindPlayerById(ownerId)) owner->OnReady(false);
    InfoMain::LaChuBan = ownerId == InfoMain::Uid;
}

// The two arrays are paired by index and the shorter one ends the loop: three ids with two golds
// update the first two players.
void BaseTable::UpdatePlayersGold(const std::vector<int64_t>& golds, const std::vector<int32_t>& ids) {
    if (golds.size() < ids.size())
        engine::log::Warn("table: {} golds for {} players; the others keep theirs", golds.size(), ids.size());
    for (size_t i = 0; i < ids.size() && i < golds.size(); ++i) {
        if (BasePlayer* seat = FindPlayerById(ids[i])) seat->SetGold(golds[i]);
        // Separate from the seat lookup, so the own balance is stored even when the own player has
        // no seat here.
        if (ids[i] == InfoMain::Uid) InfoMain::SetGold(golds[i]);
    }
}

// Stops the countdown of each listed player before starting the new one, so one turn replaces
// another. A remaining of 0 or a null seat just clears the timers, which serves as the call for no
// turn at all.
void BaseTable::SwitchTurnTimer(BasePlayer* seat, int32_t total, int32_t remaining) {
    for (int32_t uid : ListPlayerIds)
        if (BasePlayer* listed = FindPlayerById(uid)) listed->StopFillTimer();
    if (remaining == 0 || !seat) return;
    seat->StartFillTimer(total, remaining);
    // The sound marks the own turn; other players' turns start silently.
    if (seat->Uid == InfoMain::Uid) core::SoundController::PlaySound("Turn", 1, 1);
}

// ---- rules and jackpot

void BaseTable::ShowRulesButton(bool shown) {
    Show(btnLuatChoi, shown);
}

void BaseTable::OpenRulesUrl() {
    if (UrlLuatChoi.empty()) return;
    const auto result = services::Registry::Get().links().Open(UrlLuatChoi);
    if (result != services::LinkResult::Opened) engine::log::Warn("table: the rules link was not opened");
}

// The loading display goes up before the request is sent, so it is already showing while the
// answer is awaited.
void BaseTable::clickViewJackpotList() {
    if (auto* global = core::GlobalController::instance) global->ActiveLoading(true);
    net::SendToServer::XemDSTrungGiaiJackPot(GameId);
}

// Moves the displayed jackpot to amount in steps. _tweenMoneyJackpot holds the number on display,
// not the target, so it changes while a tween runs.
void BaseTable::TweenJackpotTo(int64_t amount) {
    if (amount == _tweenMoneyJackpot) return;
    // The old tween must end before a new one starts, or both would write the same number. If a
    // run from 1000 to 5000 is replaced at 3000 by a target of 8000, the new one goes from 3000 to
    // 8000.
    jackpotTween_.Kill();
    jackpotSpeed = kJackpotFastSpeed;
    // Without an engine there is nothing to drive a tween, so the final state that OnComplete
    // would leave is set directly.
    if (!engine()) {
        _tweenMoneyJackpot = amount;
        jackpotSpeed = 1;
        RefreshJackpotLabel();
        return;
    }
    jackpotTween_ = engine::Tween::Int64(_tweenMoneyJackpot, amount, kJackpotTweenSeconds,
                                         [this](int64_t shown) {
                                             _tweenMoneyJackpot = shown;
                                             RefreshJackpotLabel();
                                         })
                        .OnComplete([this, amount] {
                            // Sets the exact target and restores the normal speed, whatever value
                            // the last step delivered.
                            _tweenMoneyJackpot = amount;
                            jackpotSpeed = 1;
                            RefreshJackpotLabel();
                        })
                        .Bind(*this);
}

// Zero is written as a literal rather than through Format_Money; a table without the label skips
// the update.
void BaseTable::RefreshJackpotLabel() {
    if (LabelJackpot)
        LabelJackpot->SetText(_tweenMoneyJackpot == 0 ? "0"
                                                      : core::ToolFormat::Format_Money(_tweenMoneyJackpot));
}

// Keys 1, 2 and 3 are parallel arrays of game, amount and visibility. The entry whose game equals
// GameId is applied: found at index 2, it takes amounts[2] and shown[2].
void BaseTable::CapNhatJackpotCasinoEvent(const linklib::EventData& event) {
    Unhandled("CapNhatJackpotCasinoEvent", event.parameters);
    const Params& p = event.parameters;
    const auto games = IntArray(p, 1);
    if (!games) return Dropped("CapNhatJackpotCasinoEvent", "key 1 is not an array of game ids");
    if (games->empty() || !Jackpot || !LabelJackpot) return;
    const auto amounts = Companion<int64_t>(p, 2, "CapNhatJackpotCasinoEvent");
    const auto shown = Companion<bool>(p, 3, "CapNhatJackpotCasinoEvent");
    for (size_t i = 0; i < games->size(); ++i) {
        if ((*games)[i] != static_cast<int32_t>(GameId)) continue;
        // A missing flag counts as false and hides the jackpot.
        Jackpot->SetActive(core::ValueAt(shown, i, false));
        // A missing amount is not a jackpot of 0: the amount shown stays.
        if (i < amounts.size()) TweenJackpotTo(amounts[i]);
    }
}

// Single-game form of the jackpot update: all three keys are required, so there are no defaults,
// and a message about another game is ignored.
void BaseTable::CapNhatTrungJackpotCasinoEvent(const linklib::EventData& event) {
    Unhandled("CapNhatTrungJackpotCasinoEvent", event.parameters);
    const Params& p = event.parameters;
    const auto game = p.TryGetInt(1);
    const auto amount = p.TryGetLong(5);
    const auto shown = p.TryGet<bool>(6);
    if (!game || !amount || !shown)
        return Dropped("CapNhatTrungJackpotCasinoEvent", "key 1 (game), 5 (amount) or 6 (flag) is wrong");
    if (!Jackpot || !LabelJackpot || *game != static_cast<int32_t>(GameId)) return;
    Jackpot->SetActive(*shown);
    TweenJackpotTo(*amount);
}

// ---- the join answer

void BaseTable::OnJoinTableResponse(const linklib::OperationResponse& response) {
    Unhandled("OnJoinTableResponse", response.parameters);
    static constexpr std::string_view kName = "OnJoinTableResponse";
    const Params& p = response.parameters;
    const auto game = GameOf(p, 5);
    const auto seatCount = p.TryGetInt(6);
    const auto stake = p.TryGetLong(7);
    const auto ids = p.TryGet<std::vector<int32_t>>(8);
    if (!game || !seatCount || !stake || !ids)
        return Dropped(kName,
                       "key 5 (game), 6 (seat count), 7 (stake) or 8 (player ids) is missing or wrong");
    // Checked here because CreateSeats would quietly clamp the count, and MaxPlayer would then
    // disagree with the seats that exist.
    if (*seatCount < 1 || *seatCount > kMaxSeats) return Dropped(kName, "the seat count is out of range");
    const auto names = Companion<std::string>(p, 9, kName);
    const auto avatars = Companion<std::string>(p, 10, kName);
    const auto golds = Companion<int64_t>(p, 11, kName);
    const auto states = IntCompanion(p, 12, kName);
    const auto serverSeats = IntCompanion(p, 13, kName);
    const auto gifts = IntCompanion(p, 14, kName);

    // 1. the background's buttons as a table starts
    if (BackGroundBoard* board = Background()) {
        board->SetActiveThongBaoVanMoi(false);
        board->ShowReadyStart(false, false);
        board->ShowHandHint(false);
        board->ShowDungLen(false);
        board->UpdatePosInfoBoard(false);
    }
    node().SetActive(true);

    // 2. the table
    IDVanChoi = p.GetLong(1);
    Id = p.GetInt(3);
    const int32_t owner = p.GetInt(15, -1);
    Status = static_cast<TrangThaiBanChoi>(p.GetByte(4, static_cast<uint8_t>(TrangThaiBanChoi::ChuaChoi)));
    Bet = *stake;
    TurnTime = p.GetInt(16);
    // MaxPlayer and GameId must be stored before CreateSeats and InitDataPlayer, which use them
    // for the template, the positions and the seat rotation.
    MaxPlayer = *seatCount;
    GameId = *game;
    SaveData::GameIDCurrent = GameId;

    // 3. the leave buttons
    const bool leaving = p.GetBool(2);
    if (BackGroundBoard* board = Background()) board->ShowLeaveButtons(leaving);

    // 4. who is listed, and the own entry
    auto stateAt = [&](size_t i) { return static_cast<State>(core::ValueAt(states, i, 0)); };
    // Replaced rather than extended, so ids from an earlier table do not linger in the list
    // SwitchTurnTimer walks.
    ListPlayerIds = *ids;
    // The own player may be absent from the list; that is how a watcher is recognised, and the
    // state then becomes DungXem.
    const auto own = std::find(ids->begin(), ids->end(), InfoMain::Uid);
    InfoMain::DaTungNgoi = own != ids->end();
    if (own != ids->end()) {
        const auto i = static_cast<size_t>(own - ids->begin());
        InfoMain::trangThaiNguoiChoi = stateAt(i);
        const int32_t seat = core::ValueAt(serverSeats, i, -1);
        // Stored before the seats are filled, since ToLocalSeatIndex turns around it. With 4
        // seats, 0 to 3 are accepted; a missing entry reads as -1 and is refused.
        if (seat >= 0 && seat < MaxPlayer)
            InfoMain::ViTriServer = seat;
        else
            engine::log::Warn("table: the own server seat {} is not one of {}; the rotation stays", seat,
                              MaxPlayer);
    } else {
        InfoMain::trangThaiNguoiChoi = State::DungXem;
    }

    // 5. and 6. the seats
    CreateSeats(MaxPlayer);
    for (size_t i = 0; i < ids->size(); ++i)
        InitDataPlayer(core::ValueAt(serverSeats, i, -1), (*ids)[i], core::ValueAt(names, i, {}),
                       core::ValueAt(golds, i, 0), Bet, stateAt(i), core::ValueAt(avatars, i, {}),
                       core::ValueAt(gifts, i, 0));

    // 7. the owner and the table's information
    ChangeOwner(owner);
    if (BackGroundBoard* board = Background()) board->SetInfoBoard(GameId, Bet);

    // 8. the outcome
    const auto watch = [this](bool sitDownOnEmpty) {
        InfoMain::trangThaiNguoiChoi = State::DungXem;
        if (BackGroundBoard* board = Background()) board->ShowDangXem(true);
        if (!sitDownOnEmpty) return;
        for (BasePlayer* seat : Seats())
            if (seat->Uid == -1) seat->SetStatusPlayer(State::DungXem);
    };
    // A missing key reads as 255 and falls to default, which keeps the state set from the player
    // list and shows no notice.
    switch (p.GetByte(22, 255)) {
        case 0:
            // For these three games the own state becomes NgoiCho here, replacing what step 4 took
            // from key 12.
            if (GameId == core::EnumGameId::GTLMN || GameId == core::EnumGameId::GSam ||
                GameId == core::EnumGameId::GPhom)
                InfoMain::trangThaiNguoiChoi = State::NgoiCho;
            if (BackGroundBoard* board = Background()) board->ShowDangXem(false);
            break;
        case 1:
            watch(true);
            TopNotice("khongdutienvaoban");
            break;
        case 2:
            watch(false);
            TopNotice("bandaydungxem");
            break;
        case 3:
            TopNotice("bikickkhongvaoduoc");
            watch(false);
            break;
        default:
            break;
    }
    // Cleared for each outcome, including the default one, but not when the answer was dropped
    // above.
    SaveData::GetInstance().ChuaDuocVaoBan = false;
}

// ---- the shared events

void BaseTable::BecomeWatcher() {
    for (BasePlayer* s : Seats())
        if (s->Uid == -1) s->SetStatusPlayer(core::TrangThaiNguoiChoi::DungXem);
    core::InfoMain::trangThaiNguoiChoi = core::TrangThaiNguoiChoi::DungXem;
    core::InfoMain::DaTungNgoi = true;
    if (BackGroundBoard* board = Background()) {
        board->ShowDangXem(true);
        // If the button for cancelling a registered exit is showing, the leave buttons go back to
        // the unregistered state.
        if (board->btnHuyDKThoat && board->btnHuyDKThoat->ActiveSelf()) board->ShowLeaveButtons(false);
    }
}

// Judges by the visible goMoiChoi node, not by the stored seat state. The loop does not stop at a
// match, so with invitations on empty seats 1 and 3, seat 3 keeps its own and seat 1 becomes
// TrongKhong. With none showing, the first empty seat gets one; with no empty seat, nothing
// happens.
void BaseTable::KeepOneInvitingSeat() {
    BasePlayer* inviting = nullptr;
    for (BasePlayer* s : Seats())
        if (s->Uid == -1 && s->goMoiChoi && s->goMoiChoi->ActiveSelf()) inviting = s;
    if (!inviting) {
        if (BasePlayer* first = FindPlayerById(-1)) first->SetStatusPlayer(State::MoiChoi);
        return;
    }
    for (BasePlayer* s : Seats())
        if (s->Uid == -1 && s != inviting) s->SetStatusPlayer(State::TrongKhong);
}

// Seats the newcomer, then repairs the invitations, as the seat taken may have been the inviting
// one.
void BaseTable::EventJoinTable(const linklib::EventData& event) {
    Unhandled("EventJoinTable", event.parameters);
    const Params& p = event.parameters;
    const auto uid = p.TryGetInt(1);
    const auto serverSeat = p.TryGetInt(4);
    if (!uid || !serverSeat) return Dropped("EventJoinTable", "key 1 (player) or 4 (server seat) is wrong");
    // Tested before the id is listed, so a player who cannot be placed does not enter
    // ListPlayerIds.
    if (*serverSeat < 0 || *serverSeat >= MaxPlayer)
        return Dropped("EventJoinTable", "the server seat is not one of the table's");
    ListPlayerIds.push_back(*uid);
    InitDataPlayer(*serverSeat, *uid, p.GetString(2), p.GetLong(3), Bet, static_cast<State>(p.GetByte(5)),
                   p.GetString(6), p.GetInt(7));

    // Watchers are shown no invitations, so for them the empty seats stay as they are.
    if (!Seated(InfoMain::trangThaiNguoiChoi)) return;
    BasePlayer* inviting = nullptr;
    for (BasePlayer* seat : Seats())
        if (seat->trangThaiNguoiChoi == State::MoiChoi) {
            inviting = seat;
            break;
        }
    bool first = true;
    for (BasePlayer* seat : Seats()) {
        if (seat->Uid != -1) continue;
        // If the newcomer took the only MoiChoi seat, no inviting seat is left and the first empty
        // one takes over. Otherwise the seat found keeps its invitation and the other empty ones
        // become TrongKhong.
        if (!inviting) {
            if (first) seat->SetStatusPlayer(State::MoiChoi);
            first = false;
        } else if (seat != inviting) {
            seat->SetStatusPlayer(State::TrongKhong);
        }
    }
}

// Key 1 lists who plays this round. A seated player outside it becomes NgoiCho, an empty seat
// keeps its state, and the ready mark is cleared on all seats in use.
void BaseTable::EventStartGame(const linklib::EventData& event) {
    Unhandled("EventStartGame", event.parameters);
    const auto playing = event.parameters.TryGet<std::vector<int32_t>>(1);
    if (!playing) return Dropped("EventStartGame", "key 1 is not an array of player ids");
    auto plays = [&](int32_t uid) {
        return std::find(playing->begin(), playing->end(), uid) != playing->end();
    };
    BackGroundBoard* board = Background();
    if (board) {
        board->ShowReadyStart(false, false);
        board->ShowHandHint(false);
        board->SetActiveThongBaoVanMoi(false);
    }
    Status = TrangThaiBanChoi::DangChoi;
    for (BasePlayer* seat : Seats()) {
        if (plays(seat->Uid))
            seat->SetStatusPlayer(State::DangChoi);
        else if (seat->Uid != -1)
            seat->SetStatusPlayer(State::NgoiCho);
        seat->OnReady(false);
    }
    // The own state follows the list from the server, so a watcher or a player who waits this
    // round out keeps the previous state and position.
    if (plays(InfoMain::Uid)) {
        InfoMain::trangThaiNguoiChoi = State::DangChoi;
        if (BasePlayer* mine = FindMyPlayer()) {
            // Position and scale are optional per game; without a value the seat stays as it is.
            // The pay-money offset is updated after the move, as in EventStandUp, so that it is
            // worked out from the new place.
            if (auto at = core::SetupByGameId::MyPlayingPosition(GameId)) mine->node().localPosition = *at;
            mine->UpdatePayMoneyOffset();
            if (auto scale = core::SetupByGameId::MyPlayingScale(GameId); scale && mine->InfosArea)
                mine->InfosArea->localScale = *scale;
        }
    }
    if (board) board->SetActiveThongBaoVanMoi(false);
    LogStartGame();
}

void BaseTable::LogStartGame() const {
    core::Tool::LogEventWithParams(
        "STARTGAME", {{"Game", std::string(core::EnumGameIdName(GameId))}, {"Bet", std::to_string(Bet)}});
}

// Handles both the own player and others. For an id with no seat here nothing happens, not even
// the notice.
void BaseTable::EventStandUp(const linklib::EventData& event) {
    Unhandled("EventStandUp", event.parameters);
    const auto uid = event.parameters.TryGetInt(1);
    if (!uid) return Dropped("EventStandUp", "key 1 is not a player id");
    BasePlayer* seat = FindPlayerById(*uid);
    if (!seat) return;
    if (*uid == InfoMain::Uid) {
        if (auto at = core::SetupByGameId::StandUpPosition(GameId)) seat->node().localPosition = *at;
        seat->UpdatePayMoneyOffset();
        TopNotice("bandahettienchoi");
        // The seat being left still has its Uid at this point, so this loop passes it by and the
        // last line of the method deals with it.
        for (BasePlayer* other : Seats())
            if (other->Uid == -1) other->SetStatusPlayer(State::DungXem);
        InfoMain::trangThaiNguoiChoi = State::DungXem;
    }
    // Must follow the change of the own state: after the own player stands up it yields DungXem,
    // while a seated player sees another's freed seat as MoiChoi.
    seat->SetStatusPlayer(Seated(InfoMain::trangThaiNguoiChoi) ? State::MoiChoi : State::DungXem);
}

// Acts on the own player's exit alone; another player's id is ignored here.
void BaseTable::EventExitTable(const linklib::EventData& event) {
    Unhandled("EventExitTable", event.parameters);
    const auto uid = event.parameters.TryGetInt(1);
    if (!uid) return Dropped("EventExitTable", "key 1 is not a player id");
    if (*uid != InfoMain::Uid) return;
    core::SoundController::PlaySound("vaothoatban", 1, 1);
    // Set before Exit runs, so that code reached from there already finds the flag.
    SaveData::GetInstance().ThoatBan = true;
    if (auto* screen = GameScreenPort::Current()) screen->Exit();
    node().SetActive(false);
}

// The flag tells whether an exit after this round is now registered or was cancelled; notice and
// leave buttons both follow it.
void BaseTable::ExitTableResponse(const linklib::OperationResponse& response) {
    Unhandled("ExitTableResponse", response.parameters);
    const auto registered = response.parameters.TryGet<bool>(1);
    if (!registered) return Dropped("ExitTableResponse", "key 1 is not a flag");
    TopNotice(*registered ? "DaDKThoatVanSau" : "HuyDKThoatVanSau");
    if (BackGroundBoard* board = Background()) board->ShowLeaveButtons(*registered);
}

// The seat gets each message, but the board's chat leaves out those that exactly equal an emoticon
// code. A sender without a seat still reaches the board, and the sound plays in both cases.
void BaseTable::EventChatRoom(const linklib::EventData& event) {
    Unhandled("EventChatRoom", event.parameters);
    const Params& p = event.parameters;
    const auto uid = p.TryGetInt(1);
    const auto name = p.TryGetString(2);
    const auto message = p.TryGetString(3);
    if (!uid || !name || !message)
        return Dropped("EventChatRoom", "key 1 (sender), 2 (name) or 3 (text) is wrong");
    if (BasePlayer* seat = FindPlayerById(*uid)) seat->OnChat(*message);
    const auto& codes = SaveData::GetInstance().EMOTICON_SHORTCUT;
    if (std::find(codes.begin(), codes.end(), *message) == codes.end())
        if (BackGroundBoard* board = Background()) board->Chat(*uid, *name, *message);
    core::SoundController::PlaySound("Chat", 1, 1);
}

// Stores the new game number and stake. The game from key 5 goes to the information board while
// GameId keeps its value.
void BaseTable::ChangeInfoTable(const linklib::EventData& event) {
    Unhandled("ChangeInfoTable", event.parameters);
    const Params& p = event.parameters;
    const auto game = GameOf(p, 5);
    const auto number = p.TryGetLong(1);
    const auto stake = p.TryGetLong(7);
    if (!game || !number || !stake)
        return Dropped("ChangeInfoTable", "key 1 (game number), 5 (game) or 7 (stake) is wrong");
    IDVanChoi = *number;
    Bet = *stake;
    if (BackGroundBoard* board = Background()) board->SetInfoBoard(*game, Bet);
}

void BaseTable::ChangeGiftInTable(const linklib::EventData& event) {
    Unhandled("ChangeGiftInTable", event.parameters);
    const auto gift = event.parameters.TryGetInt(1);
    const auto uid = event.parameters.TryGetInt(2);
    if (!gift || !uid) return Dropped("ChangeGiftInTable", "key 1 (gift) or 2 (player) is wrong");
    BasePlayer* seat = FindPlayerById(*uid);
    if (!seat) return;
    seat->SetGift(*gift);
}

// Return codes 1 and 2 have a text to show; other codes pass without a message.
void BaseTable::LoiDanhBai(const linklib::OperationResponse& response) {
    Unhandled("LoiDanhBai", response.parameters);
    static const std::map<int, const char*> kRefusals = {{1, "baikhonghople"},
                                                         {2, "batdaugamedanhbainhonhat"}};
    if (auto it = kRefusals.find(response.returnCode); it != kRefusals.end())
        core::Tool::SetMessage(ui::Localization::Get(it->second), 2);
}

void BaseTable::SuDungDaoCuGiaoLuu(const linklib::EventData& event) {
    Unhandled("SuDungDaoCuGiaoLuu", event.parameters);
    const Params& p = event.parameters;
    const auto thrower = p.TryGetInt(1);
    const auto target = p.TryGetInt(2);
    const auto item = p.TryGetInt(3);
    if (!thrower || !target || !item)
        return Dropped("SuDungDaoCuGiaoLuu", "key 1, 2 or 3 is not a 32-bit integer");
    // The item flies over the table, from the thrower's seat to the target's; a throw at nobody (-1), or
    // at a player who is not seated here, draws nothing.
    table::VeDaoCuGiaoLuu(node(), event, [this](int32_t uid) -> const engine::Node* {
        // Empty seats carry -1, so without this test a throw at nobody would land on the first
        // empty seat.
        BasePlayer* seat = uid == -1 ? nullptr : FindPlayerById(uid);
        return seat ? &seat->node() : nullptr;
    });
}

// Kind 0 renames using key 4, kind 1 changes the avatar using key 3, and other kinds do nothing.
// The text is checked before anything is written, and for the own player InfoMain is updated
// together with the seat so the two agree.
void BaseTable::ChangeAccountBan(const linklib::EventData& event) {
    Unhandled("ChangeAccountBan", event.parameters);
    const Params& p = event.parameters;
    const auto kind = p.TryGet<uint8_t>(1);
    const auto uid = p.TryGetInt(2);
    if (!kind || !uid) return Dropped("ChangeAccountBan", "key 1 (kind) or 2 (player) is wrong");
    BasePlayer* seat = FindPlayerById(*uid);
    if (!seat) return;
    const bool own = *uid == InfoMain::Uid;
    if (*kind == 0) {
        const auto name = p.TryGetString(4);
        if (!name) return Dropped("ChangeAccountBan", "key 4 (the new name) is not a text");
        if (own) InfoMain::TenHienThi = *name;
        seat->SetUserName(*name);
    } else if (*kind == 1) {
        const auto avatar = p.TryGetString(3);
        if (!avatar) return Dropped("ChangeAccountBan", "key 3 (the new avatar) is not a text");
        seat->SetAvatar(*avatar);
        if (own) InfoMain::LinkAnhDaiDien = *avatar;
    }
}

// ---- handlers with values

void BaseTable::DoiAnhDDTrongBan(int32_t uid, const std::string& avatar) {
    if (BasePlayer* seat = FindPlayerById(uid)) seat->SetAvatar(avatar);
}

void BaseTable::ChangeAvatarInTable(int32_t uid, const std::string& avatar) {
    if (BasePlayer* seat = FindPlayerById(uid)) seat->SetAvatar(avatar);
}

// Changes the seat's display and leaves InfoMain's gold alone, unlike UpdatePlayersGold, which
// stores the own balance too.
void BaseTable::ChangeGoldInTable(int32_t uid, int64_t gold) {
    if (BasePlayer* seat = FindPlayerById(uid)) seat->SetGold(gold);
}

// The base table has no rule switches to apply, so both flags are ignored.
void BaseTable::ChangeGameRule(bool /*hideCardCount*/, bool /*locked*/) {}

void BaseTable::CaiDatBanChoiChan(const linklib::EventData& event, bool /*flag*/) {
    Unhandled("CaiDatBanChoiChan", event.parameters);
}

}  // namespace table
