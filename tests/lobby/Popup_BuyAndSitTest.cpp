// The buy-in popup as the game screen makes it: the slider's snap, the rounding to the stake, the
// player's gold as a ceiling, and the seat request it sends.
#include <gtest/gtest.h>

#include "core/app/InfoMain.h"
#include "lobby/LobbyFixture.h"
#include "lobby/tablelist/Popup_BuyAndSit.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/Slider.h"

namespace {

using namespace lobby_test;
using lobby::Popup_BuyAndSit;

TEST(BuyInTest, SnapsToTwentiethsAndRoundsToTheStake) {
    struct Case {
        int64_t stake;
        int32_t low, high;
        float v;
        int64_t want;
    };
    const Case cases[] = {
        {100, 20, 100, 0.5f, 6000},   // 100 x 80 x 0.5 + 2000
        {100, 20, 100, 0.52f, 6000},  // remainder 0.02: down to 0.5
        {100, 20, 100, 0.54f, 6400},  // remainder 0.04: up to 0.55, 4400 + 2000
        {100, 20, 100, 0.0f, 2000},   // the smallest buy-in
        {100, 20, 100, 1.0f, 10000},  // the largest
        {30, 10, 20, 0.5f, 450},      // 150 + 300 = 450, already a multiple of 30
        {0, 10, 20, 0.5f, 0},         // no stake: nothing to round to
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.v);
        EXPECT_EQ(Popup_BuyAndSit::BuyIn(c.stake, c.low, c.high, c.v), c.want);
    }
}

class Popup_BuyAndSitTest : public LobbyFixture {};

TEST_F(Popup_BuyAndSitTest, ConfirmingSendsTheSeatAndTheBuyInNeverAboveTheGold) {
    auto& screen = Enter();
    core::InfoMain::SoTien = 1'000'000;
    screen.LoadPopupBuyAndSit();
    ASSERT_NE(screen.panelMuaVaoNX.Get(), nullptr);
    auto* popup = screen.panelMuaVaoNX->GetComponent<Popup_BuyAndSit>();
    ASSERT_NE(popup, nullptr);
    popup->Set(100, 20, 100, 3);
    Step();
    EXPECT_EQ(popup->lblminBet->Text(), "2,000");
    EXPECT_EQ(popup->lblmaxBet->Text(), "10,000");
    EXPECT_EQ(popup->money, 6000);
    EXPECT_EQ(popup->labelMoney->Text(), "6,000");

    popup->node().Find("btnMuaVao")->GetComponent<ui::Button>()->onClick.Invoke();
    const auto sent = Sent(41);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].parameters.TryGet<int32_t>(1), 3);
    EXPECT_EQ(sent[0].parameters.TryGet<int64_t>(3), int64_t{6000});
    EXPECT_TRUE(popup->node().ActiveSelf()) << "the popup stays open after asking";

    // A player with less gold than the buy-in brings what he has.
    core::InfoMain::SoTien = 4500;
    popup->node().Find("btnToiDa")->GetComponent<ui::Button>()->onClick.Invoke();
    Step();
    EXPECT_EQ(popup->money, 4500);

    // Hidden, it goes; the next buy-in makes a new one.
    popup->node().Find("btnCancel")->GetComponent<ui::Button>()->onClick.Invoke();
    Step();
    EXPECT_EQ(screen.panelMuaVaoNX.Get(), nullptr);
    screen.LoadPopupBuyAndSit();
    EXPECT_NE(screen.panelMuaVaoNX.Get(), nullptr);
}

}  // namespace
