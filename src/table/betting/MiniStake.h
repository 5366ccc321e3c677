// The stake rules of the mini-game windows over the lobby (the mini Bau Cua and Big/Small panels): the
// five stake levels, the pending stake grown by a level or doubled against the player's gold, and what
// each refusal of a bet says and does to the pending stake.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

namespace table::betting {

inline constexpr size_t kStakeLevels = 5;
inline constexpr std::array<int64_t, kStakeLevels> kDefaultStakeLevels{500, 1'000, 2'000, 5'000, 10'000};

// The configured levels when there are at least five (the first five), else the defaults: a shorter
// list would leave buttons without a level.
std::array<int64_t, kStakeLevels> StakeLevels(const std::optional<std::vector<int64_t>>& configured);

// The pending stake after adding `level`, or nothing when the gold does not cover the sum or the sum
// does not fit 64 bits.
std::optional<int64_t> AddStake(int64_t pending, int64_t level, int64_t gold);
// The pending stake doubled, or nothing when the gold does not cover it or it does not fit 64 bits.
std::optional<int64_t> DoubleStake(int64_t pending, int64_t gold);

// A refused bet: the text's key (maintenance names its own two keys) and what happens to the stake.
struct BetRefusal {
    const char* key = "kphaithoigiandatcuoc";
    bool maintenance = false;     // code 5: "baotriminigame" with the table's game, else "baotriminigame2"
    bool keepStake = false;       // the pending stake stays (only code 3)
    bool hideStakeGroup = false;  // the stake buttons go away
    bool stopBetting = false;     // door picks are off until the next round
};
// The refusal of a non-zero return code, read as its low byte.
BetRefusal RefusalOf(int16_t returnCode);

// Seconds every toast of a stake or a refusal stays.
inline constexpr float kStakeToastSeconds = 2;

}  // namespace table::betting
