// A clipped view whose content the player drags; the view's node gets a clipping Panel of its own size, at
// the depth of the panel the view lies in.
#pragma once

#include <string>

#include "platform/engine/Math.h"
#include "platform/engine/Node.h"
#include "platform/engine/Ref.h"
#include "platform/ui/Callbacks.h"
#include "platform/ui/PointerTarget.h"

namespace ui {

enum class ScrollMovement { Horizontal, Vertical, Unrestricted };

class ScrollView : public engine::Component, public PointerTarget {
  public:
    ScrollView() = default;
    std::unique_ptr<engine::Component> Clone() const override;
    // Properties: "movement" ("horizontal"/"vertical"/"unrestricted"), "content" (child path of the node
    // that moves, default: the first child), "restrictWithinPanel" (default true).
    void ReadProperties(const nlohmann::json& properties) override;

    ScrollMovement Movement() const { return movement_; }
    void SetMovement(ScrollMovement movement) { movement_ = movement; }
    engine::Node* Content() const;
    void SetContent(engine::Node* content);

    // Puts the content back at its start: its top edge at the view's top (vertical), its left edge at
    // the view's left (horizontal).
    void ResetPosition();
    // Moves the content by a pointer movement, within the movement's axes and, when restricting, within
    // bounds.
    void Scroll(engine::Vec2 delta);
    // Keeps the content from being dragged past its edges (a content smaller than the view stays at its
    // start).
    void RestrictWithinBounds();
    // The content's bounds in the view's local space.
    struct Bounds {
        engine::Vec2 min, max;
        bool empty = true;
    };
    Bounds ContentBounds() const;
    // Where the content must stand for `child` (a node inside it) to sit on the view's centre, moving only
    // along the axes the view scrolls.
    engine::Vec3 ContentPositionCentring(const engine::Node& child) const;

    // Runs after the content moved by a drag.
    Callbacks<> onMoved;
    // Runs when a drag of the content ends, after the content was kept within bounds.
    Callbacks<> onDragFinished;

    bool OnDragStart(const PointerEvent& e) override;
    void OnDrag(const PointerEvent& e) override;
    void OnDragEnd(const PointerEvent& e) override;
    // Each notch moves the content by kWheelStep along the view's axis; a view that scrolls only
    // sideways takes the usual up-and-down wheel as left-and-right (down shows what lies to the right).
    bool OnWheel(const PointerEvent& e) override;
    static constexpr float kWheelStep = 80;

  protected:
    ScrollView(const ScrollView& other);
    void Awake() override;

  private:
    ScrollMovement movement_ = ScrollMovement::Vertical;
    bool restrict_ = true;
    std::string contentPath_;
    // Found when first needed: the content is often added after the view joined the tree.
    mutable engine::Ref<engine::Node> content_;
    mutable engine::Vec3 start_;
    mutable bool haveStart_ = false;
};

}  // namespace ui
