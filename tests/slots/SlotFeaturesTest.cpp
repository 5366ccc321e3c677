// The machine's hand-off to the themes' features and back (gamble, bonus and free-spin wins, the start of
// the free spins, the own jackpot, the reconnect, leaving), and the free-spin, piggy and rules panels,
// on a theme's scene with its real control bar, through the real dispatch and link, on the manual clock.
#include <gtest/gtest.h>

#include "core/format/ToolFormat.h"
#include "platform/ui/ProgressBar.h"
#include "slots/SlotSpinFixture.h"
#include "slots/features/GambleRound.h"
#include "slots/features/Panel_FreeSpin.h"
#include "slots/features/Panel_Piggy.h"
#include "slots/features/Panel_RuleSlot.h"
#include "slots/features/Panel_WinJackpotSlot.h"

namespace slots_test {
namespace {

constexpr double kFrame = kSpinFrame;

using core::KieuWin;
using core::ToolFormat;

class SlotFeaturesTest : public SlotSpinFixture {
  protected:
    // A god-of-wealth spin that wins three bonus boxes with multiplier 4, through to the bonus panel.
    void SpinIntoBonus(bool autoOn) {
        // Each test that spins into the bonus starts from the same known two lines, so they are
        // set here before the scene opens and not left over from another case.
        Data::Line = {{0, 0, 0, 0, 0}, {1, 1, 1, 1, 1}};
        OpenAndSpin(EnumGameId::GSlotThanTai, 5000, 500, autoOn);
        Params p = Played();
        // Keys 24 and 25 carry the box count and the multiplier. They reach the bonus panel in
        // that order, which is why the recorded call checked below reads "ThietLapGame 3 4".
        p.Set(24, Value(int32_t{3}));
        p.Set(25, Value(int32_t{4}));
        Answer(std::move(p));
        RunToLanding();
        // The landing is followed by several timed steps, 4.4 s in all, before the bonus panel is
        // called. Auto is off by then even when the spin began with it on, and callers rely on
        // that state.
        Run(0.2 + 1 + 3 + 0.2, kFrame);
        ASSERT_EQ(BonusCalls(), std::vector<std::string>{"ThietLapGame 3 4"});
        ASSERT_FALSE(bar->togAuto->Value());
    }
    static std::vector<std::string> CallsOf(slots::SlotGamblePanel* panel) {
        auto* recording = dynamic_cast<slots::RecordingGamblePanel*>(panel);
        return recording ? recording->calls : std::vector<std::string>{};
    }
    // The player's own jackpot in the open game, as the server announces it.
    void OwnJackpot(uint8_t game) {
        // Key 3 holds the player's own id, which is what makes the win theirs, and key 1 the game
        // it was won in. The amount in key 5 comes back as the panel's tienthang. One frame is
        // stepped after the event before callers look at the result.
        Params p;
        p.Set(1, Value(game));
        p.Set(2, Value(int32_t{2}));
        p.Set(3, Value(core::InfoMain::Uid));
        p.Set(4, Value(std::string("me")));
        p.Set(5, Value(int64_t{100000}));
        p.Set(7, Value(false));
        net::ReciveFromServer::parse(dispatch_test::Event(180, std::move(p)));
        Step(kFrame);
    }
    slots::Panel_WinJackpotSlot* JackpotPanel() {
        // The search starts from the root of the scene, not from the machine, so the panel is
        // found wherever it hangs in the tree. The result is null when there is no such node or it
        // lacks the component.
        engine::Node* top = &M().node();
        while (top->Parent()) top = top->Parent();
        engine::Node* panel = top->FindDeep("PanelHieuUngTrungJackPot");
        return panel ? panel->GetComponent<slots::Panel_WinJackpotSlot>() : nullptr;
    }
    // Collects the jackpot and runs until the panel lets the machine go on.
    void CollectJackpot(slots::Panel_WinJackpotSlot& panel) {
        panel.ClickNhan();
        // The loop ends when the machine drops its jackpot flag, or after 5 simulated seconds, so
        // a flag that stays up cannot hang the test. Reaching the limit is not reported here; the
        // caller's later checks have to show it.
        for (double t = 0; M().isTrungJackPot && t < 5; t += kFrame) Step(kFrame);
    }
    // One rolling reel is enough for true, so a false result means that all five stand still.
    bool AnyReelRolling() {
        for (int r = 0; r < 5; ++r)
            if (Reel(r).Rolling()) return true;
        return false;
    }
    void Piggy(Params p) {
        // The answer uses code 177, the same as the request the piggy button sends. Tests may hand
        // it in without pressing the button first.
        net::ReciveFromServer::parse(dispatch_test::Response(177, 0, std::move(p)));
        Step(kFrame);
    }
    // Looked up anew on each call because the panel is made for an answer and destroyed when
    // hidden. A pointer kept across a close must not be used again.
    slots::Panel_Piggy* PiggyPanel() {
        engine::Node* n = bar->node().FindDeep("Panel_Piggy");
        return n ? n->GetComponent<slots::Panel_Piggy>() : nullptr;
    }
};

TEST_F(SlotFeaturesTest, TheGambleTakesTheWinOutOfTheGoldAndOpensTheThemesRound) {
    // The order matters as well as the names: the recorded calls are compared as a whole list, so
    // the round must be set up with the 3000 stake before its buttons are switched off.
    const std::vector<std::string> cardSwap = {"ThietLapGame 3000", "AnNutDoiBai false",
                                               "EnableAllButton false"};
    struct Case {
        EnumGameId theme;
        int32_t request;  // 0: none
        std::vector<std::string> panel;
    };
    const Case cases[] = {
        {EnumGameId::GSlotTayDuKy, 195, cardSwap},
        {EnumGameId::GSlotHoaQua, 188, cardSwap},
        // The themes whose round is a real panel: it opens with the win (checked below); the card-swap
        // rounds' own opening is followed in CardSwapGambleTest.
        {EnumGameId::GSlotTamQuoc, 188, {}},
        {EnumGameId::GSlotThanTai, 0, {}},
        {EnumGameId::GSlotBauCua, 0, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.theme));
        Data::Reset();
        core::InfoMain::SoTien = 50000;
        Open(c.theme);
        StandInGamblePanel();
        Run(0.6);
        // The win is written straight into the shared data, so no spin is needed: the gold of
        // 50000 already includes these 3000, and taking them out leaves 47000.
        Data::SoTienWin = 3000;
        // The counts are taken before the tap and compared as differences, so requests heard in
        // earlier passes of this loop do not disturb the check.
        const size_t before188 = Heard(188).size(), before195 = Heard(195).size();
        bar->ClickX2Gambling();
        Run(0.6);
        EXPECT_EQ(Text(bar->moneyLabel), "47,000");
        EXPECT_EQ(core::InfoMain::SoTien, 47000);
        // The win moves and is not copied: it leaves both the gold and the pending win, and lives
        // on only as the machine's gambleStake. Left in place, the same 3000 could be counted
        // twice.
        EXPECT_EQ(Data::SoTienWin, 0);
        EXPECT_EQ(Text(bar->winLabel), "0");
        EXPECT_EQ(M().gambleStake, 3000);
        EXPECT_EQ(CallsOf(M().GamblePanel()), c.panel);
        // No expected calls means that this theme opens a real round, so its own state is checked
        // in place of a recording.
        if (c.panel.empty()) {
            auto* round = dynamic_cast<slots::GambleRound*>(M().GamblePanel());
            ASSERT_NE(round, nullptr);
            EXPECT_EQ(round->InHand(), 3000);
            EXPECT_TRUE(round->node().ActiveInHierarchy());
        }
        const auto sent188 = Heard(188), sent195 = Heard(195);
        // Both codes are counted for every theme, so a request sent under the other theme's code
        // fails too. With request 0 neither count may grow.
        EXPECT_EQ(sent188.size(), before188 + (c.request == 188 ? 1 : 0));
        EXPECT_EQ(sent195.size(), before195 + (c.request == 195 ? 1 : 0));
        if (c.request != 0) {
            const auto& sent = c.request == 188 ? sent188 : sent195;
            // The doubled braces are fmt's escape for a single one, so for code 195 the expected
            // text is {0:195, 1:3000, 2:true}.
            EXPECT_EQ(sent.back().parameters.ToString(), fmt::format("{{0:{}, 1:3000, 2:true}}", c.request));
        }
    }
}

// Each case changes one condition from the first: the server's offer, the win, or the free spins
// left. All three must hold for the button to appear.
TEST_F(SlotFeaturesTest, TheDoubleUpButtonIsOfferedOnceAWinTheServerLetsBeGambledHasBeenShown) {
    struct Case {
        const char* name;
        int64_t win;
        bool offered;      // the answer's key 23
        int32_t freeLeft;  // free spins the answer leaves
        bool shown;
    };
    const Case cases[] = {
        {"a win offered", 3000, true, 0, true},
        {"a win the server does not offer", 3000, false, 0, false},
        {"no win", 0, true, 0, false},
        {"free spins still to play", 3000, true, 2, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Data::Reset();
        // The bet of 500 leaves 49500 of the 50000, which is the base for the balances in the
        // answer below: with a win of 3000 both keys 12 and 28 say 52500.
        OpenAndSpin(EnumGameId::GSlotTamQuoc, 50000, 500, false);
        ASSERT_FALSE(bar->btnX2->node().ActiveSelf()) << "hidden while the reels turn";
        Params p = Played();
        if (c.win > 0) p.Set(10, Value(Lines({{0, c.win}})));
        p.Set(7, Value(c.freeLeft));
        p.Set(11, Value(c.win));
        p.Set(21, Value(c.win));
        p.Set(12, Value(int64_t{49500} + c.win));
        p.Set(28, Value(int64_t{49500} + c.win));
        p.Set(23, Value(c.offered));
        Answer(std::move(p));
        RunToLanding();
        // The button waits for the win to be shown after the landing, so the check runs 3 s later
        // and not at the landing itself.
        Run(3, kFrame);
        EXPECT_EQ(bar->btnX2->node().ActiveSelf(), c.shown);
        if (!c.shown) continue;
        // The player's tap opens the round with the win, which leaves the gold until the round pays it.
        bar->btnX2->Click();
        Run(0.6);
        EXPECT_FALSE(bar->btnX2->node().ActiveSelf());
        EXPECT_EQ(M().gambleStake, c.win);
        // The round now holds the win: 52500 less the 3000 at stake is 49500 again.
        EXPECT_EQ(core::InfoMain::SoTien, 49500);
        auto* round = dynamic_cast<slots::GambleRound*>(M().GamblePanel());
        ASSERT_NE(round, nullptr);
        EXPECT_EQ(round->InHand(), c.win);
        EXPECT_TRUE(round->node().ActiveInHierarchy());
    }
}

// Several themes share the dispatch, so each code is tried in a theme that should take it, and
// some in a theme that should ignore it. A null in the table stands for an empty recording.
TEST_F(SlotFeaturesTest, TheRoundAnswersReachTheOpenThemesPanelOnly) {
    struct Case {
        int32_t code;
        EnumGameId theme;
        const char* gamble;  // what the theme's gamble panel records, or null
        const char* bonus;   // what the theme's bonus panel records, or null
    };
    const Case cases[] = {
        {183, EnumGameId::GSlotThanTai, nullptr, "MoHom 183"},
        {185, EnumGameId::GSlotThanTai, nullptr, "ReconnectGame 185"},
        {186, EnumGameId::GSlotHoaQua, nullptr, "MoHom 186"},
        {188, EnumGameId::GSlotHoaQua, "DoiBaiResponse 188", nullptr},
        {189, EnumGameId::GSlotHoaQua, "ChoiGambling 189", nullptr},
        {192, EnumGameId::GSlotTayDuKy, nullptr, "MoHom 192"},
        {195, EnumGameId::GSlotTayDuKy, "DoiBaiResponse 195", nullptr},
        {194, EnumGameId::GSlotTayDuKy, nullptr, "ReconnectGame 194"},
        // Another theme's answer reaches nothing; a theme without a bonus panel is not called.
        {189, EnumGameId::GSlotTayDuKy, nullptr, nullptr},
        {192, EnumGameId::GSlotHoaQua, nullptr, nullptr},
        {187, EnumGameId::GSlotTamQuoc, nullptr, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(fmt::format("{} in {}", c.code, static_cast<int>(c.theme)));
        Data::Reset();
        Open(c.theme);
        StandInBonusPanel();
        StandInGamblePanel();
        Params p;
        p.Set(1, Value(uint8_t{1}));
        net::ReciveFromServer::parse(dispatch_test::Response(c.code, 0, std::move(p)));
        Step(kFrame);
        EXPECT_EQ(CallsOf(M().GamblePanel()),
                  c.gamble ? std::vector<std::string>{c.gamble} : std::vector<std::string>{});
        // The cast gives null for a theme that has no bonus panel, and that counts as no calls.
        // This lets one comparison serve every row of the table.
        auto* bonus = dynamic_cast<slots::RecordingBonusPanel*>(M().BonusPanel());
        EXPECT_EQ(bonus ? bonus->calls : std::vector<std::string>{},
                  c.bonus ? std::vector<std::string>{c.bonus} : std::vector<std::string>{});
    }
    // The god-of-wealth gamble refused: the round closes and the player is told (the rounds' own answers
    // are followed in GambleRoundsTest).
    Data::Reset();
    Open(EnumGameId::GSlotThanTai);
    Params refused;
    // A 0 in key 1 is the refusal; the table above sends 1 in the same key.
    refused.Set(1, Value(uint8_t{0}));
    net::ReciveFromServer::parse(dispatch_test::Response(184, 0, std::move(refused)));
    Step(kFrame);
    auto* round = dynamic_cast<slots::GambleRound*>(M().GamblePanel());
    ASSERT_NE(round, nullptr);
    EXPECT_FALSE(round->node().ActiveInHierarchy());
    EXPECT_EQ(ToastText(), L("cannotplaygame"));
}

// A plain Win is credited in the same call, unlike the MegaWin of the next test, which waits for
// its effect. Auto then returns to what it was before the bonus switched it off, so both starting
// values are run.
TEST_F(SlotFeaturesTest, ABonusWinIsCreditedAtOnceAndPlayGoesOnAsThePlayerLeftIt) {
    for (const bool autoOn : {false, true}) {
        SCOPED_TRACE(autoOn ? "auto on before the bonus" : "auto off before the bonus");
        Data::Reset();
        SpinIntoBonus(autoOn);
        const int64_t gold = core::InfoMain::SoTien;
        // Taken after the bonus spin, so the final check counts only what is requested once the
        // bonus is over.
        const size_t spins = Heard(176).size();
        M().SetBigMegaWin(KieuWin::Win, 2000);
        EXPECT_EQ(core::InfoMain::SoTien, gold + 2000);
        EXPECT_EQ(M().TienNguoiChoi, 1000 + 2000) << "the gold put back on leaving follows the credit";
        // The two runs bracket the moment play resumes: nothing has changed at 2.4 s, and by 2.6 s
        // auto and the spin are back if the player had them on.
        Run(2.4, kFrame);
        EXPECT_FALSE(bar->togAuto->Value());
        EXPECT_FALSE(bar->isSpinning());
        Run(0.2, kFrame);
        EXPECT_EQ(bar->togAuto->Value(), autoOn);
        EXPECT_EQ(bar->isSpinning(), autoOn);
        Run(2.4, kFrame);
        if (!autoOn) {
            EXPECT_EQ(Text(bar->winLabel), "2,000");
            EXPECT_EQ(Text(bar->moneyLabel), ToolFormat::Format_Money(gold + 2000));
            EXPECT_TRUE(bar->btnSpin->node().ActiveSelf());
        }
        // With auto on, exactly one new spin request follows the bonus. With auto off there is
        // none.
        EXPECT_EQ(Heard(176).size(), spins + (autoOn ? 1 : 0));
    }
}

TEST_F(SlotFeaturesTest, ABigBonusWinIsCreditedOnceWhenItsEffectEndsOrAtOnceWhenTapped) {
    for (const bool tapped : {false, true}) {
        SCOPED_TRACE(tapped ? "tapped at 1 s" : "left to end");
        Data::Reset();
        SpinIntoBonus(false);
        const int64_t gold = core::InfoMain::SoTien;
        M().SetBigMegaWin(KieuWin::MegaWin, 2000);
        // The effect lasts 2 s longer than the machine's timeHienBigMegaWin, so the timings below
        // follow that field and need no change if it is tuned.
        const double effect = M().timeHienBigMegaWin + 2;
        EXPECT_TRUE(bar->Panel_HieuUngWin->ActiveSelf());
        Run(1, kFrame);
        EXPECT_EQ(core::InfoMain::SoTien, gold);
        if (tapped) {
            Run(0.5, kFrame);  // the count (and its clip) under way
            M().ClickTatBigMegaWin();
            EXPECT_EQ(core::InfoMain::SoTien, gold + 2000);
            EXPECT_FALSE(bar->Panel_HieuUngWin->ActiveSelf());
            // The tap cuts the count short, its clip with it.
            size_t counting = 0;
            // Each comparison adds 0 or 1, so the sum is the number of CoinCounting voices still
            // playing.
            for (const auto& v : audio.audio->voices) counting += v.clip == "CoinCounting" && v.playing;
            EXPECT_EQ(counting, 0u);
        } else {
            // One second has already run, so this stops 0.1 s before the effect ends, with the
            // gold still unpaid. The 0.2 s after it crosses the end.
            Run(effect - 1 - 0.1, kFrame);
            EXPECT_EQ(core::InfoMain::SoTien, gold);
            EXPECT_TRUE(bar->Panel_HieuUngWin->ActiveSelf());
            Run(0.2, kFrame);
            EXPECT_FALSE(bar->Panel_HieuUngWin->ActiveSelf());
        }
        // This runs well past the time at which the effect would have ended by itself. After a
        // tap, a timer left alive would credit the win again here and the gold would stand at 4000
        // more, not 2000.
        Run(effect + 1, kFrame);
        EXPECT_EQ(core::InfoMain::SoTien, gold + 2000);
        EXPECT_EQ(M().TienNguoiChoi, 1000 + 2000);
    }
}

TEST_F(SlotFeaturesTest, AfterAFreeSpinSeriesWonAgainInsideItAutoIsWhatThePlayerHadBeforeIt) {
    OpenAndSpin(EnumGameId::GSlotHoaQua, 5000, 500, false);
    // One step of a series: the answer awards `won` spins, the notice is checked, and the player
    // starts them. It returns with the next spin already rolling, so the following Answer belongs
    // to that spin.
    auto award = [&](int32_t won, int32_t left, bool paidFree) {
        Params p = Played();
        p.Set(16, Value(true));
        p.Set(9, Value(won));
        p.Set(7, Value(left));
        // Key 13 marks whether the spin being answered was itself a free one. The first award
        // comes from a paid spin, the second from inside the series.
        p.Set(13, Value(uint8_t{paidFree ? uint8_t{1} : uint8_t{0}}));
        Answer(std::move(p));
        RunToLanding();
        Run(0.2 + 1 + 1 + 0.2, kFrame);
        ASSERT_FALSE(freeSpins.calls.empty());
        EXPECT_EQ(freeSpins.calls.back(), fmt::format("SetContentFreeSpin {}", won));
        // The player starts the free spins from the notice.
        M().HieuUngTangLuotFreeSpin();
        Run(2.1, kFrame);
        ASSERT_TRUE(bar->isSpinning());
    };
    award(10, 10, false);
    // The 14 left are the 10 of the first award, less the one just played, plus the 5 new ones.
    // Auto is on at this moment, and if that were remembered as the player's choice it would stay
    // on after the series.
    award(5, 14, true);  // won again by a free spin, while auto is the series' own
    Params last = Played();
    last.Set(13, Value(uint8_t{1}));
    last.Set(14, Value(int64_t{6000}));
    last.Set(11, Value(int64_t{7000}));
    Answer(std::move(last));
    RunToLanding();
    Run(0.2 + 1 + 1 + 0.2, kFrame);
    // The recorded total shows key 14 first and key 11 second. The final 0 is the win type as a
    // number.
    ASSERT_EQ(freeSpins.calls.back(), "SetContentTotal 6000  7000 0");
    const size_t spins = Heard(176).size();
    M().SetBigMegaWinTongKetBonus(KieuWin::Win, 7000);
    Run(3, kFrame);
    EXPECT_FALSE(bar->togAuto->Value());
    EXPECT_FALSE(bar->isSpinning());
    EXPECT_EQ(Heard(176).size(), spins) << "no gold is spent unasked after the series";
}

TEST_F(SlotFeaturesTest, TheFreeSpinTotalShowsItsEffectWithoutRaisingTheGoldAgain) {
    core::InfoMain::SoTien = 8000;
    Open(EnumGameId::GSlotHoaQua);
    Run(0.6);
    // The gold of 8000 stands for a balance that already holds the series' wins. This call shows
    // the effect only, where SetBigMegaWin would add the amount.
    M().SetBigMegaWinTongKetBonus(KieuWin::BigWin, 5000);
    // The effect is checked just before and just after 6 s, and then one more second is run to
    // catch a late credit.
    Run(5.9, kFrame);
    EXPECT_TRUE(bar->Panel_HieuUngWin->ActiveSelf());
    Run(0.2, kFrame);
    EXPECT_FALSE(bar->Panel_HieuUngWin->ActiveSelf());
    Run(1, kFrame);
    EXPECT_EQ(core::InfoMain::SoTien, 8000);
    EXPECT_EQ(Text(bar->moneyLabel), "8,000");
}

TEST_F(SlotFeaturesTest, TheFreeSpinNoticeStartsTheSpinsByItselfAndHandsATotalBackOnce) {
    // The series length is set in the shared data because no award answer is played here. The spin
    // started by the notice takes one off, so the label reads 9.
    Data::TotalFreeSpins = 10;
    Data::CurrentBet = 500;
    core::InfoMain::SoTien = 5000;
    Open(EnumGameId::GSlotHoaQua);
    Run(0.6);
    auto* panel = dynamic_cast<slots::Panel_FreeSpin*>(M().panelBonus);
    ASSERT_NE(panel, nullptr);
    const size_t spins = Heard(176).size();
    panel->SetContentFreeSpin(10);
    // The amount is written in glyph names, each character followed by "vang": 10 becomes 1vang
    // 0vang. The thousands comma is treated the same way in the total further down.
    EXPECT_EQ(Text(panel->lblSLSpin), "1vang0vang");
    EXPECT_EQ(Text(panel->lblContentSpin), L("freespin"));
    EXPECT_TRUE(panel->goFreeSpin->ActiveSelf());
    EXPECT_FALSE(panel->goTotal->ActiveSelf());
    // Nobody taps the notice, so it closes by itself at about 10 s; the checks stand at 9.9 and
    // 10.1 s.
    Run(9.9, kFrame);
    EXPECT_TRUE(panel->node().ActiveSelf());
    Run(0.2, kFrame);
    EXPECT_FALSE(panel->node().ActiveSelf());
    EXPECT_TRUE(bar->togAuto->Value());
    // The clock stands at 10.1 s, so these runs end at 11.9 and 12.1 s. The spin therefore starts
    // about 2 s after the notice closed, with auto already on in between.
    Run(1.8, kFrame);
    EXPECT_FALSE(bar->isSpinning());
    Run(0.2, kFrame);
    EXPECT_TRUE(bar->isSpinning());
    EXPECT_EQ(Heard(176).size(), spins + 1);
    EXPECT_EQ(core::InfoMain::SoTien, 5000) << "a free spin takes no gold";
    EXPECT_EQ(Text(bar->freeSpinsLabel), "9");

    // The total of a series: shown, then handed back once however often it is closed.
    bar->togAuto->Set(false);
    Answer(Played());
    RunToLanding();
    Run(3, kFrame);
    panel->SetContentTotal(6000, "total", 7000, KieuWin::Win);
    EXPECT_EQ(Text(panel->lblSLGold), "6vang,vang0vang0vang0vang");
    EXPECT_EQ(Text(panel->lblContentTotal), "total");
    EXPECT_TRUE(panel->goTotal->ActiveSelf());
    panel->ClickOK();
    Run(2.6, kFrame);
    EXPECT_EQ(Text(bar->winLabel), "7,000");
    panel->ClickOK();
    Run(2.0, kFrame);
    EXPECT_EQ(Text(bar->winLabel), "7,000") << "a second close counts no second win";
}

TEST_F(SlotFeaturesTest, AnOwnJackpotHoldsTheReelsUntilItsPanelIsDoneAndNeverRestartsAStop) {
    // How long the stop takes on its own, from the answer to the last landing.
    OpenAndSpin(EnumGameId::GSlotHoaQua, 5000, 500, false);
    Answer(Played());
    // The measured time serves as the yardstick for the held stop further down, so no duration is
    // written into the test.
    const double stop = RunToLanding();
    Run(3, kFrame);

    // The win comes during the spin: auto goes off, the reels roll on past the answer.
    bar->btnSpin->Click();
    // Auto is switched on by hand so that the jackpot's switching it off can be seen.
    bar->togAuto->Set(true);
    Run(0.3, kFrame);
    OwnJackpot(static_cast<uint8_t>(EnumGameId::GSlotHoaQua));
    EXPECT_FALSE(bar->togAuto->Value());
    slots::Panel_WinJackpotSlot* panel = JackpotPanel();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->tienthang, 100000);
    Answer(Played());
    // The answer is in, but the jackpot holds the stop back: after 3 s the reels still roll.
    Run(3, kFrame);
    EXPECT_TRUE(AnyReelRolling());
    EXPECT_TRUE(bar->isSpinning());
    CollectJackpot(*panel);
    // Once released, the stop takes as long as an ordinary one, to within 0.05 s. The answer that
    // came during the hold was kept and is used now.
    EXPECT_NEAR(RunToLanding(), stop, 0.05);
    EXPECT_EQ(Shown(), std::vector<std::vector<int>>(5, {0, 1, 2}));
    Run(3, kFrame);

    // The win comes after the stop began: the panel's end starts no second stop.
    bar->btnSpin->Click();
    Run(0.3, kFrame);
    Answer(Played());
    // Half a second after the answer the stop is under way, so here the jackpot arrives too late
    // to hold it.
    Run(0.5, kFrame);
    OwnJackpot(static_cast<uint8_t>(EnumGameId::GSlotHoaQua));
    ASSERT_NE(JackpotPanel(), nullptr);
    CollectJackpot(*JackpotPanel());
    // No landing is awaited here: the reels must have come to rest while the panel was being
    // collected. A second stop begun at the panel's end would leave the machine spinning.
    EXPECT_FALSE(bar->isSpinning()) << "the stop under way went on alone";
    EXPECT_EQ(Shown(), std::vector<std::vector<int>>(5, {0, 1, 2}));
    EXPECT_FALSE(M().isTrungJackPot);
}

TEST_F(SlotFeaturesTest, AReconnectDuringASpinStopsTheReelsWhereTheyStandAndGivesTheSpinButtonBack) {
    // Auto is on, so the test also shows that the reconnect ends it and does not go on spinning.
    OpenAndSpin(EnumGameId::GSlotHoaQua, 5000, 500, true);
    DropAndReconnect();
    EXPECT_FALSE(bar->isSpinning());
    EXPECT_FALSE(bar->togAuto->Value());
    EXPECT_FALSE(bar->isAuto);
    EXPECT_TRUE(bar->btnSpin->node().ActiveSelf());
    EXPECT_FALSE(AnyReelRolling());
    const auto standing = Shown();
    // The position is compared as well as the symbols, since a reel could still creep without
    // changing what it shows.
    const engine::Vec3 cell = Cell(2, 1).node().localPosition;
    Run(1, kFrame);
    EXPECT_EQ(Shown(), standing);
    EXPECT_EQ(Cell(2, 1).node().localPosition.y, cell.y);
    // The dropped connection is followed by exactly one request 30, which names the player by GUID
    // in key 1.
    const auto sent = Heard(30);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].parameters.GetString(1), core::InfoMain::GUID);
}

TEST_F(SlotFeaturesTest, LeavingPutsBackTheGoldOfTheLastSettledChange) {
    struct Case {
        const char* name;
        bool gamble;
        // -1 is a marker, not an amount: it sends the case through GambleCollected with
        // `collected`. Any other value, 0 included, is passed to GambleStakeChanged.
        int64_t stakeAfter;  // the gamble's amount when left: -1 collected at `collected`
        int64_t collected;
        int64_t gold;
    };
    const Case cases[] = {
        {"right after a spin", false, 0, 0, 9000},
        {"after a collected gamble", true, -1, 1600, 9000 - 400 + 1600},
        {"with a gamble left open", true, 800, 0, 9000 - 400 + 800},
        {"with a lost gamble", true, 0, 0, 9000 - 400},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Data::Reset();
        OpenAndSpin(EnumGameId::GSlotHoaQua, 5000, 500, false);
        Params p = Played();
        // Keys 12 and 28 differ on purpose. The gold expected after leaving is built on the 9000
        // of key 28, so using the other figure would show as 1000 too little.
        p.Set(12, Value(int64_t{8000}));
        p.Set(28, Value(int64_t{9000}));
        // The win of 400 is what the gamble takes as its stake. Collecting 1600 therefore ends at
        // 9000 - 400 + 1600 = 10200, and a round left open at 800 ends at 9400.
        p.Set(21, Value(int64_t{400}));
        Answer(std::move(p));
        RunToLanding();
        Run(3, kFrame);
        if (c.gamble) {
            bar->ClickX2Gambling();
            if (c.stakeAfter < 0)
                M().GambleCollected(c.collected);
            else
                M().GambleStakeChanged(c.stakeAfter);
        }
        bar->ClickBack();
        // Leaving loads another scene, which takes some frames, so the gold is read only once the
        // main scene is there.
        ASSERT_TRUE(PumpUntil([&] { return engine.SceneName() == "Scene_MainGame"; }));
        EXPECT_EQ(core::InfoMain::SoTien, c.gold);
    }
}

TEST_F(SlotFeaturesTest, ThePiggyAnswerFillsAPanelTheControllerMakesAndTheBankState) {
    OpenTayDuKy();
    Run(0.6);
    bar->ClickPiggy();
    EXPECT_TRUE(global().LoadingShown());
    EXPECT_EQ(Heard(177).size(), 1u);
    Params breakable;
    // Key 1 tells the state of the bank: 1 is ready to be broken, 2 in the later answer is already
    // broken. It decides which of the panel's two halves is shown.
    breakable.Set(1, Value(uint8_t{1}));
    breakable.Set(2, Value(int64_t{50000}));
    breakable.Set(3, Value(12.5f));
    breakable.Set(4, Value(std::string("p1")));
    breakable.Set(6, Value(int32_t{3}));
    breakable.Set(7, Value(int32_t{3}));
    Piggy(std::move(breakable));
    slots::Panel_Piggy* panel = PiggyPanel();
    ASSERT_NE(panel, nullptr);
    EXPECT_FALSE(global().LoadingShown());
    EXPECT_TRUE(panel->goDuDK->ActiveSelf());
    EXPECT_FALSE(panel->goDaDap->ActiveSelf());
    EXPECT_EQ(Text(panel->lblSoXuNhanDuocKhiDap), "5vang0vang,vang0vang0vang0vang");
    EXPECT_EQ(Text(panel->lblPhanTram), "(+12.5%)");
    EXPECT_TRUE(panel->lblSoluotquaytang->node().ActiveSelf());
    EXPECT_EQ(Text(panel->lblSoluotquaytang), "+3" + L("luotmienphi"));
    EXPECT_EQ(Data::SoTienDapPiggy, 50000);
    EXPECT_EQ(Data::IDGoiDapPiggy, "p1");
    EXPECT_EQ(Data::KenhThanhToanPiggy, core::KenhThanhToan::NapIAP);
    EXPECT_TRUE(Data::DuDKPiggy);

    // Broken with no spins: the spins label hides and nothing is added.
    panel->ClickClose();
    Step(kFrame);
    EXPECT_EQ(PiggyPanel(), nullptr) << "hiding the panel destroys it";
    // Both values are set to something other than 0 first, so the checks can tell a value left
    // alone (4 spins plus 0) from one that was reset (80 percent to 0).
    Data::SoLuotQuayDuocTang = 4;
    Data::PiggyPercent = 80;
    Params broken;
    broken.Set(1, Value(uint8_t{2}));
    broken.Set(5, Value(int64_t{20000}));
    broken.Set(6, Value(int32_t{0}));
    Piggy(std::move(broken));
    // The earlier pointer belongs to a destroyed panel; this answer has made a new one.
    panel = PiggyPanel();
    ASSERT_NE(panel, nullptr);
    EXPECT_TRUE(panel->goDaDap->ActiveSelf());
    EXPECT_FALSE(panel->lblSoLuotQuayTangDaDap->node().ActiveSelf());
    EXPECT_EQ(Data::SoLuotQuayDuocTang, 4);
    EXPECT_EQ(Data::PiggyPercent, 0);
    EXPECT_FALSE(Data::DuDKPiggy);
    EXPECT_FALSE(bar->goDapLon->ActiveSelf());
}

TEST_F(SlotFeaturesTest, ASpinThatFillsThePiggyBankMakesItBreakable) {
    OpenAndSpin(EnumGameId::GSlotTayDuKy, 5000, 500, false);
    Params p = Played();
    // A bank at 100 percent counts as full. The flag is checked straight after the answer, without
    // waiting for the reels to land.
    p.Set(19, Value(100.0f));
    Answer(std::move(p));
    EXPECT_TRUE(Data::DuDKPiggy);
}

TEST_F(SlotFeaturesTest, EachBonusMarkFliesAPiggyFromItsCellToTheBonusBarAndIsGoneThen) {
    Data::TongDieuKienChoiBonus = 10;
    OpenAndSpin(EnumGameId::GSlotTayDuKy, 5000, 500, false);
    Params p = Played();
    // Of the three entries, the 1 and the 0 are marks and -1 is none, so two piggies fly, in step
    // with the 2 in key 30.
    p.Set(18, Value(std::string(R"({"Mang":[[1],[-1],[0]]})")));
    p.Set(30, Value(int32_t{2}));
    Answer(std::move(p));
    RunToLanding();
    engine::Node& barNode = bar->node();
    auto flyers = [&] {
        // Only active children count, so a hidden node of the same name does not pass for a flyer.
        int n = 0;
        for (const auto& child : barNode.Children())
            if (child->Name() == "PiggyTemplate" && child->ActiveSelf()) ++n;
        return n;
    };
    // After the start, the scatters, the lines and the win: the first mark's flight is under way.
    Run(0.2 + 0.2 + 0.2 + 1 + 0.1, kFrame);
    ASSERT_EQ(flyers(), 1);
    // The flights follow one another and do not overlap, so the count is 1 again here and not 2.
    // One more second ends the second flight.
    Run(0.75, kFrame);
    EXPECT_EQ(flyers(), 1) << "the first has landed and gone, the second flies";
    Run(1.0, kFrame);
    EXPECT_EQ(flyers(), 0);
    EXPECT_EQ(bar->valProgressBonus, 2);
}

TEST(PiggyPercentTextTest, WritesUpToTwoDecimalsAndNothingBelowOneIsLost) {
    const std::pair<float, const char*> cases[] = {
        {12.5f, "12.5"}, {0.3f, "0.3"},    {0.05f, "0.05"}, {7.0f, "7"},
        {0.0f, "0"},     {99.999f, "100"}, {1.25f, "1.25"},
    };
    // Rounding is to two decimals and trailing zeros go, so 99.999 becomes 100 and 7.0 becomes 7,
    // while 0.05 keeps both of its places.
    for (const auto& [percent, text] : cases) EXPECT_EQ(slots::PiggyPercentText(percent), text) << percent;
}

TEST_F(SlotFeaturesTest, TheRulesPanelBuildsItsPayRowsOnceAndPagesThroughItsPages) {
    using core::KieuHeSo;
    using core::SlotSymbol;
    // The two lists of an entry run in parallel: 3 scatters give 10 free spins and 4 give 20, one
    // row for each pair.
    Data::ListItemPayTable = {{SlotSymbol::SCATTER, {3, 4}, KieuHeSo::FreeSpins, {10, 20}},
                              {SlotSymbol::L4, {3}, KieuHeSo::Point, {5}},
                              {SlotSymbol::WILDEXPAND, {5}, KieuHeSo::Point, {9}}};  // no grid: skipped
    Data::TongDieuKienChoiBonus = 12;
    OpenTayDuKy();
    auto* rules = bar->panelPayTable->GetComponent<slots::Panel_RuleSlot>();
    ASSERT_NE(rules, nullptr);
    // Rows without a label are passed over. The lookup with at() throws if the symbol has no grid,
    // so a missing grid fails the test and does not read as an empty one.
    auto rowsOf = [&](int symbol) {
        std::vector<std::string> out;
        for (const auto& row : rules->listGrid.at(symbol)->Children())
            if (auto* label = row->GetComponent<ui::Label>()) out.push_back(label->Text());
        return out;
    };
    // The panel is opened twice because its rows must be built only once. Building them again on
    // the second opening would give four scatter rows instead of two.
    for (int showing = 0; showing < 2; ++showing) {
        bar->ClickPayTable();
        Step(kFrame);
        EXPECT_EQ(rowsOf(7), (std::vector<std::string>{"[FFED51FF]3[-] - x[FFED51FF]10  Free Spins",
                                                       "[FFED51FF]4[-] - x[FFED51FF]20  Free Spins"}));
        EXPECT_EQ(rowsOf(0), std::vector<std::string>{"[FFED51FF]3[-] - x[FFED51FF]5 "});
        rules->ClickQuayLaiGame();
        Step(kFrame);
    }
    bar->ClickPayTable();
    Step(kFrame);
    EXPECT_EQ(Text(rules->lblSLDKBonus), "12/12");

    struct Case {
        EnumGameId theme;
        int presses;
        float value;
        bool left, right, firstItems;
    };
    // The step depends on the theme: about a third per press in the first, a half in the second.
    // The third press lands on exactly 1.0, not 0.99, and the right light goes out there, as the
    // left one does at 0.
    const Case cases[] = {
        {EnumGameId::GSlotTayDuKy, 2, 0.66f, true, true, false},
        {EnumGameId::GSlotTayDuKy, 3, 1.0f, true, false, false},
        {EnumGameId::GSlotHoaQua, 1, 0.5f, true, true, false},
        {EnumGameId::GSlotHoaQua, 0, 0.0f, false, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(fmt::format("{} presses in {}", c.presses, static_cast<int>(c.theme)));
        // Only the shared game id changes; the scene stays the same. The panel is closed and
        // opened again so that it takes up the new theme and starts from its first page, as the
        // row with 0 presses shows.
        Data::CurrentGameID = c.theme;
        rules->ClickQuayLaiGame();
        bar->ClickPayTable();
        Step(kFrame);
        for (int i = 0; i < c.presses; ++i) rules->ClickPhai();
        Step(kFrame);
        // The value is a float and 0.66 has no exact form, so it is compared within a small
        // margin.
        EXPECT_NEAR(rules->progress->Value(), c.value, 1e-4);
        EXPECT_EQ(rules->lightTrai->ActiveSelf(), c.left);
        EXPECT_EQ(rules->lightPhai->ActiveSelf(), c.right);
        for (int i = 0; i < 4; ++i)
            EXPECT_EQ(rules->items[static_cast<size_t>(i)]->ActiveSelf(), c.firstItems) << i;
    }
}

}  // namespace
}  // namespace slots_test
