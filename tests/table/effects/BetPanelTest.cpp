// The bet label of a seat on a manual clock: it counts to the bet over a second, in the shortened money
// text, and a reset keeps what it shows so the next bet counts from there.
#include <gtest/gtest.h>

#include "platform/ui/Label.h"
#include "table/effects/BetPanel.h"
#include "table/effects/EffectsFixture.h"

namespace table {
namespace {

// Drives a BetPanel on a bare node with one label and reads back the bet it was given
// (`betValue`), the number the count has reached (`tweenMoney`) and the text on the label. SetBet
// changes the first at once, while the other two follow as Step and Run move the clock. SetUp
// wires the label before the first frame, so each test starts from a panel that was given no bet
// yet.
class BetPanelTest : public table_test::EffectsFixture {
  protected:
    engine::Node* panelNode = nullptr;
    BetPanel* panel = nullptr;
    ui::Label* label = nullptr;

    void SetUp() override {
        EffectsFixture::SetUp();
        panelNode = &Top("BetPanel");
        label = &LabelOn(*panelNode, "lblBet");
        panel = &panelNode->AddComponent<BetPanel>();
        panel->lblBet = label;
        Step();
    }
};

TEST_F(BetPanelTest, SetBetCountsTheLabelToTheBetOverOneSecond) {
    panel->SetBet(1500);
    EXPECT_EQ(panel->betValue, 1500);
    Run(0.5);
    // Half way only the bounds are checked, so the test holds for any curve of the count.
    EXPECT_GT(panel->tweenMoney, 0);
    EXPECT_LT(panel->tweenMoney, 1500);
    EXPECT_NE(label->Text(), "1,500");
    Run(0.5);
    EXPECT_EQ(panel->tweenMoney, 1500);
    EXPECT_EQ(label->Text(), "1,500");
}

TEST_F(BetPanelTest, TheLabelShowsTheShortenedMoneyText) {
    panel->SetBet(2'500'000);
    Run(1.0);
    EXPECT_EQ(label->Text(), "2,500K");
    panel->SetBet(0);
    Run(1.0);
    EXPECT_EQ(label->Text(), "0");
    EXPECT_FALSE(panel->Enabled());
}

TEST_F(BetPanelTest, AfterResetTheNextBetCountsDownFromTheValueLastShown) {
    panel->SetBet(1500);
    Run(1.0);
    panel->Reset();
    EXPECT_EQ(panel->betValue, 0);
    EXPECT_EQ(label->Text(), "1,500");
    panel->SetBet(100);
    Step();
    const int64_t first = panel->tweenMoney;
    EXPECT_LT(first, 1500);
    // A count down from 1500 is still above 100 after one frame; had the reset cleared the shown
    // value, the count would climb from 0 and be below 100 here.
    EXPECT_GT(first, 100);
    Run(0.3);
    EXPECT_LT(panel->tweenMoney, first);
    Run(0.7);
    EXPECT_EQ(label->Text(), "100");
}

TEST_F(BetPanelTest, ANewBetWhileCountingTakesOverFromWhereTheCountIs) {
    panel->SetBet(1000);
    Run(0.5);
    const int64_t midway = panel->tweenMoney;
    panel->SetBet(2000);
    Step();
    EXPECT_GE(panel->tweenMoney, midway);
    Run(1.0);
    EXPECT_EQ(label->Text(), "2,000");
}

TEST_F(BetPanelTest, TheCountStopsWithThePanel) {
    panel->SetBet(1500);
    Run(0.3);
    panel->Destroy();
    Step();
    const std::string shown = label->Text();
    Run(1.0);
    EXPECT_EQ(label->Text(), shown);
    // Shows that the panel was destroyed in mid-count; a finished count would keep its text
    // anyway.
    EXPECT_NE(shown, "1,500");
}

TEST_F(BetPanelTest, InitPlacesThePanelAndPutsTheLabelOnTheSeatsSide) {
    panel->Init({120, -40, 0}, 1);
    EXPECT_TRUE(Near(panelNode->localPosition, {120, -40, 0}));
    EXPECT_EQ(label->Pivot(), ui::Pivot::Right);
    EXPECT_TRUE(Near(label->node().localPosition, {30, -3, 0}));
    // Side 0 mirrors side 1: the label's x goes from 30 to -30, and nothing of the first Init is
    // left.
    panel->Init({0, 0, 0}, 0);
    EXPECT_EQ(label->Pivot(), ui::Pivot::Left);
    EXPECT_TRUE(Near(label->node().localPosition, {-30, -3, 0}));
    panel->Active(false);
    EXPECT_FALSE(panelNode->ActiveSelf());
}

}  // namespace
}  // namespace table
