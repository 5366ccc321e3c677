/*
 * Works out stake levels, pending stakes and refusals from the arguments alone, keeping no state
 * between calls.
 */
#include "table/betting/MiniStake.h"

namespace table::betting {

std::array<int64_t, kStakeLevels> StakeLevels(const std::optional<std::vector<int64_t>>& configured) {
    if (!configured || configured->size() < kStakeLevels) return kDefaultStakeLevels;
    std::array<int64_t, kStakeLevels> levels{};
    for (size_t i = 0; i < kStakeLevels; ++i) levels[i] = (*configured)[i];
    return levels;
}

std::optional<int64_t> AddStake(int64_t pending, int64_t level, int64_t gold) {
    int64_t sum = 0;
    // The sum is compared with the gold only if it did not overflow. Pending 1000 plus level 500
    // gives 1500 with 1500 gold, and nothing with 1499.
    if (__builtin_add_overflow(pending, level, &sum) || gold < sum) return std::nullopt;
    return sum;
}

std::optional<int64_t> DoubleStake(int64_t pending, int64_t gold) {
    return AddStake(pending, pending, gold);
}

BetRefusal RefusalOf(int16_t returnCode) {
    // The cast keeps the low byte: 259 is read as 3, and -1 as 255, which takes the default.
    switch (static_cast<uint8_t>(returnCode)) {
        case 1:
            return {.key = "sotiendattaixiukphuhop"};
        case 3:
            return {
                .key = "hetthoigiandattien", .keepStake = true, .hideStakeGroup = true, .stopBetting = true};
        case 4:
            return {.key = "khongduocphepdat2cua"};
        case 5:
            return {.key = "baotriminigame2", .maintenance = true};
        case 6:
            return {.key = "lamcaikdcdatcua"};
        default:
            return {.key = "kphaithoigiandatcuoc", .hideStakeGroup = true};
    }
}

}  // namespace table::betting
