// An item the player drags with the pointer and drops on a surface or another item.
//
// While dragged the item follows the pointer and is listed in DragDropItem::Dragged(); targets under it
// hear OnDragOver/OnDragOut; on release the target under the pointer (its own tree excluded) hears OnDrop
// and the item's OnDragDropRelease gets it. A tap (press and release without a drag) calls OnTap.
// Game items derive from it and override the hooks, calling the base versions.
#pragma once

#include <string>
#include <vector>

#include "platform/engine/Math.h"
#include "platform/engine/Node.h"
#include "platform/engine/Ref.h"
#include "platform/ui/Callbacks.h"
#include "platform/ui/PointerTarget.h"

namespace ui {

class DragDropItem : public engine::Component, public PointerTarget {
  public:
    DragDropItem() = default;
    ~DragDropItem() override;
    std::unique_ptr<engine::Component> Clone() const override;
    // Properties: "restriction" ("none"/"horizontal"/"vertical"), "reparentOnDrop" (default true: an item
    // dropped on a DragDropSurface with a container moves under it; otherwise it stays where released).
    void ReadProperties(const nlohmann::json& properties) override;

    enum class Restriction { None, Horizontal, Vertical };
    Restriction restriction = Restriction::None;
    bool reparentOnDrop = true;

    // Every item being dragged now, shared by all items.
    static const std::vector<engine::Ref<DragDropItem>>& Dragged();
    static void RemoveFromDragged(DragDropItem& item);

    bool IsPressed() const { return pressed_; }
    bool IsDragging() const { return dragging_; }
    // Ends a drag at once, without a release: the item leaves the dragged list, its collider is back on.
    void CancelDrag();

    // Runs on release after a drag with the surface under the pointer (null when none).
    Callbacks<DragDropItem&, engine::Node*> onRelease;

    bool OnDragStart(const PointerEvent& e) override;
    void OnDrag(const PointerEvent& e) override;
    void OnDragEnd(const PointerEvent& e) override;
    void OnPointerPress(const PointerEvent& e) override;
    void OnPointerRelease(const PointerEvent& e) override;
    void OnPointerClick(const PointerEvent& e) override;

  protected:
    DragDropItem(const DragDropItem& other);
    void OnDisable() override;

    // The hooks of derived items.
    virtual void OnDragDropStart();
    virtual void OnDragDropMove(engine::Vec2 delta);
    virtual void OnDragDropRelease(engine::Node* surface);
    virtual void OnTap() {}

    bool pressed_ = false;
    bool dragging_ = false;

  private:
    engine::Ref<engine::Node> startParent_;
};

// Where items may be dropped. With a container node, items dropped here move under it.
class DragDropSurface : public engine::Component, public PointerTarget {
  public:
    DragDropSurface() = default;
    std::unique_ptr<engine::Component> Clone() const override;
    // Properties: "container" (child path of the node items move under; empty = none, items stay put).
    void ReadProperties(const nlohmann::json& properties) override;

    engine::Node* Container() const;
    void SetContainer(engine::Node* node) { container_ = node; }

    Callbacks<engine::Node&> onDrop;
    Callbacks<engine::Node&, bool> onHover;  // dragged node, entering (true) or leaving

    void OnDrop(engine::Node& dragged) override;
    void OnDragOver(engine::Node& dragged) override;
    void OnDragOut(engine::Node& dragged) override;

  protected:
    DragDropSurface(const DragDropSurface& other);
    void Awake() override;

  private:
    std::string containerPath_;
    engine::Ref<engine::Node> container_;
};

}  // namespace ui
