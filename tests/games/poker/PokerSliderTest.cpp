// The raise slider's maths: the worked examples of the table and the edges where the amount must not pass
// what the player has.
#include <gtest/gtest.h>

#include "games/poker/PokerSlider.h"

namespace {

using poker::RaiseFromSlider;
using Action = core::LoaiHanhDongCuocPoker;

TEST(PokerSlider, StepsAmountLabelAndActionOfEachValue) {
    struct Case {
        const char* name;
        int64_t gold, bet;
        float value;
        int64_t steps, k, amount;
        const char* label;
        Action action;
    };
    const Case cases[] = {
        {"half way", 20000, 1000, 0.5f, 20, 10, 10000, "10,000", Action::Raise},
        {"the last raise", 20000, 1000, 0.97f, 20, 19, 19000, "19,000", Action::Raise},
        // Above 0.97 the whole gold is sent and the label says so.
        {"above the mark", 20000, 1000, 0.98f, 20, 20, 20000, "20,000", Action::AllIn},
        {"a half step goes to the even one", 3000, 1000, 0.5f, 3, 2, 2000, "2,000", Action::Raise},
        // 333 x 15 = 4,995: the raise is the nearest multiple of 50.
        {"a multiple of 50", 10000, 333, 0.5f, 30, 15, 5000, "5,000", Action::Raise},
        // 1,030 rounds up to 1,050, more than the player has: it is all in of 1,030.
        {"rounded past the gold", 1030, 1030, 0.6f, 1, 1, 1030, "1,030", Action::AllIn},
        {"every step is the gold", 20000, 1000, 1.0f, 20, 20, 20000, "20,000", Action::AllIn},
        {"nothing", 20000, 1000, 0.0f, 20, 0, 0, "0", Action::Raise},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto s = RaiseFromSlider(c.gold, c.bet, c.value, 0);
        EXPECT_TRUE(s.offered);
        EXPECT_EQ(s.steps, c.steps);
        EXPECT_EQ(s.k, c.k);
        EXPECT_EQ(s.amount, c.amount);
        EXPECT_EQ(s.label, c.label);
        EXPECT_EQ(s.action, c.action);
        EXPECT_LE(s.amount, c.gold);
    }
}

TEST(PokerSlider, NoSliderWithoutABetOrGoldAndTheFloorIsACallAndABet) {
    for (auto [gold, bet] : {std::pair<int64_t, int64_t>{0, 1000}, {-5, 1000}, {20000, 0}, {20000, -1}}) {
        SCOPED_TRACE(gold * 100000 + bet);
        const auto s = RaiseFromSlider(gold, bet, 0.5f, 0);
        EXPECT_FALSE(s.offered);
        EXPECT_EQ(s.amount, 0);
    }
    EXPECT_DOUBLE_EQ(RaiseFromSlider(20000, 1000, 0.5f, 2000).floor, 0.15);
    EXPECT_DOUBLE_EQ(RaiseFromSlider(20000, 1000, 0.5f, 0).floor, 0.05);
    // A call beyond the gold cannot be raised over: the floor is the top.
    EXPECT_DOUBLE_EQ(RaiseFromSlider(20000, 1000, 0.5f, 50000).floor, 1.0);
    EXPECT_DOUBLE_EQ(RaiseFromSlider(20000, 1000, 0.5f, INT64_MAX).floor, 1.0);
}

}  // namespace
