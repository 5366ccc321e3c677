// The Shan Koe Mee seat made from its template, on a table joined through the real dispatch: where its
// cards stand, the point, kind and multiplier of a reveal with its sounds, the money label, and the swipe.
#include <limits>

#include "core/format/ToolFormat.h"
#include "games/shankoemee/ShanKoeMeeFixture.h"
#include "platform/ui/Label.h"
#include "platform/ui/Localization.h"
#include "support/NodeBox.h"

namespace {

using namespace shankoemee_test;

// Starts each test with two seated players: kMe at server seat 0 and player 7 at server seat 2.
// The tests then call the seat's own methods directly, so a check reads what one call left on the
// seat. Anything timed has to be moved on with Step first.
class ShanKoeMeeSeatTest : public ShanKoeMeeFixture {
  protected:
    void SetUp() override {
        ShanKoeMeeFixture::SetUp();
        Join(JoinAnswerOf({{kMe, "Me", 0, State::DangChoi}, {7, "Binh", 2, State::DangChoi}}, 7));
    }
    // The length of xs says how many cards are checked, counted from the first. It must not exceed
    // three, and turns is either empty, which skips the rotation, or as long as xs, because both
    // are indexed by the same i. Cards past xs are left to the caller.
    void ExpectCards(const ShanKoeMee_Player& seat, const std::vector<float>& xs,
                     const std::vector<float>& turns) {
        // Guards the indexing below. A failed ASSERT here leaves this helper, not the test that
        // called it.
        ASSERT_EQ(seat.ListCardItems.size(), 3u);
        for (size_t i = 0; i < xs.size(); ++i) {
            SCOPED_TRACE(i);
            EXPECT_TRUE(seat.ListCardItems[i]->node().ActiveSelf());
            EXPECT_FLOAT_EQ(At(seat.ListCardItems[i]).x, xs[i]);
            EXPECT_FLOAT_EQ(At(seat.ListCardItems[i]).y, 0);
            if (!turns.empty()) {
                EXPECT_FLOAT_EQ(Turn(seat.ListCardItems[i]), turns[i]);
            }
        }
    }
};

TEST_F(ShanKoeMeeSeatTest, CardsAndBacksStandWhereTheHandSizeSaysAndTurnFaceUp) {
    auto& mine = SeatK(0);
    const std::vector<int32_t> two{12, 40};
    mine.SetCards(two, 1);
    // Own cards stand 40 apart and centred on 0, so two are at -20 and 20 and three at -40, 0 and
    // 40. The fan runs from 10 to -10 degrees for both sizes, with a middle card upright.
    ExpectCards(mine, {-20, 20}, {10, -10});
    // The third card object is hidden for a hand of two, not removed, so the count of three in
    // ExpectCards still holds.
    EXPECT_FALSE(mine.ListCardItems[2]->node().ActiveSelf());
    EXPECT_EQ(mine.ListCards.size(), 2u);
    // Runs 1.2 s so that the turn is over before the face is read.
    for (int i = 0; i < 12; ++i) Step(0.1);
    EXPECT_TRUE(mine.ListCardItems[0]->Opened);
    EXPECT_EQ(mine.ListCardItems[1]->Background->SpriteName(), core::Class_LaBai(kGame, 40, 1).SpriteName());

    const std::vector<int32_t> three{12, 40, 7};
    mine.SetCards(three, 1);
    ExpectCards(mine, {-40, 0, 40}, {10, 0, -10});

    // A card that already shows its face stays up and is not turned again.
    mine.SetCards(three, 1);
    // No Step runs after the second SetCards, so the face must already be there when the call
    // returns.
    EXPECT_EQ(mine.ListCardItems[2]->Background->SpriteName(), core::Class_LaBai(kGame, 7, 2).SpriteName());

    auto& other = SeatOf(7);
    other.SetLaBaiNhoUp(2, true);
    // Backs stand 20 apart, half the spacing of the own open cards, with the same fan.
    ExpectCards(other, {-10, 10}, {10, -10});
    EXPECT_EQ(other.ListCardItems[0]->Background->SpriteName(), "Back");
    other.SetLaBaiNhoUp(3, true);
    ExpectCards(other, {-20, 0, 20}, {10, 0, -10});
    other.SetLaBaiNhoUp(3, false);
    EXPECT_EQ(CardsShown(other), 0u);

    // An empty hand only forgets the records.
    mine.SetCards({}, 1);
    EXPECT_TRUE(mine.ListCards.empty());
}

TEST_F(ShanKoeMeeSeatTest, TheMultiplierShowsFromTwoEitherWay) {
    const struct {
        int32_t multiplier;
        const char* shown;  // nullptr: hidden
    } cases[] = {{1, nullptr},
                 {0, nullptr},
                 {-1, nullptr},
                 {2, "x2"},
                 {-3, "-x3"},
                 {5, "x5"},
                 {std::numeric_limits<int32_t>::max(), "x2147483647"},
                 {std::numeric_limits<int32_t>::min(), "-x2147483647"}};  // no 32-bit magnitude beyond
    auto& seat = SeatOf(7);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.multiplier);
        // The point stays 6 while the multiplier varies. The minimum's magnitude, 2147483648, does
        // not fit in 32 bits, so the label stops at 2147483647 and keeps its minus sign.
        seat.SetDiemLatBaiShanKoeMee(6, KieuShanKoeMee::None, c.multiplier, false, 0);
        EXPECT_EQ(Shown(seat.lblHesode), c.shown != nullptr);
        if (c.shown) {
            EXPECT_EQ(seat.lblHesode->Text(), c.shown);
        }
    }
    EXPECT_EQ(seat.lblDiem->Text(), ShanKoeMee_Player::ParsePoint(6));
    EXPECT_TRUE(Shown(seat.nendiem));
}

TEST_F(ShanKoeMeeSeatTest, AnAutomaticHandStopsTheClockFlagAndSoundsForTheOwnPlayerOnly) {
    auto& other = SeatOf(7);
    // Drops whatever was played up to here, so the clip lists below hold just the sounds of the
    // reveals in this test.
    audio.audio->voices.clear();
    other.SetDiemLatBaiShanKoeMee(9, KieuShanKoeMee::Auto9, 1, true, 7);
    EXPECT_TRUE(audio.audio->Clips().empty());
    EXPECT_TRUE(other.DungTimer());
    EXPECT_TRUE(Shown(other.SpineAuto9));
    EXPECT_EQ(other.SpineAuto9->AnimationName(), "AnimAuto9");
    EXPECT_EQ(other.LabelKieuBai->Text(), "SHAN 9");

    auto& mine = SeatK(0);
    mine.SetDiemLatBaiShanKoeMee(8, KieuShanKoeMee::Auto8, 1, true, kMe);
    // The list is compared whole: one clip for the own reveal, and still none from player 7's.
    EXPECT_EQ(audio.audio->Clips(), std::vector<std::string>{"shan8"});
    EXPECT_TRUE(mine.DungTimer());
    EXPECT_EQ(mine.LabelKieuBai->Text(), "SHAN 8");

    // A plain reveal after it clears the animation, the label and the flag.
    mine.SetDiemLatBaiShanKoeMee(4, KieuShanKoeMee::None, 1, true, kMe);
    EXPECT_FALSE(Shown(mine.SpineAuto8));
    EXPECT_FALSE(Shown(mine.LabelKieuBai));
    EXPECT_FALSE(mine.DungTimer());

    mine.SetDiemLatBaiShanKoeMee(3, KieuShanKoeMee::BaLa, 1, true, kMe);
    // The plain reveal before had lowered the flag, so it is this three-card kind that raises it
    // again.
    EXPECT_TRUE(mine.DungTimer());
    EXPECT_EQ(mine.SpineBaLa->AnimationName(), "AnimBaLa");
    EXPECT_EQ(mine.LabelKieuBai->Text(), ui::Localization::Get("BaLa"));
}

TEST_F(ShanKoeMeeSeatTest, TheResultMarksWinAndLossAndNothingElse) {
    auto& mine = SeatK(0);
    const std::vector<int32_t> two{12, 40};
    // Gives the seat a hand before the result, so the tint can be checked on a card as well as on
    // the avatar.
    mine.SetCards(two, 0);
    audio.audio->voices.clear();
    mine.ShowResult(-1, true, kMe);
    EXPECT_EQ(mine.Avatar->GetColor(), ShanKoeMee_Player::kGrey);
    EXPECT_EQ(mine.ListCardItems[0]->Background->GetColor(), ShanKoeMee_Player::kGrey);
    EXPECT_EQ(mine.nendiem->SpriteName(), "nen-diem-thua");
    mine.ShowResult(0, true, kMe);  // nothing changes
    EXPECT_EQ(mine.nendiem->SpriteName(), "nen-diem-thua");
    mine.ShowResult(1, true, 7);  // another player's id: no sound
    EXPECT_EQ(mine.Avatar->GetColor(), ShanKoeMee_Player::kWhite);
    EXPECT_EQ(mine.nendiem->SpriteName(), "nen-diem-x235");
    // Covers all three results at once: the loss under the own id played its clip, while the 0 and
    // the win under id 7 added none.
    EXPECT_EQ(audio.audio->Clips(), std::vector<std::string>{"loseShan"});
}

TEST_F(ShanKoeMeeSeatTest, TheMoneyLabelRisesOnTheSeatsSideOfTheScreen) {
    auto& seat = SeatOf(7);
    // A change of zero is not skipped: it takes the minus form and the black of the label.
    seat.EffectChangeMoney(0);
    EXPECT_EQ(seat.lblWinMoney->Text(), core::ToolFormat::SetTextFontBitmap("-0", ShanKoeMee_Player::kBlack));
    EXPECT_EQ(seat.lblWinMoney->GetColor(), ShanKoeMee_Player::kBlack);
    EXPECT_FLOAT_EQ(seat.lblWinMoney->node().localPosition.y, -65);
    Step(0.5);
    Step(0.55);
    // After 1.05 s the label has risen 220, from -65 to 155, and is still visible; the further 3.1
    // s take it past its fade.
    EXPECT_FLOAT_EQ(seat.lblWinMoney->node().localPosition.y, 155);
    EXPECT_TRUE(Shown(seat.lblWinMoney));
    Step(3.1);
    EXPECT_FALSE(Shown(seat.lblWinMoney)) << "hidden when the fade ends";

    seat.EffectChangeMoney(2500);
    EXPECT_EQ(seat.lblWinMoney->Text(),
              core::ToolFormat::SetTextFontBitmap("+2,500", ShanKoeMee_Player::kYellow));

    const struct {
        float x;
        // The shift points towards the middle of the screen and begins at exactly 540 from it:
        // -540 gives 30, while -539 gives 0.
        float xtien;
    } sides[] = {{-540, 30}, {-600, 30}, {540, -30}, {-539, 0}, {0, 0}};
    for (const auto& side : sides) {
        SCOPED_TRACE(side.x);
        seat.SetPosPlayer({side.x, 0, 0}, {}, false, {}, {}, 0, {});
        EXPECT_FLOAT_EQ(seat.xtien, side.xtien);
        // The label takes its x from xtien when the effect starts, so the seat is placed first.
        seat.EffectChangeMoney(-10);
        EXPECT_FLOAT_EQ(seat.lblWinMoney->node().localPosition.x, side.xtien);
    }
}

TEST_F(ShanKoeMeeSeatTest, TheOwnSeatIsFullSizeAndItsSwipeArmsOnce) {
    auto& mine = SeatK(0);
    auto& other = SeatOf(7);
    EXPECT_EQ(mine.labai->localScale, engine::Vec3::One());
    EXPECT_EQ(mine.CardsArea->localPosition, ShanKoeMee_Player::kOwnCardsArea);
    EXPECT_EQ(other.labai->localScale, ShanKoeMee_Player::kOtherCardsScale);
    EXPECT_EQ(other.ScaleAva->localScale, ShanKoeMee_Player::kOtherAvatarScale);
    EXPECT_EQ(other.CardsArea->localPosition, engine::Vec3{});

    // Plants a leftover drag of 40 to show that opening the panel zeroes the total and re-arms the
    // swipe.
    mine.Swipe->total = {40, 0};
    mine.ActiveGoShowCard(true);
    EXPECT_TRUE(Shown(mine.GoLatBai));
    EXPECT_FALSE(mine.Swipe->swiped);
    EXPECT_EQ(mine.Swipe->total.x, 0);
    mine.ActiveGoShowCard(false);
    EXPECT_FALSE(Shown(mine.GoLatBai));
    // Closing the panel marks the swipe as done although none was made here.
    EXPECT_TRUE(mine.Swipe->swiped);
}

// A shrunk seat's point plate and hand kind once lay on its name and gold; every seat's, own or not,
// must leave both readable, for a point with its multiplier and for an automatic hand alike, and the
// plate leaves the seat's picture whole.
TEST_F(ShanKoeMeeSeatTest, ThePointAndTheHandKindLeaveEverySeatsNameAndGoldClear) {
    std::vector<Listed> nine{{kMe, "Me", 0, State::DangChoi}};
    for (int32_t s = 1; s < 9; ++s)
        nine.push_back({100 + s, "Player" + std::to_string(s), s, State::DangChoi});
    // This second join replaces the two-player table of SetUp with a full one of nine, ids 101 to
    // 108 beside the own player.
    Join(JoinAnswerOf(nine, 101));
    using testing_support::BoxOf;
    using testing_support::Overlap;
    for (size_t client = 0; client < 9; ++client) {
        SCOPED_TRACE(client);
        auto& seat = SeatK(client);
        ASSERT_TRUE(seat.lblName && seat.lblBalance);
        ASSERT_TRUE(seat.Avatar);
        // Measured once before the reveals, then compared with the parts of both.
        const auto name = BoxOf(seat.lblName->node()), gold = BoxOf(seat.lblBalance->node()),
                   picture = BoxOf(seat.Avatar->node());
        // A multiplier of 3 makes its label visible; with 1 it would be hidden and the activity
        // check below would fail.
        seat.SetDiemLatBaiShanKoeMee(6, KieuShanKoeMee::None, 3, false, 0);
        for (const engine::Node* part :
             {&seat.nendiem->node(), &seat.lblDiem->node(), &seat.lblHesode->node()}) {
            SCOPED_TRACE(part->Name());
            EXPECT_TRUE(part->ActiveInHierarchy());
            EXPECT_FALSE(Overlap(BoxOf(*part), name));
            EXPECT_FALSE(Overlap(BoxOf(*part), gold));
        }
        EXPECT_FALSE(Overlap(BoxOf(seat.nendiem->node()), picture));
        seat.SetDiemLatBaiShanKoeMee(9, KieuShanKoeMee::Auto9, 1, false, 0);
        ASSERT_TRUE(Shown(seat.LabelKieuBai));
        EXPECT_EQ(seat.LabelKieuBai->Text(), "SHAN 9");
        EXPECT_FALSE(Overlap(BoxOf(seat.LabelKieuBai->node()), name));
        EXPECT_FALSE(Overlap(BoxOf(seat.LabelKieuBai->node()), gold));
    }
}

TEST_F(ShanKoeMeeSeatTest, TheOwnHandLeavesEveryOtherSeatClear) {
    std::vector<Listed> nine{{kMe, "Me", 0, State::DangChoi}};
    for (int32_t s = 1; s < 9; ++s)
        nine.push_back({100 + s, "Player" + std::to_string(s), s, State::DangChoi});
    // With all nine places taken, no neighbour of the own hand is missing from the check.
    Join(JoinAnswerOf(nine, 101));
    ExpectTheOwnHandLeavesTheOtherSeatsClear();
}

TEST_F(ShanKoeMeeSeatTest, ResetAllClearsTheHandsLookButKeepsTheCardObjects) {
    auto& seat = SeatOf(7);
    // This and the next three calls dirty the look in different ways: animation and multiplier,
    // grey tint, stake, and state. ResetAll then has something to clear in each check.
    seat.SetDiemLatBaiShanKoeMee(8, KieuShanKoeMee::Auto8, 3, false, 0);
    seat.ShowResult(-1, false, 0);
    seat.setBetRound(400);
    seat.ThietLapTrangThai("rut", table::BackGroundBoard::kGreen, false);
    seat.ResetAll();
    EXPECT_FALSE(Shown(seat.SpineAuto8));
    EXPECT_FALSE(Shown(seat.lblHesode));
    // The stake's panel goes away while its amount stays, so a hidden panel does not mean a stake
    // of 0.
    EXPECT_FALSE(Shown(seat.BetPanel));
    EXPECT_EQ(seat.Avatar->GetColor(), ShanKoeMee_Player::kWhite);
    EXPECT_EQ(seat.lblName->GetColor(), ShanKoeMee_Player::kWhite);
    EXPECT_EQ(seat.GetBetRound(), 400) << "the stake belongs to the table";
    EXPECT_EQ(seat.ListCardItems.size(), 3u);
}

}  // namespace
