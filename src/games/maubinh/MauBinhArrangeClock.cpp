#include "games/maubinh/MauBinhArrangeClock.h"

#include <cmath>

namespace maubinh {

std::string MauBinhArrangeClock::Text(float secondsLeft) {
    if (!std::isfinite(secondsLeft)) return "0";
    // nearbyint rounds ties to even in the default rounding mode, which nothing here changes.
    const double tenths = std::nearbyint(static_cast<double>(secondsLeft) * 10.0);
    const double whole = std::trunc(tenths / 10.0);
    // A value past what a label should show cannot come from a countdown the server started.
    if (std::fabs(whole) > 1e9) return "0";
    return std::to_string(static_cast<long long>(whole));
}

bool MauBinhArrangeClock::Ticks(float secondsLeft) {
    return std::isfinite(secondsLeft) && std::trunc(secondsLeft) < 4.0f;
}

}  // namespace maubinh
