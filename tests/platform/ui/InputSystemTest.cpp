#include <gtest/gtest.h>

#include "UiFixture.h"
#include "platform/ui/Input.h"
#include "platform/ui/PointerTarget.h"
#include "platform/ui/ScrollView.h"

namespace {

using ui_test::UiFixture;

class HitTest : public UiFixture {};

TEST_F(HitTest, TheUpperPanelTakesTheClickWhateverTheTreeOrder) {
    engine::Node& upper = PanelNode("upper", 5);  // first in the tree, but the higher panel
    engine::Node& lower = PanelNode("lower", 1);
    ClickRecorder(Box(upper, "popupOk", {0, 0}, {200, 100}));
    ClickRecorder(Box(lower, "lobbyIcon", {0, 0}, {400, 400},
                      /*depth=*/50));  // a high widget depth does not beat panels
    Step();

    Tap({10, 10});
    EXPECT_EQ(clicks, "popupOk;");
    Tap({150, 150});  // outside the popup's button: the lobby icon
    EXPECT_EQ(clicks, "popupOk;lobbyIcon;");
}

TEST_F(HitTest, WithinAPanelWidgetDepthThenTreeOrderDecide) {
    engine::Node& panel = PanelNode("panel", 0);
    ClickRecorder(Box(panel, "deep", {0, 0}, {100, 100}, 3));
    ClickRecorder(Box(panel, "shallow", {0, 0}, {100, 100}, 1));
    ClickRecorder(Box(panel, "laterSameDepth", {0, 0}, {100, 100}, 3));
    Step();
    Tap({0, 0});
    EXPECT_EQ(clicks, "laterSameDepth;");
}

TEST_F(HitTest, ADisabledButtonBlocksButAnOffColliderOrHiddenNodeLetsThrough) {
    engine::Node& panel = PanelNode("panel", 0);
    ClickRecorder(Box(panel, "below", {0, 0}, {300, 300}, 0));
    auto& blocker = ClickRecorder(Box(panel, "disabled", {0, 0}, {100, 100}, 1));
    Step();

    blocker.SetInteractable(false);
    Tap({0, 0});
    EXPECT_EQ(clicks, "");  // not interactable: no click, and nothing beneath gets it either

    blocker.SetColliderEnabled(false);
    Tap({0, 0});
    EXPECT_EQ(clicks, "below;");

    blocker.SetColliderEnabled(true);
    blocker.SetInteractable(true);
    blocker.node().SetActive(false);
    Tap({0, 0});
    EXPECT_EQ(clicks, "below;below;");
}

TEST_F(HitTest, AModalShadeCollidersBlocksTheScreenBehindIt) {
    ClickRecorder(Box(PanelNode("lobby", 0), "play", {0, 0}, {100, 100}));
    engine::Node& popup = PanelNode("popup", 10);
    Box(popup, "shade", {0, 0}, {1280, 720}).AddComponent<ui::Collider>();
    Step();
    Tap({0, 0});
    EXPECT_EQ(clicks, "");
}

TEST_F(HitTest, PressAndReleaseOnDifferentTargetsIsNoClick) {
    engine::Node& panel = PanelNode("panel", 0);
    ClickRecorder(Box(panel, "a", {-100, 0}, {50, 50}));
    ClickRecorder(Box(panel, "b", {100, 0}, {50, 50}));
    Step();
    input().PointerDown({-100, 0});
    input().PointerUp({100, 0});
    EXPECT_EQ(clicks, "");
}

TEST_F(HitTest, ScaledAndClippedNodesAreHitWhereTheyAreDrawn) {
    engine::Node& panel = PanelNode("panel", 0);
    panel.localScale = {2, 2, 1};
    ClickRecorder(Box(panel, "scaled", {50, 0}, {20, 20}));  // drawn at x 80..120
    Step();
    Tap({115, 0});
    EXPECT_EQ(clicks, "scaled;");

    engine::Node& view = Box(PanelNode("list", 1), "view", {0, -200}, {100, 100});
    view.AddComponent<ui::ScrollView>();
    engine::Node& content = view.CreateChild("content");
    ClickRecorder(Box(content, "hiddenRow", {0, 100}, {100, 40}));  // outside the view's clipping
    Step();
    Tap({0, -100});
    EXPECT_EQ(clicks, "scaled;");

    // A window folded to nothing while it goes on in the background takes no click, wherever it lands.
    engine::Node& folded = PanelNode("folded", 2);
    folded.localScale = {0, 0, 1};
    ClickRecorder(Box(folded, "foldedSpin", {0, 0}, {100, 100}));
    Step();
    Tap({115, 0});
    EXPECT_EQ(clicks, "scaled;scaled;");
}

TEST_F(HitTest, AutomationClickRefusesWhatAPersonCouldNotClick) {
    engine::Node& lobby = PanelNode("lobby", 0);
    engine::Node& play = Box(lobby, "play", {0, 0}, {100, 100});
    auto& playButton = ClickRecorder(play);
    engine::Node& free = Box(lobby, "free", {300, 0}, {100, 100});
    ClickRecorder(free);
    Step();

    EXPECT_TRUE(input().Click(play));
    playButton.SetInteractable(false);
    EXPECT_FALSE(input().Click(play));
    playButton.SetInteractable(true);
    lobby.GetComponent<ui::Panel>()->SetAlphaValue(0);
    EXPECT_FALSE(input().Click(play));
    lobby.GetComponent<ui::Panel>()->SetAlphaValue(1);

    engine::Node& popup = PanelNode("popup", 10);
    Box(popup, "shade", {0, 0}, {200, 200}).AddComponent<ui::Collider>();
    Step();
    EXPECT_FALSE(input().Click(play));  // under the shade
    EXPECT_TRUE(input().Click(free));   // beside it
    popup.SetActive(false);
    EXPECT_TRUE(input().Click(play));
    EXPECT_EQ(clicks, "play;free;play;");
}

TEST_F(HitTest, TypedTextGoesToTheInputLastClicked) {
    engine::Node& panel = PanelNode("login", 0);
    engine::Node& user = Box(panel, "txtUser", {0, 50}, {300, 40});
    auto& field = user.AddComponent<ui::Input>();
    Box(panel, "background", {0, -200}, {300, 40}).AddComponent<ui::Collider>();
    Step();

    input().TextEntered("ignored");
    Tap({0, 50});
    EXPECT_EQ(input().Selected(), &field);
    input().TextEntered("an");
    input().TextEntered("h");
    EXPECT_EQ(field.Value(), "anh");
    Tap({0, -200});  // clicking elsewhere deselects
    EXPECT_EQ(input().Selected(), nullptr);
    input().TextEntered("x");
    input().KeyPressed(ui::Key::Backspace);
    EXPECT_EQ(field.Value(), "anh");
}

TEST_F(HitTest, BackKeyGoesToTheNewestListenerThatHandlesIt) {
    std::string heard;
    input().AddBackListener([&] {
        heard += "global;";
        return true;
    });
    const int popup = input().AddBackListener([&] {
        heard += "popup;";
        return true;
    });
    input().AddBackListener([&] {
        heard += "watcher;";
        return false;
    });
    input().KeyPressed(ui::Key::Back);
    EXPECT_EQ(heard, "watcher;popup;");
    input().RemoveBackListener(popup);
    input().KeyPressed(ui::Key::Back);
    EXPECT_EQ(heard, "watcher;popup;watcher;global;");
}

// Escape closes what is on top, by its own close button, and only that; with nothing to close the
// listeners hear it (the login screen's quit question).
TEST_F(HitTest, BackKeyClicksTheTopShownCloseButtonBeforeTheListeners) {
    input().SetCloseButtonNames({"btnClose"});
    std::string heard;
    input().AddBackListener([&] {
        heard += "quit question;";
        return true;
    });
    engine::Node& panel = PanelNode("panel", 1);
    engine::Node& popup = PanelNode("popup", 2);
    for (engine::Node* n : {&panel, &popup}) {
        engine::Node& close = Box(*n, "btnClose", {n == &panel ? 100.0f : -100.0f, 0}, {40, 40});
        close.AddComponent<ui::Button>().onClick.Add([&heard, n] {
            heard += n->Name() + " closed;";
            n->SetActive(false);
        });
    }
    // A backdrop without a close button over both: what lies under it cannot be closed by Escape.
    engine::Node& backdrop = PanelNode("question", 3);
    Box(backdrop, "bg", {0, 0}, {1280, 720}).AddComponent<ui::Button>();
    input().KeyPressed(ui::Key::Back);
    EXPECT_EQ(heard, "quit question;");
    backdrop.SetActive(false);
    input().KeyPressed(ui::Key::Back);
    input().KeyPressed(ui::Key::Back);
    input().KeyPressed(ui::Key::Back);
    EXPECT_EQ(heard, "quit question;popup closed;panel closed;quit question;");
}

// A screen's own back road (a table asks before leaving): the close buttons of its layer, as the lobby's
// bar drawn beside it, are not its top; a popup in a higher layer still closes first; hidden, the screen
// leaves the key to the close buttons again.
TEST_F(HitTest, BackKeyOnAScreenSkipsTheCloseButtonsOfItsOwnLayer) {
    input().SetCloseButtonNames({"btnBack", "btnClose"});
    std::string heard;
    engine::Node& lobby = PanelNode("lobby", 0);
    engine::Node& table = Box(lobby, "table", {0, 0}, {10, 10});
    engine::Node& popup = PanelNode("popup", 120);
    const std::pair<engine::Node*, const char*> buttons[] = {{&lobby, "btnBack"}, {&popup, "btnClose"}};
    for (const auto& [parent, name] : buttons) {
        engine::Node& button = Box(*parent, name, {parent == &lobby ? -500.0f : 0.0f, -300}, {60, 40});
        button.AddComponent<ui::Button>().onClick.Add([&heard, parent = parent] {
            heard += parent->Name() + " button;";
            if (parent->Name() == "popup") parent->SetActive(false);
        });
    }
    input().AddBackListener(
        [&] {
            heard += "leave question;";
            return true;
        },
        table);
    input().KeyPressed(ui::Key::Back);
    input().KeyPressed(ui::Key::Back);
    table.SetActive(false);
    input().KeyPressed(ui::Key::Back);
    EXPECT_EQ(heard, "popup button;leave question;lobby button;");
}

TEST_F(HitTest, DraggingAButtonInsideAScrollViewScrollsInsteadOfClicking) {
    engine::Node& view = Box(PanelNode("list", 0), "view", {0, 0}, {200, 100});
    auto& scroll = view.AddComponent<ui::ScrollView>();
    engine::Node& content = view.CreateChild("content");
    for (int i = 0; i < 5; ++i)
        ClickRecorder(Box(content, "row" + std::to_string(i), {0, 30.0f - 40 * i}, {200, 40}));
    Step();
    scroll.ResetPosition();
    EXPECT_FLOAT_EQ(content.localPosition.y, 0);  // the first row's top (50) is the view's top

    Drag({0, 30}, {0, 90});
    EXPECT_EQ(clicks, "");
    EXPECT_FLOAT_EQ(content.localPosition.y, 60);
    Drag({0, 0}, {0, 300});  // past the end: the last row stops at the view's bottom
    EXPECT_FLOAT_EQ(content.localPosition.y, 100);
    scroll.ResetPosition();
    EXPECT_FLOAT_EQ(content.localPosition.y, 0);
    Tap({0, 30});
    EXPECT_EQ(clicks, "row0;");
}

TEST_F(HitTest, AScrollViewInsideAPopupDrawsAndTakesThePointerOverThePopupsBackground) {
    engine::Node& popup = PanelNode("popup", 110);
    Box(popup, "background", {0, 0}, {400, 300}).AddComponent<ui::Collider>();
    engine::Node& view = Box(popup, "view", {0, 0}, {200, 100});
    view.AddComponent<ui::ScrollView>();
    engine::Node& content = view.CreateChild("content");
    ClickRecorder(Box(content, "stake", {0, 0}, {100, 40}));
    Step();
    ASSERT_NE(view.GetComponent<ui::Panel>(), nullptr);
    EXPECT_EQ(view.GetComponent<ui::Panel>()->Depth(), 110);
    Tap({0, 0});
    EXPECT_EQ(clicks, "stake;");
}

TEST_F(HitTest, TheWheelOverARowScrollsTheViewItLiesInAlongTheViewsAxisAndStopsAtTheEnds) {
    // A strip of five 100-wide cells in a 200-wide view that scrolls sideways, and a list beside it that
    // scrolls up and down: each takes the wheel only over itself.
    engine::Node& strip = Box(PanelNode("strip", 0), "view", {0, 0}, {200, 100});
    auto& sideways = strip.AddComponent<ui::ScrollView>();
    sideways.SetMovement(ui::ScrollMovement::Horizontal);
    engine::Node& cells = strip.CreateChild("content");
    for (int i = 0; i < 5; ++i)
        ClickRecorder(Box(cells, "cell" + std::to_string(i), {-50.0f + 100 * i, 0}, {100, 100}));
    engine::Node& list = Box(PanelNode("list", 0), "view", {400, 0}, {100, 100});
    list.AddComponent<ui::ScrollView>().SetMovement(ui::ScrollMovement::Vertical);
    engine::Node& rows = list.CreateChild("content");
    for (int i = 0; i < 4; ++i) Box(rows, "row" + std::to_string(i), {0, 25.0f - 50 * i}, {100, 50});
    int moved = 0;
    sideways.onMoved.Add([&] { ++moved; });
    Step();

    const struct {
        engine::Vec2 at, notches;
        float stripX, listY;
    } turns[] = {
        {{0, 0}, {0, -1}, -ui::ScrollView::kWheelStep, 0},     // down over a cell: the strip moves left
        {{0, 0}, {1, 0}, -2 * ui::ScrollView::kWheelStep, 0},  // a sideways wheel the same way
        {{0, 0}, {0, -5}, -300, 0},  // past the end: the last cell at the right edge
        {{0, 0}, {0, 1}, -300 + ui::ScrollView::kWheelStep, 0},      // up: back towards the start
        {{400, 0}, {0, -1}, -300 + ui::ScrollView::kWheelStep, 80},  // over the list: only the list moves
        {{400, 0}, {0, -9}, -300 + ui::ScrollView::kWheelStep, 100},
        {{0, 300}, {0, -1}, -300 + ui::ScrollView::kWheelStep, 100},  // over nothing: nothing moves
    };
    for (const auto& t : turns) {
        input().Wheel(t.at, t.notches);
        EXPECT_FLOAT_EQ(cells.localPosition.x, t.stripX) << t.at.x << "," << t.notches.y;
        EXPECT_FLOAT_EQ(rows.localPosition.y, t.listY) << t.at.x << "," << t.notches.y;
    }
    EXPECT_EQ(moved, 4);
    EXPECT_EQ(clicks, "");  // a turn of the wheel is no click
}

}  // namespace
