/*
 * Runs the High/Low table by filling in a spec for the shared quick-table frame and overriding its
 * event and history hooks. Describe builds the doors, caps and bet sender that the constructor
 * hands to the base, and Awake looks up the history board and its counters. The deal event
 * switches the bet controls off and turns the card; the result event shows the card, lights the
 * doors and passes the payout data to StartResult. BuildHistory fills the board on a join and
 * AppendHistory adds to it, and both end in WriteCounts.
 */
#include "games/quick/HighLowController.h"

#include <utility>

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

using core::CuaCaoThap;
using table::parts::Find;

namespace {

// Small and Big share the y band 50 to 120 and the rank doors the band -90 to -60, so a caller
// gives just the x range: door A takes chips at x -460 to -425, y -90 to -60. No door gets a cap
// of its own.
QuickDoor Door(CuaCaoThap door, const char* name, int xFrom, int xTo) {
    const bool wide = door == CuaCaoThap::Small || door == CuaCaoThap::Big;
    // The y bounds come larger first, as the layout gives them; the draw takes either order.
    return {.value = static_cast<int32_t>(door),
            .name = name,
            .area = wide ? table::betting::LandingArea{xFrom, xTo, 120, 50}
                         : table::betting::LandingArea{xFrom, xTo, -60, -90},
            .wide = wide,
            .cap = std::nullopt};
}

}  // namespace

QuickTableSpec HighLowController::Describe() {
    using C = CuaCaoThap;
    QuickTableSpec spec;
    spec.game = core::EnumGameId::GCaoThap;
    spec.name = "HighLowController";
    spec.wideCap = 100;
    spec.narrowCap = 10;
    spec.doors = {
        Door(C::Small, "Small", -370, -100), Door(C::Big, "Big", 100, 370),   Door(C::A, "A", -460, -425),
        Door(C::Hai, "Hai", -390, -355),     Door(C::Ba, "Ba", -315, -280),   Door(C::Bon, "Bon", -240, -205),
        Door(C::Nam, "Nam", -165, -135),     Door(C::Sau, "Sau", -95, -60),   Door(C::Bay, "Bay", -20, 15),
        Door(C::Tam, "Tam", 55, 90),         Door(C::Chin, "Chin", 125, 160), Door(C::Muoi, "Muoi", 200, 235),
        Door(C::J, "J", 275, 310),           Door(C::Q, "Q", 345, 380),       Door(C::K, "K", 420, 455)};
    // The spec holds doors as plain int32_t. This cast undoes the one in Door, so the two must
    // keep using the same enum.
    spec.sendBet = [](int64_t stake, int32_t door) {
        net::SendToServer::DatCuocCaoThap(stake, static_cast<CuaCaoThap>(door));
    };
    return spec;
}

HighLowController::HighLowController() : QuickCardTable(Describe()) {}

std::string HighLowController::CardSprite(int32_t code) {
    // Static, so it names the game itself where the event handlers pass the table's GameId.
    return card::Face(core::EnumGameId::GCaoThap, code);
}

void HighLowController::Awake() {
    QuickCardTable::Awake();
    engine::Node& n = node();
    GridLichSu = n.FindDeep("GridLichSu");
    LblSoVanSmall = Find<ui::Label>(n, "LblSoVanSmall");
    LblSoVanBig = Find<ui::Label>(n, "LblSoVanBig");
    LblSoVanTie = Find<ui::Label>(n, "LblSoVanTie");
    for (ui::Label* counter : {LblSoVanSmall, LblSoVanBig, LblSoVanTie})
        if (counter) counter->node().SetActive(false);
    // Without the board in the layout history stays null, and BuildHistory and AppendHistory then
    // do nothing. With it, *historyTemplate is read here, so it has to be set by this point.
    if (GridLichSu)
        history = std::make_unique<table::betting::HistoryStrip>(
            *GridLichSu, *historyTemplate, kHistoryCap,
            [](size_t i) {
                // Columns of six, filled top down, from the board's left edge.
                const auto column = static_cast<float>(i / kHistoryRows);
                // Entry 13 falls in column 13 / 6 = 2 and row 13 % 6 = 1, so it sits at x 60, y
                // -30. The full 48 entries make eight columns.
                const auto row = static_cast<float>(i % kHistoryRows);
                return engine::Vec3{column * kHistoryCell, -row * kHistoryCell, 0};
            },
            [](int32_t entry) -> std::string {
                switch (static_cast<LichSuCuaCaoThap>(entry)) {
                    case LichSuCuaCaoThap::Small:
                        return "iconlsplayer";
                    case LichSuCuaCaoThap::Big:
                        return "icon_xu2";
                    case LichSuCuaCaoThap::Tie:
                        return "icon_xu1";
                }
                return {};
            });
}

// ---- the card

void HighLowController::EventDoDealCards(const linklib::EventData& event) {
    table::betting::MessageCheck check("EventDoDealCards", event.parameters);
    const auto code = check.Need<int32_t>(1);
    // Nothing is touched before the check, so a message without a card code leaves the bet
    // controls and the card as they were.
    if (!check.Ok()) return;
    SetBetControlsActive(false);
    card::Turn(LaBai, GameId, code);
}

// ---- the result

void HighLowController::EventShowResult(const linklib::EventData& event) {
    table::betting::MessageCheck check("EventShowResult", event.parameters);
    const auto code = check.Need<int32_t>(1);
    const auto results = check.Need<linklib::Bytes>(2);
    const auto ids = check.Need<std::vector<int32_t>>(3);
    // ids is read first because its size is the length asked of both gold arrays: three ids call
    // for three values under key 4 and three under key 5.
    const auto goldWin = check.NeedArray<int64_t>(4, ids.size());
    const auto goldPlayer = check.NeedArray<int64_t>(5, ids.size());
    const auto jsonWin = check.Need<std::string>(6);
    const auto jsonRefund = check.Need<std::string>(7);
    const auto loses = check.Need<linklib::Bytes>(8);
    const auto haveRefund = check.Need<bool>(9);
    if (!check.Ok()) return;

    if (DongHo) DongHo->Stop();
    // The deal event already turns the card, so the result sets the face at once; a table that got
    // no deal event still ends up with the right card.
    card::ShowUp(LaBai, GameId, code);
    LightDoors(DoorsOf(results));
    // The refund JSON is parsed only when key 9 is true; otherwise refunds is empty, whatever key
    // 7 holds.
    StartResult(
        {.ids = ids,
         .goldWin = goldWin,
         .goldPlayer = goldPlayer,
         .winners = PaidDoorsOf<core::HighLowResultData>(jsonWin),
         .refunds = haveRefund ? PaidDoorsOf<core::HighLowResultData>(jsonRefund) : std::vector<PaidDoor>{},
         .loses = DoorsOf(loses),
         .results = DoorsOf(results)});
}

// ---- the history board

void HighLowController::BuildHistory(const linklib::Params& join) {
    const auto entries = join.TryGet<linklib::Bytes>(23);
    if (!entries || !history) return;
    table::parts::Show(GridLichSu, true);
    // These bytes are history entries (0 Small, 1 Big, 2 Tie), not door values. DoorsOf serves
    // here just to turn them into the int32_t list the strip takes.
    history->RebuildKeepingAll(DoorsOf(*entries));
    WriteCounts();
}

// Translates a door into a history entry, since the two enums are separate. A rank door other than
// Bay returns before the board is touched: Tam, for instance, adds no item and changes no count.
void HighLowController::AppendHistory(int32_t door) {
    LichSuCuaCaoThap entry{};
    switch (static_cast<CuaCaoThap>(door)) {
        case CuaCaoThap::Small:
            entry = LichSuCuaCaoThap::Small;
            break;
        case CuaCaoThap::Big:
            entry = LichSuCuaCaoThap::Big;
            break;
        case CuaCaoThap::Bay:
            entry = LichSuCuaCaoThap::Tie;  // a seven is the tie
            break;
        default:
            return;
    }
    if (!history) return;
    table::parts::Show(GridLichSu, true);
    history->Append(static_cast<int32_t>(entry));
    WriteCounts();
}

// Callers must have checked history, which is used here without a test. The counts are read afresh
// from the strip each time, not added up, so a rebuild on a later join cannot count old entries
// twice.
void HighLowController::WriteCounts() {
    _demsoVanSmall = history->Count(static_cast<int32_t>(LichSuCuaCaoThap::Small));
    _demsoVanBig = history->Count(static_cast<int32_t>(LichSuCuaCaoThap::Big));
    _demsoVanTie = history->Count(static_cast<int32_t>(LichSuCuaCaoThap::Tie));
    // The counters carry no caption: before the first round they would be a stray column of zeros.
    const bool any = history->Size() > 0;
    for (auto [label, count] : {std::pair{LblSoVanSmall, _demsoVanSmall},
                                std::pair{LblSoVanBig, _demsoVanBig}, std::pair{LblSoVanTie, _demsoVanTie}}) {
        if (!label) continue;
        label->SetText(std::to_string(count));
        label->node().SetActive(any);
    }
}

}  // namespace quick
