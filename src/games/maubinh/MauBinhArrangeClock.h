// The arranging countdown as the Mau Binh table shows it each frame: the seconds left rounded to one
// decimal (ties to the even digit) and then cut to whole seconds, and the panel clock's ticking only in the
// last four seconds.
//
//   lbltimeArrange->SetText(MauBinhArrangeClock::Text(timeDH));   // 3.96 shows "4", 3.94 "3"
#pragma once

#include <string>

namespace maubinh {

class MauBinhArrangeClock {
  public:
    static std::string Text(float secondsLeft);
    // Whether the panel clock's animation plays (else it rests on "clock0"): the whole seconds left,
    // uncut by the rounding, are below 4.
    static bool Ticks(float secondsLeft);
};

}  // namespace maubinh
