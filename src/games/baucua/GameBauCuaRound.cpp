// The house-banked Bau Cua table's result and history lists.
#include <algorithm>

#include "core/app/SoundController.h"
#include "core/app/Tool.h"
#include "core/records/SharedRecords.h"
#include "core/widgets/ClockController.h"
#include "core/widgets/ToolTranform.h"
#include "games/baucua/GameBauCuaController.h"
#include "games/baucua/LichSuBauCuaScript.h"
#include "platform/engine/Node.h"
#include "platform/link/PeerListener.h"
#include "platform/ui/ClipPlayer.h"
#include "platform/ui/Layout.h"
#include "table/TableParts.h"
#include "table/betting/MessageCheck.h"

namespace baucua {

using table::parts::Show;

namespace {

constexpr const char* kLongBackground = "baucua_nenden_lsu";
constexpr const char* kNewestBackground = "baucua_nen_lsu";
// During a result BoBat moves from rest (y 290) to the centre in one second and then up to 260 in
// half a second. The next ResetBowl brings it back to 290.
const engine::Vec3 kBowlCentre{0, 0, 0};
const engine::Vec3 kBowlAway{0, 260, 0};

void Reposition(engine::Node* grid) {
    // A missing grid is accepted here, so callers can pass their pointer without a check.
    if (!grid) return;
    grid->SetActive(true);
    if (auto* layout = grid->GetComponent<ui::Layout>()) layout->Reposition();
}

// The children that stay (those on their way out are left out).
std::vector<engine::Node*> Items(engine::Node& grid) {
    std::vector<engine::Node*> items;
    for (const auto& child : grid.Children())
        if (!child->PendingDestroy()) items.push_back(child.get());
    return items;
}

}  // namespace

// ---- the result

void GameBauCuaController::EventShowResult(const linklib::EventData& event) {
    table::betting::MessageCheck check("EventShowResult", event.parameters);
    const auto dice = check.Doors(1, table::betting::DoorWidth::Int32);
    const auto won = check.Doors(2, table::betting::DoorWidth::Int32);
    const auto lost = check.Doors(3, table::betting::DoorWidth::Int32);
    const auto ids = check.Need<std::vector<int32_t>>(4);
    // Both gold arrays must be as long as the ids, since the three are matched by index. With
    // three ids, an array of two fails the check and the whole message is dropped before the table
    // changes.
    const auto goldWin = check.NeedArray<int64_t>(5, ids.size());
    const auto goldPlayer = check.NeedArray<int64_t>(6, ids.size());
    const auto winners = check.Need<std::string>(7);
    if (!check.Ok()) return;

    SetBetControlsActive(false);
    if (DongHo) DongHo->Stop();
    Show(XucXac, true);
    // The winning doors are kept here because ResultPrelude lights them seconds later, and the
    // result passed on below has no field filled with this list. Set it before StartResult, which
    // leads to that step.
    cuaThang_ = won;
    StartResult({.ids = ids,
                 .goldWin = goldWin,
                 .goldPlayer = goldPlayer,
                 .winners = quick::PaidDoorsOf<core::BauCuaResultData>(winners),
                 .refunds = {},
                 .loses = lost,
                 .results = dice});
}

// Timeline: faces set at 0 s, bowl opened at 0.02, moved to the centre from 2.02, doors lit and
// history applied at 3.02, moved away from 4.02, finished at 5.02. Both arguments are references
// used across waits, so they must outlive the routine.
engine::Routine GameBauCuaController::ResultPrelude(table::betting::ResultRunner& run,
                                                    const quick::QuickResult& result) {
    // The faces are set before the opening clip, so the dice don't change in view.
    ShowDice(result.results);
    co_await engine::Wait(0.02);
    if (XocBat) XocBat->Play("TatBatXocDia");
    core::SoundController::PlaySound("MoDia");
    co_await engine::Wait(2);
    if (BoBat) core::ToolTranform::TweenObjectTo(*BoBat, kBowlCentre, 1);
    co_await engine::Wait(1);
    LightDoors(cuaThang_);
    run.ApplyHistory();
    co_await engine::Wait(1);
    if (BoBat) core::ToolTranform::TweenObjectTo(*BoBat, kBowlAway, 0.5f);
    co_await engine::Wait(1);
}

void GameBauCuaController::AppendResultHistory(const std::vector<int32_t>& dice) {
    AppendHistory(dice);
}

std::optional<table::betting::PayoutPool> GameBauCuaController::PayoutPoolFor(
    size_t k, int32_t won, const quick::QuickResult& result) {
    // The k-th losing door's chips, made up to as many as the winning door shows.
    if (k >= result.loses.size()) return std::nullopt;
    // If the winning door shows 6 chips and the losing door holds 2, the losing door's pool is
    // asked to grow to 6, with the door's cap passed along. A door the flows don't know gives a
    // null pool and so no payout pool.
    std::vector<engine::Node*>* pool = EnsureDoorChipCount(GetChipDaDat(won), result.loses[k]);
    table::betting::BetFlows::Door* door = FlowDoor(result.loses[k]);
    if (!pool || !door) return std::nullopt;
    return table::betting::PayoutPool{*pool, door->chips.Cap()};
}

// ---- the history lists

engine::Node* GameBauCuaController::AddHistoryItem(engine::Node& grid, const std::string& background,
                                                   int32_t die) {
    engine::Node* item = core::Tool::Clone(*historyTemplate, grid, {}, {});
    if (!item) return nullptr;
    if (auto* script = item->GetComponent<LichSuBauCuaScript>())
        script->InitItemMini(background, HistoryIconName(die));
    return item;
}

void GameBauCuaController::BuildHistory(const std::vector<std::vector<int32_t>>& rows,
                                        std::span<const int32_t> lastDice) {
    if (GridLichSu) {
        GridLichSu->SetActive(true);
        core::Tool::DestroyAllChild(*GridLichSu);
        // Rounds are flattened into one run of dice in the order received, so two rows of three
        // dice make six items.
        for (const auto& row : rows)
            for (int32_t die : row) AddHistoryItem(*GridLichSu, kLongBackground, die);
        Reposition(GridLichSu);
    }
    if (GridLichSuMoi) {
        GridLichSuMoi->SetActive(true);
        core::Tool::DestroyAllChild(*GridLichSuMoi);
        // A 0 gets no item in the newest round; HistoryIconName has no picture for it.
        for (int32_t die : lastDice)
            if (die != 0) AddHistoryItem(*GridLichSuMoi, kNewestBackground, die);
        Reposition(GridLichSuMoi);
    }
    Show(LichSuMoiNhat, true);
    Show(TatCaLichSu, false);
    Show(spriteMaskTatcalichsu, false);
}

void GameBauCuaController::AppendHistory(std::span<const int32_t> dice) {
    if (GridLichSu) {
        const std::vector<engine::Node*> items = Items(*GridLichSu);
        // Runs before the check for empty dice, so even an empty round trims the list. Indices 0
        // to 56 stay: 60 items are cut to 57, and three new dice bring the list back to 60. New
        // items go to the front, so the oldest are the ones removed.
        for (size_t i = items.size(); i-- > 0;)
            if (static_cast<int>(i) > maxGridChildCount) items[i]->Destroy();
    }
    if (dice.empty()) return;
    if (GridLichSuMoi) core::Tool::DestroyAllChild(*GridLichSuMoi);
    for (size_t i = 0; i < dice.size(); ++i) {
        if (GridLichSuMoi) AddHistoryItem(*GridLichSuMoi, kNewestBackground, dice[i]);
        if (GridLichSu)
            if (engine::Node* item = AddHistoryItem(*GridLichSu, kLongBackground, dice[i]))
                item->SetSiblingIndex(static_cast<int>(i));
    }
    Reposition(GridLichSuMoi);
    Reposition(GridLichSu);
}

// Swaps the newest round for the long list and shows the mask, whose tap calls ClickTatListLichSu
// to undo all four changes. Keep the two methods mirrored, or a part stays shown or hidden after
// closing.
void GameBauCuaController::ClickXemListLichSu() {
    Show(TatCaLichSu, true);
    Show(spriteMaskTatcalichsu, true);
    Show(LichSuMoiNhat, false);
    Show(XemThemLichSu, false);
}

void GameBauCuaController::ClickTatListLichSu() {
    Show(TatCaLichSu, false);
    Show(spriteMaskTatcalichsu, false);
    Show(LichSuMoiNhat, true);
    Show(XemThemLichSu, true);
}

}  // namespace baucua
