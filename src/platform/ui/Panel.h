// A group of widgets drawn together: an alpha for all of them, a depth among panels, optional clipping.
#pragma once

#include <cstdint>

#include "platform/engine/Component.h"
#include "platform/engine/Math.h"
#include "platform/engine/Tintable.h"

namespace engine {
class Node;
}

namespace ui {

// A rectangle in a node's local space: centre and size.
struct Rect {
    engine::Vec2 center;
    engine::Vec2 size;
    bool Contains(engine::Vec2 p) const {
        return p.x >= center.x - size.x / 2 && p.x <= center.x + size.x / 2 && p.y >= center.y - size.y / 2 &&
               p.y <= center.y + size.y / 2;
    }
};

class Panel : public engine::Component, public engine::Tintable {
  public:
    Panel() = default;
    std::unique_ptr<engine::Component> Clone() const override;
    // Properties: "alpha" (0..1), "depth", "clipping" (bool), "clipCenter" [x, y], "clipSize" [w, h]
    // (default: the node's size), "clipSoftness" [x, y].
    void ReadProperties(const nlohmann::json& properties) override;

    float Alpha() const { return alpha_; }
    void SetAlphaValue(float alpha);
    // Panels draw in the order of their depth; widgets of one panel by their node's depth, then tree order.
    int Depth() const { return depth_; }
    void SetDepth(int depth) { depth_ = depth; }

    bool Clipping() const { return clipping_; }
    void SetClipping(bool clipping) { clipping_ = clipping; }
    // The visible area in the panel node's local space, when clipping.
    Rect ClipRect() const;
    void SetClipRect(Rect rect) {
        clipRect_ = rect;
        hasClipRect_ = true;
    }
    engine::Vec2 ClipSoftness() const { return clipSoftness_; }

    // Tintable: a panel has only an alpha; its colour reads white.
    engine::Color GetColor() const override { return {1, 1, 1, alpha_}; }
    void SetColor(const engine::Color& color) override { SetAlphaValue(color.a); }

    // Panels number their showings in one sequence for the whole run: of two panels, the one with the
    // higher number was shown last, even within one frame. Showing a panel that is already shown again
    // (MarkShown) puts it after the others too.
    uint64_t ShownOrder() const { return shownOrder_; }
    void MarkShown();

    // The panel a node draws in: the nearest Panel on the node or above it; null when none.
    static Panel* Of(const engine::Node& node);
    // The product of the alphas of every panel from the node up to the top.
    static float FinalAlpha(const engine::Node& node);
    // False when a clipping panel above the node hides this world point.
    static bool VisibleThroughClipping(const engine::Node& node, engine::Vec2 world);

  protected:
    Panel(const Panel&) = default;
    void OnEnable() override { MarkShown(); }

  private:
    float alpha_ = 1;
    int depth_ = 0;
    uint64_t shownOrder_ = 0;
    bool clipping_ = false;
    bool hasClipRect_ = false;
    Rect clipRect_;
    engine::Vec2 clipSoftness_;
};

}  // namespace ui
