// A stake slider that must not stand below a floor (one bet of its ceiling) while it snaps to its steps.
#pragma once

#include <algorithm>
#include <cmath>

#include "platform/ui/ProgressBar.h"

namespace table {

// Lifts the slider to `floor` when it stands below it: to the step at or above the floor, never the one
// below it.
inline void LiftSliderToFloor(ui::ProgressBar& slider, float floor) {
    if (slider.Value() >= floor) return;
    slider.SetValue(floor);
    const int steps = slider.Steps();
    if (slider.Value() >= floor || steps <= 1) return;
    const float last = static_cast<float>(steps - 1);
    slider.SetValue(std::min(1.0f, std::ceil(floor * last - 1e-4f) / last));
    if (slider.Value() < floor) slider.SetValue(std::min(1.0f, slider.Value() + 1.0f / last));
}

}  // namespace table
