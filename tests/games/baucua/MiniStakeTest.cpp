// The stake rules of the mini-game windows: levels from the configuration, sums and doubles against the
// gold within 64 bits.
#include <gtest/gtest.h>

#include <limits>

#include "table/betting/MiniStake.h"

namespace {

using table::betting::AddStake;
using table::betting::DoubleStake;
using table::betting::kDefaultStakeLevels;
using table::betting::StakeLevels;

constexpr int64_t kMax = std::numeric_limits<int64_t>::max();

TEST(MiniStakeTest, FewerThanFiveConfiguredLevelsGiveTheDefaults) {
    using Levels = std::array<int64_t, 5>;
    EXPECT_EQ(StakeLevels(std::nullopt), kDefaultStakeLevels);
    EXPECT_EQ(StakeLevels(std::vector<int64_t>{}), kDefaultStakeLevels);
    EXPECT_EQ(StakeLevels(std::vector<int64_t>{100, 200}), kDefaultStakeLevels);
    EXPECT_EQ(StakeLevels(std::vector<int64_t>{1, 2, 3, 4}), kDefaultStakeLevels);
    EXPECT_EQ(StakeLevels(std::vector<int64_t>{1, 2, 3, 4, 5}), (Levels{1, 2, 3, 4, 5}));
    EXPECT_EQ(StakeLevels(std::vector<int64_t>{1, 2, 3, 4, 5, 6}), (Levels{1, 2, 3, 4, 5}));
}

TEST(MiniStakeTest, ASumOrDoubleTheGoldCannotCoverOrSixtyFourBitsCannotHoldIsRefused) {
    const struct {
        int64_t pending, level, gold;
        std::optional<int64_t> sum;
    } adds[] = {{1'000, 2'000, 10'000, 3'000},
                {6'000, 4'000, 10'000, 10'000},
                {6'000, 5'000, 10'000, std::nullopt},
                {kMax - 1, 1, kMax, kMax},
                {kMax - 1, 2, kMax, std::nullopt},
                {kMax, kMax, kMax, std::nullopt},
                {0, 500, 0, std::nullopt}};
    for (const auto& c : adds)
        EXPECT_EQ(AddStake(c.pending, c.level, c.gold), c.sum) << c.pending << "+" << c.level;
    const struct {
        int64_t pending, gold;
        std::optional<int64_t> doubled;
    } doubles[] = {{3'000, 10'000, 6'000},
                   {6'000, 10'000, std::nullopt},
                   {kMax / 2, kMax, kMax - 1},
                   {kMax / 2 + 1, kMax, std::nullopt},
                   {0, 0, 0}};
    for (const auto& c : doubles) EXPECT_EQ(DoubleStake(c.pending, c.gold), c.doubled) << c.pending;
}

}  // namespace
