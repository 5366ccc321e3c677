/*
 * Holds what a panel imposes on the widgets under it: alpha, depth and a clip rectangle.
 * FinalAlpha and VisibleThroughClipping climb from a node through its parents to the root, so
 * nested panels combine. Showings are numbered from one file-wide counter, which lets panels be
 * ordered by when they were last shown.
 */
#include "platform/ui/Panel.h"

#include <nlohmann/json.hpp>

#include <algorithm>

#include "platform/engine/Node.h"
#include "platform/ui/Props.h"

namespace ui {

namespace {
uint64_t lastShown = 0;  // the main thread alone shows panels
}  // namespace

void Panel::MarkShown() {
    shownOrder_ = ++lastShown;
}

std::unique_ptr<engine::Component> Panel::Clone() const {
    return std::unique_ptr<Panel>(new Panel(*this));
}

void Panel::ReadProperties(const nlohmann::json& properties) {
    Component::ReadProperties(properties);
    float alpha = alpha_;
    props::Read(properties, "alpha", alpha);
    SetAlphaValue(alpha);
    props::Read(properties, "depth", depth_);
    props::Read(properties, "clipping", clipping_);
    // Either key alone switches from the node's size to the stored rectangle; the half not given
    // keeps what clipRect_ already held.
    if (properties.is_object() && (properties.contains("clipCenter") || properties.contains("clipSize"))) {
        props::Read(properties, "clipCenter", clipRect_.center);
        props::Read(properties, "clipSize", clipRect_.size);
        hasClipRect_ = true;
    }
    props::Read(properties, "clipSoftness", clipSoftness_);
}

void Panel::SetAlphaValue(float alpha) {
    // NaN is the one value unequal to itself; std::clamp would let it through, so it becomes 0.
    alpha_ = alpha == alpha ? std::clamp(alpha, 0.0f, 1.0f) : 0.0f;
}

Rect Panel::ClipRect() const {
    if (hasClipRect_) return clipRect_;
    return {{0, 0}, node().size};
}

Panel* Panel::Of(const engine::Node& node) {
    return node.GetComponentInParent<Panel>();
}

float Panel::FinalAlpha(const engine::Node& node) {
    float alpha = 1;
    for (const engine::Node* n = &node; n; n = n->Parent()) {
        // Factors multiply: a panel at 0.5 inside another at 0.5 gives 0.25.
        if (auto* p = n->GetComponent<Panel>()) alpha *= p->Alpha();
    }
    return alpha;
}

bool Panel::VisibleThroughClipping(const engine::Node& node, engine::Vec2 world) {
    for (const engine::Node* n = &node; n; n = n->Parent()) {
        auto* p = n->GetComponent<Panel>();
        if (!p || !p->Clipping()) continue;
        const engine::Vec3 local = n->WorldToLocal({world.x, world.y, 0});
        if (!p->ClipRect().Contains({local.x, local.y})) return false;
    }
    return true;
}

}  // namespace ui
