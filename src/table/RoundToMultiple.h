// Stakes offered by a slider or a quick-stake button are whole multiples of the table's bet.
#pragma once

#include <cstdint>
#include <limits>

namespace table {

// `amount` rounded to the nearest multiple of `step` (halves up); a step below 1 leaves the amount as it
// is. An amount so large that the rounding would pass the 64-bit range keeps the largest multiple below.
constexpr int64_t RoundToMultiple(int64_t amount, int64_t step) {
    if (step < 1) return amount;
    const int64_t half = step / 2;
    if (amount > std::numeric_limits<int64_t>::max() - half) return amount - amount % step;
    const int64_t raised = amount + half;
    return raised - raised % step;
}

}  // namespace table
