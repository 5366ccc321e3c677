/*
 * Scrolls by moving a content node under a clipping panel. Drags and wheel turns go through
 * Scroll, which converts screen movement to local units and, if restricted, pulls the content back
 * within the view. The limits come from ContentBounds, measured afresh from the content's active
 * descendants in the view's local space, where the view spans minus to plus half its size.
 * Content() finds the content on demand and remembers its starting position for ResetPosition.
 */
#include "platform/ui/ScrollView.h"

#include <algorithm>

#include "platform/engine/Node.h"
#include "platform/ui/Panel.h"
#include "platform/ui/Props.h"
#include "platform/ui/SpringPosition.h"

namespace ui {

// The content reference and start position are not copied: they belong to the original's tree, and
// the clone looks up its own.
ScrollView::ScrollView(const ScrollView& other)
    : Component(other),
      PointerTarget(other),
      movement_(other.movement_),
      restrict_(other.restrict_),
      contentPath_(other.contentPath_) {}

std::unique_ptr<engine::Component> ScrollView::Clone() const {
    return std::unique_ptr<ScrollView>(new ScrollView(*this));
}

void ScrollView::ReadProperties(const nlohmann::json& properties) {
    props::ReadEnum(properties, "movement", {"horizontal", "vertical", "unrestricted"}, movement_);
    props::Read(properties, "content", contentPath_);
    props::Read(properties, "restrictWithinPanel", restrict_);
}

void ScrollView::Awake() {
    Panel* panel = node().GetComponent<Panel>();
    if (!panel) {
        panel = &node().AddComponent<Panel>();
        // The view draws with the panel it lies in: at depth 0 it would sink under a popup's background.
        if (const Panel* outer = node().Parent() ? Panel::Of(*node().Parent()) : nullptr)
            panel->SetDepth(outer->Depth());
    }
    // Applies to a panel that was already on the node too, whatever its "clipping" property said.
    panel->SetClipping(true);
    if (!contentPath_.empty()) content_ = engine::RequireNode(node(), contentPath_);
}

engine::Node* ScrollView::Content() const {
    if (!content_) {
        // Owners may ask before this view woke (a parent's Awake runs first).
        if (!contentPath_.empty())
            content_ = node().Find(contentPath_);
        else if (node().ChildCount() > 0)
            content_ = node().Child(0);
    }
    // The first call that finds the content records where it stands, so it has to come before
    // anything moves the content; the methods here get the content through this one first.
    if (!haveStart_ && content_) {
        start_ = content_->localPosition;
        haveStart_ = true;
    }
    return content_.Get();
}

void ScrollView::SetContent(engine::Node* content) {
    content_ = content;
    // The next Content() call records the new node's own start.
    haveStart_ = false;
}

namespace {
void Grow(const engine::Node& view, const engine::Node& n, ScrollView::Bounds& b) {
    // An inactive node hides its whole subtree, so its children are not measured either.
    if (!n.ActiveSelf()) return;
    if (n.size.x > 0 || n.size.y > 0) {
        for (float sx : {-0.5f, 0.5f}) {
            for (float sy : {-0.5f, 0.5f}) {
                // All four corners are converted, because rotation or scale between the node and
                // the view can make any of them the extreme.
                const engine::Vec3 world = n.LocalToWorld({n.size.x * sx, n.size.y * sy, 0});
                const engine::Vec3 p = view.WorldToLocal(world);
                // The first corner replaces the empty bounds; otherwise the origin would be
                // counted as content.
                if (b.empty) {
                    b.min = b.max = {p.x, p.y};
                    b.empty = false;
                }
                b.min = {std::min(b.min.x, p.x), std::min(b.min.y, p.y)};
                b.max = {std::max(b.max.x, p.x), std::max(b.max.y, p.y)};
            }
        }
    }
    for (const auto& child : n.Children()) Grow(view, *child, b);
}
}  // namespace

ScrollView::Bounds ScrollView::ContentBounds() const {
    Bounds b;
    if (const engine::Node* content = Content()) {
        // Starts at the children: the content node's own size does not count.
        for (const auto& child : content->Children()) Grow(node(), *child, b);
    }
    return b;
}

// Only computes the position and moves nothing. A child seen at y -120 in a vertical view gives a
// target 120 above the content's present y, with x unchanged.
engine::Vec3 ScrollView::ContentPositionCentring(const engine::Node& child) const {
    engine::Node* content = Content();
    if (!content) return {};
    // The child's place in the view is how far the content must move, in the view's own units (the
    // content is a child of the view).
    const engine::Vec3 offset = node().WorldToLocal(child.WorldPosition());
    engine::Vec3 target = content->localPosition;
    if (movement_ != ScrollMovement::Vertical) target.x -= offset.x;
    if (movement_ != ScrollMovement::Horizontal) target.y -= offset.y;
    return target;
}

void ScrollView::ResetPosition() {
    engine::Node* content = Content();
    if (!content) return;
    // Done before measuring, and it also restores the axis that the movement leaves alone. Empty
    // content simply stays here.
    if (haveStart_) content->localPosition = start_;
    const Bounds b = ContentBounds();
    if (b.empty) return;
    const engine::Vec2 half = node().size * 0.5f;
    // Brings the top edge to the view's top: with a view 400 high and content reaching up to 150,
    // it moves up by 50. The line below does the same for the left edges.
    if (movement_ != ScrollMovement::Horizontal) content->localPosition.y += half.y - b.max.y;
    if (movement_ != ScrollMovement::Vertical) content->localPosition.x += -half.x - b.min.x;
}

void ScrollView::Scroll(engine::Vec2 delta) {
    engine::Node* content = Content();
    if (!content) return;
    const engine::Vec3 scale = node().WorldScale();
    // At a world scale of 2, a delta of 10 moves the content by 5 local units. A zero scale skips
    // the axis, as there is nothing to divide by.
    if (movement_ != ScrollMovement::Vertical && scale.x != 0) content->localPosition.x += delta.x / scale.x;
    if (movement_ != ScrollMovement::Horizontal && scale.y != 0)
        content->localPosition.y += delta.y / scale.y;
    if (restrict_) RestrictWithinBounds();
}

void ScrollView::RestrictWithinBounds() {
    engine::Node* content = Content();
    if (!content) return;
    const Bounds b = ContentBounds();
    if (b.empty) return;
    const engine::Vec2 half = node().size * 0.5f;
    // One axis: a content that fits keeps its start edge at the view's; a bigger one may not leave a gap.
    auto shift = [](float lo, float hi, float viewLo, float viewHi, bool startAtHigh) {
        // For a view from -200 to 200, content from -50 to 100 fits and moves up 100 to touch the
        // top. Content from -150 to 350 is larger and moves by -50, closing the gap at the low
        // end.
        if (hi - lo <= viewHi - viewLo) return startAtHigh ? viewHi - hi : viewLo - lo;
        if (lo > viewLo) return viewLo - lo;
        if (hi < viewHi) return viewHi - hi;
        return 0.0f;
    };
    if (movement_ != ScrollMovement::Horizontal)
        content->localPosition.y += shift(b.min.y, b.max.y, -half.y, half.y, true);
    if (movement_ != ScrollMovement::Vertical)
        content->localPosition.x += shift(b.min.x, b.max.x, -half.x, half.x, false);
}

bool ScrollView::OnDragStart(const PointerEvent&) {
    engine::Node* content = Content();
    if (!content) return false;
    // The player's hand wins over a content still easing to rest.
    if (auto* spring = content->GetComponent<SpringPosition>()) spring->SetEnabled(false);
    return true;
}

void ScrollView::OnDrag(const PointerEvent& e) {
    Scroll(e.delta);
    onMoved.Invoke();
}

bool ScrollView::OnWheel(const PointerEvent& e) {
    if (!Content()) return false;
    // content_ can be used directly because the Content() call above has just resolved it. A
    // spring left running would pull against the wheel.
    if (auto* spring = content_->GetComponent<SpringPosition>()) spring->SetEnabled(false);
    // A horizontal view also answers an ordinary vertical wheel. Turning the wheel up moves
    // vertical content down, revealing what lies above.
    const engine::Vec2 move = movement_ == ScrollMovement::Horizontal
                                  ? engine::Vec2{(e.delta.y - e.delta.x) * kWheelStep, 0}
                                  : engine::Vec2{-e.delta.x * kWheelStep, -e.delta.y * kWheelStep};
    // Scroll takes screen units; a notch is the same distance on the screen whatever the view's scale.
    const engine::Vec3 scale = node().WorldScale();
    // Scroll divides by the same scale, so the two cancel and the content moves by `move` in local
    // units.
    Scroll({move.x * scale.x, move.y * scale.y});
    onMoved.Invoke();
    // A wheel turn has no release to wait for, so each one reports its own end.
    onDragFinished.Invoke();
    return true;
}

void ScrollView::OnDragEnd(const PointerEvent&) {
    // The content may have changed size since the last drag step, so the limits are applied once
    // more before listeners hear of the end.
    if (restrict_) RestrictWithinBounds();
    onDragFinished.Invoke();
}

}  // namespace ui
