// The arranging countdown's label and the panel clock's ticking, at the values where they turn.
#include <gtest/gtest.h>

#include <limits>

#include "games/maubinh/MauBinhArrangeClock.h"

namespace {

using maubinh::MauBinhArrangeClock;

TEST(MauBinhArrangeClockTest, TheLabelRoundsToOneDecimalThenCutsToWholeSeconds) {
    // Each value sits beside a turning point: 3.95 rounds to 4.0 and shows 4, while 3.94 rounds to
    // 3.9 and is cut to 3. 0.25 gives 0 whether it rounds to 0.2 or 0.3. Negative times must show
    // a plain 0 without a minus sign, and NaN and infinity need their own path because converting
    // them to an integer is undefined in C++.
    const std::pair<float, const char*> cases[] = {{25.0f, "25"},
                                                   {3.96f, "4"},
                                                   {3.95f, "4"},
                                                   {3.94f, "3"},
                                                   {0.96f, "1"},
                                                   {0.25f, "0"},
                                                   {0.04f, "0"},
                                                   {0.0f, "0"},
                                                   {-0.04f, "0"},
                                                   {-0.5f, "0"},
                                                   {std::numeric_limits<float>::quiet_NaN(), "0"},
                                                   {std::numeric_limits<float>::infinity(), "0"}};
    // The streamed time tells which row of the table failed, as several rows share the text 0.
    for (const auto& [t, shown] : cases) EXPECT_EQ(MauBinhArrangeClock::Text(t), shown) << t;
}

TEST(MauBinhArrangeClockTest, ThePanelClockTicksOnlyBelowFourWholeSeconds) {
    EXPECT_FALSE(MauBinhArrangeClock::Ticks(25.0f));
    // The bound is exclusive and applies to the unrounded time: 4.0 stays silent, though 3.96
    // rounds to the same 4.0 and ticks.
    EXPECT_FALSE(MauBinhArrangeClock::Ticks(4.0f));
    EXPECT_TRUE(MauBinhArrangeClock::Ticks(3.96f));  // the label shows 4 while the clock already ticks
    EXPECT_TRUE(MauBinhArrangeClock::Ticks(0.1f));
    // Ordered comparisons with NaN are false, so a condition turned round to "not at least four"
    // would tick here.
    EXPECT_FALSE(MauBinhArrangeClock::Ticks(std::numeric_limits<float>::quiet_NaN()));
}

}  // namespace
