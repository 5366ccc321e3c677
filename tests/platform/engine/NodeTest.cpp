/*
 * Checks the node tree itself: lookup by path, world positions through the parents' transforms,
 * reparenting, sibling order and destruction. Each test builds a small tree below the scene root
 * and reads it back. Only the destruction tests need a Step, because the other changes hold at
 * once.
 */
#include <gtest/gtest.h>

#include "support/EngineFixture.h"

class NodeTest : public testing_support::EngineFixture {};

TEST_F(NodeTest, FindsByPathFromTheTopAndFromANode) {
    auto& global = Top("Global");
    auto& popup = global.CreateChild("PanelPopup");
    auto& title = popup.CreateChild("lblTitle");
    EXPECT_EQ(engine.Find("Global/PanelPopup/lblTitle"), &title);
    EXPECT_EQ(global.Find("PanelPopup/lblTitle"), &title);
    EXPECT_EQ(global.Find("PanelPopup/missing"), nullptr);
    EXPECT_EQ(global.FindDeep("lblTitle"), &title);
    EXPECT_EQ(title.Path(), "Global/PanelPopup/lblTitle");
}

TEST_F(NodeTest, WorldPositionComposesParentsTransform) {
    auto& parent = Top("P");
    parent.localPosition = {100, 50, 0};
    parent.localScale = {2, 2, 1};
    auto& child = parent.CreateChild("C");
    child.localPosition = {10, -5, 0};
    // The child's offset is scaled before the parent's position is added: 100 + 2 * 10 = 120 and
    // 50 + 2 * -5 = 40.
    EXPECT_EQ(child.WorldPosition(), (engine::Vec3{120, 40, 0}));
    parent.localRotation = 90;
    auto w = child.WorldPosition();
    // The scaled offset (20, -10) turned by 90 degrees becomes (10, 20), which added to (100, 50)
    // gives (110, 70).
    EXPECT_NEAR(w.x, 110, 1e-4);
    EXPECT_NEAR(w.y, 70, 1e-4);
    child.SetWorldPosition({0, 0, 0});
    auto back = child.WorldPosition();
    EXPECT_NEAR(back.x, 0, 1e-4);
    EXPECT_NEAR(back.y, 0, 1e-4);
}

TEST_F(NodeTest, ReparentingKeepsTheWorldPositionWhenAsked) {
    auto& a = Top("A");
    a.localPosition = {100, 0, 0};
    auto& b = Top("B");
    b.localPosition = {-50, 20, 0};
    auto& item = a.CreateChild("Item");
    item.SetParent(&b, true);
    EXPECT_EQ(item.Parent(), &b);
    EXPECT_NEAR(item.WorldPosition().x, 100, 1e-4);
    // The world position stays at (100, 0), so the local one becomes 100 - (-50) = 150 and 0 - 20
    // = -20.
    EXPECT_NEAR(item.localPosition.x, 150, 1e-4);
    EXPECT_NEAR(item.localPosition.y, -20, 1e-4);
}

TEST_F(NodeTest, CannotBecomeItsOwnDescendant) {
    auto& a = Top("A");
    auto& b = a.CreateChild("B");
    a.SetParent(&b);
    // The call is ignored and both links stay as they were; accepting it would cut the pair off
    // from the root in a cycle.
    EXPECT_EQ(b.Parent(), &a);
    EXPECT_EQ(a.Parent(), &engine.SceneRoot());
}

TEST_F(NodeTest, DestroyChildrenEmptiesAtTheEndOfTheFrame) {
    auto& list = Top("List");
    for (int i = 0; i < 5; ++i) list.CreateChild("Item" + std::to_string(i));
    list.DestroyChildren();
    EXPECT_EQ(list.ChildCount(), 5u);
    Step();
    EXPECT_EQ(list.ChildCount(), 0u);
}

TEST_F(NodeTest, SiblingIndexMovesTheNode) {
    auto& p = Top("P");
    auto& a = p.CreateChild("a");
    p.CreateChild("b");
    p.CreateChild("c");
    a.SetAsLastSibling();
    EXPECT_EQ(p.Child(2), &a);
    EXPECT_EQ(a.SiblingIndex(), 2);
}

TEST_F(NodeTest, RefReadsNullAfterDestruction) {
    auto& n = Top("N");
    engine::Ref<engine::Node> ref(n);
    n.Destroy();
    Step();
    EXPECT_FALSE(ref);
}
