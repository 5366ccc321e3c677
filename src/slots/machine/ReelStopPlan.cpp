/*
 * Works out reel timings and cell heights from the arguments alone, keeping no state between
 * calls.
 */
#include "slots/machine/ReelStopPlan.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

namespace slots {

StopPlan PlanReelStop(const std::vector<std::vector<int32_t>>& result, bool autoOn, int landedReel,
                      bool wantStop) {
    if (landedReel < 0) return {20, autoOn ? 0.04f : 0.06f, false};
    StopPlan plan{6, 0.06f, false};
    if (static_cast<size_t>(landedReel) < result.size()) {
        const auto& reel = result[static_cast<size_t>(landedReel)];
        plan.wildLanded = std::find(reel.begin(), reel.end(), kWild) != reel.end();
    }
    if (plan.wildLanded) {
        plan.count = 20;
        plan.stepSeconds = 0.02f;
    }
    // Comes after the wild check so that a stop overrides its count of 20, while wildLanded stays
    // true and the reel still lights.
    if (wantStop) {
        plan.count = 3;
        plan.stepSeconds = 0.02f;
    }
    return plan;
}

float CellHeightForScreen(int width, int height, float current) {
    if (width <= 0 || height <= 0) return current;
    const auto round2 = [](double v) { return std::round(v * 100) / 100; };
    const double ratio = round2(static_cast<double>(width) / height);
    static constexpr std::array<std::pair<double, float>, 5> kShapes = {
        {{16.0 / 9, 148}, {5.0 / 4, 210}, {4.0 / 3, 200}, {3.0 / 2, 170}, {16.0 / 10, 160}}};
    // Neighbouring shapes overlap within 0.1, so the order decides. 1920x1080 rounds to 1.78 and
    // gives 148; an upright 1080x1920 gives 0.56, matches nothing and keeps current.
    for (const auto& [shape, cell] : kShapes) {
        if (std::abs(ratio - round2(shape)) < 0.1) return cell;
    }
    return current;
}

}  // namespace slots
