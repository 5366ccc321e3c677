// What the input system delivers pointer events to: a component that takes clicks or drags on its node's
// rectangle.
#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Math.h"

namespace engine {
class Node;
}

namespace ui {

struct PointerEvent {
    engine::Vec2 position;  // design coordinates: 1280 x 720, origin at the centre, y up
    engine::Vec2 delta;     // movement since the last event of this press
    engine::Vec2 pressPosition;
    // On release after a drag: the topmost collider under the pointer other than the dragged node's tree.
    engine::Node* surface = nullptr;
};

// A component with this interface is a collider: its node's rectangle (node.size, centred on the node)
// catches the pointer when the component is active and enabled and ColliderEnabled() holds.
class PointerTarget {
  public:
    virtual ~PointerTarget() = default;

    // Off: the pointer goes through to what lies beneath.
    bool ColliderEnabled() const { return colliderEnabled_; }
    void SetColliderEnabled(bool enabled) { colliderEnabled_ = enabled; }

    // False while the target blocks the pointer but must not react (a button that is not interactable).
    virtual bool AcceptsPointer() const { return true; }

    virtual void OnPointerPress(const PointerEvent& /*e*/) {}
    // Always follows a press, wherever the pointer is released.
    virtual void OnPointerRelease(const PointerEvent& /*e*/) {}
    // Press and release on the same target without a drag.
    virtual void OnPointerClick(const PointerEvent& /*e*/) {}
    virtual void OnHover(bool /*over*/) {}

    // The pointer moved far enough while pressed. Return true to take the drag; false passes it to the
    // nearest target above in the tree that takes it (a button inside a scroll view scrolls the view).
    virtual bool OnDragStart(const PointerEvent& /*e*/) { return false; }
    virtual void OnDrag(const PointerEvent& /*e*/) {}
    virtual void OnDragEnd(const PointerEvent& /*e*/) {}
    // A dragged node enters or leaves this target.
    virtual void OnDragOver(engine::Node& /*dragged*/) {}
    virtual void OnDragOut(engine::Node& /*dragged*/) {}
    // The drag ended while over this target, just before the release and the drop are delivered. Most
    // targets treat it as the drag leaving them; one that must keep its hover look through the drop
    // overrides it.
    virtual void OnDragEndOver(engine::Node& dragged) { OnDragOut(dragged); }
    // A dragged node was released on this target.
    virtual void OnDrop(engine::Node& /*dragged*/) {}
    // The mouse wheel turned over this target or a node inside it; `e.delta` is in notches (y up, x
    // right). Return true when it was used; false passes it to the nearest target above in the tree.
    virtual bool OnWheel(const PointerEvent& /*e*/) { return false; }

  private:
    bool colliderEnabled_ = true;
};

// A plain collider: blocks the pointer (a modal shade behind a popup) and reports clicks.
class Collider : public engine::Component, public PointerTarget {
  public:
    Collider() = default;
    std::unique_ptr<engine::Component> Clone() const override;
    // Properties: "enabled" (the collider, default true).
    void ReadProperties(const nlohmann::json& properties) override;

  protected:
    Collider(const Collider&) = default;
};

}  // namespace ui
