// The lobby's mini-game button (where a drop comes to rest, the corners of the open ring and its buttons)
// and the swipe that turns a player's cards over.
#include <gtest/gtest.h>

#include <functional>

#include "games/quick/NutKeoTaiXiu.h"
#include "lobby/LobbyFixture.h"
#include "lobby/minigame/ButtonMiniGameDragDrop.h"
#include "platform/ui/Button.h"
#include "platform/ui/DrawOrder.h"
#include "platform/ui/InputSystem.h"
#include "support/ScreenRects.h"
#include "table/SwipeTrigger.h"

namespace {

using namespace lobby_test;
using engine::Vec3;
using testing_support::RectOf;
using testing_support::ScreenRect;

class ButtonMiniGameDragDropTest : public LobbyFixture {
  protected:
    lobby::ButtonMiniGameDragDrop& Button() {
        auto& screen = Enter();
        auto* b = screen.NutDiChuyenMiniGame->GetComponent<lobby::ButtonMiniGameDragDrop>();
        EXPECT_NE(b, nullptr);
        return *b;
    }
    // A drag by the pointer from the node's place to `to`, in four moves, and the slide to its rest.
    void DragTo(engine::Node& n, engine::Vec2 to) {
        auto& input = ui::InputSystem::For(engine);
        const Vec3 from = n.WorldPosition();
        input.PointerDown({from.x, from.y});
        for (int i = 1; i <= 4; ++i) {
            const float t = static_cast<float>(i) / 4;
            input.PointerMove({from.x + (to.x - from.x) * t, from.y + (to.y - from.y) * t});
        }
        input.PointerUp(to);
        PumpFor(0.4);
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
    // The anchor at (670, 310) leaves 80 of margin on each side: the button rests at the screen's sides,
    // between the lobby's top bar and its bottom buttons.
    EXPECT_FLOAT_EQ(b.xMax, 590);
    EXPECT_FLOAT_EQ(b.yMax, 230);
    struct Case {
        Vec3 from;
        engine::Vec2 by;
        Vec3 rest;
    };
    for (const Case& c :
         {Case{{560, -200, 0}, {-1000, 500}, {-590, 230, 0}}, Case{{0, 0, 0}, {10, -40}, {590, -40, 0}},
          Case{{0, 0, 0}, {-1, -300}, {-590, -230, 0}}}) {
        SCOPED_TRACE(c.by.x);
        b.node().localPosition = c.from;
        Drag(b, c.by);
        PumpFor(0.4);
        EXPECT_NEAR(b.node().localPosition.x, c.rest.x, 0.01);
        EXPECT_NEAR(b.node().localPosition.y, c.rest.y, 0.01);
    }
}

TEST_F(ButtonMiniGameDragDropTest, TheFloatingButtonsRestBesideTheLobbyAndAPopupCoversAndDimsThem) {
    quick::NutKeoTaiXiu::Register();  // the Big/Small launcher, as the app installs it
    auto& b = Button();
    auto& screen = *lobby::MainGameController::instance;
    screen.panelMenuGame->SetActive(true);
    screen.thanhMenuSanhController->SetActive(true);
    engine::Node* bigSmall = screen.PanelDragTaiXiu;
    engine::Node* bauCua = engine.Find("MainGame/IndicatorBauCua");
    ASSERT_NE(bigSmall, nullptr);
    ASSERT_NE(bauCua, nullptr);
    ASSERT_NE(bigSmall->GetComponent<quick::NutKeoTaiXiu>(), nullptr);
    Step();
    // What the buttons must never lie over: the icon panel, the top bar and the bottom row of buttons.
    std::vector<std::pair<std::string, ScreenRect>> lobby{
        {"icons", RectOf(*screen.panelMenuGame)}, {"top bar", RectOf(*screen.thanhMenuSanhController)}};
    for (const auto& button : engine.Find("MainGame/thanhMenuSanh/btnInmenu")->Children())
        lobby.emplace_back(button->Name(), RectOf(*button));
    const auto besideTheLobby = [&](const engine::Node& n) {
        const ScreenRect r = RectOf(n);
        EXPECT_GE(r.left, -640) << n.Name();
        EXPECT_LE(r.right, 640) << n.Name();
        for (const auto& [name, other] : lobby)
            EXPECT_FALSE(r.Overlaps(other)) << n.Name() << " over " << name;
    };
    besideTheLobby(b.node());
    besideTheLobby(*bigSmall);
    besideTheLobby(*bauCua);
    // Dropped anywhere over the lobby, each draggable button comes back to a side: the lobby's background is
    // a surface too, so no drop there lands "on nothing", where the Big/Small launcher would stay.
    auto& input = ui::InputSystem::For(engine);
    for (const engine::Vec2 to : {engine::Vec2{0, 0}, {-300, 200}, {300, -200}, {100, 250}, {-100, -250}}) {
        SCOPED_TRACE(std::to_string(to.x) + "," + std::to_string(to.y));
        DragTo(b.node(), to);
        besideTheLobby(b.node());
        DragTo(*bigSmall, to);
        besideTheLobby(*bigSmall);
    }

    // An open popup lies over all three and dims them; a tap where one shows reaches the popup's shade.
    screen.ActiveSetting(true);
    Step();
    engine::Node* settings = engine.Find("MainGame/Camera/Popup_CaiDat");
    ASSERT_NE(settings, nullptr);
    for (engine::Node* n : {&b.node(), bigSmall, bauCua}) {
        const auto covers = ui::NodesCovering(engine, *n);
        ASSERT_FALSE(covers.empty()) << n->Name() << " is drawn over the settings";
        EXPECT_TRUE(covers.back()->IsChildOf(*settings)) << covers.back()->Path();
        const Vec3 at = n->WorldPosition();
        engine::Node* hit = input.HitTest({at.x, at.y});
        ASSERT_NE(hit, nullptr);
        EXPECT_TRUE(hit->IsChildOf(*settings)) << n->Name() << ": the tap reaches " << hit->Path();
    }
}

TEST_F(ButtonMiniGameDragDropTest, FloatingButtonsDroppedWhereAnotherRestsComeToRestBesideIt) {
    quick::NutKeoTaiXiu::Register();
    auto& b = Button();
    auto& screen = *lobby::MainGameController::instance;
    engine::Node* bigSmall = screen.PanelDragTaiXiu;
    engine::Node* bauCua = engine.Find("MainGame/IndicatorBauCua");
    ASSERT_NE(bigSmall, nullptr);
    ASSERT_NE(bauCua, nullptr);
    bigSmall->SetActive(true);
    b.node().SetActive(true);
    Step();
    const auto apart = [&](const char* what) {
        const std::vector<const engine::Node*> all{&b.node(), bigSmall, bauCua};
        for (size_t i = 0; i < all.size(); ++i)
            for (size_t j = i + 1; j < all.size(); ++j)
                EXPECT_FALSE(RectOf(*all[i]).Overlaps(RectOf(*all[j])))
                    << what << ": " << all[i]->Name() << " over " << all[j]->Name();
        for (const engine::Node* n : all) {
            EXPECT_GE(RectOf(*n).left, -640) << what << ": " << n->Name();
            EXPECT_LE(RectOf(*n).right, 640) << what << ": " << n->Name();
        }
    };
    // Each drop lands on another button's place, or straight across at its own height onto the other side.
    struct Case {
        const char* what;
        engine::Node* moved;
        std::function<engine::Vec2()> to;
    };
    const auto at = [](const engine::Node* n) {
        return [n] { return engine::Vec2{n->WorldPosition().x, n->WorldPosition().y}; };
    };
    const Case cases[] = {
        {"Big/Small onto the ring's button", bigSmall, at(&b.node())},
        {"Big/Small straight across", bigSmall,
         [&] {
             return engine::Vec2{500, bigSmall->WorldPosition().y};
         }},
        {"Big/Small onto the Bau Cua indicator", bigSmall, at(bauCua)},
        {"the ring's button onto Big/Small", &b.node(), at(bigSmall)},
        {"the ring's button onto the Bau Cua indicator", &b.node(), at(bauCua)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        DragTo(*c.moved, c.to());
        apart(c.what);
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
