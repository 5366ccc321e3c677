#include "table/betting/BetRandom.h"

#include <algorithm>
#include <cmath>

namespace table::betting {

BetRandom& BetRandom::Shared() {
    static BetRandom shared;
    return shared;
}

int BetRandom::Whole(int a, int b) {
    const int low = std::min(a, b);
    const int high = std::max(a, b);
    if (low == high) return low;
    return std::uniform_int_distribution<int>(low, high - 1)(generator_);
}

float BetRandom::Real(float a, float b) {
    const float low = std::min(a, b);
    const float high = std::max(a, b);
    if (!(low < high)) return low;
    // uniform_real_distribution leaves the upper bound out (and may round onto it): the next float up puts
    // it in, the clamp keeps the rounding inside.
    const float v = std::uniform_real_distribution<float>(low, std::nextafter(high, INFINITY))(generator_);
    return std::min(v, high);
}

}  // namespace table::betting
