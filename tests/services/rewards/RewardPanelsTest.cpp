// The login reward, the level-up and honour panel and the reward panel, reached as the game screen and
// the dispatch reach them.
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

#include "core/app/GlobalController.h"
#include "core/format/ToolFormat.h"
#include "platform/engine/Resources.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/Localization.h"
#include "platform/ui/Sprite.h"
#include "services/rewards/Panel_LevelUp.h"
#include "services/rewards/Panel_PhanThuong.h"
#include "services/rewards/Popup_ThuongDangNhap.h"
#include "services/rewards/RewardFixture.h"

namespace {

using namespace rewards_test;
using ui::Localization;

// The tests feed a server answer or instantiate a popup, let frames run, then read what the panel
// shows and what it did to the gold. Panels are looked up afresh after a press, because a claimed
// or closed one is destroyed.
class RewardPanelsTest : public RewardFixture {
  protected:
    // The live children of the camera named `name`.
    engine::Node* Made(const std::string& name) const {
        // A node marked for destruction can still be among the children, so it is skipped;
        // otherwise a popup that was just closed would still be found and the checks for nullptr
        // would fail.
        for (const auto& child : camera->Children())
            if (child->Name() == name && !child->PendingDestroy()) return child.get();
        return nullptr;
    }
    // Gives the reward panel the controller currently holds, or nullptr when there is none or it
    // is already on its way out, so a null result means the panel has closed.
    rewards::Panel_PhanThuong* Gift() {
        engine::Node* panel = core::GlobalController::instance->panelDoiGiftCode.Get();
        return panel && !panel->PendingDestroy() ? panel->GetComponent<rewards::Panel_PhanThuong>() : nullptr;
    }
    // Invokes the button's handler directly, without a hit test, so it does not show that a player
    // could reach the button. The path must name a node that has a Button.
    static void Press(engine::Node& from, const char* path) {
        from.Find(path)->GetComponent<ui::Button>()->onClick.Invoke();
    }
};

TEST_F(RewardPanelsTest, TheLoginRewardIsAddedTwoAndAHalfSecondsAfterTheTap) {
    auto& save = core::SaveData::GetInstance();
    // Both fields are set before the popup is made: the amount is what its label shows and what is
    // paid out later, and the flag is what the tap has to clear.
    save.SotienthuongDangNhap = 20'000;
    save.thuongDangNhap = true;
    engine::Node* popup = engine::Resources::Instantiate("Popup_NhanThuongDN", *camera);
    ASSERT_NE(popup, nullptr);
    ASSERT_NE(rewards::ThuongDangNhap(*popup), nullptr);
    Step();
    EXPECT_EQ(popup->Find("lblSoTien")->GetComponent<ui::Label>()->Text(), "20,000");

    Press(*popup, "Mask");
    EXPECT_FALSE(save.thuongDangNhap);
    EXPECT_FALSE(popup->Find("Mask")->ActiveSelf()) << "one tap only";
    // The two runs straddle the delay of 2.5 s: at 2.4 s the gold is still 100,000 and the hall
    // has heard nothing, at 2.6 s the 20,000 is in.
    Run(2.4);
    EXPECT_EQ(core::InfoMain::SoTien, 100'000);
    EXPECT_TRUE(hall.calls.empty());
    Run(0.2);
    EXPECT_EQ(core::InfoMain::SoTien, 120'000);
    EXPECT_EQ(hall.calls, (Strings{"UpdateGold", "ActivePanelFirst"}));
    EXPECT_EQ(save.SotienthuongDangNhap, 0);
    EXPECT_EQ(Made("Popup_NhanThuongDN"), nullptr);
}

// The honour answer reaches the screen through the dispatch; the panel stays until its button.
TEST_F(RewardPanelsTest, TheLevelUpPanelShowsItsHonourAndStaysUntilPressed) {
    struct Case {
        uint8_t kind;
        int64_t reward;
        std::string level, gold, button;
        int64_t kept;  // the gold the button keeps for the honour, on the own 100,000
    };
    constexpr int64_t kMax = std::numeric_limits<int64_t>::max();
    // The last case is the edge of the range. The largest value, 9,223,372,036,854,775,807, is
    // shown in billions and rounds up to 9,223,372,037B, and adding it to the own 100,000 must
    // stop at the maximum instead of wrapping to a negative sum.
    const Case cases[] = {
        {2, 0, Localization::Format(L("levelup"), 5), "", L("xacnhan"), 0},
        {0, 0, L("vinhdanhdaigia"), "", L("xacnhan"), 0},
        {1, 0, L("vinhdanhnoitieng"), "", L("xacnhan"), 0},
        {2, 1000, Localization::Format(L("levelup"), 5), "+1,000 " + L("coins"), L("Nhanthuong"), 101'000},
        {2, kMax, Localization::Format(L("levelup"), 5), "+9,223,372,037B " + L("coins"), L("Nhanthuong"),
         kMax},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << int{c.kind} << " " << c.reward);
        // Key 1 is the kind, 2 the level, 3 the reward and 4 the vehicle's name. The level 5 shows
        // up twice below, in the levelup text of kind 2 and in the sprite name Level5.
        Feed(205,
             {{1, Value(c.kind)}, {2, Value(5)}, {3, Value(c.reward)}, {4, Value(std::string("Gold car"))}});
        // The stored answer has already been taken when the dispatch returns, so it cannot open a
        // second panel later.
        EXPECT_EQ(core::SaveData::GetInstance().responseVinhDanh, nullptr);
        Run(1);
        engine::Node* made = Made("Popup_LevelUp");
        ASSERT_NE(made, nullptr) << "the panel is seen";
        auto* panel = made->GetComponent<rewards::Panel_LevelUp>();
        EXPECT_TRUE(made->ActiveSelf());
        EXPECT_EQ(panel->lblLevel->Text(), c.level);
        EXPECT_EQ(panel->lbltenlevel->Text(), Localization::Format(L("nangcapphuongtien"), "Gold car"));
        EXPECT_EQ(panel->sprPhuongTien->SpriteName(), "Level5");
        EXPECT_EQ(panel->gohdlenlvel->ActiveSelf(), c.kind == 2);
        // Without a reward the gold label is hidden, and its text is then not compared.
        EXPECT_EQ(panel->lblSoXu->node().ActiveSelf(), !c.gold.empty());
        if (!c.gold.empty()) {
            EXPECT_EQ(panel->lblSoXu->Text(), c.gold);
        }
        EXPECT_EQ(panel->lblNut->Text(), c.button);

        // The controller outlives each round, so the kept gold is cleared here; otherwise a case
        // that expects 0 could read the sum of an earlier one. With a reward of 1,000 the button
        // keeps 100,000 + 1,000 = 101,000.
        core::GlobalController::instance->sogoldnc = 0;
        Press(*made, "btnNhanThuong");
        Step();
        EXPECT_EQ(Made("Popup_LevelUp"), nullptr);
        EXPECT_EQ(core::GlobalController::instance->sogoldnc, c.kept);
    }
}

TEST_F(RewardPanelsTest, GiftPrizesAreLaidOutByCountAndOnlyWheelTurnsAreAddedAtOnce) {
    // Keys 1 and 2 are parallel lists: the kind of each prize and its amount. Kind 1 is gold and
    // kind 2 is wheel turns.
    Feed(82, {{1, Value(std::vector<int32_t>{1})}, {2, Value(std::vector<int64_t>{5000})}});
    rewards::Panel_PhanThuong* gift = Gift();
    ASSERT_NE(gift, nullptr);
    EXPECT_TRUE(gift->node().ActiveSelf());
    EXPECT_TRUE(gift->nhangc);
    // A single prize sits in the centre; with two, the slots move to 200 left and right of it.
    EXPECT_EQ(gift->ItemPhanThuong1->localPosition, (engine::Vec3{0, 0, 0}));
    EXPECT_TRUE(gift->ItemPhanThuong1->ActiveSelf());
    EXPECT_FALSE(gift->ItemPhanThuong2->ActiveSelf());
    EXPECT_EQ(gift->phanthuong1->SpriteName(), "iconShop_Tien8");
    EXPECT_EQ(gift->lbl1->Text(), Localization::Format(L("slgold"), "5,000"));
    EXPECT_EQ(core::InfoMain::SoTien, 100'000) << "gift gold comes with the server's own update";

    Feed(82, {{1, Value(std::vector<int32_t>{1, 2})}, {2, Value(std::vector<int64_t>{5000, 3})}});
    EXPECT_EQ(gift->ItemPhanThuong1->localPosition, (engine::Vec3{-200, 0, 0}));
    EXPECT_EQ(gift->ItemPhanThuong2->localPosition, (engine::Vec3{200, 0, 0}));
    EXPECT_EQ(gift->phanthuong2->SpriteName(), "itemVQMM");
    EXPECT_EQ(gift->lbl2->Text(), Localization::Format(L("slVQMM"), "3"));
    // The 3 turns are counted as soon as the answer is shown. The same total of 5 is expected
    // after the claim, so claiming must not add them again.
    EXPECT_EQ(core::InfoMain::SoLuotVQMM, 5);
    // This is the whole list of calls, so neither gold prize has made the hall refresh its gold.
    EXPECT_EQ(hall.calls, Strings{"UpdateSoLuotVqmm"});
    EXPECT_EQ(core::InfoMain::SoTien, 100'000);

    // Claimed, the prizes fly to the bar and the panel goes with the first.
    gift->ClickNhanThuong();
    // The panel is still there 1.0 s after the claim and gone at 1.2 s, which brackets the 1.1 s
    // the first slot takes to shrink.
    Run(1.0);
    EXPECT_NE(Gift(), nullptr);
    Run(0.2);
    EXPECT_EQ(Gift(), nullptr);
    EXPECT_EQ(core::InfoMain::SoLuotVQMM, 5);
}

TEST_F(RewardPanelsTest, ClaimedPrizesAllReachTheBarInOneSecondWhileTheFirstShrinksLonger) {
    Feed(82, {{1, Value(std::vector<int32_t>{1, 2})}, {2, Value(std::vector<int64_t>{5000, 3})}});
    rewards::Panel_PhanThuong* gift = Gift();
    ASSERT_NE(gift, nullptr);
    Run(1.0);  // the slots' own growth
    gift->ClickNhanThuong();
    Run(1.0);
    ASSERT_NE(Gift(), nullptr);
    // The slots start 400 apart, at -200 and 200, yet both have to be at the same point after one
    // second.
    for (engine::Node* slot : {gift->ItemPhanThuong1, gift->ItemPhanThuong2}) {
        SCOPED_TRACE(slot->Name());
        EXPECT_NEAR(slot->localPosition.x, -195, 0.01);
        EXPECT_NEAR(slot->localPosition.y, 285, 0.01);
    }
    // The second slot has finished shrinking to 0.7, while the first, which takes a tenth of a
    // second longer, must still be slightly larger.
    EXPECT_NEAR(gift->ItemPhanThuong2->localScale.x, 0.7, 0.001);
    EXPECT_GT(gift->ItemPhanThuong1->localScale.x, 0.701f);  // eased: 0.7025 at 1 s of 1.1
}

TEST_F(RewardPanelsTest, AServerCreditIsShownWithItsSignAndAppliedOnlyWhenTheServerDidNot) {
    struct Case {
        int64_t amount;
        bool direct;
        const char* button;
        const char* format;
        std::string shown;
        int64_t goldAfter;
    };
    // A negative amount is shown without its sign: -3,000 reads 3,000 and leaves 97,000, or
    // 100,000 when the server has already booked it. Zero is worded like a deduction. INT64_MIN
    // has no positive counterpart, so INT64_MAX is shown in its place, while the sum INT64_MIN +
    // 100,000 still fits the type.
    const Case cases[] = {
        {-3000, false, "Dong", "bicongtruxu", "3,000", 97'000},
        {-3000, true, "Dong", "bicongtruxu", "3,000", 100'000},
        {25'000, false, "NHANQUA", "congtruxu", "25,000", 125'000},
        {0, false, "Dong", "bicongtruxu", "0", 100'000},
        {INT64_MIN, false, "Dong", "bicongtruxu", core::ToolFormat::Format_MoneyKMB(INT64_MAX),
         INT64_MIN + 100'000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.amount);
        // An earlier case may have changed the static balance, so each one starts again from
        // 100,000.
        core::InfoMain::SoTien = 100'000;
        // Key 1 is the signed amount, key 2 the reason and key 3 whether the server has already
        // applied the credit.
        Feed(108, {{1, Value(c.amount)}, {2, Value(std::string("late fee"))}, {3, Value(c.direct)}});
        rewards::Panel_PhanThuong* gift = Gift();
        ASSERT_NE(gift, nullptr);
        EXPECT_FALSE(gift->nhangc);
        EXPECT_EQ(gift->lblLyDo->Text(), "late fee");
        EXPECT_EQ(gift->node().Find("goNhanQua/lblNhanQua")->GetComponent<ui::Label>()->Text(), L(c.button));
        EXPECT_EQ(gift->lbl1->Text(), Localization::Format(L(c.format), c.shown));
        EXPECT_EQ(gift->phanthuong1->SpriteName(), "iconShop_Tien6");
        EXPECT_EQ(gift->phanthuong1->node().size, (engine::Vec2{175, 150}));
        EXPECT_FALSE(gift->ItemPhanThuong2->ActiveSelf());
        EXPECT_EQ(core::InfoMain::SoTien, 100'000) << "nothing moves before the claim";
        Press(gift->node(), "goNhanQua");
        Step();
        EXPECT_EQ(core::InfoMain::SoTien, c.goldAfter);
        // The pending amount must be back at zero, or the same credit could be applied a second
        // time.
        EXPECT_EQ(core::SaveData::GetInstance().SoTienCongSV, 0);
        EXPECT_EQ(Gift(), nullptr);
    }
}

}  // namespace
