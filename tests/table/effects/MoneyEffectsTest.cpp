// The money effects on a manual clock: the seat's money label (its text and colour, its rise and fade,
// a restart), the seat's payment, the money burst's flight order, and the counting label.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "core/app/SoundController.h"
#include "platform/engine/Tintable.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"
#include "table/effects/EffectsFixture.h"
#include "table/effects/HieuUngTienBay.h"
#include "table/effects/TweenMoney.h"
#include "table/effects/effectMoney.h"

namespace table {
namespace {

// Builds one effect node with a value panel, a label and three chips, and wires them to the
// component by hand. The raw pointers only borrow: the node tree holds the objects.
class TweenMoneyTest : public table_test::EffectsFixture {
  protected:
    engine::Node* effect = nullptr;
    engine::Node* panelValue = nullptr;
    ui::Label* label = nullptr;
    TweenMoney* money = nullptr;

    void SetUp() override {
        EffectsFixture::SetUp();
        effect = &Top("hieuUngTraTien");
        panelValue = &effect->CreateChild("PanelValue");
        label = &LabelOn(*effect, "lblValue");
        money = &effect->AddComponent<TweenMoney>();
        money->PanelValue = panelValue;
        money->lblValue = label;
        for (int i = 0; i < 3; ++i) {
            engine::Node& chip = effect->CreateChild("money" + std::to_string(i));
            chip.AddComponent<ui::Sprite>();
            money->ListMoneys.emplace_back(&chip);
        }
        Step();
    }
};

TEST_F(TweenMoneyTest, AWinShowsThePlusTextInYellowRisingAndGrowingForASecond) {
    money->RunEffect(2'500'000, {0, 0, 0}, false);
    EXPECT_EQ(label->Text(), Spelled("+2,500K", "vang"));
    EXPECT_TRUE(effect->ActiveSelf());
    EXPECT_TRUE(panelValue->ActiveSelf());
    // Read before a frame has passed: RunEffect itself must set the starting pose, with the label
    // at no size and the chips hidden.
    EXPECT_TRUE(Near(label->node().localScale, {0, 0, 0}));
    for (const auto& chip : money->ListMoneys) EXPECT_FALSE(chip->ActiveSelf());
    Run(0.5);
    // Only bounds at the halfway point, so the test pins the ends of the rise, 0 and 150, and not
    // its easing.
    EXPECT_GT(label->node().localPosition.y, 0);
    EXPECT_LT(label->node().localPosition.y, 150);
    Run(0.5);
    EXPECT_TRUE(Near(label->node().localPosition, {0, 150, 0}));
    EXPECT_TRUE(Near(label->node().localScale, {1, 1, 1}));
}

// The waits add up to 4.05 s: at 2.9 s the label is still opaque, at 3.5 s it is partly faded, and
// at 4.05 s the effect, the panel and the label are inactive. The offset of 35 shifts both ends of
// the rise sideways.
TEST_F(TweenMoneyTest, TheLabelStaysThenFadesBetweenThreeAndFourSecondsAndEverythingHides) {
    money->xoffset = 35;
    money->RunEffect(2'500'000, {0, 0, 0}, false);
    EXPECT_TRUE(Near(label->node().localPosition, {35, 0, 0}));
    Run(2.9);
    EXPECT_TRUE(Near(label->node().localPosition, {35, 150, 0}));
    EXPECT_NEAR(label->Alpha(), 1, 1e-4);
    Run(0.6);
    EXPECT_GT(label->Alpha(), 0.05f);
    EXPECT_LT(label->Alpha(), 0.95f);
    EXPECT_TRUE(effect->ActiveSelf());
    Run(0.55);
    EXPECT_FALSE(effect->ActiveSelf());
    EXPECT_FALSE(panelValue->ActiveSelf());
    EXPECT_FALSE(label->node().ActiveSelf());
}

TEST_F(TweenMoneyTest, TheTextByAmountAndTracua) {
    struct Case {
        int64_t amount;
        bool tracua;
        std::string text;
    };
    // The flag changes the colour of a gain but not of a loss. The unit grows with the amount:
    // 1,000,000,000 is written 1,000M and 2,000,000,000,000 is written 2,000B.
    const std::vector<Case> cases = {
        {-300, false, Spelled("-300", "den")},
        {-300, true, Spelled("-300", "den")},
        {2'500'000, true, Spelled("+2,500K", "xanh")},
        {1'000'000'000, false, Spelled("+1,000M", "vang")},
        {-2'000'000'000'000, false, Spelled("-2,000B", "den")},
    };
    for (const Case& c : cases) {
        // No time passes between the cases, so each call must replace the text of an effect that
        // is still running.
        money->RunEffect(c.amount, {0, 0, 0}, c.tracua);
        EXPECT_EQ(label->Text(), c.text) << c.amount;
    }
}

// If the first call's hiding survived the second call, the effect would vanish at 4 s. It is still
// there at 4.5 s, which is 2.5 s into the second run, and gone at 6.1 s, which is 4.1 s into it.
TEST_F(TweenMoneyTest, ASecondEffectWithinFourSecondsRestartsAndTheFirstHidingNeverRuns) {
    money->RunEffect(2'500'000, {0, 0, 0}, false);
    Run(2.0);
    money->RunEffect(-300, {0, 0, 0}, false);
    EXPECT_EQ(label->Text(), Spelled("-300", "den"));
    EXPECT_TRUE(Near(label->node().localPosition, {0, 0, 0}));
    Run(2.5);  // 4.5 s after the first call
    EXPECT_TRUE(effect->ActiveSelf());
    EXPECT_TRUE(label->node().ActiveSelf());
    Run(1.6);
    EXPECT_FALSE(effect->ActiveSelf());
}

TEST_F(TweenMoneyTest, FromMovesTheEffectUnlessZeroAndZeroAmountHidesIt) {
    money->RunEffect(100, {200, -100, 0}, false);
    EXPECT_TRUE(Near(effect->WorldPosition(), {200, -100, 0}));
    // A zero position means "stay", so the effect keeps the place the call before gave it.
    money->RunEffect(100, {0, 0, 0}, false);
    EXPECT_TRUE(Near(effect->WorldPosition(), {200, -100, 0}));
    money->RunEffect(0, {0, 0, 0}, false);
    EXPECT_FALSE(effect->ActiveSelf());
    // Zero again while hidden: still hidden, and it may still move.
    money->RunEffect(0, {-50, 0, 0}, false);
    EXPECT_FALSE(effect->ActiveSelf());
    EXPECT_TRUE(Near(effect->WorldPosition(), {-50, 0, 0}));
    // Hidden, it can be shown again by the next amount.
    money->RunEffect(-5, {0, 0, 0}, false);
    EXPECT_TRUE(effect->ActiveSelf());
    EXPECT_EQ(label->Text(), Spelled("-5", "den"));
}

TEST_F(TweenMoneyTest, TheOwnSeatsLabelLeansInwardAtEitherEdge) {
    // The limits are inclusive: 540 leans and 539 does not. The offset has the opposite sign to
    // the side, so -540 gives +35, back toward the middle.
    const std::vector<std::pair<float, float>> cases = {{-600, 35}, {-540, 35}, {-539, 0}, {0, 0},
                                                        {539, 0},   {540, -35}, {700, -35}};
    for (auto [x, offset] : cases) EXPECT_EQ(TweenMoney::XOffsetFor(x), offset) << x;
}

TEST_F(TweenMoneyTest, APaymentThrowsTheChipsWhichFlyToTheTargetAndHideOnArrival) {
    // The flag is set by a static call and not on this fixture, so the test turns it off again at
    // its end.
    core::SoundController::SetEnableFlag(true);
    money->Pay({300, 200, 0}, 500, {0, 0, 0});
    // A payment has a plus sign but the colour that RunEffect gives to losses, so here the sign
    // does not choose the colour.
    EXPECT_EQ(label->Text(), Spelled("+500", "den"));
    EXPECT_EQ(audio.audio->Clips().size(), 0u);
    for (const auto& chip : money->ListMoneys) {
        EXPECT_TRUE(chip->ActiveSelf());
        EXPECT_TRUE(Near(chip->localPosition, {0, -64, 0}));
        const std::string face = chip->GetComponent<ui::Sprite>()->SpriteName();
        // Searching backwards from position 0 can match only at the very start, so this asks
        // whether the name begins with "Chip".
        EXPECT_EQ(face.rfind("Chip", 0), 0u) << face;
    }
    Run(1.0);
    for (const auto& chip : money->ListMoneys) {
        EXPECT_GE(chip->localPosition.x, -80);
        EXPECT_LT(chip->localPosition.x, 80);
    }
    Run(0.05);
    // The clip belongs to the start of the flight, not to the call: the list was empty right after
    // Pay and holds one name just past 1 s.
    EXPECT_EQ(audio.audio->Clips(), (std::vector<std::string>{"TinhTien"}));
    Run(1.2);  // every flight takes 0.9 to 1.2 s
    bool spread = false;
    for (const auto& chip : money->ListMoneys) {
        EXPECT_FALSE(chip->ActiveSelf());
        // Within 0.05 x 0.075 world units (18 x 27 canvas units) of the target, not all on one point.
        const engine::Vec3 at = chip->WorldPosition();
        // One world unit is 360 canvas units here: 0.05 x 360 = 18 and 0.075 x 360 = 27. The extra
        // 0.01 absorbs rounding.
        EXPECT_LE(std::abs(at.x - 300), 18.01f);
        EXPECT_LE(std::abs(at.y - 200), 27.01f);
        spread = spread || std::abs(at.x - 300) > 1 || std::abs(at.y - 200) > 1;
    }
    EXPECT_TRUE(spread);
    Run(2.65);  // the flight began a frame after 1 s and the effect stays 4 s more
    // 4.9 s have passed here and 5.1 s at the next check, on either side of the expected hiding.
    EXPECT_TRUE(effect->ActiveSelf());
    Run(0.2);
    EXPECT_FALSE(effect->ActiveSelf());
    core::SoundController::SetEnableFlag(false);
}

class HieuUngTienBayTest : public table_test::EffectsFixture {
  protected:
    engine::Node* effect = nullptr;
    HieuUngTienBay* burst = nullptr;

    // The node is filled and hidden before it joins the scene, so the burst waits for the test to
    // show it. The raw pointer stays good after the move, which hands over ownership and leaves
    // the node where it is.
    void Make(int count) {
        auto owned = std::make_unique<engine::Node>("HieuUngTienBay");
        effect = owned.get();
        burst = &effect->AddComponent<HieuUngTienBay>();
        for (int i = 0; i < count; ++i)
            burst->ListMoneys.emplace_back(&effect->CreateChild("m" + std::to_string(i)));
        effect->SetActive(false);
        engine.SceneRoot().AddChild(std::move(owned));
        Step();
    }
    engine::Vec3 At(size_t i) const { return burst->ListMoneys[i]->localPosition; }
};

TEST_F(HieuUngTienBayTest, TheLastMoneyArrivesFirstAfterATenthOfASecondOfFlightAndTheFirstLast) {
    Make(10);
    effect->SetActive(true);
    const engine::Vec3 target{10, 310, 0};
    for (size_t i = 0; i < 10; ++i) EXPECT_TRUE(Near(At(i), MoneyStartOffsets()[i])) << i;
    // The clock jumps in one step, so the flight starts in a known frame and the times below count
    // from there.
    time.Set(time.NowSeconds() + 0.7);
    engine.Frame();  // the flight starts
    Run(0.2);
    EXPECT_TRUE(Near(At(9), target));
    // The last argument widens the tolerance: money 8 must be more than a rounding error away
    // while money 9 has landed.
    EXPECT_FALSE(Near(At(8), target, 0.5f));
    EXPECT_FALSE(Near(At(0), target, 0.5f));
    Run(0.2);  // 0.4 s: the first, eased, is still some way off
    EXPECT_FALSE(Near(At(0), target, 2.0f));
    Run(0.08);
    EXPECT_TRUE(Near(At(0), target));
    EXPECT_TRUE(effect->ActiveSelf());
}

TEST_F(HieuUngTienBayTest, TheBurstTiltsEachMoneyForASecondAndANewBurstStartsFlat) {
    Make(4);
    effect->SetActive(true);
    Run(1.05);
    bool tilted = false;
    for (const auto& m : burst->ListMoneys) {
        // Up to 49 degrees about x and y: each side shrinks to no less than cos 49 = 0.656.
        EXPECT_LE(m->localScale.x, 1.0f);
        EXPECT_GE(m->localScale.x, 0.65f);
        EXPECT_GE(m->localScale.y, 0.65f);
        // One visibly narrowed money is enough, since a single tilt may happen to be close to
        // flat.
        tilted = tilted || m->localScale.x < 0.99f || m->localScale.y < 0.99f;
    }
    EXPECT_TRUE(tilted);
    // 2.35 s in total, past the hiding at 2.2 s, so the next line really shows a hidden effect
    // again.
    Run(1.3);
    effect->SetActive(true);
    for (const auto& m : burst->ListMoneys) EXPECT_TRUE(Near(m->localScale, {1, 1, 1}));
}

TEST_F(HieuUngTienBayTest, TheEffectHidesItselfTwoPointTwoSecondsAfterItWasShown) {
    Make(3);
    effect->SetActive(true);
    Run(2.15);
    EXPECT_TRUE(effect->ActiveSelf());
    Run(0.1);
    EXPECT_FALSE(effect->ActiveSelf());
}

TEST_F(HieuUngTienBayTest, MoreThanThirtyMoneyObjectsReuseTheOffsetsFromTheFirst) {
    Make(32);
    effect->SetActive(true);
    // The index wraps at 30: money 30 takes offset 0 and money 31 takes offset 1.
    EXPECT_TRUE(Near(At(30), MoneyStartOffsets()[0]));
    EXPECT_TRUE(Near(At(31), MoneyStartOffsets()[1]));
    Run(2.3);
    EXPECT_FALSE(effect->ActiveSelf());
}

TEST_F(HieuUngTienBayTest, TheThirtyOffsetsRepeatTheirFirstTenAtTheEnd) {
    const auto& offsets = MoneyStartOffsets();
    // Fatal on purpose: with fewer entries the lines below would read past the end.
    ASSERT_EQ(offsets.size(), 30u);
    EXPECT_TRUE(Near(offsets[0], {-27.29f, 0, 0}));
    EXPECT_TRUE(Near(offsets[12], {-8.6f, -15.5f, 0}));
    EXPECT_TRUE(Near(offsets[19], {-6.7f, -24.23f, 0}));
    for (size_t i = 20; i < 30; ++i) EXPECT_TRUE(Near(offsets[i], offsets[i - 20])) << i;
}

class EffectMoneyTest : public table_test::EffectsFixture {};

TEST_F(EffectMoneyTest, TheLabelCountsTheLastTenStepsAndNeverPassesTheEnd) {
    struct Case {
        int64_t step;
        std::vector<std::string> shown;
    };
    // The end is 100 + 50 = 150 and the count sets off from 140, whatever the step. With step 3 it
    // shows 143, 146 and 149, and then 152 is held at 150; with step 25 the first value is already
    // the end.
    const std::vector<Case> cases = {
        {1, {"141", "142", "143", "144", "145", "146", "147", "148", "149", "150"}},
        {3, {"143", "146", "149", "150"}},
        {25, {"150"}},
    };
    for (const Case& c : cases) {
        engine::Node& n = Top("effectMoney");
        ui::Label& label = LabelOn(n, "textNumber");
        auto& counter = n.AddComponent<effectMoney>();
        counter.textNumber = &label;
        Step();
        counter.setStepChange(c.step);
        counter.setStart(100);
        counter.setEnd(50);
        std::vector<std::string> shown;
        for (int frame = 0; frame < 20; ++frame) {
            Step();
            // Repeats are folded, so the list holds only changes. Twenty frames outlast the
            // longest case, ten values, and would reveal a counter that ran on.
            if (shown.empty() || shown.back() != label.Text()) shown.push_back(label.Text());
        }
        EXPECT_EQ(shown, c.shown) << c.step;
        EXPECT_FALSE(counter.Enabled()) << c.step;
        EXPECT_EQ(counter.start, 150);
        // The node goes before the next case creates another of the same name, and the frame lets
        // the removal finish.
        n.Destroy();
        Step();
    }
}

}  // namespace
}  // namespace table
