// The numbers of a spin's stop and of the screen's shape, as pure functions, so that the timings read as
// a table: how many counted steps the next reel makes, how long each takes, and whether a wild lit it.
//
//   StopPlan plan = PlanReelStop(dskq, autoOn, landedReel, wantStop);
//   StartRoutine(RunReelSteps(plan.Interval(), plan.count, ...));
//
// A reel given a count of n makes n - 1 rolling steps and then lands; each step is a tween of
// `stepSeconds`, and a step starts every `stepSeconds` + 0.001 s.
#pragma once

#include <cstdint>
#include <vector>

namespace slots {

// The symbol value that slows the next reel down and lights the reel it landed on.
inline constexpr int32_t kWild = 6;
// The expanding wild of the three-kingdoms free spins, by its index among the win animations.
inline constexpr int kWildExpand = 14;

struct StopPlan {
    int count = 20;             // counted turns: count - 1 steps, then the landing
    float stepSeconds = 0.06f;  // the tween of one step (timequaycot)
    bool wildLanded = false;    // the reel that just landed holds a wild: light it and play its clip

    // The wait between two turns.
    double Interval() const { return static_cast<double>(stepSeconds) + 0.001; }
    friend bool operator==(const StopPlan&, const StopPlan&) = default;
};

// The next reel's stop. `landedReel` is the reel that has just landed, or -1 when the first reel of the
// spin starts stopping (its count is 20, quicker with auto spin on, and a press of stop cannot have come
// yet). After a landing: 20 quick steps behind a wild, 6 plain ones otherwise, and 3 quick ones once the
// player pressed stop, whatever landed. A reel missing from `result` holds no wild.
StopPlan PlanReelStop(const std::vector<std::vector<int32_t>>& result, bool autoOn, int landedReel,
                      bool wantStop);

// The cell height for a screen of that size: its ratio, rounded to two decimals, against 16:9, 5:4, 4:3,
// 3:2 and 16:10 in that order; the first within 0.1 gives 148, 210, 200, 170 or 160, none keeps `current`.
float CellHeightForScreen(int width, int height, float current);

}  // namespace slots
