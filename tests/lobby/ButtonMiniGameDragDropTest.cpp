// The lobby's mini-game button (where a drop comes to rest, the corners of the open ring and its buttons)
// and the swipe that turns a player's cards over.
#include <gtest/gtest.h>

#include "lobby/LobbyFixture.h"
#include "lobby/minigame/ButtonMiniGameDragDrop.h"
#include "platform/ui/Button.h"
#include "table/SwipeTrigger.h"

namespace {

using namespace lobby_test;
using engine::Vec3;

class ButtonMiniGameDragDropTest : public LobbyFixture {
  protected:
    lobby::ButtonMiniGameDragDrop& Button() {
        auto& screen = Enter();
        auto* b = screen.NutDiChuyenMiniGame->GetComponent<lobby::ButtonMiniGameDragDrop>();
        EXPECT_NE(b, nullptr);
        return *b;
    }
    // A drag from where the button is by `delta`, released over nothing.
    static void Drag(lobby::ButtonMiniGameDragDrop& b, engine::Vec2 delta) {
        ui::PointerEvent e;
        ASSERT_TRUE(b.OnDragStart(e));
        e.delta = delta;
        b.OnDrag(e);
        b.OnDragEnd(e);
    }
};

TEST_F(ButtonMiniGameDragDropTest, ADropRestsOnTheNearerSideWithinTheLimits) {
    auto& b = Button();
    // The anchor at (440, 197) leaves 80 of margin on each side.
    EXPECT_FLOAT_EQ(b.xMax, 360);
    EXPECT_FLOAT_EQ(b.yMax, 117);
    struct Case {
        Vec3 from;
        engine::Vec2 by;
        Vec3 rest;
    };
    for (const Case& c :
         {Case{{560, -200, 0}, {-1000, 500}, {-360, 117, 0}}, Case{{0, 0, 0}, {10, -40}, {360, -40, 0}},
          Case{{0, 0, 0}, {-1, -300}, {-360, -117, 0}}}) {
        SCOPED_TRACE(c.by.x);
        b.node().localPosition = c.from;
        Drag(b, c.by);
        PumpFor(0.4);
        EXPECT_NEAR(b.node().localPosition.x, c.rest.x, 0.01);
        EXPECT_NEAR(b.node().localPosition.y, c.rest.y, 0.01);
    }
}

TEST_F(ButtonMiniGameDragDropTest, ATapMovesToTheCornerOfItsQuarterAndASecondPutsItBack) {
    auto& b = Button();
    struct Case {
        Vec3 at, corner;
    };
    for (const Case& c : {Case{{100, 50, 0}, {360, 117, 0}}, Case{{100, -50, 0}, {360, -123, 0}},
                          Case{{-100, -50, 0}, {-400, -123, 0}}, Case{{-100, 50, 0}, {-400, 117, 0}},
                          Case{{0, 50, 0}, {0, 50, 0}}}) {
        SCOPED_TRACE(c.at.x * 1000 + c.at.y);
        b.node().localPosition = c.at;
        b.ClickMiniGame();
        EXPECT_TRUE(b.Clicked);
        EXPECT_TRUE(b.VongTronMo->ActiveSelf());
        EXPECT_FLOAT_EQ(b.node().localPosition.x, c.corner.x);
        EXPECT_FLOAT_EQ(b.node().localPosition.y, c.corner.y);
        ui::PointerEvent e;
        EXPECT_FALSE(b.OnDragStart(e)) << "no dragging while the ring is open";
        b.ClickMiniGame();
        EXPECT_FALSE(b.Clicked);
        EXPECT_FALSE(b.VongTronMo->ActiveSelf());
        EXPECT_FLOAT_EQ(b.node().localPosition.x, c.at.x);
        EXPECT_FLOAT_EQ(b.node().localPosition.y, c.at.y);
    }
}

TEST_F(ButtonMiniGameDragDropTest, TheRingsButtonsOpenTheirGamesAndCloseTheRing) {
    auto& b = Button();
    Sent(14);  // the lobby arrival's own request is in before the ring's are counted
    struct Case {
        const char* button;
        int32_t code;
        uint8_t key, game;  // the mini-game panel request carries its game under key 255
    };
    for (const Case& c : {Case{"btnVqmm", 14, 1, 10}, Case{"btnBauCuaMini", 143, 255, 40},
                          Case{"btnMiniPoker", 143, 255, 18}, Case{"btnTaiXiu", 143, 255, 25}}) {
        SCOPED_TRACE(c.button);
        b.ClickMiniGame();
        const size_t before = game.WithCode(c.code).size();
        b.VongTronMo->Find(c.button)->GetComponent<ui::Button>()->Click();
        auto sent = Sent(c.code, before + 1);
        ASSERT_EQ(sent.size(), before + 1);
        EXPECT_EQ(sent.back().parameters.Get<uint8_t>(c.key), c.game);
        EXPECT_FALSE(b.Clicked);
    }
    EXPECT_TRUE(core::SaveData::GetInstance().showVqmm);
}

TEST_F(ButtonMiniGameDragDropTest, OnlyTheFirstSwipeToTheRightTurnsTheCardsOver) {
    auto& screen = Enter();
    auto& trigger = screen.Camera->AddComponent<table::SwipeTrigger>();
    int right = 0, ends = 0;
    trigger.onSwipeRight.Add([&] { ++right; });
    trigger.onSwipeEnd.Add([&] { ++ends; });
    const auto swipe = [&](std::initializer_list<float> steps) {
        ui::PointerEvent e;
        EXPECT_TRUE(trigger.OnDragStart(e));
        for (float x : steps) {
            e.delta = {x, 0};
            trigger.OnDrag(e);
        }
        trigger.OnDragEnd(e);
    };
    swipe({-50, 30});  // left on the whole though it ends going right: only the end
    EXPECT_EQ(right, 0);
    EXPECT_EQ(ends, 1);
    EXPECT_EQ(table::SwipeTrigger::current, &trigger);
    swipe({80});
    EXPECT_EQ(right, 1);
    swipe({80});
    EXPECT_EQ(right, 1);
    EXPECT_EQ(ends, 3);
    PumpFor(0.3);
    EXPECT_EQ(game.WithCode(118).size(), 1u);
}

}  // namespace
