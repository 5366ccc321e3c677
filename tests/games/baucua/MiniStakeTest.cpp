// The stake rules of the mini-game windows: levels from the configuration, sums and doubles against the
// gold within 64 bits.
#include <gtest/gtest.h>

#include <limits>

#include "table/betting/MiniClock.h"
#include "table/betting/MiniStake.h"

namespace {

using table::betting::AddStake;
using table::betting::DoubleStake;
using table::betting::kDefaultStakeLevels;
using table::betting::StakeLevels;

// Used as the gold, this leaves the 64-bit range as the only ground for refusal.
constexpr int64_t kMax = std::numeric_limits<int64_t>::max();

// The configuration is taken whole or not at all: four levels are not topped up from the defaults,
// and a sixth is dropped.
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
    // The gold is an inclusive limit: 6,000 + 4,000 equals 10,000 and passes, while 6,000 + 5,000
    // does not. At the top, kMax - 1 takes 1 more but not 2.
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
    // kMax is odd, so its half rounds down and doubles to kMax - 1. One more would double to 2^63,
    // a single step out of range.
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

// ClockStep changes both the time left and the running flag through its arguments, so the frames
// below depend on one another and must stay in this order.
TEST(MiniStakeTest, TheClockShowsTheNearestSecondAndStopsAtTheLastSecondsOrZero) {
    float left = 5;
    bool running = true;
    const struct {
        double delta;
        bool ran;
        int shown;
        bool lastSeconds;
        bool runningAfter;
    } frames[] = {{0.5, true, 5, false, true},     // 4.5: halves away from zero
                  {0.1, true, 4, true, false},     // 4.4: the last seconds take over
                  {0.1, false, 0, false, false}};  // stopped: nothing to show
    for (const auto& f : frames) {
        const table::betting::ClockFrame frame = table::betting::ClockStep(left, running, f.delta);
        EXPECT_EQ(frame.ran, f.ran);
        // The number is compared only for a frame that ran.
        if (f.ran) {
            EXPECT_EQ(frame.shown, f.shown);
        }
        EXPECT_EQ(frame.lastSeconds, f.lastSeconds);
        EXPECT_EQ(running, f.runningAfter);
    }
    left = 1;
    running = true;
    // 1 - 1.2 is below zero, yet the clock must show 0 and not a negative second.
    EXPECT_EQ(table::betting::ClockStep(left, running, 1.2).shown, 0);
    EXPECT_FALSE(running) << "run out";
}

}  // namespace
