/*
 * Draws from one Mersenne Twister generator; an empty range returns its low bound without a draw,
 * so it does not shift later results.
 */
#include "table/effects/EffectRandom.h"

namespace table {

EffectRandom& EffectRandom::Shared() {
    static EffectRandom shared;
    return shared;
}

int EffectRandom::Range(int low, int high) {
    if (high <= low) return low;
    return std::uniform_int_distribution<int>(low, high - 1)(generator_);
}

float EffectRandom::Range(float low, float high) {
    if (!(high > low)) return low;
    return std::uniform_real_distribution<float>(low, high)(generator_);
}

}  // namespace table
