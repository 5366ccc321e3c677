/*
 * Moves a node with the pointer and keeps a shared list of the items being dragged. A drag starts
 * in OnDragStart, which sets the dragging flag and lists the item; OnDrag and OnDragEnd do nothing
 * unless that flag is set. Release clears this state first, then runs the virtual hook, then the
 * onRelease callbacks. The surface half supplies the container that the release hook moves the
 * item under, and passes drop and hover events on to its callbacks.
 */
#include "platform/ui/DragDropItem.h"

#include <algorithm>

#include "platform/engine/Node.h"
#include "platform/ui/Props.h"

namespace ui {

namespace {
std::vector<engine::Ref<DragDropItem>>& dragged() {
    static std::vector<engine::Ref<DragDropItem>> items;
    return items;
}
// References that no longer lead to an item are dropped before the list is handed out.
void Prune() {
    std::erase_if(dragged(), [](const engine::Ref<DragDropItem>& r) { return !r; });
}
}  // namespace

const std::vector<engine::Ref<DragDropItem>>& DragDropItem::Dragged() {
    Prune();
    return dragged();
}

void DragDropItem::RemoveFromDragged(DragDropItem& item) {
    std::erase_if(dragged(), [&](const engine::Ref<DragDropItem>& r) { return !r || r.Get() == &item; });
}

// A copy starts idle: the pressed and dragging flags, the start parent and the onRelease callbacks
// are left out.
DragDropItem::DragDropItem(const DragDropItem& other)
    : Component(other),
      PointerTarget(other),
      restriction(other.restriction),
      reparentOnDrop(other.reparentOnDrop) {}

DragDropItem::~DragDropItem() {
    RemoveFromDragged(*this);
}

std::unique_ptr<engine::Component> DragDropItem::Clone() const {
    return std::unique_ptr<DragDropItem>(new DragDropItem(*this));
}

void DragDropItem::ReadProperties(const nlohmann::json& properties) {
    props::ReadEnum(properties, "restriction", {"none", "horizontal", "vertical"}, restriction);
    props::Read(properties, "reparentOnDrop", reparentOnDrop);
}

// Later OnDrag and OnDragEnd calls find the flag cleared, so neither the release hook nor
// onRelease runs for this drag.
void DragDropItem::CancelDrag() {
    RemoveFromDragged(*this);
    SetColliderEnabled(true);
    pressed_ = false;
    dragging_ = false;
}

void DragDropItem::OnDisable() {
    CancelDrag();
}

void DragDropItem::OnPointerPress(const PointerEvent&) {
    pressed_ = true;
}

void DragDropItem::OnPointerRelease(const PointerEvent&) {
    pressed_ = false;
}

void DragDropItem::OnPointerClick(const PointerEvent&) {
    OnTap();
}

bool DragDropItem::OnDragStart(const PointerEvent&) {
    if (!IsActiveAndEnabled()) return false;
    dragging_ = true;
    startParent_ = node().Parent();
    // Removing first keeps a repeated start from listing the item twice.
    RemoveFromDragged(*this);
    dragged().emplace_back(this);
    OnDragDropStart();
    return true;
}

void DragDropItem::OnDrag(const PointerEvent& e) {
    if (!dragging_) return;
    engine::Vec2 delta = e.delta;
    if (restriction == Restriction::Horizontal) delta.y = 0;
    if (restriction == Restriction::Vertical) delta.x = 0;
    OnDragDropMove(delta);
}

void DragDropItem::OnDragEnd(const PointerEvent& e) {
    if (!dragging_) return;
    dragging_ = false;
    RemoveFromDragged(*this);
    OnDragDropRelease(e.surface);
    onRelease.Invoke(*this, e.surface);
}

void DragDropItem::OnDragDropStart() {}

void DragDropItem::OnDragDropMove(engine::Vec2 delta) {
    engine::Node& n = node();
    // The pointer moves in design pixels; the item moves in its parent's space.
    const engine::Vec3 scale = n.Parent() ? n.Parent()->WorldScale() : engine::Vec3::One();
    // Under a parent scaled to 0.5, a pointer move of 10 shifts the local position by 20. A zero
    // scale would divide by zero, so that axis stays put.
    if (scale.x != 0) n.localPosition.x += delta.x / scale.x;
    if (scale.y != 0) n.localPosition.y += delta.y / scale.y;
}

void DragDropItem::OnDragDropRelease(engine::Node* surface) {
    if (!surface || !reparentOnDrop) return;
    const auto* target = surface->GetComponent<DragDropSurface>();
    engine::Node* container = target ? target->Container() : nullptr;
    // A container inside the item's own subtree is refused, since moving the item there would make
    // it its own ancestor.
    if (container && container != node().Parent() && !container->IsChildOf(node()))
        node().SetParent(container, true);
}

DragDropSurface::DragDropSurface(const DragDropSurface& other)
    : Component(other), PointerTarget(other), containerPath_(other.containerPath_) {}

std::unique_ptr<engine::Component> DragDropSurface::Clone() const {
    return std::unique_ptr<DragDropSurface>(new DragDropSurface(*this));
}

void DragDropSurface::ReadProperties(const nlohmann::json& properties) {
    props::Read(properties, "container", containerPath_);
}

void DragDropSurface::Awake() {
    // A container given through SetContainer before this runs wins over the path.
    if (!container_ && !containerPath_.empty()) container_ = engine::RequireNode(node(), containerPath_);
}

engine::Node* DragDropSurface::Container() const {
    return container_.Get();
}

void DragDropSurface::OnDrop(engine::Node& dragged) {
    onDrop.Invoke(dragged);
}

void DragDropSurface::OnDragOver(engine::Node& dragged) {
    onHover.Invoke(dragged, true);
}

void DragDropSurface::OnDragOut(engine::Node& dragged) {
    onHover.Invoke(dragged, false);
}

}  // namespace ui
