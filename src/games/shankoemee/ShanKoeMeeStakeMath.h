// The stake arithmetic of a Shan Koe Mee table, apart from any widget: the rounding of a stake to its
// leading digits, the four stake buttons of a pot, and the slider's stake. Amounts are 64-bit; nothing
// here divides by a server value that may be 0.
#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace shankoemee {

// A stake rounded down to a few leading digits: three from a thousand up (12,345 gives 12,300), the tens
// from 11 to 100 (57 gives 50), the hundreds from 101 to 999 (457 gives 400); 10 or less, and negative
// values, stay as they are.
int64_t LamTronTienCuoc(int64_t value);

// `value` to the nearest multiple of `step`, halves up; a step below 1 leaves it as it is.
int64_t LamTronMucCuoc(int64_t value, int64_t step);

// num / den of the pot, rounded with LamTronTienCuoc; 0 for a den below 1.
int64_t CuocPhanPot(int64_t pot, int64_t num, int64_t den);

// The four stake buttons of a game: 1/4, 2/5, 1/2 and 2/3 of the pot, each shown when the own gold
// covers it, it reaches the table bet, and no earlier shown button has the same stake.
struct StakeButtons {
    std::array<int64_t, 4> stakes{};
    std::array<bool, 4> shown{};
};
inline constexpr std::array<std::array<int64_t, 2>, 4> kStakeFractions{{{1, 4}, {2, 5}, {1, 2}, {2, 3}}};
StakeButtons MucCuocTheoPot(int64_t pot, int64_t tableBet, int64_t gold);

// The slider's stake for its value (0 to 1). The ceiling is the smaller of the pot and the own gold
// with the own stake of this game; the slider has ceiling / table bet steps and never goes below one bet
// of the ceiling. A table bet below 1 or a ceiling of 0 offers nothing: no step, stake 0, no OK button.
struct SliderStake {
    bool usable = false;
    int64_t steps = 0;
    float value = 0;  // the value after lifting it to the floor
    int64_t k = 0;    // the step the value stands on
    int64_t stake = 0;
    std::string label;
};
SliderStake TinhMucCuocThanhTruot(float sliderValue, int64_t pot, int64_t gold, int64_t ownStake,
                                  int64_t tableBet);

// The golden table's five stakes: 1, 2, 5 and 10 bets and `multiplier` bets.
std::array<int64_t, 5> MucCuocGold(int64_t tableBet, int32_t multiplier);

// The golden table's slider: whole bets from one bet up to `multiplier` bets, within the own gold with
// the own stake of this game; the end stakes the ceiling, or the gold when that is smaller. The value
// never stands below 1 / multiplier. A bet or multiplier below 1 offers nothing and divides by nothing.
SliderStake TinhMucCuocGold(float sliderValue, int64_t tableBet, int32_t multiplier, int64_t gold,
                            int64_t ownStake);

}  // namespace shankoemee
