/*
 * Turns a pot, a table bet and a player's gold into the stakes that can be offered, keeping no
 * state between calls. The button stakes are fractions of the pot with their low digits dropped.
 * Both sliders follow one path: clamp the value, find the ceiling, lift the value to a floor, pick
 * a whole step and turn that step back into money. The slider's last position bypasses the steps
 * and works from the ceiling and the gold.
 */
#include "games/shankoemee/ShanKoeMeeStakeMath.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "core/format/Saturating.h"
#include "core/format/ToolFormat.h"
#include "table/RoundToMultiple.h"

namespace shankoemee {

using core::SaturatingAdd;
using core::SaturatingMul;

namespace {

int Digits(int64_t value) {
    return static_cast<int>(std::to_string(value).size());
}

}  // namespace

int64_t LamTronTienCuoc(int64_t value) {
    const int d = Digits(value);
    if (d > 3) {
        // The power of ten that leaves three digits in front: 98,765 has five digits, so unit
        // becomes 100 and the result is 987 * 100 = 98,700.
        int64_t unit = 1;
        for (int i = 0; i < d - 3; ++i) unit *= 10;
        return value / unit * unit;
    }
    // 100 itself takes the tens path and stays 100; 101 to 199 take the hundreds path and also
    // give 100.
    if (value <= 100) return value <= 10 ? value : value / 10 * 10;
    return value / 100 * 100;
}

int64_t LamTronMucCuoc(int64_t value, int64_t step) {
    return table::RoundToMultiple(value, step);
}

// Quotient and remainder are multiplied apart and joined before the rounding: 12,347 at 2/3 is
// 4,115 * 2 plus 2 * 2 / 3, so 8,230 + 1 = 8,231, which rounds down to 8,230.
int64_t CuocPhanPot(int64_t pot, int64_t num, int64_t den) {
    if (den < 1) return 0;
    // num / den of the pot without passing the 64-bit range on the way.
    return LamTronTienCuoc(pot / den * num + pot % den * num / den);
}

StakeButtons MucCuocTheoPot(int64_t pot, int64_t tableBet, int64_t gold) {
    StakeButtons buttons;
    for (size_t k = 0; k < kStakeFractions.size(); ++k) {
        const int64_t stake = CuocPhanPot(pot, kStakeFractions[k][0], kStakeFractions[k][1]);
        buttons.stakes[k] = stake;
        // Rounding makes the stakes of small pots collide: a pot of 40 gives 10, 10, 20 and 20, so
        // with a table bet of 10 and enough gold only the first and third buttons show.
        bool repeated = false;
        for (size_t i = 0; i < k; ++i)
            repeated = repeated || (buttons.shown[i] && buttons.stakes[i] == stake);
        buttons.shown[k] = gold >= stake && stake >= tableBet && !repeated;
    }
    return buttons;
}

SliderStake TinhMucCuocThanhTruot(float sliderValue, int64_t pot, int64_t gold, int64_t ownStake,
                                  int64_t tableBet) {
    SliderStake out;
    out.value = std::clamp(sliderValue, 0.0f, 1.0f);
    const int64_t ceiling = std::min(pot, SaturatingAdd(gold, ownStake));
    if (tableBet < 1 || ceiling <= 0) return out;
    out.usable = true;
    // Only whole bets count as steps. A ceiling of 1,050 with a bet of 100 has 10 steps; a value
    // of 0.25 lands on 2.5, goes to step 2 and stakes 200.
    out.steps = ceiling / tableBet;
    // Never below one bet of the ceiling.
    const float floor = std::min(1.0f, static_cast<float>(static_cast<double>(tableBet) / ceiling));
    // A ceiling smaller than one bet makes the floor 1, so every slider position then ends in the
    // all-in case below.
    if (out.value < floor) out.value = floor;
    // The nearest step, halves to the even one.
    out.k =
        static_cast<int64_t>(std::nearbyint(static_cast<double>(out.value) * static_cast<double>(out.steps)));
    out.stake = LamTronMucCuoc(SaturatingMul(out.k, tableBet), tableBet);
    // The slider's end stakes all there is, even off the bet's multiples.
    if (out.value == 1.0f) out.stake = std::min(ceiling, gold);
    out.label = core::ToolFormat::Format_MoneyKMB(out.stake);
    return out;
}

std::array<int64_t, 5> MucCuocGold(int64_t tableBet, int32_t multiplier) {
    return {tableBet, SaturatingMul(2, tableBet), SaturatingMul(5, tableBet), SaturatingMul(10, tableBet),
            SaturatingMul(multiplier, tableBet)};
}

SliderStake TinhMucCuocGold(float sliderValue, int64_t tableBet, int32_t multiplier, int64_t gold,
                            int64_t ownStake) {
    SliderStake out;
    out.value = std::clamp(sliderValue, 0.0f, 1.0f);
    if (tableBet < 1 || multiplier < 1) return out;
    // Unlike the pot slider, this one is marked usable before the ceiling is known; with no gold
    // and no own stake it has 0 steps and stake 0.
    out.usable = true;
    const int64_t ceiling = std::min(SaturatingMul(multiplier, tableBet), SaturatingAdd(gold, ownStake));
    out.steps = std::max<int64_t>(ceiling, 0) / tableBet;
    // A multiplier of 1 makes the floor 1, which leaves the slider only its end position.
    const float floor = 1.0f / static_cast<float>(multiplier);
    if (out.value < floor) out.value = floor;
    out.k =
        static_cast<int64_t>(std::nearbyint(static_cast<double>(out.value) * static_cast<double>(out.steps)));
    out.stake = LamTronMucCuoc(SaturatingMul(out.k, tableBet), tableBet);
    if (out.value == 1.0f) out.stake = std::max<int64_t>(std::min(ceiling, gold), 0);
    out.label = core::ToolFormat::Format_MoneyKMB(out.stake);
    return out;
}

}  // namespace shankoemee
