#include "slots/machine/Line.h"

#include <algorithm>

#include "core/records/DataJackPotSlot.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/engine/Node.h"
#include "platform/engine/Tween.h"
#include "table/Tile.h"
#include "table/effects/EffectRandom.h"

namespace slots {

namespace {
constexpr const char* kStopNextCell = "StopNextCell";
}

table::EffectRandom& Line::Random() {
    static table::EffectRandom random;
    return random;
}

void Line::RoolCellWithCondition(float t) {
    CacelInvokeStopNextCell();
    const bool spin = isSpinning;  // taken once, now
    StopRoutine(hieuUngQuay);
    if (!spin) return;
    hieuUngQuay = StartRoutine(RepeatRoll(t));
}

engine::Routine Line::RepeatRoll(float t) {
    // One routine that repeats, in place of one that starts itself again: the same steps, one handle.
    for (;;) {
        RollCells(t);
        co_await engine::Wait(static_cast<double>(t) + 0.001);
    }
}

void Line::StopRoolCellWithCondition() {
    isSpinning = false;
    StopRoutine(hieuUngQuay);
}

int32_t Line::RandomSymbol() const {
    // The outer reels never draw the highest symbol while rolling.
    const int total = core::DataJackPotSlot::TotalSymbols;
    const int upper = (idx == 0 || idx == 4) ? total - 1 : total;
    return Random().Range(0, upper);
}

void Line::ShiftDown() {
    if (items.size() != kCells) return;
    std::rotate(items.begin(), items.begin() + 1, items.end());
    for (int i = 0; i < kCells; ++i) {
        table::Tile* cell = items[static_cast<size_t>(i)];
        cell->idx = i;
        // A step may come while the last one's moves still run: each move starts from where the cell is.
        if (engine::Engine* e = engine()) e->tweens().KillTweensOf(cell->node());
    }
    items.back()->MoveTo(kCells);
}

void Line::RollCells(float t) {
    if (items.size() != kCells) return;
    ShiftDown();
    items.back()->SetTileType(RandomSymbol());
    for (table::Tile* cell : items) cell->TweenMoveTo(cell->idx, t);
}

void Line::SetResult(std::span<const int32_t> symbols) {
    if (items.size() != kCells) return;
    if (symbols.size() < kVisibleRows)
        engine::log::Warn("reel {}: a result of {} symbols; the rows past it keep theirs", idx,
                          symbols.size());
    ShiftDown();
    for (size_t k = 0; k < symbols.size() && k < kVisibleRows; ++k)
        items[kFirstVisible + k]->SetTileType(symbols[k]);
    for (table::Tile* cell : items) cell->TweenMoveisLinear(cell->idx, static_cast<float>(kLandingSeconds));
    Invoke(kStopNextCell, kLandingSeconds, [this] { StopNextCell(); });
}

void Line::StopNextCell() {
    if (machine) machine->SetNextCell();
}

void Line::CacelInvokeStopNextCell() {
    CancelInvoke(kStopNextCell);
}

}  // namespace slots
