/*
 * Drives drag and drop items with pointer events and reads back what each one recorded. CardItem
 * adds its hooks to a log string as they are called, so comparing one string checks both which
 * hooks ran and in what order. Each test builds its items, steps a frame, and only then sends
 * pointer events. While a drag lasts the item is on the shared Dragged list; releasing it or
 * switching its node off takes it away.
 */
#include <gtest/gtest.h>

#include "UiFixture.h"
#include "platform/ui/DragDropItem.h"
#include "platform/ui/Sprite.h"

namespace {

// An item like a card of a hand: records its hooks, greys while another item is over it.
class CardItem : public ui::DragDropItem {
  public:
    std::string log;
    // Null both before a release and after a drop on nothing; the "release;" entry in the log
    // tells the two apart.
    engine::Node* releasedOn = nullptr;
    void OnDragOver(engine::Node& dragged) override { log += "over:" + dragged.Name() + ";"; }
    void OnDragOut(engine::Node& dragged) override { log += "out:" + dragged.Name() + ";"; }
    bool keepsHoverThroughDrop = false;
    // The base version passes the end of a drag on as OnDragOut, so a plain card logs "out:". With
    // the flag set the base is skipped, and ending over the card can be told from leaving it.
    void OnDragEndOver(engine::Node& dragged) override {
        if (keepsHoverThroughDrop) {
            log += "ended-over:" + dragged.Name() + ";";
        } else {
            DragDropItem::OnDragEndOver(dragged);
        }
    }

  protected:
    void OnDragDropStart() override {
        log += "start;";
        DragDropItem::OnDragDropStart();
    }
    void OnDragDropRelease(engine::Node* surface) override {
        releasedOn = surface;
        // Logged before the base call, so the entry stands ahead of anything the base sets off.
        log += "release;";
        DragDropItem::OnDragDropRelease(surface);
    }
    void OnTap() override { log += "tap;"; }
};

class DragDropTest : public ui_test::UiFixture {
  protected:
    // Initialised while the fixture is constructed, before SetUp runs, so PanelNode has to work by
    // then.
    engine::Node& hand = PanelNode("hand", 0);
    // Cards are 80 wide around x, so one at 200 covers 160 to 240.
    CardItem& Card(const std::string& name, float x) {
        return Box(hand, name, {x, 0}, {80, 120}, 2).AddComponent<CardItem>();
    }
};

TEST_F(DragDropTest, ReleasingOnAnotherItemReportsThatItemAndListsTheDragMeanwhile) {
    CardItem& a = Card("a", -200);
    CardItem& b = Card("b", 200);
    engine::Node* releasedWith = nullptr;
    a.onRelease.Add([&](ui::DragDropItem&, engine::Node* target) { releasedWith = target; });
    Step();

    input().PointerDown({-200, 0});
    input().PointerMove({0, 0});
    ASSERT_EQ(ui::DragDropItem::Dragged().size(), 1u);
    EXPECT_EQ(ui::DragDropItem::Dragged()[0].Get(), &a);
    EXPECT_TRUE(a.IsDragging());
    input().PointerMove({190, 10});  // over b: a itself is under the pointer too, but is not its own target
    input().PointerUp({190, 10});

    EXPECT_EQ(a.releasedOn, &b.node());
    EXPECT_EQ(releasedWith, &b.node());
    EXPECT_EQ(b.log, "over:a;out:a;");
    EXPECT_EQ(a.log, "start;release;");
    EXPECT_TRUE(ui::DragDropItem::Dragged().empty());
    EXPECT_FALSE(a.IsDragging());
    EXPECT_FALSE(a.IsPressed());
    // The card was taken at its centre, so its position equals the pointer's.
    EXPECT_FLOAT_EQ(a.node().localPosition.x, 190);  // followed the pointer
    EXPECT_FLOAT_EQ(a.node().localPosition.y, 10);
}

TEST_F(DragDropTest, ADragEndingOverATargetTellsItApartFromLeavingIt) {
    CardItem& a = Card("a", -200);
    CardItem& b = Card("b", 0);
    CardItem& c = Card("c", 200);
    b.keepsHoverThroughDrop = c.keepsHoverThroughDrop = true;
    Step();

    // Over b and off it again: a real leave. Then ending on c: c hears the end, not a leave, before the drop.
    input().PointerDown({-200, 0});
    input().PointerMove({-150, 0});
    input().PointerMove({0, 0});
    // Between the cards: b ends at 40 and c begins at 160, so b is left with no new target.
    input().PointerMove({100, 0});
    input().PointerMove({200, 0});
    input().PointerUp({200, 0});
    EXPECT_EQ(b.log, "over:a;out:a;");
    EXPECT_EQ(c.log, "over:a;ended-over:a;");
    EXPECT_EQ(a.releasedOn, &c.node());
}

TEST_F(DragDropTest, ATapIsNoDragAndADropOnNothingReportsNull) {
    CardItem& a = Card("a", 0);
    Step();
    Tap({5, 5});
    EXPECT_EQ(a.log, "tap;");
    // The end point lies on no item, hence the null target.
    Drag({0, 0}, {500, 300});
    EXPECT_EQ(a.log, "tap;start;release;");
    EXPECT_EQ(a.releasedOn, nullptr);
}

TEST_F(DragDropTest, ASurfaceWithAContainerTakesTheDroppedItem) {
    CardItem& a = Card("a", -300);
    engine::Node& row = Box(PanelNode("rows", 1), "row", {300, 0}, {300, 200});
    engine::Node& slots = row.CreateChild("slots");
    auto& surface = row.AddComponent<ui::DragDropSurface>();
    // The row covers x from 150 to 450, so the drop at 320 lands on it, and the card becomes a
    // child of slots, not of the row.
    surface.SetContainer(&slots);
    std::string hovered;
    surface.onHover.Add([&](engine::Node& n, bool in) { hovered += n.Name() + (in ? "+" : "-"); });
    Step();

    Drag({-300, 0}, {320, 0});
    EXPECT_EQ(a.node().Parent(), &slots);
    // The drop also ends the hover, so each "+" gets its "-".
    EXPECT_EQ(hovered, "a+a-");
    EXPECT_NEAR(a.node().WorldPosition().x, 320, 1e-3);  // stays where it was dropped
}

TEST_F(DragDropTest, DisablingAnItemMidDragTakesItOffTheDraggedList) {
    CardItem& a = Card("a", 0);
    Step();
    input().PointerDown({0, 0});
    input().PointerMove({50, 0});
    ASSERT_EQ(ui::DragDropItem::Dragged().size(), 1u);
    // Switching the node off ends the drag without a release, and the later pointer up adds
    // neither "release;" nor "tap;".
    a.node().SetActive(false);
    EXPECT_TRUE(ui::DragDropItem::Dragged().empty());
    input().PointerUp({50, 0});
    EXPECT_EQ(a.log, "start;");
}

}  // namespace
