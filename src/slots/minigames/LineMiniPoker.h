// One column of the mini poker reels: 52 cells, index = position from the bottom. A step moves every cell
// down one place; the bottom cell wraps to the top with a new random face.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Routine.h"

namespace engine {
class Node;
}

namespace slots {

class ItemMiniPoker;
class SlotMachineMiniPoker;

class LineMiniPoker : public engine::Component {
  public:
    static constexpr int kCells = 52;

    int32_t Idx = 0;
    std::vector<ItemMiniPoker*> Items;
    bool IsSpinning = false;
    engine::Node* SlotMachine = nullptr;
    SlotMachineMiniPoker* machine = nullptr;

    // One step: ordinary (true, a 0.1 s linear move) or the last one (false, with the dip).
    void RollCells(bool linear);
    // One step whose cells move linearly in `seconds`.
    void RollCells(float seconds);
    // A column rolling on its own: with `on`, runs `action` now and again every `seconds` until called
    // with `on` false, which stops it. The machine schedules its columns itself and does not use this.
    void RepeatRoll(float seconds, bool on, std::function<void()> action);

  private:
    engine::Routine RepeatRollSteps(float seconds, std::function<void()> action);
    engine::RoutineHandle _hieungquay;

    // The rotation of a step: the bottom cell jumps above the top with a fresh face.
    void Rotate();
};

}  // namespace slots
