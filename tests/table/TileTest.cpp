// A slot reel cell on a manual clock: where its index puts it, its two kinds of moves, the highlight's
// restartable hide, and what it shows for symbols its game has no name for.
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>

#include "core/ports/SlotPorts.h"
#include "core/widgets/SkeletonAnimation.h"
#include "platform/engine/Node.h"
#include "platform/ui/Sprite.h"
#include "support/EngineFixture.h"
#include "support/LogCapture.h"
#include "table/Tile.h"

namespace table {
namespace {

// Each test builds a cell with Make for the game it needs, drives the Tile directly and reads the
// effect from the cell's position, its symbol sprite and its highlight node.
class TileTest : public testing_support::EngineFixture {
  protected:
    engine::Node* reel = nullptr;
    engine::Node* cell = nullptr;
    ui::Sprite* symbol = nullptr;
    core::SkeletonAnimation* highlight = nullptr;

    void SetUp() override { reel = &Top("reel"); }
    void TearDown() override {
        // The game id is global, so it is cleared to keep one test's game from reaching the next.
        core::DataJackPotSlot::CurrentGameID = {};
        EngineFixture::TearDown();
    }
    Tile& Make(core::EnumGameId game) {
        // The game is chosen and both named children are built before the Tile is added, so it
        // finds them from its first moment. A repeated call points the members at the new cell.
        core::DataJackPotSlot::CurrentGameID = game;
        cell = &reel->CreateChild("cell");
        symbol = &cell->CreateChild("shapeRenderer").AddComponent<ui::Sprite>();
        highlight = &cell->CreateChild("choideAni").AddComponent<core::SkeletonAnimation>();
        // Gives the "win" animation a length of its own, shorter than the 2 seconds of highlight
        // tested below.
        highlight->durations["win"] = 1.2f;
        // Switched on explicitly, so that finding it hidden after Make proves that the tile did
        // it.
        highlight->node().SetActive(true);
        Tile& t = cell->AddComponent<Tile>();
        Step();
        return t;
    }
    bool Shown() const { return highlight->node().ActiveSelf(); }
    float Y() const { return cell->localPosition.y; }
};

TEST_F(TileTest, MovesPlaceTheCellByIndexAtItsHeight) {
    Tile& t = Make(core::EnumGameId::GSlotHoaQua);
    // A place is the index times this height, so index 7 lies at 7 * 148 = 1036.
    EXPECT_FLOAT_EQ(t.height, 148);
    t.MoveTo(7);
    EXPECT_FLOAT_EQ(Y(), 1036);
    EXPECT_FLOAT_EQ(cell->localPosition.x, 0);

    // Stop with a bounce: 0.4 cell below the place after one leg, on it after the second.
    t.MoveTo(0);
    // Index 3 is at 444, and each leg lasts 0.1 seconds. The first goes to 444 - 0.4 * 148 = 384.8
    // and is halfway at 192.4. The second climbs the remaining 59.2 and is halfway at 414.4.
    t.TweenMoveisLinear(3, 0.1f);
    Run(0.05);
    EXPECT_NEAR(Y(), 192.4, 0.5);
    Run(0.05);
    EXPECT_NEAR(Y(), 384.8, 1e-3);
    Run(0.05);
    EXPECT_NEAR(Y(), 414.4, 0.5);
    Run(0.05);
    EXPECT_NEAR(Y(), 444, 1e-3);
    // Extra time after the second leg shows that the cell rests at its place.
    Run(0.1);
    EXPECT_FLOAT_EQ(Y(), 444);

    // Rolling: linear, so half the time is half the way.
    t.MoveTo(0);
    // Two cells are 296 in 0.5 seconds, so 0.25 seconds cover 148.
    t.TweenMoveTo(2, 0.5f);
    Run(0.25);
    EXPECT_NEAR(Y(), 148, 1e-3);
    Run(0.25);
    EXPECT_NEAR(Y(), 296, 1e-3);
}

TEST_F(TileTest, ASecondShowChoiceRestartsTheWholeTimeAndThePlayFromItsFirstFrame) {
    Tile& t = Make(core::EnumGameId::GSlotHoaQua);
    EXPECT_FALSE(Shown());  // hidden when the cell is made

    t.ShowChoice(2);
    EXPECT_TRUE(Shown());
    EXPECT_TRUE(highlight->IsPlaying());
    EXPECT_EQ(highlight->AnimationName(), "win");
    Run(1);
    EXPECT_GT(highlight->Elapsed(), 0.9);
    t.ShowChoice(2);
    // Checked before any frame runs, so the restart happens inside the call.
    EXPECT_DOUBLE_EQ(highlight->Elapsed(), 0);
    Run(1.5);  // 2.5 s after the first call: the first hide would have run
    EXPECT_TRUE(Shown());
    // 2.05 seconds after the second call, just past its own 2 seconds.
    Run(0.55);  // 3.05 s
    EXPECT_FALSE(Shown());

    // This pair switches the highlight at once, with no frame in between.
    t.SetChoice();
    EXPECT_TRUE(Shown());
    t.UnSetChoice();
    EXPECT_FALSE(Shown());
}

TEST_F(TileTest, HidingTheShapeKeepsTheSymbol) {
    Tile& t = Make(core::EnumGameId::GSlotHoaQua);
    t.SetTileType(2);
    EXPECT_EQ(symbol->SpriteName(), "orange");
    // Hiding works on the node's active flag. The sprite's name and enabled state stay as they
    // were, so showing it again needs no new SetTileType.
    t.SetShape(false);
    EXPECT_FALSE(symbol->node().ActiveSelf());
    EXPECT_EQ(t.GetTileType(), 2);
    t.SetShape(true);
    EXPECT_TRUE(symbol->node().ActiveSelf());
    EXPECT_EQ(symbol->SpriteName(), "orange");
    EXPECT_TRUE(symbol->Enabled());
}

TEST_F(TileTest, TheSymbolIsDrawnAtTheSizeOfItsArt) {
    // The size source is global to all sprites, so it is removed at the end of the test. Names
    // other than "cherry" get no size from it.
    ui::Sprite::SetNativeSizeSource([](const std::string&, const std::string& name) {
        return name == "cherry" ? std::optional<engine::Vec2>(engine::Vec2{120, 116}) : std::nullopt;
    });
    Tile& t = Make(core::EnumGameId::GSlotHoaQua);
    // A deliberately wrong size, so the later match must come from SetTileType.
    symbol->node().size = {1, 1};
    t.SetTileType(12);
    EXPECT_EQ(symbol->SpriteName(), "cherry");
    EXPECT_EQ(symbol->node().size, (engine::Vec2{120, 116}));
    ui::Sprite::SetNativeSizeSource(nullptr);
}

TEST_F(TileTest, ASymbolWithoutANameShowsNothingKeepsItsNumberAndIsLoggedOnce) {
    struct Case {
        const char* what;
        core::EnumGameId game;
        int first, second;
        const char* logged;
    };
    for (const Case& c : {
             // The game with 9 symbols accepts 0 to 8, so 9 is the first number past the end. The
             // second number differs, to show that a new unknown symbol brings no new log line.
             Case{"a game without symbol names", core::EnumGameId::GPoker, 3, 0, "no symbol sprites"},
             Case{"past the end of the names", core::EnumGameId::GSlotBauCua, 9, 40, "outside the 9 symbols"},
             Case{"a negative number", core::EnumGameId::GSlotBauCua, -1, -7, "outside the 9 symbols"},
         }) {
        SCOPED_TRACE(c.what);
        // Opened before the cell is made, so the count of one line also covers the tile's
        // creation. Each case has a capture of its own.
        testing_support::LogCapture log;
        Tile& t = Make(c.game);
        // Six calls with two alternating unknown numbers must leave a single line in the log.
        for (int i = 0; i < 3; ++i) {
            t.SetTileType(c.first);
            EXPECT_EQ(t.GetTileType(), c.first);
            EXPECT_FALSE(symbol->Enabled());
            EXPECT_EQ(symbol->SpriteName(), "");
            t.SetTileType(c.second);
            EXPECT_EQ(t.GetTileType(), c.second);
        }
        EXPECT_FALSE(symbol->Enabled());
        EXPECT_EQ(log.lines.size(), 1u);
        EXPECT_TRUE(log.Has({c.logged}));

        if (c.game == core::EnumGameId::GSlotBauCua) {
            // 8 is the last valid number of the 9, so this also checks the upper edge of the
            // range.
            t.SetTileType(8);  // a known symbol shows again
            EXPECT_TRUE(symbol->Enabled());
            EXPECT_EQ(symbol->SpriteName(), "lon");
        }
        // Destruction is completed by the following frame, so the next case starts without this
        // cell on the reel.
        cell->Destroy();
        Step();
    }
}

}  // namespace
}  // namespace table
