// The VIP popup made by the game screen on answer 109, and its rebate page of answer 175.
#include <gtest/gtest.h>

#include "core/format/ToolFormat.h"
#include "platform/ui/Label.h"
#include "services/social/Panel_TTVIP.h"
#include "services/social/SocialListsFixture.h"
#include "support/LogCapture.h"

namespace {

using namespace social_test;

// Feeds the game screen server answers and reads back what the popup shows: label texts, visible
// pages and rebate rows. Popup() looks the component up anew through the screen's reference and
// gives null once the node is gone or about to be destroyed, so a test asserts it before use.
// RebateRows() reads through that pointer and needs a live popup. It leaves out rows already
// marked for destruction.
class VipTest : public SocialListsFixture {
  protected:
    void Vip(Params p) { Feed(109, std::move(p)); }
    social::Panel_TTVIP* Popup() { return On<social::Panel_TTVIP>(screen->panel_TTVIP); }
    std::vector<engine::Node*> RebateRows() { return LiveChildren(Popup()->ListHoanPhe); }
    static std::string Coins(int64_t amount) {
        return core::ToolFormat::Format_MoneyKMB(amount) + " " + L("coins");
    }
};

TEST_F(VipTest, ThePrivilegesReadTheLimitsAndTheirSpecialValues) {
    // Loading is raised first because SetUp switched it off. Without this, the later check that it
    // is hidden would pass even if the answer never lowered it.
    global().ActiveLoading(true);
    Vip(Params{{1, Value(std::string("Gold"))},
               {4, Value(int64_t{-1})},
               {6, Value(int32_t{-5})},
               {7, Value(std::string("2"))}});
    auto* popup = Popup();
    ASSERT_NE(popup, nullptr);
    EXPECT_TRUE(Shown(&popup->node()));
    EXPECT_FALSE(LoadingShown());
    EXPECT_TRUE(Shown(popup->panelTTVIP));
    EXPECT_FALSE(Shown(popup->panelHoanPhe));
    EXPECT_EQ(Text(popup->lblTitle), L("quyenloivip"));
    EXPECT_EQ(Text(popup->lblLoaiVIP), ui::Localization::Format(L("loaivip"), "Gold"));
    // Key 4 at -1 reads as "khongduocung" and key 6 at -5 as "khonggioihan". Key 7 is text that
    // only gains a percent sign, so "2.5" stays "2.5%".
    EXPECT_EQ(Text(popup->lblUngXuMax), L("khongduocung"));
    EXPECT_EQ(Text(popup->lblSoTheDoiMax), L("khonggioihan"));
    EXPECT_EQ(Text(popup->lblHoanPhe), "2%");

    struct Case {
        int64_t advance;
        int32_t cards;
        std::string advanceShown, cardsShown;
    };
    // Zero means different things in the two limits: an advance of 0 is printed as an amount,
    // while 0 cards gets a text of its own.
    for (const Case& c :
         {Case{0, 0, "0 " + L("coins"), L("khongduocdoi")},
          Case{2'000'000, 3, Coins(2'000'000), ui::Localization::Format(L("sothedoimax"), 3)}}) {
        Vip(Params{{1, Value(std::string("Gold"))},
                   {4, Value(c.advance)},
                   {6, Value(c.cards)},
                   {7, Value(std::string("2.5"))}});
        EXPECT_EQ(Text(popup->lblUngXuMax), c.advanceShown);
        EXPECT_EQ(Text(popup->lblSoTheDoiMax), c.cardsShown);
        EXPECT_EQ(Text(popup->lblHoanPhe), "2.5%");
    }
    // Three answers have arrived by now, and each after the first must refill the open popup. The
    // popup pointer taken after the first one relies on that.
    EXPECT_EQ(Named(*screen, "Popup_TTVIP"), 1u);
}

TEST_F(VipTest, TheRebateHistoryStepsDownAndBackDestroysItsRows) {
    Vip(Params{{1, Value(std::string("Gold"))},
               {4, Value(int64_t{0})},
               {6, Value(int32_t{0})},
               {7, Value(std::string("1"))}});
    auto* popup = Popup();
    ASSERT_NE(popup, nullptr);
    ASSERT_TRUE(Tap(*popup->node().Find("panelTTVIP/btnXemHoanPhe")));
    EXPECT_TRUE(LoadingShown());
    const auto asked = Sent(175);
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0].parameters, Request(175));

    // The capture has to exist before the answer is fed, since the message about the short list is
    // logged while the rows are built.
    testing_support::LogCapture log;
    Feed(175, Params{{1, Value(Strings{"Week 1", "Week 2", "[FF0000]Week 3"})},
                     {2, Value(std::vector<int64_t>{1000, 2'500'000})}});
    EXPECT_FALSE(LoadingShown());
    EXPECT_FALSE(Shown(popup->panelTTVIP));
    EXPECT_TRUE(Shown(popup->panelHoanPhe));
    EXPECT_EQ(Text(popup->lblTitle), L("lichsuhoanphe"));
    const auto rows = RebateRows();
    ASSERT_EQ(rows.size(), 3u);
    // Rows start at 83 and go down 40 at a time. The third has a name but no amount, so it is kept
    // and shows 0 coins.
    const float ys[] = {83, 43, 3};
    const std::string amounts[] = {Coins(1000), Coins(2'500'000), Coins(0)};
    for (size_t i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        EXPECT_FLOAT_EQ(rows[i]->localPosition.x, -190);
        EXPECT_FLOAT_EQ(rows[i]->localPosition.y, ys[i]);
        EXPECT_EQ(Text(rows[i]->Children().front()->GetComponent<ui::Label>()), amounts[i]);
    }
    EXPECT_EQ(Text(rows[2]->GetComponent<ui::Label>()), ui::EscapeMarkup("[FF0000]Week 3"));
    EXPECT_TRUE(log.Has({"key 2 holds 2 entries for 3 rows"}));

    ASSERT_TRUE(Tap(*popup->node().Find("panelHoanPhe/btnQuayLai")));
    // No frame has run since the tap, so this holds as soon as the rows are marked for
    // destruction.
    EXPECT_TRUE(RebateRows().empty());
    EXPECT_TRUE(Shown(popup->panelTTVIP));
    EXPECT_EQ(Text(popup->lblTitle), L("quyenloivip"));

    Feed(175, Params{{1, Value(Strings{})}, {2, Value(std::vector<int64_t>{})}});
    EXPECT_TRUE(Shown(popup->panelHoanPhe)) << "an empty history still shows its page";
    EXPECT_TRUE(RebateRows().empty());

    ASSERT_TRUE(Tap(*popup->node().Find("btnClose")));
    Step();
    EXPECT_EQ(screen->panel_TTVIP.Get(), nullptr);
}

}  // namespace
