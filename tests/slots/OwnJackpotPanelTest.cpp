// The player's own jackpot in the open slot game, from the server's event through the real dispatch to
// the celebration panel and back to the machine, on the manual clock.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "core/widgets/SkeletonAnimation.h"
#include "slots/SlotSpinFixture.h"
#include "slots/features/Panel_WinJackpotSlot.h"

namespace slots_test {
namespace {

constexpr double kFrame = kSpinFrame;
// The gold before each normal win; the expected totals build on it, such as 50,000 + 2,000,000 =
// 2,050,000.
constexpr int64_t kGold = 50'000;

// Sends the player's own jackpot event to an open slot machine and follows the panel it brings up.
// Win restarts the time count, and RunTo then moves to absolute moments after the win, so the
// numbers in the tests read as the panel's timetable. The machine's isTrungJackPot mark is the
// other end of that path: set when the win comes, it must be cleared once, after the coins.
class OwnJackpotPanelTest : public SlotSpinFixture {
  protected:
    double now = 0;  // seconds since the win came

    void SetUp() override {
        SlotSpinFixture::SetUp();
        Data::CurrentBet = 500;
        core::InfoMain::SoTien = kGold;
        Open(EnumGameId::GSlotHoaQua);
        Run(0.6, kFrame);
    }
    // Builds event 180 with the type under key 2, the player's own Uid under key 3 and the amount
    // under key 5. Null comes back if no panel was made.
    slots::Panel_WinJackpotSlot* Win(int32_t type, int64_t amount) {
        Params p;
        p.Set(1, Value(static_cast<uint8_t>(EnumGameId::GSlotHoaQua)));
        p.Set(2, Value(type));
        p.Set(3, Value(core::InfoMain::Uid));
        p.Set(4, Value(std::string("me")));
        p.Set(5, Value(amount));
        p.Set(7, Value(false));
        net::ReciveFromServer::parse(dispatch_test::Event(180, std::move(p)));
        now = 0;
        return Panel();
    }
    // Climbs to the root and searches down by name, as the panel need not lie below the machine.
    // One that is waiting to be destroyed counts as gone.
    slots::Panel_WinJackpotSlot* Panel() {
        engine::Node* top = &M().node();
        while (top->Parent()) top = top->Parent();
        engine::Node* panel = top->FindDeep("PanelHieuUngTrungJackPot");
        return panel && !panel->PendingDestroy() ? panel->GetComponent<slots::Panel_WinJackpotSlot>()
                                                 : nullptr;
    }
    // Takes a time since the win, not a duration, so calls must go forward: RunTo(3.05) after
    // RunTo(2.02) runs 1.03 s.
    void RunTo(double t) {
        Run(t - now, kFrame);
        now = t;
    }
    static bool Near(engine::Vec3 a, engine::Vec3 b) {
        return std::abs(a.x - b.x) < 0.5f && std::abs(a.y - b.y) < 0.5f && std::abs(a.z - b.z) < 0.5f;
    }
    std::string Gold() const { return bar->moneyLabel ? bar->moneyLabel->Text() : "<none>"; }
    // A second release would clear the machine's jackpot mark once more: set it again and see it stay.
    void ExpectNoSecondRelease(double until) {
        M().isTrungJackPot = true;
        RunTo(until);
        EXPECT_TRUE(M().isTrungJackPot) << "the machine was let go a second time";
        M().isTrungJackPot = false;
    }
};

TEST_F(OwnJackpotPanelTest, AGrandJackpotAnimatesCountsAndCollectsItselfThenTheGoldAndTheReelsGoOn) {
    slots::Panel_WinJackpotSlot* panel = Win(3, 2'000'000);
    ASSERT_NE(panel, nullptr);
    ASSERT_NE(panel->aniHieuUng, nullptr);
    ASSERT_NE(panel->lblTienWin, nullptr);
    ASSERT_NE(panel->btnNhanTien, nullptr);
    engine::Node& label = panel->lblTienWin->node();
    EXPECT_TRUE(panel->aniHieuUng->node().ActiveSelf());
    EXPECT_EQ(panel->aniHieuUng->AnimationName(), "grand");
    EXPECT_TRUE(panel->mask->ActiveSelf());
    EXPECT_TRUE(M().isTrungJackPot);
    // The amount starts low and at scale 0; by 2 s it has risen to -40 at full size, while its
    // count still has a second to go.
    EXPECT_TRUE(Near(label.localPosition, {0, -280, 0}));
    EXPECT_EQ(label.localScale.x, 0);

    RunTo(2.02);
    EXPECT_TRUE(Near(label.localPosition, {0, -40, 0}));
    EXPECT_NEAR(label.localScale.x, 1, 0.01);
    EXPECT_NE(panel->lblTienWin->Text(), "2,000,000") << "the count takes 3 s";
    EXPECT_FALSE(panel->btnNhanTien->ActiveSelf());

    RunTo(3.05);
    EXPECT_EQ(panel->lblTienWin->Text(), "2,000,000");
    EXPECT_TRUE(panel->btnNhanTien->ActiveSelf());
    EXPECT_TRUE(Near(panel->btnNhanTien->localPosition, {0, -190, 0}));
    // The button comes when the count ends at 3 s, but nearly at scale 0, and needs until about 5
    // s to grow.
    EXPECT_LT(panel->btnNhanTien->localScale.x, 0.1f);
    RunTo(4.98);
    EXPECT_NEAR(panel->btnNhanTien->localScale.x, 1, 0.02);
    EXPECT_FALSE(panel->goNhanTien->ActiveSelf());

    RunTo(5.05);
    EXPECT_FALSE(panel->mask->ActiveSelf()) << "collected by itself at 5 s";
    EXPECT_FALSE(panel->btnNhanTien->ActiveSelf());
    EXPECT_TRUE(panel->goNhanTien->ActiveSelf());
    EXPECT_TRUE(M().isTrungJackPot);
    RunTo(7.9);
    EXPECT_TRUE(M().isTrungJackPot) << "the machine waits for the coins";
    // Collected at 5 s, with about 3 s for the coins: the mark still stands at 7.9 s and is
    // cleared by 8.6 s, when the label shows the full sum.
    RunTo(8.6);
    EXPECT_FALSE(M().isTrungJackPot);
    EXPECT_EQ(Gold(), "2,050,000");
    ExpectNoSecondRelease(9.4);
    EXPECT_NE(Panel(), nullptr);
    RunTo(9.6);
    EXPECT_EQ(Panel(), nullptr);
}

TEST_F(OwnJackpotPanelTest, APressBeforeFiveSecondsCollectsOnceAndCancelsTheAutomaticCollect) {
    // Before the count ends, and after the collect button came.
    for (const double press : {1.0, 4.0}) {
        SCOPED_TRACE(press);
        // The collect of the previous pass left 80,000, so the gold is set back for the same total
        // to come out again.
        core::InfoMain::SoTien = kGold;
        slots::Panel_WinJackpotSlot* panel = Win(1, 30'000);
        ASSERT_NE(panel, nullptr);
        EXPECT_EQ(panel->aniHieuUng->AnimationName(), "minor");
        RunTo(press);
        // At 1 s the count has not brought the button yet, so it is switched on by hand to make
        // the early press possible.
        panel->btnNhanTien->SetActive(true);
        panel->btnNhanTien->GetComponent<ui::Button>()->Click();
        EXPECT_FALSE(panel->aniHieuUng->node().ActiveSelf());
        RunTo(press + 0.5);
        EXPECT_FALSE(panel->btnNhanTien->ActiveSelf()) << "the count's end brings no button after a collect";
        RunTo(press + 3.6);
        EXPECT_FALSE(M().isTrungJackPot);
        EXPECT_EQ(Gold(), "80,000");
        ExpectNoSecondRelease(press + 4.4);
        RunTo(press + 4.6);
        EXPECT_EQ(Panel(), nullptr);
        RunTo(press + 5);
    }
}

TEST_F(OwnJackpotPanelTest, AWinOnGoldAtTheEndsOf64BitsCollectsToTheEndInsteadOfWrapping) {
    constexpr int64_t kMax = std::numeric_limits<int64_t>::max();
    constexpr int64_t kMin = std::numeric_limits<int64_t>::min();
    struct Case {
        int64_t gold, win;
        const char* shown;  // no gold below 0 shows as more than "0"
    };
    // Doubling the maximum and adding 10 to a value 5 below it both stop at the maximum. Taking 1
    // from the minimum stops at the minimum, which the label shows as "0".
    const Case cases[] = {{kMax, kMax, "9,223,372,036,854,775,807"},
                          {kMax - 5, 10, "9,223,372,036,854,775,807"},
                          {kMin, -1, "0"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.win);
        core::InfoMain::SoTien = c.gold;
        slots::Panel_WinJackpotSlot* panel = Win(1, c.win);
        ASSERT_NE(panel, nullptr);
        RunTo(1.0);
        panel->btnNhanTien->SetActive(true);
        panel->btnNhanTien->GetComponent<ui::Button>()->Click();
        RunTo(4.6);
        EXPECT_FALSE(M().isTrungJackPot);
        EXPECT_EQ(Gold(), c.shown);
        RunTo(5.7);
        EXPECT_EQ(Panel(), nullptr);
    }
}

TEST_F(OwnJackpotPanelTest, ATierOutsideOneToThreeShowsNoAnimationButStillCollectsAtFiveSeconds) {
    slots::Panel_WinJackpotSlot* panel = Win(5, 70'000);
    ASSERT_NE(panel, nullptr);
    RunTo(1.0);
    EXPECT_FALSE(panel->aniHieuUng->node().ActiveSelf());
    EXPECT_FALSE(panel->lblTienWin->node().ActiveSelf());
    // Without an animation the mask still covers the game, and no button comes up to this point;
    // the collect at 5 s ends the wait, and 50,000 + 70,000 gives 120,000.
    RunTo(4.9);
    EXPECT_TRUE(panel->mask->ActiveSelf());
    EXPECT_FALSE(panel->btnNhanTien->ActiveSelf());
    RunTo(8.6);
    EXPECT_FALSE(M().isTrungJackPot);
    EXPECT_EQ(Gold(), "120,000");
}

}  // namespace
}  // namespace slots_test
