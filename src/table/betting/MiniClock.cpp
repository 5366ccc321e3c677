#include "table/betting/MiniClock.h"

#include <cmath>

namespace table::betting {

ClockFrame ClockStep(float& left, bool& running, double delta) {
    ClockFrame frame;
    if (running) {
        left -= static_cast<float>(delta);
        frame.ran = true;
        frame.shown = static_cast<int>(std::round(left));
        if (frame.shown == kClockLastSeconds) {
            running = false;
            frame.lastSeconds = true;
        }
    }
    // A clock started below the last seconds counts down to 0 without them.
    if (left <= 0) running = false;
    return frame;
}

}  // namespace table::betting
