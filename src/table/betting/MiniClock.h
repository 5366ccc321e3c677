// The round clock of the mini-game windows over the lobby: the seconds left count down every frame, the
// shown number is the whole second nearest (halves away from zero), and the clock stops when it shows the
// last seconds (the window's last-seconds animation and ticking take over) or runs out.
#pragma once

#include <cstdint>

namespace table::betting {

inline constexpr int kClockLastSeconds = 4;

struct ClockFrame {
    bool ran = false;          // the clock was running this frame (else the window hides its number)
    int shown = 0;             // the number to show, when it ran
    bool lastSeconds = false;  // it reached the last seconds in this frame and stopped
};

// One frame of `delta` seconds on a clock of `left` seconds that runs while `running`.
ClockFrame ClockStep(float& left, bool& running, double delta);

}  // namespace table::betting
