// The answer of a spin and the result display, on a theme's scene with its real control bar, through the
// real dispatch, on the manual clock.
#include <gtest/gtest.h>

#include <functional>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "core/app/InfoMain.h"
#include "core/format/ToolFormat.h"
#include "core/widgets/SkeletonAnimation.h"
#include "dispatch/ReciveFromServer.h"
#include "slots/SlotSpinFixture.h"
#include "slots/machine/SlotFeaturePanels.h"
#include "slots/machine/SpinAnswer.h"
#include "table/Tile.h"

namespace slots_test {
namespace {

// Within this unnamed namespace the name hides the kFrame of SlotSceneFixture.h (0.0005 s), so the
// waits below step by kSpinFrame, 0.01 s.
constexpr double kFrame = kSpinFrame;

using core::EnumGameId;
using linklib::Params;
using linklib::Value;

using SlotResultTest = SlotSpinFixture;

// Starting the spin takes the stake at once (2000 - 500 = 1500). An answer whose key 4 is not 0
// must undo that, put the reels back on the symbols they showed before the spin, and switch auto
// off.
TEST_F(SlotResultTest, ASpinTheServerDidNotPlayLandsTheReelsBackAndGivesTheStakeBack) {
    Data::CurrentGameID = EnumGameId::GSlotHoaQua;
    OpenAndSpin(EnumGameId::GSlotHoaQua, 2000, 500, true);
    EXPECT_EQ(core::InfoMain::SoTien, 1500);
    // OpenAndSpin takes this picture after the scene has settled and before it starts the spin, so
    // it holds the symbols the reels must come back to.
    const auto before = shownBefore;
    Params refused;
    // Key 4 is the status: Played() sends 0 for a spin that was played. A refusal needs no other
    // key, so neither gold nor grid is sent here.
    refused.Set(4, Value(uint8_t{1}));
    Answer(std::move(refused));
    Run(1.0);
    EXPECT_FALSE(bar->isSpinning());
    EXPECT_FALSE(bar->togAuto->Value());
    EXPECT_TRUE(bar->btnSpin->node().ActiveSelf());
    EXPECT_FALSE(bar->btnStop->node().ActiveSelf());
    for (int r = 0; r < 5; ++r) EXPECT_FALSE(Reel(r).Rolling()) << "reel " << r;
    EXPECT_EQ(Shown(), before);
    EXPECT_EQ(core::InfoMain::SoTien, 2000);
    EXPECT_EQ(Text(bar->moneyLabel), core::ToolFormat::Format_Money(2000));
    // Nothing is given back twice: a later played answer settles a stake of 0.
    Run(3);
    // Auto was on when the refusal came. Another spin within these 3 s would have taken a further
    // 500 and left 1500, so this also shows that no new spin began.
    EXPECT_EQ(core::InfoMain::SoTien, 2000);
}

// An answer without its status or its gold used to count as played and set the gold to 0 (or to -1).
TEST_F(SlotResultTest, AnAnswerWithoutItsStatusOrItsGoldIsRefusedInEveryThemeAndTheGoldStands) {
    // Each entry damages a complete played answer in one respect, so a failure points at that one
    // check. The name goes into the trace together with the theme number.
    const struct {
        const char* what;
        std::function<void(Params&)> spoil;
    } cases[] = {
        {"no status", [](Params& p) { p.Erase(4); }},
        {"a status that is text", [](Params& p) { p.Set(4, Value(std::string("0"))); }},
        {"no gold", [](Params& p) { p.Erase(28); }},
        {"a negative gold", [](Params& p) { p.Set(28, Value(int64_t{-1})); }},
        {"a gold that is text", [](Params& p) { p.Set(28, Value(std::string("1000"))); }},
        {"free spins left and no series gold",
         [](Params& p) {
             // With free spins left the gold is read from key 12. Key 28 still holds 1000 here,
             // and the reader must not fall back on it.
             p.Set(7, Value(int32_t{3}));
             p.Erase(12);
         }},
    };
    for (const EnumGameId theme : {EnumGameId::GSlotBauCua, EnumGameId::GSlotThanTai, EnumGameId::GSlotHoaQua,
                                   EnumGameId::GSlotTamQuoc, EnumGameId::GSlotTayDuKy}) {
        for (const auto& c : cases) {
            SCOPED_TRACE(fmt::format("theme {}: {}", static_cast<int>(theme), c.what));
            // The slot data is static and outlives a scene, so each round resets it first. Theme,
            // bet and gold are set after the reset.
            Data::Reset();
            Data::CurrentGameID = theme;
            OpenAndSpin(theme, 2000, 500, false);
            const auto before = shownBefore;
            Params p = Played();
            // A grid unlike the default 0, 1, 2 of Played(): if a refused answer's symbols reached
            // the reels, they would show 3, 4, 5 on every reel.
            p.Set(6, GridValue({{3, 4, 5}, {3, 4, 5}, {3, 4, 5}, {3, 4, 5}, {3, 4, 5}}));
            c.spoil(p);
            Answer(std::move(p));
            Run(1.0);
            // The three possible outcomes differ: 2000 means the stake came back, 1500 that it was
            // lost, and 1000 that the gold of the damaged answer was taken over.
            EXPECT_EQ(core::InfoMain::SoTien, 2000);
            EXPECT_EQ(Text(bar->moneyLabel), core::ToolFormat::Format_Money(2000));
            // Matters for the last case, whose answer carries 3 free spins: a refused answer must
            // not leave them behind.
            EXPECT_EQ(Data::TotalFreeSpins, 0);
            EXPECT_EQ(Shown(), before);
            EXPECT_FALSE(bar->isSpinning());
            EXPECT_TRUE(bar->btnSpin->node().ActiveSelf());
        }
    }
}

// Key 7 decides which gold counts: above 0 it is key 12, at 0 it is key 28. With 2 spins left the
// gold becomes 8000, with none left 9000.
TEST_F(SlotResultTest, TheGoldAfterTheSpinIsTheSeriesGoldWhileFreeSpinsAreLeftElseTheServersGold) {
    struct Case {
        int32_t freeLeft;
        int64_t gold;
    };
    for (const Case c : {Case{2, 8000}, Case{0, 9000}}) {
        SCOPED_TRACE(c.freeLeft);
        Data::Reset();
        OpenAndSpin(EnumGameId::GSlotHoaQua, 5000, 500, false);
        Params p = Played();
        p.Set(7, Value(c.freeLeft));
        // Both gold keys are sent in both rounds with different values, so the resulting amount
        // shows which key was read.
        p.Set(12, Value(int64_t{8000}));
        p.Set(28, Value(int64_t{9000}));
        Answer(std::move(p));
        // Checked one frame after the answer, without running to the landing: the gold is settled
        // when the answer arrives, not when the reels stop.
        EXPECT_EQ(core::InfoMain::SoTien, c.gold);
        EXPECT_EQ(Data::TotalFreeSpins, c.freeLeft);
    }
}

// A bad grid is not a refusal. The server has played the spin, so its gold stands and the stake is
// not given back; what is dropped is the landing on the new symbols, the win display and the next
// auto spin.
TEST_F(SlotResultTest, AGridThatIsNotFiveReelsOfThreeKnownSymbolsLandsBackButKeepsTheGold) {
    const std::vector<std::vector<std::vector<int32_t>>> grids = {
        {{0, 1, 2}, {0, 1, 2}, {0, 1, 2}, {0, 1, 2}},              // four reels
        {{0, 1, 2}, {0, 1}, {0, 1, 2}, {0, 1, 2}, {0, 1, 2}},      // a short reel
        {{0, 1, 2}, {0, 1, 17}, {0, 1, 2}, {0, 1, 2}, {0, 1, 2}},  // no such symbol
        {{0, 1, 2}, {0, -1, 2}, {0, 1, 2}, {0, 1, 2}, {0, 1, 2}},
    };
    for (const auto& grid : grids) {
        SCOPED_TRACE(grid.size());
        Data::Reset();
        OpenAndSpin(EnumGameId::GSlotHoaQua, 5000, 500, true);
        const auto before = shownBefore;
        // Counted after the first spin has begun, so any growth by the end of the round is a
        // further spin request.
        const size_t spins = Heard(176).size();
        Params p = Played();
        p.Set(6, GridValue(grid));
        p.Set(21, Value(int64_t{400}));
        p.Set(10, Value(Lines({{0, 400}})));
        Answer(std::move(p));
        Run(2);
        // The 1000 is key 28 of Played(). Giving the stake back would leave 5000, and ignoring the
        // answer would leave 4500.
        EXPECT_EQ(core::InfoMain::SoTien, 1000);
        EXPECT_EQ(Shown(), before);
        EXPECT_FALSE(bar->isSpinning());
        EXPECT_TRUE(bar->btnSpin->node().ActiveSelf());
        EXPECT_EQ(Text(bar->winLabel), "0");  // no display ran
        EXPECT_EQ(Heard(176).size(), spins) << "auto must not spin again";
        EXPECT_EQ(Text(bar->moneyLabel), core::ToolFormat::Format_Money(1000));
    }
}

// Tests the reader alone, without a scene. The pay table has two lines, so the valid indexes are 0
// and 1, and positions must name one of the reels 0 to 4.
TEST(SpinAnswerTest, LinesOffThePayTableOrOffTheReelsAreSkipped) {
    const std::vector<std::vector<int32_t>> pay = {{1, 1, 1, 1, 1}, {0, 0, 0, 0, 0}};
    Params p;
    p.Set(4, Value(uint8_t{0}));
    // Six entries, two of which survive: index 1 with the amount 5 and the last one with 7. Index
    // 2 and index -1 are not in the table, position 5 in [3,4,5] is past the last reel, and
    // position -1 is before the first.
    p.Set(10, Value(std::string(R"([{"IndexDong":1,"ViTriDiemAnTrongDong":[0,1,2],"SoTienThangCuaDong":5},
        {"IndexDong":2,"ViTriDiemAnTrongDong":[0,1,2]},{"IndexDong":-1,"ViTriDiemAnTrongDong":[0]},
        {"IndexDong":0,"ViTriDiemAnTrongDong":[3,4,5]},{"IndexDong":0,"ViTriDiemAnTrongDong":[-1]},
        {"IndexDong":0,"ViTriDiemAnTrongDong":[2,3,4],"SoTienThangCuaDong":7}])")));
    const slots::KetQuaQuay a = slots::ReadKetQuaQuay(p, EnumGameId::GSlotHoaQua, pay);
    ASSERT_EQ(a.ListKQDong.size(), 2u);
    EXPECT_EQ(a.ListKQDong[0].SoTienThangCuaDong, 5);
    EXPECT_EQ(a.ListKQDong[1].SoTienThangCuaDong, 7);
    EXPECT_FALSE(a.ListKQDongBonus.has_value());  // no key 33: the machine keeps its bonus lines
    // Bonus boxes are read only in the themes that have a bonus game.
    p.Set(24, Value(int32_t{3}));
    // The same answer with key 24 = 3 is read twice and the theme alone differs: one gives 3
    // boxes, the other 0.
    EXPECT_EQ(slots::ReadKetQuaQuay(p, EnumGameId::GSlotThanTai, pay).soHomBonus, 3);
    EXPECT_EQ(slots::ReadKetQuaQuay(p, EnumGameId::GSlotTamQuoc, pay).soHomBonus, 0);
}

// Times run from the moment the effect shows: at 2 s the count stands near 2,500 of 10,000, by 5 s
// it is complete, and by 6 s the panel is gone. The label rises meanwhile from y -500 to -180.
TEST_F(SlotResultTest, ABigWinCountsUpOnItsLabelAndItsEffectStaysSixSeconds) {
    OpenAndSpin(EnumGameId::GSlotHoaQua, 5000, 500, false);
    Params p = Played();
    p.Set(21, Value(int64_t{10000}));
    // Key 22 is the kind of win: 2 brings the "bigwin" animation, 3 in the next test "megawin",
    // and 1 in the line tests just the lines. Key 21 is the amount counted up.
    p.Set(22, Value(uint8_t{2}));
    Answer(std::move(p));
    RunToLanding();
    ui::Label& label = *bar->lblTienMegaBigwin;
    // The extra frame gets past the end of the wait, since the clock moves in whole frames and the
    // effect appears on the frame that completes it.
    Run(0.2 + 1 + kFrame, kFrame);  // start, then the 1 s wait of the win step: the effect shows
    ASSERT_TRUE(bar->Panel_HieuUngWin->ActiveSelf());
    EXPECT_EQ(bar->aniHieuUng->AnimationName(), "bigwin");
    EXPECT_EQ(label.Text(), "0");
    EXPECT_FLOAT_EQ(label.node().localPosition.y, -500);
    Run(1.0 + 1.0, kFrame);  // halfway along the move, a quarter into the count
    // -340 is the midpoint of the way from -500 to -180 (320 long, 160 done). The tolerance leaves
    // room for frame steps.
    EXPECT_NEAR(label.node().localPosition.y, -340, 6) << label.node().localPosition.y;
    EXPECT_NEAR(M().tweenbigwin, 2500, 100) << M().tweenbigwin;
    // The counting clip runs through the count and stops at its end, when "CountingEnd" plays.
    auto counting = [&] {
        for (const auto& v : audio.audio->voices)
            if (v.clip == "CoinCounting") return v.playing ? 1 : 0;
        // -1 keeps "was never started" apart from "has stopped", so the 0 expected at the end of
        // the count proves that a voice was there and ended.
        return -1;
    };
    EXPECT_EQ(counting(), 1);
    Run(3.0, kFrame);  // 5 s after the effect showed: the count is over
    EXPECT_EQ(label.Text(), "10,000");
    EXPECT_EQ(counting(), 0);
    EXPECT_FLOAT_EQ(label.node().localPosition.y, -180);
    EXPECT_TRUE(bar->Panel_HieuUngWin->ActiveSelf());
    Run(1.0, kFrame);
    EXPECT_FALSE(bar->Panel_HieuUngWin->ActiveSelf());
}

// The counting time depends on the win against an eighth of the bet: 4.5 s below it and 6 s from
// it on, or 6 s and 9 s in gifted spins. The cases sit right on and just under each limit.
TEST_F(SlotResultTest, AMegaWinCountsLongerForBiggerWinsAndLongerStillInGiftedSpins) {
    struct Case {
        const char* name;
        bool gifted;
        int64_t amount;
        float count;
    };
    // Bet 800: an eighth is 100. The gifted spins' bet is 1,600: an eighth is 200.
    const Case cases[] = {
        {"at least an eighth of the bet", false, 100, 6},
        {"below an eighth", false, 99, 4.5f},
        {"gifted, below an eighth of their bet", true, 199, 6},
        {"gifted, at least an eighth", true, 200, 9},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Data::Reset();
        // Set after the reset and before the spin. Key 17 makes this bet count in place of 800: a
        // gifted win of 199 is above 800 / 8 = 100 but below 1600 / 8 = 200, so its 6 s show that
        // the gifted bet is used.
        Data::MucCuocLuotQuayDuocTang = 1600;
        OpenAndSpin(EnumGameId::GSlotHoaQua, 5000, 800, false);
        Params p = Played();
        p.Set(17, Value(c.gifted));
        p.Set(21, Value(c.amount));
        p.Set(22, Value(uint8_t{3}));
        Answer(std::move(p));
        RunToLanding();
        Run(1.2 + kFrame, kFrame);
        ASSERT_TRUE(bar->Panel_HieuUngWin->ActiveSelf());
        EXPECT_EQ(bar->aniHieuUng->AnimationName(), "megawin");
        EXPECT_FLOAT_EQ(M().timeHienBigMegaWin, c.count);
        // The effect stays for the count plus 2 s. For a count of 6 s it must still be up at about
        // 7.95 s and be gone at about 8.05 s.
        Run(c.count + 2 - 0.05, kFrame);
        EXPECT_TRUE(bar->Panel_HieuUngWin->ActiveSelf());
        Run(0.1, kFrame);
        EXPECT_FALSE(bar->Panel_HieuUngWin->ActiveSelf());
    }
}

// With auto on the winning lines light up together, without the pass that shows them singly with
// their amounts, and the next spin starts after a delay that depends on the theme.
TEST_F(SlotResultTest, WithAutoOnTheLinesAreMarkedAtOnceAndTheNextSpinFollowsTheThemesDelay) {
    struct Case {
        EnumGameId theme;
        double delay;  // from the last landing to the next spin
    };
    for (const Case c : {Case{EnumGameId::GSlotHoaQua, 4.2}, Case{EnumGameId::GSlotBauCua, 3.2}}) {
        SCOPED_TRACE(static_cast<int>(c.theme));
        Data::Reset();
        OpenAndSpin(c.theme, 5000, 500, true);
        Params p = Played();
        p.Set(10, Value(Lines({{0, 300}, {1, 200}})));
        p.Set(21, Value(int64_t{500}));
        p.Set(22, Value(uint8_t{1}));
        Answer(std::move(p));
        RunToLanding();
        Run(0.2 + kFrame, kFrame);
        // Both lines at once: the cells of line 0 and of line 1 on reel 0.
        EXPECT_TRUE(Marked(Cell(0, Data::Line[0][0])));
        EXPECT_TRUE(Marked(Cell(0, Data::Line[1][0])));
        EXPECT_TRUE(M().listHighLight[0]->ActiveSelf());
        EXPECT_TRUE(M().listHighLight[1]->ActiveSelf());
        // The clock counts from the last landing, so it starts with the 0.21 s already run.
        double t = 0.2 + kFrame;
        bool labelShown = false;
        // The limit of 10 s ends the loop if auto never spins again; the check of the delay then
        // fails instead of the test hanging.
        while (!bar->isSpinning() && t < 10) {
            Step(kFrame);
            t += kFrame;
            // Collected over all frames of the wait, so a label that flashes up for a single frame
            // is noticed too.
            for (auto* l : M().lblTienDong) labelShown = labelShown || l->node().ActiveSelf();
        }
        EXPECT_NEAR(t, c.delay, 0.05);
        EXPECT_FALSE(labelShown) << "no one-by-one display with auto on";
        EXPECT_TRUE(bar->isSpinning());
        // The loop ended with a new auto spin under way. Auto is switched off before the next
        // round loads another scene.
        bar->togAuto->Set(false);
    }
}

// Both themes get the same two winning lines with auto off. The display goes through them singly;
// one theme then stops, while the other starts again until something ends it.
TEST_F(SlotResultTest, TheLinesOneByOneRepeatInTheFruitThemeAndRunOnceInTheThreeKingdoms) {
    struct Case {
        EnumGameId theme;
        bool repeats;
    };
    for (const Case c : {Case{EnumGameId::GSlotTamQuoc, false}, Case{EnumGameId::GSlotHoaQua, true}}) {
        SCOPED_TRACE(static_cast<int>(c.theme));
        Data::Reset();
        OpenAndSpin(c.theme, 5000, 500, false);
        Params p = Played();
        p.Set(10, Value(Lines({{0, 1500}, {1, 200}})));
        p.Set(21, Value(int64_t{1700}));
        p.Set(22, Value(uint8_t{1}));
        Answer(std::move(p));
        RunToLanding();
        // Count the passes of line 0's amount label: shown "1,500" (with K/M/B only from a million).
        int shows = 0;
        bool was = false;
        // 20 s are enough for a second pass: two lines of 2 s and a pause of 3 s make a cycle of 7
        // s.
        for (double t = 0; t < 20; t += kFrame) {
            Step(kFrame);
            // The amount labels are kept by row, and a line uses the one at its row on the last
            // reel (index 4).
            const int row = Data::Line[0][4];
            ui::Label& label = *M().lblTienDong[static_cast<size_t>(row)];
            const bool lineOne = label.node().ActiveSelf() && M().listHighLight[0]->ActiveSelf() &&
                                 !M().listHighLight[1]->ActiveSelf();
            // Counts the change from hidden to shown, so a line that stays up for many frames
            // counts once.
            if (lineOne && !was) ++shows;
            was = lineOne;
        }
        if (c.repeats)
            EXPECT_GE(shows, 2);
        else
            EXPECT_EQ(shows, 1);
        EXPECT_FALSE(bar->isSpinning());
    }
}

TEST_F(SlotResultTest, EachLineShowsForTwoSecondsAndThePassRestartsAfterAThreeSecondPause) {
    struct Case {
        std::vector<std::pair<int, int64_t>> lines;
        double cycle;  // 2 s a line and 3 s of pause
    };
    const Case cases[] = {{{{0, 1500}}, 5.0}, {{{0, 1500}, {1, 200}}, 7.0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.lines.size());
        Data::Reset();
        OpenAndSpin(EnumGameId::GSlotHoaQua, 5000, 500, false);
        Params p = Played();
        p.Set(10, Value(Lines(c.lines)));
        p.Set(21, Value(int64_t{1700}));
        p.Set(22, Value(uint8_t{1}));
        Answer(std::move(p));
        RunToLanding();
        // When line 0 comes on with its amount, and when it goes off.
        std::vector<double> on, off;
        bool was = false;
        for (double t = 0; t < 26; t += kFrame) {
            Step(kFrame);
            const ui::Label& label = *M().lblTienDong[static_cast<size_t>(Data::Line[0][4])];
            // With a single winning line there is no second highlight to tell apart, so that check
            // is left out.
            const bool shown = label.node().ActiveSelf() && M().listHighLight[0]->ActiveSelf() &&
                               (c.lines.size() < 2 || !M().listHighLight[1]->ActiveSelf());
            if (shown && !was) on.push_back(t);
            if (!shown && was) off.push_back(t);
            was = shown;
        }
        // These stop the test when too few changes were seen; otherwise the loops below could pass
        // with nothing to compare.
        ASSERT_GE(on.size(), 3u);
        ASSERT_GE(off.size(), 2u);
        // Each change is noticed on a frame boundary, so a difference of two times can be off by a
        // frame at either end, hence 2 * kFrame.
        for (size_t i = 0; i + 1 < on.size(); ++i) EXPECT_NEAR(on[i + 1] - on[i], c.cycle, 2 * kFrame) << i;
        // The pairs match by index: tracking starts with the line hidden, so every "off" has its
        // "on" before it.
        for (size_t i = 0; i < off.size(); ++i) EXPECT_NEAR(off[i] - on[i], 2.0, 2 * kFrame) << i;
    }
}

// Two spins in one scene. The first wins 10 free spins: 1.21 s after landing auto is already off
// but the panel is still closed, and it opens within the next second. The second ends a series and
// hands over its totals.
TEST_F(SlotResultTest, FreeSpinsWonOpenTheAwardPanelAndTheSeriesEndOpensTheTotalInPlaceOfTheBigWin) {
    OpenAndSpin(EnumGameId::GSlotHoaQua, 5000, 500, true);
    Params p = Played();
    p.Set(16, Value(true));
    p.Set(9, Value(int32_t{10}));
    p.Set(7, Value(int32_t{10}));
    Answer(std::move(p));
    RunToLanding();
    Run(0.2 + 1 + kFrame, kFrame);
    EXPECT_FALSE(bar->togAuto->Value());
    EXPECT_TRUE(freeSpins.calls.empty());
    Run(1.0, kFrame);
    EXPECT_EQ(freeSpins.calls, std::vector<std::string>{"SetContentFreeSpin 10"});

    // The spin that ends a series with a big win: the total panel, no big effect.
    freeSpins.calls.clear();
    // One free spin left makes the next spin the last of its series; its answer keeps the 0 spins
    // left of Played().
    Data::TotalFreeSpins = 1;
    bar->btnSpin->Click();
    Run(0.3);
    Params last = Played();
    // The panel gets keys 14, 15, 11 and 22 in that order: 6000, "total", 7000 and kind 2. The
    // 10000 of key 21 is this spin's own win and does not appear in the call.
    last.Set(14, Value(int64_t{6000}));
    last.Set(15, Value(std::string("total")));
    last.Set(11, Value(int64_t{7000}));
    last.Set(21, Value(int64_t{10000}));
    last.Set(22, Value(uint8_t{2}));
    Answer(std::move(last));
    RunToLanding();
    // 2.3 s after landing a big effect would have been up for about a second and would stay for
    // nearly five more, so its absence here means the total panel took its place.
    Run(0.2 + 1 + 1 + 0.1, kFrame);
    EXPECT_FALSE(bar->Panel_HieuUngWin->ActiveSelf());
    EXPECT_EQ(freeSpins.calls, std::vector<std::string>{"SetContentTotal 6000 total 7000 2"});
}

// A bonus goes before the big win sent with it: first its line is lit and its symbols animated,
// then the bonus game opens with the values of keys 24 and 25, and auto is switched off.
TEST_F(SlotResultTest, BonusBoxesAnimateTheirLinesThenOpenTheThemesBonusGame) {
    Data::Line = {{0, 0, 0, 0, 0}, {1, 1, 1, 1, 1}};
    OpenAndSpin(EnumGameId::GSlotThanTai, 5000, 500, true);
    Params p = Played();
    p.Set(6, GridValue({{10, 1, 2}, {10, 1, 2}, {10, 1, 2}, {0, 1, 2}, {0, 1, 2}}));
    p.Set(24, Value(int32_t{3}));
    p.Set(25, Value(int32_t{4}));
    p.Set(21, Value(int64_t{10000}));
    p.Set(22, Value(uint8_t{2}));
    p.Set(33, Value(std::string(R"([{"IndexDong":0,"ViTriDiemAnTrongDong":[0,1,2]}])")));
    Answer(std::move(p));
    RunToLanding();
    Run(0.2 + 1 + 0.1, kFrame);
    // An ordinary big win would show its effect by now (about 1.2 s after landing); the bonus
    // holds it back.
    EXPECT_FALSE(bar->Panel_HieuUngWin->ActiveSelf());
    EXPECT_FALSE(Cell(0, 0).shapeRenderer->Enabled() && Cell(1, 0).shapeRenderer->node().ActiveSelf())
        << "the bonus symbols are animated";
    EXPECT_TRUE(M().listHighLight[0]->ActiveSelf());
    EXPECT_TRUE(BonusCalls().empty());
    Run(3, kFrame);
    EXPECT_EQ(BonusCalls(), std::vector<std::string>{"ThietLapGame 3 4"});
    EXPECT_FALSE(bar->togAuto->Value());
    // An answer without key 33 keeps the bonus lines the machine has.
    Run(1, kFrame);
    bar->btnSpin->Click();
    ASSERT_TRUE(bar->isSpinning());
    // Played() stops at key 32. The reader then leaves the bonus lines unset, and the machine
    // keeps the one line of the previous answer.
    Answer(Played());
    ASSERT_EQ(M().ListKQDongBonus.size(), 1u);
    EXPECT_EQ(M().ListKQDongBonus[0].IndexDong, 0);
}

// The tap comes about half a second into an effect that would otherwise stay for 6 s. One frame
// later the panel must be closed, the spin button back and the line display running again.
TEST_F(SlotResultTest, ATapOnTheBigWinEndsTheDisplayReplaysTheLinesAndFreesTheControls) {
    OpenAndSpin(EnumGameId::GSlotHoaQua, 5000, 500, false);
    Params p = Played();
    p.Set(10, Value(Lines({{0, 10000}})));
    p.Set(21, Value(int64_t{10000}));
    p.Set(22, Value(uint8_t{2}));
    Answer(std::move(p));
    RunToLanding();
    Run(0.2 + 1 + 0.5, kFrame);
    ASSERT_TRUE(bar->Panel_HieuUngWin->ActiveSelf());
    // The button sits on the effect panel's own node, so the panel itself takes the tap.
    bar->Panel_HieuUngWin->GetComponent<ui::Button>()->Click();
    Step(kFrame);
    EXPECT_FALSE(bar->Panel_HieuUngWin->ActiveSelf());
    EXPECT_TRUE(bar->btnSpin->node().ActiveSelf());
    EXPECT_TRUE(M().LapHieuUngDong);
    // The replay shows the line with its amount.
    const int row = Data::Line[0][4];
    EXPECT_TRUE(M().lblTienDong[static_cast<size_t>(row)]->node().ActiveSelf());
    EXPECT_TRUE(M().listHighLight[0]->ActiveSelf());
}

TEST_F(SlotResultTest, TheMonkeyKingsCentreCharacterWinsBeforeTheScattersAreMarked) {
    // Set before the scene opens, so that the spin is played as part of a running series; the
    // answer then leaves 2.
    Data::TotalFreeSpins = 3;  // the free-spin banner is up while the series runs
    OpenAndSpin(EnumGameId::GSlotTayDuKy, 5000, 500, false);
    ASSERT_TRUE(bar->FreeSpinBannerShown());
    Params p = Played();
    p.Set(7, Value(int32_t{2}));
    // The middle cell of the middle reel is symbol 5, the same symbol that key 31 names for the
    // character bonus. Reel 0 is filled with symbol 7, so its cells differ by row alone.
    p.Set(6, GridValue({{7, 7, 7}, {0, 1, 2}, {0, 5, 2}, {0, 1, 2}, {0, 1, 2}}));
    // A row below 0 is no row: reel 0 marks row 1 only.
    p.Set(8, Value(std::string(R"({"Mang":[[-1,1],[-1],[],[],[]]})")));
    p.Set(31, Value(std::string(R"([{"Symbol":5,"SoTienTruocKhiAn":100,"SoTienSauKhiAn":300}])")));
    p.Set(30, Value(int32_t{0}));
    Data::TongDieuKienChoiBonus = 5;
    Answer(std::move(p));
    RunToLanding();
    // Half a second after landing the character bonus is still running and no scatter is marked;
    // the marks are looked for again 5 s later.
    Run(0.4 + 0.1, kFrame);
    EXPECT_FALSE(Marked(Cell(0, 1))) << "the character bonus comes first";
    Run(5.0, kFrame);
    EXPECT_TRUE(Marked(Cell(0, 1)));
    // The neighbours show the same symbol 7 as the marked cell. They stay unmarked because the row
    // list of key 8 decides, not the symbol, and its -1 must not end up on another row.
    EXPECT_FALSE(Marked(Cell(0, 0)));
    EXPECT_FALSE(Marked(Cell(0, 2)));
}

}  // namespace
}  // namespace slots_test
