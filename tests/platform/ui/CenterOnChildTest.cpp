// A strip that comes to rest on the item nearest its centre: the spring that eases the content there, and
// what a drag, a chosen item and a drag during the easing do.
#include <gtest/gtest.h>

#include "UiFixture.h"
#include "platform/ui/CenterOnChild.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/SpringPosition.h"

namespace {

class CenterOnChildTest : public ui_test::UiFixture {
  protected:
    // A view 300 wide that scrolls sideways over five items 100 apart, the first with its left edge on
    // the view's left edge: items at x -110, -10, 90, 190, 290, all 10 above the middle.
    void SetUp() override {
        UiFixture::SetUp();
        view = &Box(PanelNode("strip", 0), "view", {0, 0}, {300, 60});
        view->AddComponent<ui::ScrollView>().SetMovement(ui::ScrollMovement::Horizontal);
        content = &view->CreateChild("content");
        for (int i = 0; i < 5; ++i)
            items[i] = &Box(*content, "item" + std::to_string(i), {-110.0f + 100 * i, 10}, {80, 40});
        centre = &view->AddComponent<ui::CenterOnChild>();
        centre->onFinished.Add([this] { ++finished; });
        Step();
    }
    float ViewX(const engine::Node& item) const { return view->WorldToLocal(item.WorldPosition()).x; }

    engine::Node* view = nullptr;
    engine::Node* content = nullptr;
    engine::Node* items[5] = {};
    ui::CenterOnChild* centre = nullptr;
    int finished = 0;
};

TEST_F(CenterOnChildTest, ADragComesToRestOnTheItemNearestTheCentre) {
    // Dragged 230 to the left the items stand at -340, -240, -140, -40, 60: the fourth is nearest.
    Drag({0, 0}, {-230, 0});
    EXPECT_EQ(centre->Centered(), items[3]);
    Run(0.1);
    EXPECT_NE(ViewX(*items[3]), 0) << "the content eases there, it does not jump";
    EXPECT_EQ(finished, 0);
    Run(1.5);
    EXPECT_FLOAT_EQ(ViewX(*items[3]), 0);
    EXPECT_FLOAT_EQ(content->localPosition.y, 0) << "a strip moves along its length only";
    EXPECT_EQ(finished, 1);
    EXPECT_FALSE(content->GetComponent<ui::SpringPosition>()->Enabled());
}

TEST_F(CenterOnChildTest, AChosenItemIsCentredAndADragStopsTheEasing) {
    centre->CenterOn(*items[0]);
    Run(1.5);
    EXPECT_FLOAT_EQ(ViewX(*items[0]), 0);
    EXPECT_EQ(finished, 1);

    centre->CenterOn(*items[4]);
    Run(0.05);
    // The player takes the strip mid-way: the spring lets go, and the drag's end picks again.
    input().PointerDown({0, 0});
    input().PointerMove({-20, 0});
    input().PointerMove({-40, 0});
    const float held = content->localPosition.x;
    Run(0.3);
    EXPECT_FLOAT_EQ(content->localPosition.x, held);
    input().PointerUp({-40, 0});
    Run(1.5);
    EXPECT_EQ(finished, 2);
    EXPECT_FLOAT_EQ(ViewX(*centre->Centered()), 0);
}

TEST(SpringPositionTest, ClosesTheGapByItsStrengthAndSnapsOnAtRest) {
    engine::ManualTimeSource time;
    engine::Engine e(time);
    engine::Node& n = e.SceneRoot().CreateChild("n");
    int done = 0;
    ui::SpringPosition::Begin(n, {100, 0, 0}, 10).onFinished.Add([&] { ++done; });
    time.Advance(0.1);
    e.Frame();
    // One tenth of a second at strength 10 leaves e^-1 of the gap.
    EXPECT_NEAR(n.localPosition.x, 100 - 100 * 0.36788f, 0.01f);
    for (int i = 0; i < 20; ++i) {
        time.Advance(0.1);
        e.Frame();
    }
    EXPECT_EQ(n.localPosition, (engine::Vec3{100, 0, 0}));
    EXPECT_EQ(done, 1);
}

}  // namespace
