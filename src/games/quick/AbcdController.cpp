/*
 * Runs a betting table with four doors on top of QuickTable, which gets the table's differences
 * through the spec built by Describe. Each event checks its whole message first and then hands the
 * values to a routine: the first deal, the deal, the flip or the settlement. A door has two sets
 * of chips, the pool of laid chips kept by `flows` and the extra chips in ListchipThem that carry
 * payments, matched by index. At the result, the flip and ResultRoutine run side by side, and the
 * latter moves the chips, applies history and gold, resets the doors and finishes the runner.
 */
#include "games/quick/AbcdController.h"

#include <algorithm>
#include <string>

#include "core/app/InfoMain.h"
#include "core/app/SoundController.h"
#include "core/records/SharedRecords.h"
#include "core/widgets/ClockController.h"
#include "core/widgets/ToolTranform.h"
#include "net/send/SendToServer.h"
#include "platform/engine/Clone.h"
#include "platform/engine/Log.h"
#include "platform/engine/Node.h"
#include "platform/link/PeerListener.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"
#include "table/TableParts.h"
#include "table/betting/MessageCheck.h"
#include "table/betting/PayoutRuns.h"

namespace quick {

using core::CuaABCD;
using core::ToolTranform;
using table::betting::BetFlows;
using table::parts::SetText;
using table::parts::Show;

namespace {

// Indexed by the value of CuaABCD, so the order must follow the enum.
constexpr const char* kDoorNames[] = {"A", "B", "C", "D"};
constexpr float kFlySeconds = 0.5f;

QuickDoor Door(CuaABCD door, table::betting::LandingArea area) {
    const auto value = static_cast<int32_t>(door);
    return {.value = value, .name = kDoorNames[value], .area = area, .wide = true, .cap = {}};
}

// Door numbers come from messages as plain integers. This test has to pass before DoorIndex is
// used, as a negative number would turn into a huge index.
bool IsDoor(int32_t door) {
    return door >= 0 && door < GameAbcdController::kDoors;
}
size_t DoorIndex(int32_t door) {
    return static_cast<size_t>(door);
}

void FlyAndHide(engine::Node* chip, engine::Vec3 target) {
    if (chip) ToolTranform::TweenThenDeactive(*chip, target, kFlySeconds);
}

std::string FaceOf(const engine::Node& chip) {
    const auto* sprite = chip.GetComponent<ui::Sprite>();
    return sprite ? sprite->SpriteName() : std::string{};
}

}  // namespace

// The constructor calls this to build the argument for its base class, before any member of the
// table exists, so nothing in here may read one.
QuickTableSpec GameAbcdController::Describe() {
    using Area = table::betting::LandingArea;
    QuickTableSpec spec;
    spec.game = core::EnumGameId::GABCD;
    spec.name = "GameAbcdController";
    spec.counterLabel = "LblTongSoNguoiChoi";
    spec.counterLog = "countPlayingInTable=";
    spec.historyTemplate = "prefabLichSuAbcd";
    spec.chipTimes = {1, 2, 5, 10};
    // The same cap limits the extra chips in TopUpExtraChips and wraps the slot in ResponseBet.
    // All three have to stay equal, or the slot worked out there would point at another chip.
    spec.wideCap = spec.narrowCap = kChipCap;
    spec.doors = {Door(CuaABCD::A, Area{-425, -295, 10, 120}), Door(CuaABCD::B, Area{-180, -60, 10, 120}),
                  Door(CuaABCD::C, Area{65, 175, 10, 120}), Door(CuaABCD::D, Area{295, 420, 10, 120})};
    // An empty key means that this table's join message is not read for that value. The two
    // numbers are the message keys for the seconds left, read by JoinBettingState, and for the
    // phase, read by OnJoinTableResponse.
    spec.join.rulesLink = std::nullopt;
    spec.join.countdown = 30;
    spec.join.phase = 32;
    spec.join.oddsDoors = std::nullopt;
    spec.join.odds = std::nullopt;
    spec.join.ownDoors = std::nullopt;
    spec.zeroLabels = true;
    spec.watcherControlsOff = true;
    spec.ownChipPrefix = "chip";
    spec.noSeatPoint = engine::Vec3{380, 325, 0};
    spec.sendBet = [](int64_t stake, int32_t door) {
        net::SendToServer::DatCuocABCD(stake, static_cast<CuaABCD>(door));
    };
    return spec;
}

GameAbcdController::GameAbcdController() : QuickTable(Describe()) {
    // The doors' hands stand high enough that their points, under them, stay clear of the own seat's name.
    _poscard = {engine::Vec3{-360, -95, 0}, engine::Vec3{-120, -95, 0}, engine::Vec3{120, -95, 0},
                engine::Vec3{360, -95, 0}, engine::Vec3{0, 300, 0}};
    // _depth holds the depth for the next own chip of each door. It starts at the same value here
    // and at each chip reset.
    _depth.fill(table::betting::DoorChips::kFirstDepth);
}

// The order matters: the base prepares the shared table first, FindAbcdParts finds the door
// widgets, and only then can BuildDoorRecords take its labels and buttons from them.
void GameAbcdController::Awake() {
    QuickTable::Awake();
    FindAbcdParts();
    for (auto& extras : ListchipThem) extras.clear();
    ResetDoorChips();
    BuildDoorRecords();
}

// ---- doors and chips

void GameAbcdController::BuildDoorRecords() {
    // Cleared first so that a second call does not double the records. A door whose parts are not
    // found still gets a record with null pointers, which keeps a record's position equal to its
    // door number.
    _dsCuaAbcd.clear();
    for (int32_t door = 0; door < kDoors; ++door) {
        const DoorParts* parts = FindDoorParts(door);
        _dsCuaAbcd.push_back(
            {static_cast<CuaABCD>(door), parts ? parts->LblCuoc : nullptr, parts ? parts->button : nullptr});
    }
    ResetDoors();
}

void GameAbcdController::ResetDoors() {
    for (const DoorParts& door : doors) {
        SetText(door.LblTongCuoc, "0");
        SetText(door.LblCuoc, "0");
        table::parts::ShowPart(door.LblTongCuoc, true);
        table::parts::ShowPart(door.LblCuoc, true);
    }
    for (size_t d = 0; d < kDoors; ++d) {
        Show(LightCua[d], false);
        Show(ListWin[d], false);
        Show(ListLose[d], false);
    }
    ResetDoorChips();
}

void GameAbcdController::ResetDoorChips() {
    // The shared reset clears the own total, the counters and the chips, and writes the "0"s again.
    flows->ResetRound();
    for (const DoorParts& door : doors) table::parts::ShowPart(door.LblCuoc, true);
    _depth.fill(table::betting::DoorChips::kFirstDepth);
    // The extra chips are hidden but stay in their lists, so the next round reuses them instead of
    // making new ones.
    for (const auto& extras : ListchipThem) HideAllInList(extras);
}

void GameAbcdController::HideAllInList(const std::vector<engine::Node*>& list) {
    for (engine::Node* chip : list)
        if (chip) chip->SetActive(false);
}

// Gives null for a number that is not a door and for a door that `flows` does not have. Callers
// test the result instead of checking the number themselves.
std::vector<engine::Node*>* GameAbcdController::DoorChipList(int32_t door) {
    BetFlows::Door* d = IsDoor(door) ? FlowDoor(door) : nullptr;
    return d ? &d->chips.Pool() : nullptr;
}

// More than a getter: each call first tops up the extra list to the size of the laid pool, so that
// extra chip i can stand beside laid chip i. The list is kept by the table, and the pointer refers
// to that list.
std::vector<engine::Node*>* GameAbcdController::DoorExtraChips(int32_t door) {
    std::vector<engine::Node*>* chips = DoorChipList(door);
    if (!chips) return nullptr;
    return &TopUpExtraChips(*chips, ListchipThem[DoorIndex(door)]);
}

std::vector<engine::Node*>& GameAbcdController::TopUpExtraChips(const std::vector<engine::Node*>& chips,
                                                                std::vector<engine::Node*>& extras) {
    table::betting::TopUpPool(extras, chips.size(), kChipCap, false, [this]() -> engine::Node* {
        engine::Node* chip = flows->MakeChip();
        // MakeChip can fail, and the null is passed on to TopUpPool before the sprite or the
        // active flag is touched.
        if (!chip) return nullptr;
        // Kept hidden until a payment carries it.
        if (auto* sprite = chip->GetComponent<ui::Sprite>()) sprite->SetSpriteName("non_sprite");
        chip->SetActive(false);
        return chip;
    });
    return extras;
}

// ---- the join

void GameAbcdController::OnJoinTableResponse(const linklib::OperationResponse& response) {
    QuickTable::OnJoinTableResponse(response);
    // A table waiting for its round takes no bets either.
    const linklib::Params& p = response.parameters;
    // Both keys must be present and 0. A missing key gives an empty optional, which is not equal
    // to 0, so the controls then stay as the base left them.
    if (p.TryGet<uint8_t>(Spec().join.tableState) == 0 && p.TryGet<uint8_t>(Spec().join.phase) == 0)
        SetBetControlsActive(false);
}

// ---- bets

void GameAbcdController::ResponseBet(const linklib::OperationResponse& response) {
    const linklib::Params& p = response.parameters;
    const auto result = p.TryGet<uint8_t>(3);
    if (result == 0) SetBetControlsActive(true);
    const auto door = p.TryGet<uint8_t>(1);
    const BetFlows::Door* flowDoor = door && IsDoor(*door) ? FlowDoor(*door) : nullptr;
    // The counter is read before the base handles the answer, because comparing it afterwards is
    // the only sign here that a chip was really laid.
    const int before = flowDoor ? flowDoor->chips.Counter() : 0;
    QuickTable::ResponseBet(response);
    // The own chips lie above one another in the order they came, whatever the others bet.
    if (!flowDoor || flowDoor->chips.Counter() == before) return;
    // The counter keeps rising while the pool is reused in a circle. The newest chip is therefore
    // at (counter - 1) % kChipCap: a counter of 1 gives slot 0, and so does kChipCap + 1. The
    // depth is raised after use, so a reused chip also lands on top.
    if (engine::Node* chip = flowDoor->chips.At((flowDoor->chips.Counter() - 1) % kChipCap))
        chip->depth = _depth[DoorIndex(*door)]++;
}

void GameAbcdController::EventReBet(const linklib::EventData& event) {
    QuickTable::EventReBet(event);
    // The own stakes read "0" after the own take-back; they stay shown.
    for (const DoorParts& door : doors) table::parts::ShowPart(door.LblCuoc, true);
}

// ---- the round

void GameAbcdController::StartBetting(int32_t seconds) {
    // The first deal tells the players to bet and turns the controls on when the cards are out.
    SetBetControlsActive(false);
    if (DongHo) DongHo->Stop();
    StopRoutine(firstDeal_);
    // The last argument tells the two callers apart: true for a round that starts now, false for a
    // player who joins in the middle of betting.
    firstDeal_ = StartRoutine(FirstDealRoutine(static_cast<float>(seconds), true));
}

void GameAbcdController::JoinBettingState(const linklib::Params& join) {
    // The countdown key is optional; without it the routine starts with 0 seconds.
    const auto seconds = table::betting::OptionalKey<int32_t>(Spec().name, join, Spec().join.countdown);
    StopRoutine(firstDeal_);
    firstDeal_ = StartRoutine(FirstDealRoutine(static_cast<float>(seconds.value_or(0)), false));
}

void GameAbcdController::StopRoundRoutines() {
    StopRoutine(firstDeal_);
    StopRoutine(_hieuungchiabai);
    StopRoutine(_hieulatbaitinhdiem);
}

void GameAbcdController::EventCountDownStartRound(const linklib::EventData& event) {
    table::betting::MessageCheck check("EventCountDownStartRound", event.parameters);
    check.Need<int32_t>(1);
    // The message is checked before the routines are stopped, so a malformed one does not cut off
    // a deal or flip that is still running.
    if (!check.Ok()) return;
    StopRoundRoutines();
    QuickTable::EventCountDownStartRound(event);
}

void GameAbcdController::EventDoDealCards(const linklib::EventData& event) {
    table::betting::MessageCheck check("EventDoDealCards", event.parameters);
    auto hands = check.Need<linklib::Bytes>(1);
    auto codes = check.Need<std::vector<std::vector<int32_t>>>(2);
    auto points = check.Need<std::vector<int32_t>>(4);
    auto kinds = check.Need<linklib::Bytes>(5);
    auto multipliers = check.Need<std::vector<int32_t>>(6);
    if (!check.Ok()) return;
    // Betting closes as soon as a valid deal arrives, before the first card moves.
    SetBetControlsActive(false);
    StopRoutine(_hieuungchiabai);
    // The routine goes on after this handler has returned, so the values are moved into it instead
    // of being referred to.
    _hieuungchiabai = StartRoutine(DealRoutine(std::move(hands), std::move(codes), std::move(points),
                                               std::move(kinds), std::move(multipliers)));
}

void GameAbcdController::EventShowResult(const linklib::EventData& event) {
    table::betting::MessageCheck check("EventShowResult", event.parameters);
    auto hands = check.Need<linklib::Bytes>(1);
    const auto histories = check.Need<std::vector<linklib::Bytes>>(2);
    auto codes = check.Need<std::vector<std::vector<int32_t>>>(3);
    auto points = check.Need<std::vector<int32_t>>(4);
    auto kinds = check.Need<linklib::Bytes>(5);
    auto multipliers = check.Need<std::vector<int32_t>>(6);
    auto ids = check.Need<std::vector<int32_t>>(7);
    // Wins and golds must have as many entries as there are ids, since they are matched by
    // position. Another length makes the check fail and the whole result is dropped.
    auto wins = check.NeedArray<int64_t>(8, ids.size());
    auto golds = check.NeedArray<int64_t>(9, ids.size());
    const auto won = check.Need<linklib::Bytes>(10);
    const auto lost = check.Need<linklib::Bytes>(11);
    const auto jsonWinners = check.Need<std::string>(12);
    const auto jsonPayers = check.Need<std::string>(13);
    if (!check.Ok()) return;

    // A deal still running is stopped, as the flip now takes over the same cards. An earlier flip
    // is stopped for the same reason.
    StopRoutine(_hieuungchiabai);
    if (DongHo) DongHo->Stop();
    StopRoutine(_hieulatbaitinhdiem);
    _hieulatbaitinhdiem =
        StartRoutine(FlipRoutine(std::move(hands), std::move(points), std::move(kinds), std::move(codes),
                                 std::move(multipliers), DoorsOf(won), DoorsOf(lost)));
    // This round's entry of each door: the last byte of each history but the banker's (the last). A
    // history without a byte gives no entry; the round's entries then do not match the grids and the
    // history is left as it was.
    std::vector<int32_t> entries;
    // Written as i + 1 < size so that an empty list does not wrap around below zero. Five
    // histories give four entries.
    for (size_t i = 0; i + 1 < histories.size(); ++i)
        if (!histories[i].empty()) entries.push_back(histories[i].back());

    // `ids` and `golds` are copied here because the settlement below takes the originals by move.
    // Swapping the two statements would leave the result with moved-from lists.
    AbcdResult result{.ids = ids,
                      .wins = std::move(wins),
                      .golds = golds,
                      .losses = DoorsOf(lost),
                      .payers = PaidDoorsOf<core::AbcdResultData>(jsonPayers),
                      .winners = PaidDoorsOf<core::AbcdResultData>(jsonWinners)};
    // The callback holds its own copy of `entries`, since it runs after this handler has ended.
    table::betting::Settlement settlement{std::move(ids), std::move(golds),
                                          [this, entries] { AppendHistory(entries); }};
    runner.Start(*this, std::move(settlement),
                 [this, result = std::move(result)](table::betting::ResultRunner& r) {
                     return ResultRoutine(r, result);
                 });
}

bool GameAbcdController::CollectToBank(int32_t door, bool withExtras) {
    std::vector<engine::Node*>* chips = DoorChipList(door);
    if (!chips) return false;
    std::vector<engine::Node*>* extras = withExtras ? DoorExtraChips(door) : nullptr;
    // The return value reports whether the door had chips counted, which decides the sound; it
    // does not count the chips that flew.
    const bool moved = GetChipDaDat(door) > 0;
    for (size_t i = 0; i < chips->size(); ++i) {
        engine::Node* chip = (*chips)[i];
        // Hidden chips are skipped together with their extra chip, so only what lies visibly on
        // the door goes to the bank.
        if (!chip || !chip->ActiveSelf()) continue;
        FlyAndHide(chip, _posdealer);
        if (extras && i < extras->size()) FlyAndHide((*extras)[i], _posdealer);
    }
    return moved;
}

bool GameAbcdController::BringExtraChips(int32_t door, engine::Vec3 start) {
    std::vector<engine::Node*>* chips = DoorChipList(door);
    std::vector<engine::Node*>* extras = DoorExtraChips(door);
    BetFlows::Door* flowDoor = FlowDoor(door);
    if (!chips || !extras || !flowDoor) return false;
    // One extra chip is brought for each chip counted on the door and copies its face, so three
    // laid chips are matched by three of the same look.
    const int shown = GetChipDaDat(door);
    for (int i = 0; i < shown; ++i) {
        const auto index = static_cast<size_t>(i);
        // The count may be higher than the number of chips in either list; the loop then ends with
        // the shorter one.
        if (index >= chips->size() || index >= extras->size()) break;
        engine::Node& extra = *(*extras)[index];
        if (auto* sprite = extra.GetComponent<ui::Sprite>()) sprite->SetSpriteName(FaceOf(*(*chips)[index]));
        extra.SetActive(true);
        ToolTranform::TweenObject(extra, start, flows->LandingPoint(*flowDoor), kFlySeconds);
    }
    return shown > 0;
}

// `result` is taken by value so that the routine owns it across its waits.
engine::Routine GameAbcdController::ResultRoutine(table::betting::ResultRunner& run, AbcdResult result) {
    co_await engine::Wait(1);

    // The payers bring their extra chips onto their doors, then the lost doors go to the bank.
    bool moved = false;
    if (!result.payers.empty()) {
        // The call stands on the left of || on purpose. With `moved` first, a true value would
        // skip the call and the remaining chips would never move. The other loops here keep the
        // same order.
        for (const PaidDoor& payer : result.payers)
            for (int32_t id : payer.ids)
                if (DoorBetCount(payer.door) >= 1)
                    moved = BringExtraChips(payer.door, flows->PlayerPoint(id)) || moved;
        if (moved) core::SoundController::PlaySound("allin", 1, 1);
        co_await engine::Wait(kStepSeconds);
        // The payers' extra chips now lie on the lost doors, so they go to the bank with the laid
        // ones. Without payers, the branch below collects the laid chips alone.
        for (int32_t door : result.losses) moved = CollectToBank(door, true) || moved;
    } else {
        for (int32_t door : result.losses) moved = CollectToBank(door, false) || moved;
    }
    if (moved) core::SoundController::PlaySound("allin", 1, 1);
    co_await engine::Wait(kStepSeconds);

    // The bank pays the winning doors with their extra chips.
    moved = false;
    // A winning door without bets has no chips to match and is passed over, so it causes no sound.
    for (const PaidDoor& winner : result.winners)
        if (DoorBetCount(winner.door) > 0) moved = BringExtraChips(winner.door, _posdealer) || moved;
    if (moved) core::SoundController::PlaySound("allin", 1, 1);
    co_await engine::Wait(kStepSeconds);

    // The winners collect their door's chips with the payment.
    for (const PaidDoor& winner : result.winners)
        if (BetFlows::Door* door = IsDoor(winner.door) ? FlowDoor(winner.door) : nullptr)
            table::betting::ShareDoor(*flows, *door, DoorExtraChips(winner.door), winner.ids);
    // `moved` still tells whether the bank paid a door in the step before, so collecting is silent
    // when nothing was paid.
    if (moved) core::SoundController::PlaySound("allin", 1, 1);
    run.ApplyHistory();
    PlayResultGold(result.ids, result.wins);
    run.ApplyOwnGold();
    run.ApplyPlayersGold();
    co_await engine::Wait(kStepSeconds);

    HideCardsAndWinLabels(true);
    co_await engine::Wait(kStepSeconds);

    ResetDoors();
    // Finish comes after the doors are reset, so the runner ends the round with the labels, lights
    // and chips already back at their start.
    run.Finish();
}

// ---- the history grids

void GameAbcdController::BuildHistory(const linklib::Params& join) {
    const auto histories = table::betting::OptionalKey<std::vector<linklib::Bytes>>(Spec().name, join, 23);
    // Without the key the grids are not touched.
    if (!histories) return;
    // Histories and grids are matched by position up to the shorter list; further histories are
    // ignored.
    for (size_t i = 0; i < histories->size() && i < history.size(); ++i) {
        if (!history[i]) continue;
        Show(GridLichSu[i], true);
        const std::vector<int32_t> values = DoorsOf((*histories)[i]);
        history[i]->RebuildKeepingAll(values);
    }
}

void GameAbcdController::AppendHistory(const std::vector<int32_t>& entries) {
    // All or nothing: a count that differs from the number of grids means an entry is missing, and
    // the ones after it would land in the wrong door's grid. Three entries for four grids
    // therefore add nothing at all.
    if (entries.size() != history.size()) return;
    for (size_t i = 0; i < history.size(); ++i) {
        if (!history[i]) continue;
        Show(GridLichSu[i], true);
        history[i]->Append(entries[i]);
    }
}

}  // namespace quick
