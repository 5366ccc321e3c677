// The raise slider's maths, one pure function of what the player has, the table's bet, where the slider
// rests and what a call costs: the widget's step count, the step taken, the amount a confirm sends, its
// label and whether that is a raise or all in. The table snaps the widget to `steps` positions and lifts
// it to `floor`; the worked examples of the slider are tests of this function.
//
//   const SliderStep s = RaiseFromSlider(20000, 1000, 0.5, 0);  // 20 steps, k 10, a raise of 10,000
#pragma once

#include <cstdint>
#include <string>

#include "core/setup/MessageEnums.h"

namespace poker {

struct SliderStep {
    bool offered = false;  // false: a table bet or a gold of 0 or less offers no slider
    int64_t steps = 0;     // n = gold / bet
    int64_t k = 0;         // the step the value rests on
    int64_t amount = 0;    // what a confirm sends
    std::string label;     // what the slider's label shows
    core::LoaiHanhDongCuocPoker action = core::LoaiHanhDongCuocPoker::Raise;
    double floor = 0;  // the lowest value the slider may rest on: (call + bet) / gold, at most 1
};

// Above this value the slider sends the whole gold.
inline constexpr float kAllInAbove = 0.97f;
// Raises are whole multiples of this.
inline constexpr int64_t kRaiseUnit = 50;

SliderStep RaiseFromSlider(int64_t gold, int64_t bet, float value, int64_t toCall);

}  // namespace poker
