/*
 * Moves a reel column on by one step: Rotate reorders the cells so that each index is the cell's
 * new slot, then every cell slides there from the slot above. Cells A, B, C become B, C, A.
 */
#include "slots/minigames/LineMiniPoker.h"

#include "slots/minigames/ItemMiniPoker.h"
#include "slots/minigames/SlotMachineMiniPoker.h"

namespace slots {

void LineMiniPoker::Rotate() {
    if (Items.empty()) return;
    ItemMiniPoker* wrapped = Items.front();
    Items.erase(Items.begin());
    Items.push_back(wrapped);
    // Slot 52 is one above the top slot, 51, where this cell's slide will end.
    wrapped->MoveTo(kCells);
    if (machine) wrapped->SetSpriteName(machine->RandomFace(Idx));
    for (size_t b = 0; b < Items.size(); ++b) Items[b]->Idx = static_cast<int32_t>(b);
}

void LineMiniPoker::RollCells(bool linear) {
    Rotate();
    for (size_t b = 0; b < Items.size(); ++b) Items[b]->TweenMoveTo(static_cast<int>(b), linear);
}

void LineMiniPoker::RollCells(float seconds) {
    Rotate();
    for (size_t b = 0; b < Items.size(); ++b) Items[b]->TweenMoveTo(static_cast<int>(b), seconds);
}

void LineMiniPoker::RepeatRoll(float seconds, bool on, std::function<void()> action) {
    // Stopping the earlier loop first keeps the column to one loop at a time.
    StopRoutine(_hieungquay);
    if (on && action) _hieungquay = StartRoutine(RepeatRollSteps(seconds, std::move(action)));
}

engine::Routine LineMiniPoker::RepeatRollSteps(float seconds, std::function<void()> action) {
    for (;;) {
        action();
        co_await engine::Wait(seconds);
    }
}

}  // namespace slots
