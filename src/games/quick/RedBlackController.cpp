/*
 * Runs the Red/Black table as overrides on the single-card quick table. The result event carries
 * the card as well as the payout: it turns the card, lights the doors and hands the amounts to
 * StartResult. PayoutPoolFor names the chips that pay a won door, going through PairedPool to
 * PairedDoor, so a win draws on another door's pool. The history gets one item a result, while the
 * red and black totals are running counters that BuildHistory restarts and AppendResultHistory
 * raises.
 */
#include "games/quick/RedBlackController.h"

#include <array>

#include "core/records/SharedRecords.h"
#include "core/widgets/ClockController.h"
#include "games/quick/QuickCard.h"
#include "net/send/SendToServer.h"
#include "platform/engine/Node.h"
#include "platform/link/PeerListener.h"
#include "platform/ui/Label.h"
#include "table/CardScript.h"
#include "table/TableParts.h"
#include "table/betting/MessageCheck.h"
#include "table/betting/ResultList.h"

namespace quick {

using core::CuaDoDen;
using table::parts::Find;

namespace {

constexpr int32_t kNoSuit = -1;  // a result without a suit door: an item without a picture

// Only the two colour doors are wide; the rank and suit doors are narrow. No door gets a cap of
// its own.
QuickDoor Door(CuaDoDen door, const char* name, table::betting::LandingArea area) {
    return {.value = static_cast<int32_t>(door),
            .name = name,
            .area = area,
            .wide = door == CuaDoDen::Black || door == CuaDoDen::Red,
            .cap = std::nullopt};
}

// The history entry of a suit door, or none.
std::optional<LichSuDoDen> SuitOf(int32_t door) {
    // Doors and history entries are separate enums, so a door must pass through here before it is
    // stored or counted as an entry. The colour and rank doors give none.
    switch (static_cast<CuaDoDen>(door)) {
        case CuaDoDen::Tep:
            return LichSuDoDen::Tep;
        case CuaDoDen::Bich:
            return LichSuDoDen::Bich;
        case CuaDoDen::Ro:
            return LichSuDoDen::Ro;
        case CuaDoDen::Co:
            return LichSuDoDen::Co;
        default:
            return std::nullopt;
    }
}

// Takes a history entry, not a door value. kNoSuit is neither red nor black, so it raises neither
// counter.
bool IsRed(int32_t entry) {
    return entry == static_cast<int32_t>(LichSuDoDen::Ro) || entry == static_cast<int32_t>(LichSuDoDen::Co);
}
bool IsBlack(int32_t entry) {
    return entry == static_cast<int32_t>(LichSuDoDen::Bich) ||
           entry == static_cast<int32_t>(LichSuDoDen::Tep);
}

}  // namespace

QuickTableSpec RedBlackController::Describe() {
    using C = CuaDoDen;
    using Area = table::betting::LandingArea;
    QuickTableSpec spec;
    spec.game = core::EnumGameId::GDoDen;
    spec.name = "RedBlackController";
    spec.wideCap = 50;
    spec.narrowCap = 20;
    // The rank bands' y bounds come larger first, as the layout gives them; the draw takes either order.
    spec.doors = {Door(C::Black, "Black", Area{-380, -90, 96, 145}),
                  Door(C::Red, "Red", Area{90, 380, 96, 145}),
                  Door(C::Muoi, "Muoi", Area{-55, 50, -100, 0}),
                  Door(C::MotBa, "MotBa", Area{-435, -340, 10, -5}),
                  Door(C::BonSau, "BonSau", Area{-250, -140, 10, -5}),
                  Door(C::BayChin, "BayChin", Area{135, 235, 10, -5}),
                  Door(C::JK, "JK", Area{330, 430, 10, -5}),
                  Door(C::Tep, "Tep", Area{-435, -340, -100, -90}),
                  Door(C::Bich, "Bich", Area{-250, -140, -100, -90}),
                  Door(C::Ro, "Ro", Area{135, 235, -100, -90}),
                  Door(C::Co, "Co", Area{330, 430, -100, -90})};
    spec.resultWaits = {1, 1, 2, 2};
    spec.winnersWait = 0.5f;
    // The own sum lasts until the own take-back, not only the round.
    spec.resetClearsOwnTotal = false;
    spec.sendBet = [](int64_t stake, int32_t door) {
        net::SendToServer::DatCuocDoDen(stake, static_cast<CuaDoDen>(door));
    };
    return spec;
}

RedBlackController::RedBlackController() : QuickCardTable(Describe()) {}

// The pairing is not symmetric, so it cannot be read backwards. Five pairs work both ways, such as
// Tep and Bich, but Muoi has no partner of its own: it borrows from MotBa, while MotBa itself is
// paid from BonSau. A value that matches no case falls through to none.
std::optional<CuaDoDen> RedBlackController::PairedDoor(int32_t door) {
    using C = CuaDoDen;
    switch (static_cast<C>(door)) {
        case C::Black:
            return C::Red;
        case C::Red:
            return C::Black;
        case C::Muoi:
        case C::BonSau:
            return C::MotBa;
        case C::MotBa:
            return C::BonSau;
        case C::BayChin:
            return C::JK;
        case C::JK:
            return C::BayChin;
        case C::Tep:
            return C::Bich;
        case C::Bich:
            return C::Tep;
        case C::Ro:
            return C::Co;
        case C::Co:
            return C::Ro;
    }
    return std::nullopt;
}

void RedBlackController::Awake() {
    QuickCardTable::Awake();
    engine::Node& n = node();
    GridLichSu = n.FindDeep("GridLichSu");
    LabelSoVanDo = Find<ui::Label>(n, "LabelSoVanDo");
    LabelSoVanDen = Find<ui::Label>(n, "LabelSoVanDen");
    if (GridLichSu)
        history = std::make_unique<table::betting::HistoryStrip>(
            *GridLichSu, *historyTemplate, kHistoryCap, engine::Vec3{kHistoryCell, 0, 0}, [](int32_t entry) {
                // The pictures by LichSuDoDen value; any other entry has none.
                static constexpr std::array<const char*, 4> kPictures{"Ro", "Co", "bich", "Tep"};
                // Both ends are tested because kNoSuit is stored on purpose and a byte from the
                // join can exceed 3. Entry 2 gives "bich"; entries -1 and 4 give an empty string.
                return entry >= 0 && static_cast<size_t>(entry) < kPictures.size()
                           ? std::string(kPictures[static_cast<size_t>(entry)])
                           : std::string{};
            });
}

// ---- the card

void RedBlackController::ResetDoorsExtra() {
    // HideCards already hides the card at its own moment; this hides it with the door reset too.
    card::Hide(LaBai);
}

// ---- the payout pools

std::optional<table::betting::PayoutPool> RedBlackController::PairedPool(int32_t door) {
    const auto paired = PairedDoor(door);
    table::betting::BetFlows::Door* pool = paired ? FlowDoor(static_cast<int32_t>(*paired)) : nullptr;
    // Covers two cases: the door has no pair, or the table has no flow door for the pair. Callers
    // then see none and must not touch a pool.
    if (!pool) return std::nullopt;
    return table::betting::PayoutPool{pool->chips.Pool(), pool->chips.Cap(), true};
}

std::vector<engine::Node*>* RedBlackController::PairedChipList(int32_t door) {
    auto pool = PairedPool(door);
    table::betting::BetFlows::Door* own = FlowDoor(door);
    if (!pool || !own) return nullptr;
    // The size comes from the door itself but the objects go into its pair's pool: with 5 chips on
    // Black, Red's pool is asked to hold 5, under Red's cap.
    table::betting::TopUpPool(pool->chips, own->chips.Chips().size(), pool->cap, pool->allOrNone,
                              [this] { return flows->MakePoolChip(); });
    return &pool->chips;
}

std::optional<table::betting::PayoutPool> RedBlackController::PayoutPoolFor(size_t /*k*/, int32_t won,
                                                                            const QuickResult& /*result*/) {
    // The won door alone decides the pool; its place in the list and the rest of the result play
    // no part.
    return PairedPool(won);
}

// ---- the result

void RedBlackController::EventShowResult(const linklib::EventData& event) {
    table::betting::MessageCheck check("EventShowResult", event.parameters);
    const auto code = check.Need<int32_t>(1);
    const auto results = check.Need<linklib::Bytes>(2);
    const auto ids = check.Need<std::vector<int32_t>>(3);
    // ids has to be read before this line, as its size is the length asked of both gold arrays.
    const auto goldWin = check.NeedArray<int64_t>(4, ids.size());
    const auto goldPlayer = check.NeedArray<int64_t>(5, ids.size());
    const auto jsonWin = check.Need<std::string>(6);
    const auto loses = check.Need<linklib::Bytes>(8);
    if (!check.Ok()) return;

    if (DongHo) DongHo->Stop();
    // This class handles no separate deal event, so the card is turned here, where High/Low shows
    // it at once.
    card::Turn(LaBai, GameId, code);
    LightDoors(DoorsOf(results));
    // This table passes no refunds, and keys 7 and 9 are not read, so a message without them still
    // passes the check.
    StartResult({.ids = ids,
                 .goldWin = goldWin,
                 .goldPlayer = goldPlayer,
                 .winners = PaidDoorsOf<core::RedBlackResultData>(jsonWin),
                 .refunds = {},
                 .loses = DoorsOf(loses),
                 .results = DoorsOf(results)});
}

// ---- the history board

void RedBlackController::BuildHistory(const linklib::Params& join) {
    const auto entries = join.TryGet<linklib::Bytes>(23);
    if (!entries || !history) return;
    table::parts::Show(GridLichSu, true);
    // The bytes are LichSuDoDen values already, so they go to IsRed and IsBlack directly, without
    // SuitOf.
    const std::vector<int32_t> values = DoorsOf(*entries);
    history->RebuildKeepingAll(values);
    // Zeroed before counting, or a second join would add to the old totals. The loop then runs
    // over the whole received list, not just the 32 entries the board has room for.
    _demDo = _demDen = 0;
    for (int32_t entry : values) {
        _demDo += IsRed(entry);
        _demDen += IsBlack(entry);
    }
    WriteCounts();
}

// Takes the whole result list at once so that a round gives one item. Results of Red and Ro append
// entry 0 and raise _demDo by one; Red alone appends kNoSuit and leaves both totals unchanged.
void RedBlackController::AppendResultHistory(const std::vector<int32_t>& results) {
    if (!history) return;
    table::parts::Show(GridLichSu, true);
    // An empty list shows the board but adds no item, unlike a list that merely lacks a suit door.
    if (results.empty()) return;
    // One item a result: the picture of its last suit door, every suit door counted.
    int32_t entry = kNoSuit;
    for (int32_t door : results)
        if (const auto suit = SuitOf(door)) {
            entry = static_cast<int32_t>(*suit);
            _demDo += IsRed(entry);
            _demDen += IsBlack(entry);
        }
    history->Append(entry);
    WriteCounts();
}

// Writes the stored totals and does not recount, so it has to run after each change to them.
// Either label may be absent from the layout.
void RedBlackController::WriteCounts() {
    if (LabelSoVanDo) LabelSoVanDo->SetText(std::to_string(_demDo));
    if (LabelSoVanDen) LabelSoVanDen->SetText(std::to_string(_demDen));
}

}  // namespace quick
