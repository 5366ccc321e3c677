// The slot machine on a theme's scene from its package: the reels it builds, the free roll, the stop reel by
// reel with its timings, the stop button, the three-kingdoms expanding wild, and the reel column itself.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include <fmt/format.h>

#include "core/setup/SpriteNames.h"
#include "core/widgets/SkeletonAnimation.h"
#include "platform/engine/Audio.h"
#include "platform/engine/Engine.h"
#include "platform/ui/Label.h"
#include "platform/ui/Localization.h"
#include "platform/ui/Sprite.h"
#include "slots/SlotSceneFixture.h"
#include "slots/machine/SlotDataLookups.h"

namespace slots_test {
namespace {

using Data = core::DataJackPotSlot;
// Three frames of slack: a change is only noticed when a frame is stepped, so measured times fall
// on frame boundaries and not on the exact moment.
constexpr double kTol = 3 * kFrame;

class SlotMachineTest : public SlotSceneFixture {
  protected:
    // This is a running total of everything played so far, compared by exact name, so a check
    // after a second action repeats the old number when nothing new may sound.
    int Plays(const std::string& clip) const {
        const auto clips = audio.audio->Clips();
        return static_cast<int>(std::count(clips.begin(), clips.end(), clip));
    }
    // Each reel's counted moves: `count` of them, `interval` apart, the first `delay` after the previous
    // reel's landing (or at BeginStopReels for the first), and the last showing the reel's result.
    void ExpectReel(const std::vector<std::vector<double>>& moves, int r, size_t count, double interval,
                    double start) {
        SCOPED_TRACE("reel " + std::to_string(r));
        // The count must hold before front() is read, as that is undefined on an empty list.
        // ASSERT only leaves this helper; the calling test goes on.
        ASSERT_EQ(moves[static_cast<size_t>(r)].size(), count);
        EXPECT_NEAR(moves[static_cast<size_t>(r)].front(), start, kTol);
        // `count` moves have count - 1 gaps between them, so 20 moves at 0.041 s last 19 x 0.041 =
        // 0.779 s.
        for (double gap : Gaps(moves[static_cast<size_t>(r)])) EXPECT_NEAR(gap, interval, kTol);
    }
};

// A result's three symbols, bottom one first, belong to items[2], items[3] and items[4]. The cells
// on either side of them are spare ones that the roll needs above and below the visible rows.
TEST_F(SlotMachineTest, EveryThemeBuildsFiveReelsOfSevenCellsWithTheLastResultOnTheVisibleRows) {
    for (const auto& theme : Themes()) {
        SCOPED_TRACE(theme.scene);
        Data::Result = {{4, 5, 6}, {0, 1, 2}, {3, 3, 3}, {7, 8, 0}, {1, 1, 2}};
        Open(theme.id);
        EXPECT_TRUE(engine::Resources::Mounted(theme.package));
        for (int r = 0; r < 5; ++r) {
            const engine::Node& reel = Reel(r).node();
            EXPECT_EQ(reel.Name(), fmt::format("Line{:03}", r + 1));
            EXPECT_EQ(reel.Parent()->Name(), fmt::format("Base{:03}", r + 1));
            // -444 is three cells of 148 below the centre. With items[i] at 148 x i inside the
            // reel, items[3] ends up at height 0, items[2] at -148 and items[4] at 148: the three
            // visible rows.
            EXPECT_EQ(reel.localPosition, (engine::Vec3{-320.0f + 160 * r, -444, 0}));
            ASSERT_EQ(Reel(r).items.size(), 7u);
            for (int i = 0; i < 7; ++i) {
                EXPECT_EQ(Reel(r).items[i]->node().Name(), fmt::format("Tile{:03}", i + 1));
                EXPECT_FLOAT_EQ(Reel(r).items[i]->node().localPosition.y, 148.0f * i);
            }
            EXPECT_EQ(Visible(r), Data::Result[r]);
        }
        EXPECT_EQ(machine->items.size(), 35u);
        // The symbol is drawn by its name.
        const table::Tile& cell = *Reel(0).items[2];
        // items[2] is the lowest visible row, so reel 0 with {4, 5, 6} must draw symbol 4 there.
        EXPECT_EQ(cell.shapeRenderer->SpriteName(), core::SpriteNames::SlotSymbolName(theme.id, 4));
        // The picture is the symbol: no words of a cell are drawn over it.
        for (const table::Tile* shown : machine->items) {
            for (const auto& part : shown->node().Children()) {
                const auto* words = part->GetComponent<ui::Label>();
                // Only a label that is really shown counts; a child without one, or one hidden
                // itself or through a parent, cannot cover the picture.
                if (!words || !part->ActiveInHierarchy()) continue;
                EXPECT_EQ(words->Text(), "") << part->Name() << " is drawn over the symbol";
            }
        }
        Data::Result.clear();
    }
}

TEST_F(SlotMachineTest, WithoutAResultEveryCellDrawsItsOwnSymbol) {
    Data::Result.clear();
    std::set<int> seen;
    Open(EnumGameId::GSlotThanTai);
    for (table::Tile* cell : machine->items) {
        EXPECT_GE(cell->GetTileType(), 0);
        EXPECT_LT(cell->GetTileType(), Data::TotalSymbols);
        seen.insert(cell->GetTileType());
    }
    // The range checks above would also pass if all 35 cells held the same symbol; the number of
    // different values rules that out.
    EXPECT_GE(seen.size(), 5u);  // drawn, not one value everywhere
}

TEST_F(SlotMachineTest, TheScreensShapeSetsTheCellHeightAndTheReelsPlace) {
    struct Case {
        int width, height;
        float cell;
    };
    // The three sizes have the ratios 1.6, 2.0 and 1.25, and the narrower the screen, the taller
    // the cell. The size is set before Open, so the scene is built with it.
    for (const Case c : {Case{1280, 800, 160}, Case{1440, 720, 148}, Case{1280, 1024, 210}}) {
        SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height));
        engine::Engine::Current()->SetScreenSize(c.width, c.height);
        Open(EnumGameId::GSlotHoaQua);
        EXPECT_FLOAT_EQ(machine->height, c.cell);
        EXPECT_FLOAT_EQ(machine->cellSize.y, c.cell);
        // The reel hangs three cells down whatever the cell's height: -480 for 160, -444 for 148
        // and -630 for 210. This keeps items[3] on the centre row.
        EXPECT_FLOAT_EQ(Reel(2).node().localPosition.y, -3 * c.cell);
        EXPECT_FLOAT_EQ(Reel(2).items[6]->height, c.cell);
        EXPECT_FLOAT_EQ(Reel(2).items[6]->node().localPosition.y, 6 * c.cell);
    }
}

TEST_F(SlotMachineTest, TheFreeRollMovesEveryReelUntilTheAnswerAndTheStopCannotBeTappedMeanwhile) {
    Open(EnumGameId::GSlotBauCua);
    // The spin is started by hand, without a result, to hold the machine in the state between the
    // tap and the server's answer.
    machine->ResetAll();
    machine->QuayGia();
    EXPECT_TRUE(bar->spinning);
    EXPECT_TRUE(bar->stopShown);
    EXPECT_FALSE(bar->stopTappable);
    EXPECT_FALSE(bar->spinShown);
    EXPECT_EQ(Plays("spinSound"), 1);
    for (int r = 0; r < 5; ++r) EXPECT_TRUE(Reel(r).Rolling());

    // A second spin while this one runs does nothing.
    bar->calls.clear();
    // The cleared call list shows that the second call returns before it touches the panel, and
    // the sound count that it starts nothing again.
    machine->QuayGia();
    EXPECT_TRUE(bar->calls.empty());
    EXPECT_EQ(Plays("spinSound"), 1);

    // Rolling for ever: 30 s is about 422 steps of 0.071 s, with no time-out.
    table::Tile* top = Reel(3).items.back();
    int changes = 0;
    // 7500 steps of 4 ms make 30 s. A step of the reel takes 71 ms, far longer than one frame
    // here, so none is missed.
    for (int i = 0; i < 30 * 250; ++i) {
        Step(0.004);
        // Each roll step puts another cell object at the end of items, so a changed pointer there
        // marks one step.
        if (Reel(3).items.back() != top) ++changes, top = Reel(3).items.back();
    }
    // The wide tolerance allows for rounding to frames: with 4 ms frames a step of 71 ms can last
    // 72 ms, which gives about 416 changes in place of 422.
    EXPECT_NEAR(changes, 30 / 0.071, 30);
    EXPECT_TRUE(Reel(3).Rolling());

    bar->ClickStop();  // not tappable yet
    EXPECT_FALSE(machine->wantStop);
    EXPECT_TRUE(bar->Calls("EnableBtnStop(true)").empty());

    // The result, one list of three symbols per reel, has to be in dskq before BeginStopReels,
    // since the reels land on it.
    machine->dskq = {{1, 2, 3}, {1, 2, 3}, {1, 2, 3}, {1, 2, 3}, {1, 2, 3}};
    machine->BeginStopReels();
    EXPECT_TRUE(bar->stopTappable);
    // Only reel 0 leaves the free roll at once. The others keep rolling until the reel before them
    // has landed.
    EXPECT_FALSE(Reel(0).Rolling());
    EXPECT_TRUE(Reel(1).Rolling());
}

TEST_F(SlotMachineTest, AutoOnWithoutAWildStopsReelZeroAfterNineteenQuickStepsAndEachNextAfterFive) {
    Open(EnumGameId::GSlotHoaQua);
    bar->autoOn = true;
    // No reel holds symbol 6, the wild, so no reel may be slowed, lit or announced by an
    // anticipation clip.
    const std::vector<std::vector<int32_t>> result = {
        {0, 1, 2}, {3, 4, 5}, {2, 2, 2}, {8, 9, 10}, {12, 11, 0}};
    SpinWithResult(result);
    const double begin = Now();
    const auto moves = StopAndTrace();
    ExpectReel(moves, 0, 20, 0.041, begin);
    for (int r = 1; r < 5; ++r) ExpectReel(moves, r, 6, 0.061, moves[r - 1].back() + 0.1);
    for (int r = 0; r < 5; ++r) EXPECT_EQ(Visible(r), result[r]);
    // Reel 0 lands 19 steps after the start, each reel's stop sound one interval before its landing.
    EXPECT_NEAR(moves[0].back() - begin, 19 * 0.041, kTol);
    EXPECT_EQ(Plays("stopSound"), 5);
    EXPECT_EQ(Plays("NhacCell1"), 0);
    for (engine::Node* light : machine->LightingCell) EXPECT_FALSE(light->ActiveSelf());
    EXPECT_EQ(bar->Calls("SetSpinning").back(), "SetSpinning(false)");
}

// Auto changes the step of reel 0 alone: 0.061 s in place of 0.041 s, so it lands after 1.159 s
// and not 0.779 s. Reel 1 keeps the same timing in both modes.
TEST_F(SlotMachineTest, AutoOffStopsReelZeroAfterNineteenStepsOfTheSlowerStep) {
    Open(EnumGameId::GSlotBauCua);
    SpinWithResult({{0, 1, 2}, {3, 4, 5}, {2, 2, 2}, {8, 7, 1}, {1, 0, 0}});
    const double begin = Now();
    const auto moves = StopAndTrace();
    ExpectReel(moves, 0, 20, 0.061, begin);
    ExpectReel(moves, 1, 6, 0.061, moves[0].back() + 0.1);
}

// A wild acts on the reel after it: that one makes 20 moves 0.021 s apart, 0.399 s in all, in
// place of 6 moves in 0.305 s. Reel 3 holds none, so reel 4 is back to normal timing, and the wild
// on reel 4 has no reel left to slow.
TEST_F(SlotMachineTest, AWildSlowsTheNextReelLightsItsOwnAndPlaysTheNextAnticipationClip) {
    Open(EnumGameId::GSlotTayDuKy);
    // Wilds on reels 1, 2 and 4.
    const std::vector<std::vector<int32_t>> result = {{0, 1, 2}, {3, 6, 5}, {6, 2, 2}, {8, 9, 10}, {1, 1, 6}};
    SpinWithResult(result);
    std::vector<std::pair<double, std::string>> clips;
    // Starting from the number of voices already there leaves out what was played before the stop,
    // such as the spin sound.
    size_t heard = audio.audio->voices.size();
    const auto moves = StopAndTrace([&](double now) {
        // Several clips may have started since the last call, so the loop takes all new ones and
        // gives them the same time.
        for (; heard < audio.audio->voices.size(); ++heard)
            clips.emplace_back(now, audio.audio->voices[heard].clip);
    });
    ExpectReel(moves, 1, 6, 0.061, moves[0].back() + 0.1);
    ExpectReel(moves, 2, 20, 0.021, moves[1].back() + 0.1);  // behind the first wild
    ExpectReel(moves, 3, 20, 0.021, moves[2].back() + 0.1);  // behind the second
    ExpectReel(moves, 4, 6, 0.061, moves[3].back() + 0.1);
    for (int r = 0; r < 5; ++r) EXPECT_EQ(machine->LightingCell[r]->ActiveSelf(), r == 1 || r == 2 || r == 4);
    // Gives the first time a clip was heard. The -1 for a clip that never played is far from any
    // expected time, so the check fails with a clear number.
    auto heardAt = [&](const std::string& clip) {
        for (const auto& [t, c] : clips)
            if (c == clip) return t;
        return -1.0;
    };
    // Entry n of NhacCell for the n-th wild reel, as each wild reel's landing is told.
    EXPECT_NEAR(heardAt("NhacCell1"), moves[1].back() + 0.1, kTol);
    EXPECT_NEAR(heardAt("NhacCell2"), moves[2].back() + 0.1, kTol);
    EXPECT_NEAR(heardAt("NhacCell3"), moves[4].back() + 0.1, kTol);
    // The clip number counts wild reels, not reel positions: reel 4 is the third wild and plays
    // NhacCell3.
    EXPECT_EQ(Plays("NhacCell4"), 0);
    // The lighting's animations play again from their first frame.
    auto* ani = machine->LightingCell[4]->Child(0)->GetComponent<core::SkeletonAnimation>();
    ASSERT_NE(ani, nullptr);
    EXPECT_TRUE(ani->IsPlaying());

    // The next spin's reset puts the lights out.
    machine->ResetAll();
    for (engine::Node* light : machine->LightingCell) EXPECT_FALSE(light->ActiveSelf());
}

// The press affects only reels whose stop has not begun. Reel 1 finishes its 6 moves at 0.061 s;
// reels 2 to 4 make 3 moves each, two gaps of 0.021 s, and still wait the usual 0.1 s after the
// reel before.
TEST_F(SlotMachineTest, StopPressedWhileReelOneStopsLetsItFinishAndLandsTheRestInTwoQuickSteps) {
    Open(EnumGameId::GSlotThanTai);
    const std::vector<std::vector<int32_t>> result = {{0, 1, 2}, {3, 4, 5}, {6, 2, 2}, {8, 9, 10}, {1, 1, 1}};
    SpinWithResult(result);
    // Pressed two steps into reel 1's stop.
    bool pressed = false;
    double pressedAt = 0;
    int reelOneMoves = 0;
    table::Tile* top = Reel(1).items.back();
    const auto moves = StopAndTrace([&](double now) {
        if (Reel(1).items.back() != top) {
            top = Reel(1).items.back();
            // Reel 1 also moves during the free roll while reel 0 is stopping. Those steps are
            // left out, as Rolling() is still true then; only moves of its own stop count.
            if (!Reel(1).Rolling()) ++reelOneMoves;
        }
        if (!pressed && reelOneMoves == 2) {
            pressed = true;
            pressedAt = now;
            bar->ClickStop();
        }
    });
    ASSERT_TRUE(pressed);
    EXPECT_TRUE(machine->wantStop);
    EXPECT_FALSE(bar->autoOn);
    EXPECT_EQ(bar->Calls("SetBtnSpinTappable(false)").size(), 1u);  // the spin button greyed at the press
    ExpectReel(moves, 1, 6, 0.061, moves[0].back() + 0.1);
    // Proves that reel 1 was already stopping at the press; had it not begun, the quick timing
    // would apply to it too.
    EXPECT_LT(moves[1].front(), pressedAt);
    // Even behind the wild of reel 2: the press wins.
    for (int r = 2; r < 5; ++r) ExpectReel(moves, r, 3, 0.021, moves[r - 1].back() + 0.1);
    for (int r = 0; r < 5; ++r) EXPECT_EQ(Visible(r), result[r]);
}

TEST_F(SlotMachineTest, ASymbolBeyondTheThemesSpritesShowsNoneAndTheStopStillLands) {
    Open(EnumGameId::GSlotBauCua);  // nine symbols
    // The theme has symbols 0 to 8, so 40, -3 and 9 have no sprite: above the range, below it, and
    // the first value past its end.
    const std::vector<std::vector<int32_t>> result = {
        {0, 40, 2}, {3, 4, 5}, {-3, 2, 2}, {8, 7, 1}, {1, 0, 9}};
    SpinWithResult(result);
    const auto moves = StopAndTrace();
    for (int r = 0; r < 5; ++r) EXPECT_EQ(moves[r].back() > 0, true);
    // The cells keep the numbers they were given, even those without a picture; only the drawing
    // is left out.
    for (int r = 0; r < 5; ++r) EXPECT_EQ(Visible(r), result[r]);
    // Row k of a result is items[2 + k]: 40 is the middle row of reel 0, -3 the bottom row of reel
    // 2 and 9 the top row of reel 4.
    EXPECT_FALSE(Reel(0).items[3]->shapeRenderer->Enabled());
    EXPECT_FALSE(Reel(2).items[2]->shapeRenderer->Enabled());
    EXPECT_FALSE(Reel(4).items[4]->shapeRenderer->Enabled());
    // The neighbour in the same reel holds symbol 0 and is still drawn, so one bad symbol does not
    // blank its reel.
    EXPECT_TRUE(Reel(4).items[3]->shapeRenderer->Enabled());
    Run(1.5, 0.01);  // the result display, which gives the controls back after its win step
    EXPECT_EQ(bar->Calls("SetOnButtonSpin").back(), "SetOnButtonSpin(true)");
}

TEST_F(SlotMachineTest, AShortOrMissingReelOfTheAnswerStillLandsEveryReel) {
    Open(EnumGameId::GSlotHoaQua);
    // Reel 1 gets one symbol, reel 2 an empty list, and reels 3 and 4 have no entry at all. Only
    // the symbols that were sent are compared afterwards.
    SpinWithResult({{1, 2, 3}, {4}, {}});
    std::vector<int> before = Visible(1);
    const auto moves = StopAndTrace();
    for (int r = 0; r < 5; ++r) EXPECT_FALSE(moves[r].empty());
    EXPECT_EQ(Visible(0), (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(Visible(1)[0], 4);
    (void)before;
}

class TamQuocTest : public SlotMachineTest {};

// Holding reel 0 takes both conditions set here: free spins left, and a spin paid for by one. The
// stop then begins at reel 1, which takes over the long first stop of 20 moves, while reel 0 makes
// none.
TEST_F(TamQuocTest, FreeSpinsHoldReelZeroUnderTheExpandingWildAndStopFromReelOne) {
    Data::TotalFreeSpins = 3;
    Data::KieuThanhToanQuay = core::KieuThanhToanQuay::LuotQuayFree;
    Open(EnumGameId::GSlotTamQuoc);
    // Taken before the spin, because reel 0 must keep these symbols and not take the answer's {1,
    // 1, 1}.
    const std::vector<int> held = Visible(0);
    SpinWithResult({{1, 1, 1}, {3, 4, 5}, {2, 2, 2}, {8, 9, 10}, {1, 0, 0}});
    EXPECT_FALSE(Reel(0).Rolling());
    for (int r = 1; r < 5; ++r) EXPECT_TRUE(Reel(r).Rolling());
    // The three visible symbols of reel 0 are switched off, since the expanding wild is shown in
    // their place.
    for (int k = 0; k < 3; ++k) EXPECT_FALSE(Reel(0).items[2 + k]->shapeRenderer->node().ActiveSelf());
    ASSERT_TRUE(machine->aniWildExpand);
    engine::Node& wild = *machine->aniWildExpand;
    EXPECT_TRUE(wild.ActiveSelf());
    EXPECT_EQ(wild.Parent(), &Reel(0).items[2]->node());
    // 14 is the wire value of SlotSymbol::WILDEXPAND. The animation hangs under the lowest visible
    // cell, so its offset is measured from there.
    EXPECT_EQ(wild.localPosition, slots::GetPositionAni(EnumGameId::GSlotTamQuoc, 14));

    const double begin = Now();
    const auto moves = StopAndTrace();
    EXPECT_TRUE(moves[0].empty());
    ExpectReel(moves, 1, 20, 0.061, begin);
    ExpectReel(moves, 4, 6, 0.061, moves[3].back() + 0.1);
    EXPECT_EQ(Visible(0), held);

    // The next spin finds the same animation and shows it again; leaving free spins hides it at the reset.
    engine::Node* first = machine->aniWildExpand.Get();
    SpinWithResult({{1, 1, 1}, {3, 4, 5}, {2, 2, 2}, {8, 9, 10}, {1, 0, 0}});
    EXPECT_EQ(machine->aniWildExpand.Get(), first);
    EXPECT_TRUE(first->ActiveSelf());
    StopAndTrace();
    // The count has to be zero before ResetAll, which hides the wild only once no free spins are
    // left.
    Data::TotalFreeSpins = 0;
    machine->ResetAll();
    EXPECT_FALSE(first->ActiveSelf());
}

// The spin is paid for as a free one just as in the test above, but no free spins are left. The
// kind of payment alone must therefore not hold reel 0, or it would never show its part of the
// answer.
TEST_F(TamQuocTest, AGiftedSpinAnsweredAsAFreeOneRollsAndLandsAllFiveReels) {
    Data::TotalFreeSpins = 0;
    Data::QuayMienPhi = true;
    Data::KieuThanhToanQuay = core::KieuThanhToanQuay::LuotQuayFree;
    Open(EnumGameId::GSlotTamQuoc);
    const std::vector<std::vector<int32_t>> result = {{1, 2, 3}, {3, 4, 5}, {2, 2, 2}, {8, 9, 10}, {1, 0, 0}};
    SpinWithResult(result);
    EXPECT_TRUE(Reel(0).Rolling());
    const double begin = Now();
    const auto moves = StopAndTrace();
    ExpectReel(moves, 0, 20, 0.061, begin);
    for (int r = 0; r < 5; ++r) EXPECT_EQ(Visible(r), result[r]);
    EXPECT_FALSE(Reel(0).Rolling());
}

// With nine symbols the outer reels, 0 and 4, draw from 0 to 7, and the middle one, checked for
// comparison, from 0 to 8.
TEST_F(SlotMachineTest, TheOuterReelsNeverDrawTheHighestSymbolWhileRolling) {
    Data::TotalSymbols = 9;
    Open(EnumGameId::GSlotBauCua);
    for (int r : {0, 4, 2}) {
        std::set<int> drawn;
        // So many draws make it practically impossible for a symbol that can come up to be missing
        // from the set.
        for (int i = 0; i < 10000; ++i) {
            Reel(r).RollCells(0.07f);
            // One step of 0.071 s outlasts the move of 0.07 s, so every roll starts with the cells
            // at rest. The newly drawn cell is then the last of items.
            Step(0.071);
            drawn.insert(Reel(r).items.back()->GetTileType());
        }
        SCOPED_TRACE("reel " + std::to_string(r));
        EXPECT_EQ(*drawn.begin(), 0);
        EXPECT_EQ(*drawn.rbegin(), r == 2 ? 8 : 7);
        EXPECT_EQ(drawn.size(), r == 2 ? 9u : 8u);
    }
}

// Takes the machine's place as a reel's listener and notes when each landing is told. `time` is
// not owned and is read without a check, so it must be set before the reel can land.
struct RecordingLanding : slots::ReelLandingListener {
    std::vector<double> at;
    const engine::ManualTimeSource* time = nullptr;
    void SetNextCell() override { at.push_back(time->NowSeconds()); }
};

TEST_F(SlotMachineTest, AReelLandsOnItsResultWithABounceAndSaysSoATenthOfASecondLater) {
    Open(EnumGameId::GSlotHoaQua);
    RecordingLanding heard;
    heard.time = &time;
    slots::Line& reel = Reel(2);
    // With the listener replaced, the landing no longer reaches the machine, so no next reel is
    // stopped and this reel is seen alone.
    reel.machine = &heard;
    const int32_t result[] = {4, 6, 1};
    const double start = Now();
    reel.SetResult(result);
    // The symbols are in place as soon as SetResult returns; the bounce only moves cells that
    // already show the result.
    EXPECT_EQ(Visible(2), (std::vector<int>{4, 6, 1}));
    // Every cell on its way to its slot through 0.4 cell below it.
    Run(0.1, kFrame);
    // 0.4 of a cell is 59.2, so at 0.1 s items[3] is near 444 - 59.2 = 384.8. By 0.2 s it is back
    // at 444.
    for (int i = 0; i < 7; ++i) EXPECT_NEAR(reel.items[i]->node().localPosition.y, 148 * (i - 0.4), 2);
    Run(0.1, kFrame);
    for (int i = 0; i < 7; ++i) EXPECT_FLOAT_EQ(reel.items[i]->node().localPosition.y, 148.0f * i);
    ASSERT_EQ(heard.at.size(), 1u);
    EXPECT_NEAR(heard.at[0] - start, 0.1, kTol);

    // A roll started before the tenth is over cancels the message.
    reel.SetResult(result);
    reel.SetSpin(true);
    reel.RoolCellWithCondition(0.07f);
    // 0.3 s is three times the delay of the message, so an uncancelled one would have raised the
    // count to 2.
    Run(0.3, kFrame);
    EXPECT_EQ(heard.at.size(), 1u);
    reel.StopRoolCellWithCondition();
}

TEST_F(SlotMachineTest, TheRollStartsOnlyWhenSetAndStopsBetweenTwoStepsWithNothingLeftRunning) {
    Open(EnumGameId::GSlotThanTai);
    slots::Line& reel = Reel(1);
    RecordingLanding heard;
    heard.time = &time;
    reel.machine = &heard;
    table::Tile* top = reel.items.back();
    // The flag is read when the roll is called for: while it is false the call starts nothing, and
    // the top cell stays the same.
    reel.SetSpin(false);
    reel.RoolCellWithCondition(0.07f);
    EXPECT_FALSE(reel.Rolling());
    Run(0.3, kFrame);
    EXPECT_EQ(reel.items.back(), top);

    reel.SetSpin(true);
    reel.RoolCellWithCondition(0.07f);
    reel.SetSpin(false);  // taken at the call: the roll goes on
    Run(0.2, kFrame);     // steps at 0, 0.071, 0.142
    EXPECT_TRUE(reel.Rolling());
    reel.StopRoolCellWithCondition();
    EXPECT_FALSE(reel.Rolling());
    EXPECT_FALSE(reel.isSpinning);
    // Read again after the stop, because the steps of the roll have changed which cell is on top.
    top = reel.items.back();
    Run(0.5, kFrame);
    EXPECT_EQ(reel.items.back(), top);  // no step after the stop
    // The moves under way finished: every cell on its slot.
    for (int i = 0; i < 7; ++i) EXPECT_FLOAT_EQ(reel.items[i]->node().localPosition.y, 148.0f * i);
    const int32_t result[] = {2, 3, 4};
    reel.SetResult(result);
    Run(0.25, kFrame);
    EXPECT_EQ(Visible(1), (std::vector<int>{2, 3, 4}));
    // One message in all: stopping a roll tells the listener nothing, only landing on a result
    // does.
    EXPECT_EQ(heard.at.size(), 1u);
}

TEST_F(SlotMachineTest, ARollingStepMakesAndFreesNoNode) {
    Open(EnumGameId::GSlotTayDuKy);
    // Counts a node and everything below it. A lambda cannot name itself, so it is handed in as
    // its own second argument for the recursion.
    auto count = [](const engine::Node& n, auto& self) -> size_t {
        size_t c = 1;
        for (const auto& child : n.Children()) c += self(*child, self);
        return c;
    };
    machine->ResetAll();
    machine->QuayGia();
    // The roll runs a little before the first count, so that nodes made once at the start of a
    // spin belong to the baseline.
    Run(0.2, 0.004);
    const size_t before = count(engine.SceneRoot(), count);
    // 0.8 s is about 11 steps for each of the five reels; even one node left over per step would
    // show in the count.
    for (int i = 0; i < 200; ++i) Step(0.004);
    EXPECT_EQ(count(engine.SceneRoot(), count), before);
}

TEST_F(SlotMachineTest, TheBarsButtonsReadInThePlayersLanguage) {
    ASSERT_TRUE(ui::Localization::LoadFile(engine::Resources::AssetDir() / "lang" / "LocalizationAsset.csv"));
    ui::Localization::SetLanguage("English");
    Open(EnumGameId::GSlotHoaQua);
    const engine::Node* bar = engine.SceneRoot().FindDeep("panelMenuSlot");
    ASSERT_NE(bar, nullptr);
    // A button's caption, or "" when it has none and shows its picture.
    auto caption = [&](const char* path) -> std::string {
        const engine::Node* button = bar->Find(path);
        // A wrong path must not look like a button without a caption: both would give "", and the
        // picture-only cases below would pass for a button that is not there.
        if (!button) return "<missing>";
        const engine::Node* lbl = button->Find("lbl");
        const auto* words = lbl ? lbl->GetComponent<ui::Label>() : nullptr;
        return words ? words->Text() : "";
    };
    struct Case {
        const char* button;
        const char* shown;
    };
    for (const Case& c : {Case{"btnSpin", "Spin"}, Case{"btnStop", "Stop"}, Case{"togAuto", "Auto"},
                          Case{"btnNap", ""}, Case{"goJackPot/btnXemDsNoHu", ""}})
        EXPECT_EQ(caption(c.button), c.shown) << c.button;
    // The bar is already open here, so the change of language has to reach labels on the screen
    // without loading the scene again.
    ui::Localization::SetLanguage("Myanmar");
    EXPECT_EQ(caption("btnSpin"), "လှည့်ရန်");
    // The language is set through a static call and would stay for later tests, so it is put back.
    ui::Localization::SetLanguage("English");
}

}  // namespace
}  // namespace slots_test
