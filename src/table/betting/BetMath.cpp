/*
 * Splits a door's shown chips into half-open index runs for withdrawals and payouts, in whole
 * numbers throughout.
 */
#include "table/betting/BetMath.h"

#include <algorithm>

namespace table::betting {

int WithdrawCount(int shown, int64_t back, int64_t left) {
    if (shown <= 0 || back <= 0) return 0;
    // back * shown would overflow 64 bits for large amounts: the 128-bit product is exact.
    __extension__ using Wide = __int128;
    const Wide total = Wide{back} + Wide{left};
    if (total <= 0) return 0;  // no amount the share could be of
    // Adding total - 1 rounds up: 7 chips, 100 back and 200 left give (700 + 299) / 300 = 3.
    const Wide m = (Wide{back} * shown + total - 1) / total;
    // A negative left can push the share past the chips, hence the clamp.
    return static_cast<int>(std::clamp<Wide>(m, 0, shown));
}

ChipRun WithdrawRun(int shown, int64_t back, int64_t left) {
    const int count = std::max(shown, 0);
    return {count - WithdrawCount(shown, back, left), count};
}

std::vector<ChipRun> ShareRuns(int shown, int winners) {
    std::vector<ChipRun> runs;
    if (winners <= 0) return runs;
    const int count = std::max(shown, 0);
    // 7 chips for 3 winners give runs 0-3, 3-6 and 6-7; 2 chips for 4 winners leave the last two
    // empty.
    const int share = (count + winners - 1) / winners;
    runs.reserve(static_cast<size_t>(winners));
    for (int k = 0; k < winners; ++k) {
        const int64_t begin = std::min<int64_t>(int64_t{k} * share, count);
        const int64_t end = k + 1 == winners ? count : std::min<int64_t>(int64_t{k + 1} * share, count);
        runs.push_back({static_cast<int>(begin), static_cast<int>(end)});
    }
    return runs;
}

}  // namespace table::betting
