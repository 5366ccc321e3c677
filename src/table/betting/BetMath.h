// The counts behind the chip flights of the betting tables: how many chips leave a door when a player
// takes bets back, and how a door's chips are shared out among its winners.
#pragma once

#include <cstdint>
#include <vector>

namespace table::betting {

// Chips [begin, end) of a door's shown chips.
struct ChipRun {
    int begin = 0;
    int end = 0;
    bool operator==(const ChipRun&) const = default;
};

// The chips that leave when `back` of a door's total is taken back and `left` stays: the withdrawn share
// of the shown chips, rounded up, counted in whole numbers (no 0/0 when nothing was on the door). Always
// within 0..shown; 0 when left + back is not positive. The last m of the shown chips leave.
int WithdrawCount(int shown, int64_t back, int64_t left);
ChipRun WithdrawRun(int shown, int64_t back, int64_t left);

// The disjoint runs of `shown` chips for `winners` winners: share = ceil(shown / winners), winner k takes
// [k * share, (k + 1) * share), the last the rest. A run past the chips is empty; no winners, no runs.
std::vector<ChipRun> ShareRuns(int shown, int winners);

}  // namespace table::betting
