// The gamble rounds of the Bau Cua, god-of-wealth and three-kingdoms themes on their scenes with the real
// control bar, opened by the double-up button and answered through the real dispatch and link, on the
// manual clock.
#include <gtest/gtest.h>

#include "core/format/ToolFormat.h"
#include "core/widgets/SkeletonAnimation.h"
#include "platform/ui/Localization.h"
#include "slots/GambleFixture.h"
#include "slots/features/Panel_GamblingBauCua.h"
#include "slots/features/Panel_GamblingTamQuoc.h"
#include "slots/features/Panel_GamblingThanTai.h"

namespace slots_test {
namespace {

using core::EnumGameId;
using linklib::Params;
using linklib::Value;
using ui::Localization;

// Each test opens a round with DoubleUp(theme, gold, win), reads its panel through a typed
// accessor, feeds it hand-made answers and moves the clock with Run. The win leaves the gold when
// the round opens, is staked again by each guess, and goes back to the gold on collect. Run steps
// are cut to stop just before and just after a moment, so a changed delay in a panel shows up as a
// failed check here.
class GambleRoundsTest : public GambleFixture {
  protected:
    slots::Panel_GamblingBauCua& BauCua() { return Round<slots::Panel_GamblingBauCua>(); }
    slots::Panel_GamblingThanTai& ThanTai() { return Round<slots::Panel_GamblingThanTai>(); }
    slots::Panel_GamblingTamQuoc& TamQuoc() { return Round<slots::Panel_GamblingTamQuoc>(); }

    // Answer 181: key 1 is the side the spinner rests on, key 3 the amount in hand afterwards, key
    // 4 the round number, shown as "#77". The amount is the new total and not a gain: 4000 after a
    // stake of 2000 shows as "4,000".
    static Params BauCuaAnswer(bool upright, int64_t amount) {
        return Params{{1, Value(upright)}, {3, Value(amount)}, {4, Value(int64_t{77})}};
    }
    // Answer 184: key 1 is the state, key 3 the drawn suit, key 4 the amount in hand and key 5 the
    // round number, shown as "#9". The amount and the number sit one key higher than in the
    // spinner's answer.
    static Params SuitAnswer(uint8_t state, uint8_t result, int64_t amount) {
        return Params{{1, Value(state)}, {3, Value(result)}, {4, Value(amount)}, {5, Value(int64_t{9})}};
    }
    // Answer 191, also used for 188: the drawn colour is a bool under key 2, while the amount and
    // the round number keep the keys of the suit answer.
    static Params RedBlackAnswer(uint8_t state, bool red, int64_t amount) {
        return Params{{1, Value(state)}, {2, Value(red)}, {4, Value(amount)}, {5, Value(int64_t{3})}};
    }
};

// --- Opening -----------------------------------------------------------------------------------------------

TEST_F(GambleRoundsTest, TheDoubleUpOpensTheThemesRoundWithTheWinItTakesOffTheGold) {
    // Of 10000 gold the win of 2000 becomes the stake, so 8000 is left. The labels offer the stake
    // itself, twice it (4,000) and four times it (8,000).
    DoubleUp(EnumGameId::GSlotThanTai, 10000, 2000);
    auto& suit = ThanTai();
    EXPECT_TRUE(Shown(&suit.node()));
    EXPECT_EQ(Text(suit.lblTien), "2,000");
    EXPECT_EQ(Text(suit.lblTienX2), "4,000");
    EXPECT_EQ(Text(suit.lblTienX4), "8,000");
    EXPECT_EQ(Text(suit.lblIDVanChoi), "#0");
    EXPECT_EQ(Sprite(suit.sprCard), "Back");
    // Slot 0 of both lists is empty: the picks start at 1, and a button's index is the number its
    // guess sends. Loops over the buttons must start at 1 too.
    EXPECT_EQ(suit.ListNut[0], nullptr);
    EXPECT_EQ(suit.ListVienNut[0], nullptr);
    Run(0.6, kFrame);
    EXPECT_EQ(Gold(), "8,000");
    EXPECT_EQ(core::InfoMain::SoTien, 8000);
    // Neither a guess nor a card deal has been sent: this round opens without asking the server
    // for anything.
    EXPECT_TRUE(Heard(184).empty());
    EXPECT_TRUE(Heard(188).empty());

    DoubleUp(EnumGameId::GSlotBauCua, 10000, 2000);
    auto& spinner = BauCua();
    EXPECT_TRUE(Shown(&spinner.node()));
    EXPECT_EQ(Text(spinner.lblMoney), "2,000");
    EXPECT_EQ(Text(spinner.lblIdVan), "#0");
    EXPECT_TRUE(Shown(spinner.moiChonCuaGo));
    // No side is chosen in advance. With a stake in hand the way out is collect; close stays
    // hidden until there is nothing left to collect.
    EXPECT_FALSE(spinner.togXuoi->Value());
    EXPECT_FALSE(spinner.togNguoc->Value());
    EXPECT_FALSE(Shown(spinner.muiten));
    EXPECT_TRUE(Shown(spinner.btnRutTien));
    EXPECT_FALSE(Shown(spinner.btnDong));
    EXPECT_TRUE(Heard(181).empty());

    // The three-kingdoms entry still asks for a card deal, whose answer reaches no round.
    DoubleUp(EnumGameId::GSlotTamQuoc, 10000, 2000);
    auto& colour = TamQuoc();
    EXPECT_EQ(Text(colour.lblTien), "2,000");
    EXPECT_EQ(Text(colour.lblTienDo), "4,000");
    EXPECT_EQ(Text(colour.lblTienDen), "4,000");
    EXPECT_EQ(colour.goBanCung->AnimationName(), "den_quaylai");
    EXPECT_EQ(Heard(188).back().parameters.ToString(), "{0:188, 1:2000, 2:true}");
    // The answer carries 99, a value used nowhere else, so a round that took it in would show it
    // in the label or in SoTienThang.
    Answer(188, RedBlackAnswer(1, true, 99));
    EXPECT_EQ(Text(colour.lblTien), "2,000");
    EXPECT_EQ(colour.SoTienThang, 2000);
}

// --- Bau Cua -----------------------------------------------------------------------------------------------

TEST_F(GambleRoundsTest, TheSpinnerRestsOnTheDrawnSideAndWhatIsInHandIsTheNextStake) {
    DoubleUp(EnumGameId::GSlotBauCua, 10000, 2000);
    auto& g = BauCua();
    // The tap itself sends the request: key 1 is the chosen side, true for togXuoi and false for
    // togNguoc, and key 2 the stake.
    Tap(g.togXuoi);
    EXPECT_EQ(Heard(181).back().parameters.ToString(), "{0:181, 1:true, 2:2000}");
    EXPECT_FALSE(g.togNguoc->ColliderEnabled()) << "nothing is pressable while the spin waits";
    EXPECT_FALSE(g.btnRutTien->GetComponent<ui::Button>()->ColliderEnabled());

    Answer(181, BauCuaAnswer(true, 4000));
    EXPECT_EQ(Text(g.lblIdVan), "#77");
    // Half of the 3 s spin. At an even speed the wheel would stand at 1800 of its 3600 degrees;
    // being past 2400 already shows that it slows down towards the end. The money keeps its old
    // value until the wheel rests.
    Run(1.5, kFrame);
    // Ease-out: well past half the turn at half the time.
    EXPECT_GT(g.sprQuay->localRotation, 2400);
    EXPECT_LT(g.sprQuay->localRotation, 3600);
    EXPECT_EQ(Text(g.lblMoney), "2,000");
    Run(1.5, kFrame);
    EXPECT_FLOAT_EQ(g.sprQuay->localRotation, 3600);
    EXPECT_TRUE(Shown(g.gotrungxuoi));
    EXPECT_FALSE(Shown(g.gotrungnguoc));
    EXPECT_EQ(Text(g.lblMoney), "4,000");
    EXPECT_EQ(Toast(), Localization::Get("thangx2tien"));
    EXPECT_TRUE(Shown(g.goParticleWin));
    EXPECT_FALSE(Shown(g.moiChonCuaGo));
    Run(3.1, kFrame);
    EXPECT_EQ(Toast(), "<none>") << "the win is told for 3 s";
    // Together with the 3.1 s above this is 5.9 s after the result, just short of 6 s; the 0.2 s
    // that follow pass the mark and bring the choice back.
    Run(2.8, kFrame);
    EXPECT_FALSE(Shown(g.moiChonCuaGo)) << "the result stands 6 s";
    Run(0.2, kFrame);
    EXPECT_TRUE(Shown(g.moiChonCuaGo));
    EXPECT_TRUE(Shown(g.btnRutTien));
    EXPECT_FALSE(Shown(g.gotrungxuoi));
    EXPECT_FALSE(g.togXuoi->Value());
    EXPECT_TRUE(g.togNguoc->ColliderEnabled());

    // The next spin stakes what is in hand; an upside-down draw rests at half a turn more.
    Tap(g.togNguoc);
    EXPECT_EQ(Heard(181).back().parameters.ToString(), "{0:181, 1:false, 2:4000}");
    Answer(181, BauCuaAnswer(false, 8000));
    Run(3.05, kFrame);
    // Ten full turns are 3600 degrees, and the half turn for the other side makes 3780. The 0.05 s
    // over the 3 s spin make sure that it has come to rest.
    EXPECT_FLOAT_EQ(g.sprQuay->localRotation, 3780);
    EXPECT_TRUE(Shown(g.gotrungnguoc));
    // The stake on the machine is already the 8000 of this answer, though no further side was
    // tapped.
    EXPECT_EQ(slots::SlotMachine::Instant->gambleStake, 8000);
}

// An amount of 0 and one below 0 both count as a loss, and both show "0" as the money in hand.
TEST_F(GambleRoundsTest, ALostSpinLeavesOnlyCloseAndNothingToStake) {
    for (const int64_t amount : {int64_t{0}, int64_t{-500}}) {
        SCOPED_TRACE(amount);
        DoubleUp(EnumGameId::GSlotBauCua, 10000, 2000);
        auto& g = BauCua();
        Tap(g.togNguoc);
        // Counted after the first tap has sent its own request, so an equal count further down
        // means that the second tap sent nothing.
        const size_t sent = Heard(181).size();
        Answer(181, BauCuaAnswer(true, amount));
        Run(3.05, kFrame);
        EXPECT_EQ(Toast(), Localization::Get("youlose"));
        EXPECT_FALSE(Shown(g.muiten));
        EXPECT_TRUE(Shown(g.gotrungxuoi));
        EXPECT_EQ(Text(g.lblMoney), "0");
        // The wheel rested at 3 s and 3.05 s have run, so this ends about 5.95 s after the result,
        // and the next step passes 6 s.
        Run(5.9, kFrame);
        EXPECT_FALSE(Shown(g.btnDong)) << "close comes 6 s after the result";
        Run(0.2, kFrame);
        EXPECT_TRUE(Shown(g.btnDong));
        EXPECT_FALSE(Shown(g.btnRutTien));
        // A side now has nothing to stake: the server is not asked.
        Tap(g.togXuoi);
        EXPECT_EQ(Toast(), Localization::Get("khongduxudequay"));
        EXPECT_EQ(Heard(181).size(), sent);
        // Close needs no question first, unlike collect. The gold stays at the 8000 left when the
        // round opened.
        Tap(g.btnDong);
        Run(3.5, kFrame);
        EXPECT_FALSE(Shown(&g.node()));
        EXPECT_EQ(core::InfoMain::SoTien, 8000) << "a lost round credits nothing";
        EXPECT_EQ(Gold(), "8,000");
    }
}

TEST_F(GambleRoundsTest, CollectingFromTheSpinnerAsksFirstAndCancelChangesNothing) {
    DoubleUp(EnumGameId::GSlotBauCua, 10000, 2000);
    auto& g = BauCua();
    Tap(g.btnRutTien);
    EXPECT_EQ(PopupContent(), Localization::Get("txtbocohoi"));
    EXPECT_EQ(TextOf("Global/PanelPopup/lblTitle"), Localization::Get("nhacnho"));
    EXPECT_EQ(TextOf("Global/PanelPopup/btnOk/lblOk"), Localization::Get("Agree"));
    EXPECT_EQ(TextOf("Global/PanelPopup/btnCancel/lblCancel"), Localization::Get("Cancel"));
    // The same popup object serves both questions of this test, so the pointer taken here is used
    // again for the agreement below.
    auto* popup = core::GlobalController::instance->panelPopup;
    ASSERT_NE(popup, nullptr);
    popup->clickCancel();
    // Longer than the 3 s a collect takes to pay, so unchanged gold shows that cancelling started
    // no payment that was merely still on its way.
    Run(4, kFrame);
    EXPECT_TRUE(Shown(g.goContent));
    EXPECT_TRUE(Shown(g.btnRutTien));
    EXPECT_EQ(core::InfoMain::SoTien, 8000);
    // Agreed, the whole stake goes back.
    Tap(g.btnRutTien);
    popup->clickOk();
    // Agreeing hides the round's content and shows the collect effect within a frame, but the
    // panel itself stays until the gold is back.
    Step(kFrame);
    EXPECT_FALSE(Shown(g.goContent));
    EXPECT_TRUE(Shown(g.hieuUngNhanTien));
    ExpectGoldBackAfterThreeSeconds(8000, 10000);
    Run(0.9, kFrame);
    EXPECT_FALSE(Shown(&g.node()));
}

TEST_F(GambleRoundsTest, ASpinnerAnswerReachesTheBauCuaRoundOnly) {
    // The gold is set directly because no DoubleUp runs here: both screens are opened without a
    // round, and the stake must stay 0.
    core::InfoMain::SoTien = 10000;
    Open(EnumGameId::GSlotHoaQua);
    Answer(181, BauCuaAnswer(true, 4000));
    EXPECT_FALSE(Shown(&Round<slots::GambleRound>().node()));
    EXPECT_EQ(slots::SlotMachine::Instant->gambleStake, 0);
    // In its own theme, with no round open, it changes nothing either.
    Open(EnumGameId::GSlotBauCua);
    Answer(181, BauCuaAnswer(true, 4000));
    EXPECT_FALSE(Shown(&BauCua().node()));
    EXPECT_EQ(slots::SlotMachine::Instant->gambleStake, 0);
}

// --- Colour and suit ---------------------------------------------------------------------------------------

TEST_F(GambleRoundsTest, ASuitGuessShowsTheFaceCountsTheWinAndStakesItNext) {
    DoubleUp(EnumGameId::GSlotThanTai, 10000, 1000);
    auto& g = ThanTai();
    // The guess for button 3 sends the stake under key 2 and the pick under key 3.
    Tap(g.ListNut[3]);
    EXPECT_EQ(Heard(184).back().parameters.ToString(), "{0:184, 2:1000, 3:3}");
    EXPECT_TRUE(g.rung.Playing()) << "the card shakes while the guess waits";
    EXPECT_TRUE(Shown(g.ListVienNut[3]));
    for (size_t i = 1; i < g.ListNut.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_FALSE(g.ListNut[i]->GetComponent<ui::Button>()->ColliderEnabled());
        EXPECT_EQ(Shown(g.ListVienNut[i]), i == 3);
    }
    // Collect is locked while the guess waits, so the stake cannot be taken back once it has been
    // sent.
    EXPECT_TRUE(GreyAndInert(g.btnRutTien));

    // Counted from this answer the steps add up to 5 s: the face by 0.9 s, the badge by 1.55 s,
    // the old amount still at 3.25 s, the count under way at 4.1 s, the new multiples by 4.6 s and
    // the final amount with the card's back at 5 s.
    Answer(184, SuitAnswer(1, 3, 4000));
    EXPECT_EQ(Text(g.lblIDVanChoi), "#9");
    EXPECT_FALSE(g.rung.Playing());
    Run(0.9, kFrame);
    EXPECT_EQ(Sprite(g.sprCard), "ro");
    Run(0.65, kFrame);
    EXPECT_TRUE(Shown(g.goThangThua));
    EXPECT_EQ(Sprite(g.goThangThua), "thang");
    EXPECT_EQ(audio.audio->Clips().back(), "Win");
    // The badge grows, rises and shrinks (1.8 s), then the amount counts for 1.5 s.
    Run(1.7, kFrame);
    EXPECT_EQ(Text(g.lblTien), "1,000");
    Run(0.85, kFrame);
    const std::string halfway = Text(g.lblTien);
    EXPECT_NE(halfway, "1,000");
    EXPECT_NE(halfway, "4,000");
    // The multiples do not count along with the amount: they hold the old values here and then
    // show 8,000 and 16,000, twice and four times the new 4000.
    EXPECT_EQ(Text(g.lblTienX2), "2,000");
    Run(0.5, kFrame);
    EXPECT_EQ(Text(g.lblTienX2), "8,000");
    EXPECT_EQ(Text(g.lblTienX4), "16,000");
    EXPECT_EQ(Sprite(g.sprCard), "ro") << "the card turns back after the reveal";
    Run(0.4, kFrame);
    EXPECT_EQ(Text(g.lblTien), "4,000");
    EXPECT_EQ(Sprite(g.sprCard), "Back");
    EXPECT_TRUE(WhiteAndTappable(g.ListNut[1]));
    EXPECT_TRUE(Shown(g.btnRutTien));
    EXPECT_FALSE(Shown(g.btnDong));
    ASSERT_EQ(g.ListLichSu->ChildCount(), 1u);
    EXPECT_EQ(Sprite(g.ListLichSu->Child(0)), "ro");

    // The next guess stakes the amount in hand; each result joins the strip, the newest marked.
    Tap(g.ListNut[1]);
    EXPECT_EQ(Heard(184).back().parameters.ToString(), "{0:184, 2:4000, 3:1}");
    Answer(184, SuitAnswer(1, 1, 8000));
    // The whole reveal in one run, as long as the separate steps of the first guess together.
    Run(5, kFrame);
    ASSERT_EQ(g.ListLichSu->ChildCount(), 2u);
    EXPECT_EQ(Sprite(g.ListLichSu->Child(1)), "do");
    // The first child of a strip entry is its mark. It has to leave the older entry when a new one
    // joins, or two results would look like the latest.
    EXPECT_FALSE(Shown(g.ListLichSu->Child(0)->Child(0)));
    EXPECT_TRUE(Shown(g.ListLichSu->Child(1)->Child(0)));
}

TEST_F(GambleRoundsTest, ALostGuessLeavesCloseAloneAndADrawOffThePicksShowsTheBack) {
    struct Case {
        uint8_t result;
        int64_t amount;
        const char* face;
        const char* badge;
    };
    // Button 2 is picked in each case, and the amount alone decides the outcome: a draw of 2 with
    // amount 0 is shown as lost, though it matches the pick. Draws 9 and 0 match no pick, so they
    // keep the card's back but still win with 3000.
    const Case cases[] = {{2, 0, "den", "thua"}, {9, 3000, "Back", "thang"}, {0, 3000, "Back", "thang"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.result));
        DoubleUp(EnumGameId::GSlotThanTai, 10000, 1000);
        auto& g = ThanTai();
        Tap(g.ListNut[2]);
        Answer(184, SuitAnswer(1, c.result, c.amount));
        Run(0.9, kFrame);
        EXPECT_EQ(Sprite(g.sprCard), c.face);
        Run(0.65, kFrame);
        EXPECT_EQ(Sprite(g.goThangThua), c.badge);
        EXPECT_EQ(audio.audio->Clips().back(), c.amount > 0 ? "Win" : "Lost");
        Run(3.5, kFrame);
        EXPECT_EQ(Text(g.lblTien), core::ToolFormat::Format_Money(c.amount));
        EXPECT_EQ(Shown(g.btnDong), c.amount <= 0);
        EXPECT_EQ(Shown(g.btnRutTien), c.amount > 0);
        for (size_t i = 1; i < g.ListNut.size(); ++i)
            EXPECT_EQ(WhiteAndTappable(g.ListNut[i]), c.amount > 0) << i;
        // The amount answered is the next stake, so after a loss it is 0.
        EXPECT_EQ(g.SoTienCuoc, c.amount);
    }
}

// --- Red or black ------------------------------------------------------------------------------------------

TEST_F(GambleRoundsTest, ARedGuessPlaysTheArcherThenTheBadgeThenTheCount) {
    DoubleUp(EnumGameId::GSlotTamQuoc, 10000, 1000);
    auto& g = TamQuoc();
    EXPECT_EQ(Text(g.lblTienDo), "2,000");
    EXPECT_EQ(Text(g.lblTienDen), "2,000");
    Tap(g.btnDo);
    // The keys differ from the suit guess: here key 2 is the colour, true for red, and key 3 the
    // stake.
    EXPECT_EQ(Heard(191).back().parameters.ToString(), "{0:191, 2:true, 3:1000}");
    EXPECT_TRUE(Shown(g.vienNutDo));
    // The pick stays marked white, but nothing is pressable until the answer.
    EXPECT_FALSE(g.btnDo->GetComponent<ui::Button>()->ColliderEnabled());
    EXPECT_EQ(g.btnDo->GetComponent<ui::Sprite>()->GetColor(), (engine::Color{1, 1, 1, 1}));
    EXPECT_TRUE(GreyAndInert(g.btnDen));

    Answer(191, RedBlackAnswer(1, true, 2000));
    EXPECT_EQ(Text(g.lblIDVan), "#3");
    // The steps from here on stop 0.05 s before and after each mark: the archer starts at 1 s, the
    // badge comes at 3 s, it gives way to the turn-back at 5 s, and the buttons are free at 7 s.
    // The amount has reached 2,000 by 6.65 s, before anything can be pressed.
    Run(0.95, kFrame);
    EXPECT_EQ(g.goBanCung->AnimationName(), "den_quaylai");
    Run(0.1, kFrame);
    EXPECT_EQ(g.goBanCung->AnimationName(), "do2");
    Run(1.9, kFrame);
    EXPECT_FALSE(Shown(&g.goThang->node()));
    Run(0.1, kFrame);
    EXPECT_TRUE(Shown(&g.goThang->node()));
    EXPECT_FALSE(Shown(&g.goThua->node()));
    Run(1.9, kFrame);
    EXPECT_EQ(Text(g.lblTien), "1,000");
    Run(0.1, kFrame);
    EXPECT_EQ(g.goBanCung->AnimationName(), "do_quaylai");
    EXPECT_FALSE(Shown(&g.goThang->node()));
    Run(1.6, kFrame);
    EXPECT_EQ(Text(g.lblTien), "2,000");
    EXPECT_TRUE(GreyAndInert(g.btnRutTien)) << "ready only at 7 s";
    Run(0.4, kFrame);
    EXPECT_TRUE(WhiteAndTappable(g.btnRutTien));
    EXPECT_TRUE(WhiteAndTappable(g.btnDo));
    EXPECT_TRUE(WhiteAndTappable(g.btnDen));
    EXPECT_EQ(Text(g.lblTienDo), "4,000");
    // The other colour is free to be chosen next, and the request carries the 2000 just won and
    // not the first 1000.
    Tap(g.btnDen);
    EXPECT_EQ(Heard(191).back().parameters.ToString(), "{0:191, 2:false, 3:2000}");
}

TEST_F(GambleRoundsTest, ARefusedRedOrBlackGuessLeavesClosePressableAndNoStakeSendsNothing) {
    // State 2 and state 0 differ only in the message. After both, the two colours stay locked and
    // close takes the place of collect.
    for (const uint8_t state : {uint8_t{2}, uint8_t{0}}) {
        SCOPED_TRACE(static_cast<int>(state));
        Run(1.1, kFrame);  // the last toast is gone
        DoubleUp(EnumGameId::GSlotTamQuoc, 10000, 1000);
        auto& g = TamQuoc();
        Tap(g.btnDen);
        Answer(191, RedBlackAnswer(state, false, 0));
        EXPECT_EQ(Toast(), Localization::Get(state == 2 ? "khongducoin" : "cannotplaygame"));
        EXPECT_TRUE(Shown(g.btnDong));
        EXPECT_TRUE(WhiteAndTappable(g.btnDong));
        EXPECT_FALSE(Shown(g.btnRutTien));
        EXPECT_TRUE(GreyAndInert(g.btnDo));
        EXPECT_TRUE(GreyAndInert(g.btnDen));
    }
    // A round opened with nothing at stake sends nothing, in either card round.
    Run(1.1, kFrame);
    DoubleUp(EnumGameId::GSlotTamQuoc, 10000, 0);
    // The count from before the tap: with a stake of 0 the tap ends in a message, and no request
    // may be added.
    const size_t sent = Heard(191).size();
    Tap(TamQuoc().btnDo);
    EXPECT_EQ(Toast(), Localization::Get("khongducoin"));
    EXPECT_EQ(Heard(191).size(), sent);
    Run(1.1, kFrame);
    DoubleUp(EnumGameId::GSlotThanTai, 10000, 0);
    const size_t picks = Heard(184).size();
    Tap(ThanTai().ListNut[4]);
    EXPECT_EQ(Toast(), Localization::Get("khongducoin"));
    EXPECT_EQ(Heard(184).size(), picks);
    // The stake is checked before the guess starts, so the card does not shake for an answer that
    // will never come.
    EXPECT_FALSE(ThanTai().rung.Playing());
}

// --- What every round gives back ---------------------------------------------------------------------------

TEST_F(GambleRoundsTest, CollectRightAfterOpeningGivesTheWholeStakeBackAfterThreeSeconds) {
    for (const EnumGameId theme :
         {EnumGameId::GSlotBauCua, EnumGameId::GSlotThanTai, EnumGameId::GSlotTamQuoc}) {
        SCOPED_TRACE(static_cast<int>(theme));
        DoubleUp(theme, 10000, 2000);
        // The common base type lets one loop body serve all three panels, and the collect button
        // is found by the node name they share.
        auto* round = dynamic_cast<slots::GambleRound*>(slots::SlotMachine::Instant->GamblePanel());
        ASSERT_NE(round, nullptr);
        engine::Node* collect = round->node().FindDeep("btnRutTien");
        Tap(collect);
        // Only the spinner asks before it pays, so its question has to be agreed to before the 3 s
        // begin.
        if (theme == EnumGameId::GSlotBauCua) core::GlobalController::instance->panelPopup->clickOk();
        // 2.9 s and then 3.1 s after the collect: the gold jumps from 8000 to 10000 between them.
        // The label gets 0.6 s more to follow, and the panel has to be gone at 4.7 s.
        Run(2.9, kFrame);
        EXPECT_EQ(core::InfoMain::SoTien, 8000);
        Run(0.2, kFrame);
        EXPECT_EQ(core::InfoMain::SoTien, 10000);
        EXPECT_TRUE(Shown(&bar->hieuUngNhayTien->node()));
        Run(0.6, kFrame);
        EXPECT_EQ(Gold(), "10,000");
        Run(1, kFrame);
        EXPECT_FALSE(Shown(&round->node()));
        EXPECT_FALSE(Shown(&bar->hieuUngNhayTien->node()));
        // Collected once: leaving the screen puts back exactly that gold.
        EXPECT_EQ(slots::SlotMachine::Instant->TienNguoiChoi, 10000);
        // The stake must be 0 once it has been paid; if it stayed, the same 2000 could be given
        // back again on top of the 10000.
        EXPECT_EQ(slots::SlotMachine::Instant->gambleStake, 0);
    }
}

TEST_F(GambleRoundsTest, ClosingARefusedRoundGivesTheStakeInHandBack) {
    struct Case {
        EnumGameId theme;
        int32_t code;
        uint8_t state;
        int16_t returnCode;
        const char* refusal;
    };
    const Case cases[] = {
        {EnumGameId::GSlotThanTai, 184, 2, 0, "khongducoin"},
        {EnumGameId::GSlotThanTai, 184, 0, 0, "cannotplaygame"},  // the machine closes the round itself
        {EnumGameId::GSlotTamQuoc, 191, 2, 0, "khongducoin"},
        {EnumGameId::GSlotTamQuoc, 191, 0, 0, "cannotplaygame"},
        // The spinner's refusal is its return code alone; the machine closes the round itself, no loss shown.
        {EnumGameId::GSlotBauCua, 181, 0, 1, "cannotplaygame"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(fmt::format("{} state {} return code {}", c.code, c.state, c.returnCode));
        Run(1.1, kFrame);  // the last toast is gone
        DoubleUp(c.theme, 10000, 2000);
        auto* round = dynamic_cast<slots::GambleRound*>(slots::SlotMachine::Instant->GamblePanel());
        ASSERT_NE(round, nullptr);
        // The suit and colour buttons are found by node name; the spinner has no name here, and
        // its side is tapped through the typed panel.
        const char* side = c.theme == EnumGameId::GSlotThanTai   ? "btnCo"
                           : c.theme == EnumGameId::GSlotTamQuoc ? "btnDo"
                                                                 : nullptr;
        if (side)
            Tap(round->node().FindDeep(side));
        else
            Tap(BauCua().togXuoi);
        Params p;
        // With a return code other than 0 the answer goes out with no parameters at all, so the
        // spinner's case has neither a state nor an amount to read.
        if (c.returnCode == 0) {
            p.Set(1, Value(c.state));
            p.Set(5, Value(int64_t{4}));
        }
        Answer(c.code, std::move(p), c.returnCode);
        EXPECT_EQ(Toast(), Localization::Get(c.refusal));
        // State 0 closes the suit round, and the spinner's row carries state 0 in the table so
        // that it counts as closing too, though that state is not sent. The colour round, 191,
        // waits for the player's tap in both states.
        const bool machineCloses = c.state == 0 && c.code != 191;
        if (!machineCloses) Tap(round->node().FindDeep("btnDong"));
        // Whoever closed the round, the 2000 in hand come back to the 8000 about 3 s later, and
        // the label and the panel follow within the next 1.5 s.
        Run(3.1, kFrame);
        EXPECT_EQ(core::InfoMain::SoTien, 10000);
        Run(1.5, kFrame);
        EXPECT_EQ(Gold(), "10,000");
        EXPECT_FALSE(Shown(&round->node()));
        EXPECT_EQ(slots::SlotMachine::Instant->gambleStake, 0);
    }
}

}  // namespace
}  // namespace slots_test
