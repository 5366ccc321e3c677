// One reel of a slot machine: a column of seven cells that rolls downwards while the reels spin, lands
// on the spin's three symbols with a bounce, and then tells the machine that it has landed.
//
//   line.SetSpin(true);
//   line.RoolCellWithCondition(0.07f);   // one cell down every 0.071 s until stopped
//   line.StopRoolCellWithCondition();
//   line.SetResult(symbols);             // symbols[k] on visible row k; SetNextCell 0.1 s later
//
// Cell k stands k cell heights above the reel's origin; cells 2, 3 and 4 are the visible rows. A step
// only moves the seven cells and renames their slots: no node is made or freed while the reels roll.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"

namespace table {
class EffectRandom;
class Tile;
}  // namespace table

namespace slots {

// Who hears that a reel has landed (the machine).
class ReelLandingListener {
  public:
    virtual ~ReelLandingListener() = default;
    virtual void SetNextCell() = 0;
};

class Line : public engine::Component {
  public:
    static constexpr int kCells = 7;
    static constexpr int kFirstVisible = 2;
    static constexpr int kVisibleRows = 3;
    static constexpr double kLandingSeconds = 0.1;  // each leg of the bounce, and the wait to SetNextCell

    // The reels' random symbols; tests seed it.
    static table::EffectRandom& Random();

    int32_t idx = 0;
    std::vector<table::Tile*> items;  // in slot order; cells are this reel's children
    bool isSpinning = false;
    engine::Ref<engine::Node> SlotMaChine;
    ReelLandingListener* machine = nullptr;  // hears SetNextCell, by a direct call
    engine::RoutineHandle hieuUngQuay;

    void SetSpin(bool on) { isSpinning = on; }
    // Rolls one cell every t + 0.001 s when isSpinning is set at the call; later changes of isSpinning do
    // not stop it, StopRoolCellWithCondition does.
    void RoolCellWithCondition(float t);
    // Ends the roll; moves under way finish.
    void StopRoolCellWithCondition();
    bool Rolling() const { return IsRunning(hieuUngQuay); }
    // One step down in t seconds; a new random symbol enters at the top.
    void RollCells(float t);
    // The landing: symbols[k] on visible row k (a short list leaves the rows past its end as they are),
    // and SetNextCell on the machine 0.1 s after the landing starts.
    void SetResult(std::span<const int32_t> symbols);
    void StopNextCell();
    void CacelInvokeStopNextCell();

  private:
    engine::Routine RepeatRoll(float t);
    // Cells 1 to 6 become 0 to 5, cell 0 becomes cell 6 at slot 7 (one above the top).
    void ShiftDown();
    int32_t RandomSymbol() const;
};

}  // namespace slots
