// The result effects on a manual clock: the seat's banner by kind, the table's result with its amount,
// its rise and its hiding, the payment, the wheel spin, and the path follower.
#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <vector>

#include "core/app/SoundController.h"
#include "core/widgets/SkeletonAnimation.h"
#include "platform/engine/Tween.h"
#include "platform/ui/Label.h"
#include "platform/ui/Localization.h"
#include "platform/ui/SpriteAnimation.h"
#include "table/effects/EffectParts.h"
#include "table/effects/EffectResultTable.h"
#include "table/effects/EffectWinLose.h"
#include "table/effects/EffectsFixture.h"
#include "table/effects/HieuUngVongQuay.h"
#include "table/effects/ParticalFollowPath.h"

namespace table {
namespace {

// Loads a small text table in which some values are in mixed case, so a test can tell a text that
// was upper-cased from one shown as it stands. The keys must keep their uneven spelling, because
// the banners look them up by it.
class BannersFixture : public table_test::EffectsFixture {
  protected:
    void SetUp() override {
        EffectsFixture::SetUp();
        ui::Localization::LoadCsv(
            "KEY,English\nTHANG,WIN\nTHUA,LOSE\nnhi,Second\nSapLang,Sweep\nCong,Frozen\nTOITRANG,Instant\n"
            "Chansamthanhcong,Blocked\nBaoSamthatbai,Call failed\nbaosamthanhcong,Call made\n");
    }
    void TearDown() override {
        // The texts are loaded through a static call, so they are cleared here and do not reach
        // the next test.
        ui::Localization::Clear();
        EffectsFixture::TearDown();
    }
    core::SkeletonAnimation& Animation(engine::Node& parent, const std::string& name) {
        auto& a = parent.CreateChild(name).AddComponent<core::SkeletonAnimation>();
        // Two clips of one second each: with "idle" playing, a test can tell a switch to the main
        // clip from a restart of the current one.
        a.durations = {{"animation", 1.0f}, {"idle", 1.0f}};
        return a;
    }
};

// Wires the three animations and two labels of a seat's banner under one node. The node starts
// hidden, so a test can see that StartEffect shows it.
class EffectWinLoseTest : public BannersFixture {
  protected:
    engine::Node* effect = nullptr;
    EffectWinLose* banner = nullptr;

    void SetUp() override {
        BannersFixture::SetUp();
        effect = &Top("quanlyHieuUng");
        banner = &effect->AddComponent<EffectWinLose>();
        banner->aniThang = &Animation(*effect, "aniThang");
        banner->aniThua = &Animation(*effect, "aniThua");
        banner->AniCong = &Animation(*effect, "AniCong");
        banner->LblThang = &LabelOn(*effect, "LblThang");
        banner->LblThua = &LabelOn(*effect, "LblThua");
        effect->SetActive(false);
        Step();
    }
    // Which parts are shown: win animation, lose animation, Cong animation, win label, lose label.
    std::vector<bool> Shown() const {
        return {banner->aniThang->node().ActiveSelf(), banner->aniThua->node().ActiveSelf(),
                banner->AniCong->node().ActiveSelf(), banner->LblThang->node().ActiveSelf(),
                banner->LblThua->node().ActiveSelf()};
    }
};

TEST_F(EffectWinLoseTest, EachKindShowsItsBannerWithItsText) {
    struct Case {
        HieuUng kind;
        std::vector<bool> shown;
        std::string winText, loseText;
    };
    // The two kinds with the text "Second" differ only in their side. Cong pairs its own animation
    // with the lose label. The last three rows have no banner, and one of them is a number cast to
    // the enum: for these the node itself becomes active while all five parts stay hidden.
    const std::vector<Case> cases = {
        {HieuUng::Thang, {true, false, false, true, false}, "WIN", ""},
        {HieuUng::Thua, {false, true, false, false, true}, "", "LOSE"},
        {HieuUng::NhiThua, {false, true, false, false, true}, "", "Second"},
        {HieuUng::NhiThang, {true, false, false, true, false}, "Second", ""},
        {HieuUng::SapLangThua, {false, true, false, false, true}, "", "Sweep"},
        {HieuUng::Cong, {false, false, true, false, true}, "", "Frozen"},
        {HieuUng::Sap3Chi, {false, false, false, false, false}, "", ""},
        {HieuUng::ToiTrang, {false, false, false, false, false}, "", ""},
        {static_cast<HieuUng>(200), {false, false, false, false, false}, "", ""},
    };
    for (const Case& c : cases) {
        // Both labels are emptied first, so a text left by the previous case cannot pass for this
        // one's.
        banner->LblThang->SetText("");
        banner->LblThua->SetText("");
        banner->StartEffect(c.kind);
        EXPECT_TRUE(effect->ActiveSelf());
        EXPECT_EQ(Shown(), c.shown) << static_cast<int>(c.kind);
        // A text is compared only where its label is shown; the empty strings in the table are
        // never checked.
        if (c.shown[3]) {
            EXPECT_EQ(banner->LblThang->Text(), c.winText) << static_cast<int>(c.kind);
        }
        if (c.shown[4]) {
            EXPECT_EQ(banner->LblThua->Text(), c.loseText) << static_cast<int>(c.kind);
        }
    }
}

// The two sides differ: a win leaves "idle" for "animation", while a loss keeps "idle" and starts
// it again from 0. The loss must also be playing afterwards, though it was last started without
// looping.
TEST_F(EffectWinLoseTest, AWinSelectsTheMainAnimationAndOtherBannersRestartTheirOwn) {
    banner->aniThang->Play("idle", true);
    Run(0.5);
    banner->StartEffect(HieuUng::Thang);
    EXPECT_EQ(banner->aniThang->AnimationName(), "animation");
    EXPECT_DOUBLE_EQ(banner->aniThang->Elapsed(), 0);
    banner->aniThua->Play("idle", false);
    Run(0.5);
    banner->StartEffect(HieuUng::Bet);
    EXPECT_EQ(banner->aniThua->AnimationName(), "idle");
    EXPECT_DOUBLE_EQ(banner->aniThua->Elapsed(), 0);
    EXPECT_TRUE(banner->aniThua->IsPlaying());
}

TEST_F(EffectWinLoseTest, TheTableOfBannersHoldsEveryKindButTheThreeWithoutOne) {
    int rows = 0;
    // The loop covers 23 values, 0 to 22, and three of them have no row, which leaves 20. A kind
    // added after 22 needs a higher bound here, or it goes uncounted.
    for (int k = 0; k <= 22; ++k) {
        if (SeatBanner(static_cast<HieuUng>(k))) ++rows;
    }
    EXPECT_EQ(rows, 20);
    // Cong has no row and still shows a banner in the test of the kinds above, so it does not get
    // that banner from this table.
    EXPECT_FALSE(SeatBanner(HieuUng::Cong));
    EXPECT_FALSE(SeatBanner(HieuUng::Sap3Chi));
    EXPECT_FALSE(SeatBanner(HieuUng::ToiTrang));
    EXPECT_EQ(SeatBanner(HieuUng::BaoSamThatBai)->banner, Banner::Lose);
    // The key is a C string, so its characters are compared and not its address.
    EXPECT_STREQ(SeatBanner(HieuUng::BaoSamThatBai)->key, "BaoSamthatbai");
    EXPECT_EQ(SeatBanner(HieuUng::AnChot)->banner, Banner::Win);
}

// Builds the table's result with every part it can show: win and lose animations and texts, two
// amount labels, the shot's muzzle and mark, and four money objects. It starts hidden.
class EffectResultTableTest : public BannersFixture {
  protected:
    engine::Node* effect = nullptr;
    EffectResultTable* result = nullptr;

    void SetUp() override {
        BannersFixture::SetUp();
        effect = &Top("EffectResultTable");
        result = &effect->AddComponent<EffectResultTable>();
        result->aniThang = &Animation(*effect, "aniThang");
        result->aniThua = &Animation(*effect, "aniThua");
        result->AniToiTrang = &Animation(*effect, "AniToiTrang");
        // This animation sits on the effect node itself and knows one clip, the one the shot is
        // expected to play.
        result->animation = &effect->AddComponent<core::SkeletonAnimation>();
        result->animation->durations = {{"HieuUngSap3Chi", 1.0f}};
        result->LblThang = &LabelOn(*effect, "LblThang");
        result->LblThua = &LabelOn(*effect, "LblThua");
        result->lblSoTienThang = &LabelOn(*effect, "lblSoTienThang");
        result->lblSoTienThua = &LabelOn(*effect, "lblSoTienThua");
        result->KhauSung = &effect->CreateChild("KhauSung");
        result->VetDan = &effect->CreateChild("VetDan");
        result->aniTiaLua = &result->KhauSung->AddComponent<ui::SpriteAnimation>();
        for (int i = 0; i < 4; ++i)
            result->ListMoneys.emplace_back(&effect->CreateChild("m" + std::to_string(i)));
        effect->SetActive(false);
        Step();
    }
    engine::Node& Amount() const { return result->lblSoTienThang->node(); }
};

// Growth and rise end at different times: the scale reaches 10 by 1.5 s, while the climb from -245
// to -69 takes until 2 s. The effect is still shown at 2.95 s and hidden at 3.05 s.
TEST_F(EffectResultTableTest, AWinShowsItsAmountRisingAndGrowingAndHidesThreeSecondsLater) {
    result->StartEffect(HieuUng::Thang, 1'500'000, {}, {});
    EXPECT_TRUE(effect->ActiveSelf());
    EXPECT_EQ(result->lblSoTienThang->Text(), Spelled("+1,500K", "vang"));
    EXPECT_TRUE(Amount().ActiveSelf());
    EXPECT_EQ(result->LblThang->Text(), "WIN");
    EXPECT_TRUE(result->LblThang->node().ActiveSelf());
    EXPECT_EQ(result->aniThang->AnimationName(), "animation");
    EXPECT_FALSE(result->lblSoTienThua->node().ActiveSelf());
    EXPECT_TRUE(Near(Amount().localPosition, {0, -245, 0}));
    EXPECT_TRUE(Near(Amount().localScale, {0, 0, 0}));
    Run(1.5);
    EXPECT_TRUE(Near(Amount().localScale, {10, 10, 10}));
    EXPECT_LT(Amount().localPosition.y, -69);
    Run(0.5);
    EXPECT_TRUE(Near(Amount().localPosition, {0, -69, 0}));
    Run(0.95);
    EXPECT_TRUE(effect->ActiveSelf());
    Run(0.1);
    EXPECT_FALSE(effect->ActiveSelf());
}

// Only the component is destroyed, not its node. The node must then stay active past the 3 s at
// which it would have been hidden, and the label must stop where it was.
TEST_F(EffectResultTableTest, DestroyedMidwayItsRiseAndItsHidingStopWithIt) {
    result->StartEffect(HieuUng::Thang, 1'500'000, {}, {});
    Run(0.5);
    // Taken now because Amount() reaches the label through the component, which is about to go.
    engine::Node& amount = Amount();
    const engine::Vec3 at = amount.localPosition;
    result->Destroy();
    Step();
    Run(3.0);
    // The climb covers 176 units in 2 s, 88 a second on average, so 3 units leave room for one
    // last frame of movement.
    EXPECT_TRUE(Near(amount.localPosition, at, 3.0f));  // at most the frame of the destruction
    EXPECT_TRUE(effect->ActiveSelf());
}

TEST_F(EffectResultTableTest, ALossShowsTheMinusTextInBlackAndAnAmountOfTheWrongSignShowsNothing) {
    result->StartEffect(HieuUng::Thua, -300, {}, {});
    EXPECT_EQ(result->lblSoTienThua->Text(), Spelled("-300", "den"));
    EXPECT_EQ(result->LblThua->Text(), "LOSE");
    EXPECT_FALSE(result->LblThang->node().ActiveSelf());

    // Hidden first, so that a call which shows nothing can be told from one that does. Zero is the
    // wrong sign for a win and for a loss alike.
    effect->SetActive(false);
    // The braces around the amounts give all four pairs the same type, which the loop over a
    // braced list needs.
    for (auto [kind, amount] : {std::pair{HieuUng::Thang, int64_t{0}}, std::pair{HieuUng::Thang, int64_t{-5}},
                                std::pair{HieuUng::Thua, int64_t{0}}, std::pair{HieuUng::Thua, int64_t{5}}}) {
        result->StartEffect(kind, amount, {}, {});
        EXPECT_FALSE(effect->ActiveSelf()) << static_cast<int>(kind) << " " << amount;
    }
}

// The first hiding was due at 3 s and the second is due at 4 s. The effect is seen at 3.5 s and
// gone at 4.1 s. The second start must also clear what the first one showed, down to the text of
// the win amount.
TEST_F(EffectResultTableTest, ASecondStartOneSecondLaterHidesThreeSecondsAfterItself) {
    result->StartEffect(HieuUng::Thang, 1'500'000, {}, {});
    Run(1.0);
    result->StartEffect(HieuUng::Thua, -1000, {}, {});
    EXPECT_FALSE(result->LblThang->node().ActiveSelf());
    EXPECT_FALSE(Amount().ActiveSelf());
    EXPECT_EQ(result->lblSoTienThang->Text(), "");
    Run(2.5);  // 3.5 s after the first
    EXPECT_TRUE(effect->ActiveSelf());
    Run(0.6);
    EXPECT_FALSE(effect->ActiveSelf());
}

TEST_F(EffectResultTableTest, AnnouncementsTheirTextsAndUpperCase) {
    struct Case {
        HieuUng kind;
        bool win;
        std::string text;
    };
    // With these kinds an amount of 0 still shows the effect, unlike a plain win or loss. Some
    // texts are upper-cased, such as "Call failed", and some are not, such as "Call made".
    // SapLangThua reads "LOSE" here, while the seat's banner for the same kind reads "Sweep".
    const std::vector<Case> cases = {
        {HieuUng::SapLang, true, "SWEEP"},
        {HieuUng::SapLangThua, false, "LOSE"},
        {HieuUng::BaoSamThanhCong, true, "Call made"},
        {HieuUng::BaoSamThatBai, false, "CALL FAILED"},
        {HieuUng::ChanSamThanhCong, true, "BLOCKED"},
        {HieuUng::ToiTrang, true, "Instant"},
    };
    for (const Case& c : cases) {
        result->StartEffect(c.kind, 0, {}, {});
        EXPECT_TRUE(effect->ActiveSelf());
        EXPECT_EQ((c.win ? result->LblThang : result->LblThua)->Text(), c.text) << static_cast<int>(c.kind);
        EXPECT_TRUE((c.win ? result->LblThang : result->LblThua)->node().ActiveSelf());
    }
    // ToiTrang is the last case, so its animation is the one still on show.
    EXPECT_TRUE(result->AniToiTrang->node().ActiveSelf());
    // Letters of two and three bytes in UTF-8 must change as well; a conversion byte by byte for
    // ASCII alone would leave them small.
    EXPECT_EQ(UpperText("s\xe1\xba\xadp l\xc3\xa0ng \xc4\x91\xc6\xb0\xe1\xbb\x9d"),
              "S\xe1\xba\xacP L\xc3\x80NG \xc4\x90\xc6\xaf\xe1\xbb\x9c");  // sập làng đườ
}

TEST_F(EffectResultTableTest, AnUnknownKindHidesTheEffectAndASweepWithoutWinningShowsNoAmount) {
    result->StartEffect(HieuUng::SapLang, 0, {50, 60, 0}, {});
    EXPECT_FALSE(Amount().ActiveSelf());
    EXPECT_EQ(result->lblSoTienThang->Text(), "");
    // The third argument is kept as the place the money will fly to, even when no amount is shown.
    EXPECT_TRUE(Near(result->MONEY_END_POSTION, {50, 60, 0}));
    // The amount of 100 does not help: a kind this effect has no case for hides it, though the
    // call before had shown it.
    result->StartEffect(HieuUng::Nhat, 100, {}, {});
    EXPECT_FALSE(effect->ActiveSelf());
}

// The third argument places the muzzle and the fourth places the mark. The angle is measured from
// straight up and grows counter-clockwise: from (100, 0) to (100, 200) it is 0, and from (0, 0) to
// (-50, 0) it is 90.
TEST_F(EffectResultTableTest, TheShotTurnsTheMuzzleTowardTheTargetAndPlaysItsClip) {
    result->StartEffect(HieuUng::Sap3Chi, 0, {100, 0, 0}, {100, 200, 0});
    EXPECT_TRUE(Near(result->KhauSung->WorldPosition(), {100, 0, 0}));
    EXPECT_TRUE(Near(result->VetDan->WorldPosition(), {100, 200, 0}));
    EXPECT_NEAR(result->KhauSung->WorldRotation(), 0, 1e-3);  // straight up
    EXPECT_TRUE(result->aniTiaLua->IsPlaying());
    EXPECT_EQ(result->animation->AnimationName(), "HieuUngSap3Chi");
    result->StartEffect(HieuUng::Sap3Chi, 0, {0, 0, 0}, {-50, 0, 0});
    EXPECT_NEAR(result->KhauSung->WorldRotation(), 90, 1e-3);  // up turned to the left
}

TEST_F(EffectResultTableTest, APaymentBurstsTheMoneyFliesItToTheTargetAndHidesTheEffect) {
    core::SoundController::SetEnableFlag(true);
    result->StartEffect(HieuUng::SapLang, 2000, {400, 300, 0}, {});
    // Called by hand, right after the start that gave it the target. One clip sounds at once and a
    // second when the flight begins, about 0.7 s later.
    result->ChayHieuUngBayXu();
    EXPECT_EQ(audio.audio->Clips(), (std::vector<std::string>{"TinhTien"}));
    for (const auto& m : result->ListMoneys) EXPECT_TRUE(m->ActiveSelf());
    Run(0.75);
    for (const auto& m : result->ListMoneys) {
        // At 0.75 s the burst is over and the flight has barely begun, so the heights still show
        // where the burst threw the money.
        EXPECT_GE(m->localPosition.y, 185);
        EXPECT_LT(m->localPosition.y, 290);
    }
    EXPECT_EQ(audio.audio->Clips().size(), 2u);
    Run(1.25);  // flights take 0.9 to 1.2 s
    for (const auto& m : result->ListMoneys) EXPECT_FALSE(m->ActiveSelf());
    EXPECT_TRUE(effect->ActiveSelf());
    // 2.75 s in total: the payment hides the effect at 2.7 s, before the 3 s that a plain win
    // stays.
    Run(0.75);  // 0.7 + 2 s
    EXPECT_FALSE(effect->ActiveSelf());
    core::SoundController::SetEnableFlag(false);
}

// Calls the two steps directly, without the burst before them. 1.25 s outlasts the longest flight,
// and each money lands on the target itself, with no scatter. The last call hides the effect
// without waiting for a frame.
TEST_F(EffectResultTableTest, OnMoveFliesEveryMoneyAtOnceAndOnMoveFinishedHides) {
    effect->SetActive(true);
    result->MONEY_END_POSTION = {0, 500, 0};
    result->onMove({});
    Run(1.25);
    for (const auto& m : result->ListMoneys) {
        EXPECT_FALSE(m->ActiveSelf());
        EXPECT_TRUE(Near(m->WorldPosition(), {0, 500, 0}));
    }
    result->onMoveFinished();
    EXPECT_FALSE(effect->ActiveSelf());
}

class WheelTest : public table_test::EffectsFixture {};

TEST_F(WheelTest, ASpinEndsExactlyOnItsStartPlusTheCurvesEndTimesTheAngle) {
    engine::Node& wheel = Top("wheel");
    auto& spin = wheel.AddComponent<HieuUngVongQuay>();
    Step();
    wheel.localRotation = 45;  // reset to none when the spin starts
    // The straight-line curve makes the expected angle simple to work out: half the time gives
    // 3690 / 2 = 1845.
    spin.Quay(6, 3690, [](float t) { return t; });
    EXPECT_TRUE(spin.spinning);
    // Frames of 0.07 s: the last one inside the spin falls some 20 degrees short of the end.
    Run(2.94, 0.07);
    EXPECT_TRUE(spin.spinning);
    EXPECT_NEAR(wheel.localRotation, 1845, 90);
    Run(3.15, 0.07);
    EXPECT_FALSE(spin.spinning);
    // The angle is not wrapped at 360: ten turns and 90 degrees stay 3690. A start that kept the
    // earlier 45 would end on 3735.
    EXPECT_FLOAT_EQ(wheel.localRotation, 3690);
}

TEST_F(WheelTest, UnderATurnedParentTheSpinCountsInWorldDegrees) {
    engine::Node& stand = Top("stand");
    stand.localRotation = 30;
    engine::Node& wheel = stand.CreateChild("wheel");
    auto& spin = wheel.AddComponent<HieuUngVongQuay>();
    Step();
    spin.Quay(1, 90, spin.AnimationCurveSlow);
    Run(1.1);
    // The wheel starts level with its parent, at 30 degrees in the world, and the spin adds 90,
    // which makes 120.
    EXPECT_NEAR(wheel.WorldRotation(), 120, 1e-3);
}

class PathTest : public table_test::EffectsFixture {};

TEST_F(PathTest, ShownTheObjectFollowsTheNamedPathEasingInAndOut) {
    // The children of the named node are the corners of the path, and the object's own position is
    // its start: from (0, 0) to (100, 0) to (100, 100), two legs of 100.
    engine::Node& path = Top("duongbay");
    path.CreateChild("p0").localPosition = {100, 0, 0};
    path.CreateChild("p1").localPosition = {100, 100, 0};
    engine::Node& spark = Top("spark");
    // Hidden until its path name and time are set, since showing it is what starts the movement.
    spark.SetActive(false);
    auto& follow = spark.AddComponent<ParticalFollowPath>();
    follow.pathName = "duongbay";
    follow.time = 2;
    Step();
    spark.SetActive(true);
    Run(0.5);
    // A quarter of the time: (1 - cos(pi/4)) / 2 of the 200-long path, on its first leg.
    const float quarter = 200 * (1 - std::cos(std::numbers::pi_v<float> / 4)) / 2;
    // The formula gives 200 x (1 - 0.7071) / 2 = 29.3 units after 0.5 s, where a steady speed
    // would give 50. Half the time gives half the length, which is the corner at (100, 0).
    EXPECT_TRUE(Near(spark.WorldPosition(), {quarter, 0, 0}, 0.5f));
    Run(0.5);
    EXPECT_TRUE(Near(spark.WorldPosition(), {100, 0, 0}, 0.5f));
    Run(1.0);
    EXPECT_TRUE(Near(spark.WorldPosition(), {100, 100, 0}));
}

TEST_F(PathTest, AnUnknownPathLeavesTheObjectWhereItIs) {
    engine::Node& spark = Top("spark");
    spark.localPosition = {5, 5, 0};
    auto& follow = spark.AddComponent<ParticalFollowPath>();
    follow.pathName = "nowhere";
    // Hidden and shown again, so that the search for the path runs with the name already set.
    spark.SetActive(false);
    spark.SetActive(true);
    Run(1.0);
    EXPECT_TRUE(Near(spark.localPosition, {5, 5, 0}));
}

}  // namespace
}  // namespace table
