/*
 * Turns the node tree into one sorted list and answers point queries against it. Walk collects
 * active nodes with their keys, KeyedNodesInDrawOrder sorts them by DrawsBefore, and NodesCovering
 * scans that order for nodes after the given one that draw something at the point. The list is
 * built afresh on each call, so nothing is remembered when the tree changes.
 */
#include "platform/ui/DrawOrder.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/Engine.h"
#include "platform/engine/Node.h"
#include "platform/ui/Label.h"
#include "platform/ui/Panel.h"
#include "platform/ui/Widget.h"

namespace ui {

// Panel depth is compared first, so a node of depth 0 in a panel of depth 1 draws after a node of
// depth 50 in a panel of depth 0.
bool DrawsBefore(const DrawKey& a, const DrawKey& b) {
    if (a.panelDepth != b.panelDepth) return a.panelDepth < b.panelDepth;
    if (a.depth != b.depth) return a.depth < b.depth;
    return a.treeIndex < b.treeIndex;
}

namespace {
void Walk(engine::Node& node, std::vector<std::pair<DrawKey, engine::Node*>>& out) {
    if (!node.ActiveSelf()) return;
    const Panel* panel = Panel::Of(node);
    // The list's size before the push serves as tree index, so parents come before their children
    // and no two keys are equal. Both roots must fill the same list for that.
    out.push_back({DrawKey{panel ? panel->Depth() : 0, node.depth, static_cast<int>(out.size())}, &node});
    for (const auto& child : node.Children()) Walk(*child, out);
}
}  // namespace

std::vector<std::pair<DrawKey, engine::Node*>> KeyedNodesInDrawOrder(engine::Engine& engine) {
    std::vector<std::pair<DrawKey, engine::Node*>> keyed;
    for (engine::Node* top : {&engine.SceneRoot(), &engine.KeptRoot()}) {
        if (!top->ActiveSelf()) continue;
        for (const auto& child : top->Children()) Walk(*child, keyed);
    }
    std::stable_sort(keyed.begin(), keyed.end(),
                     [](const auto& a, const auto& b) { return DrawsBefore(a.first, b.first); });
    return keyed;
}

std::vector<engine::Node*> NodesInDrawOrder(engine::Engine& engine) {
    const auto keyed = KeyedNodesInDrawOrder(engine);
    std::vector<engine::Node*> out;
    out.reserve(keyed.size());
    for (auto& [key, node] : keyed) out.push_back(node);
    return out;
}

bool ContainsWorldPoint(const engine::Node& node, engine::Vec2 world) {
    // Scaled to nothing (a window folded away while its round plays on) it is drawn nowhere; mapping the
    // point back would put every point at its centre.
    const engine::Vec3 scale = node.WorldScale();
    if (scale.x == 0 || scale.y == 0) return false;
    const engine::Vec3 local = node.WorldToLocal({world.x, world.y, 0});
    return std::fabs(local.x) <= node.size.x / 2 && std::fabs(local.y) <= node.size.y / 2;
}

namespace {
// The root counts as within itself.
bool Within(const engine::Node* n, const engine::Node& root) {
    for (; n; n = n->Parent())
        if (n == &root) return true;
    return false;
}
bool DrawsSomething(const engine::Node& n) {
    if (n.size.x <= 0 || n.size.y <= 0 || Panel::FinalAlpha(n) <= 0) return false;
    for (const auto& c : n.Components()) {
        const auto* widget = dynamic_cast<const Widget*>(c.get());
        if (!widget || !widget->Enabled() || widget->GetColor().a <= 0) continue;
        const auto* label = dynamic_cast<const Label*>(widget);
        // A label without text does not settle the answer; the node's other components are still
        // looked at.
        if (!label || !label->Text().empty()) return true;
    }
    return false;
}
}  // namespace

std::vector<engine::Node*> NodesCovering(engine::Engine& engine, const engine::Node& node) {
    const engine::Vec3 c = node.WorldPosition();
    return NodesCovering(engine, node, {c.x, c.y});
}

std::vector<engine::Node*> NodesCovering(engine::Engine& engine, const engine::Node& node, engine::Vec2 at) {
    std::vector<engine::Node*> out;
    bool above = false;
    for (const auto& [key, n] : KeyedNodesInDrawOrder(engine)) {
        // Nodes met before this one lie below it. If the node is not in the walk, for example
        // because it is inactive, the result stays empty.
        if (n == &node) {
            above = true;
            continue;
        }
        if (!above || Within(n, node) || !DrawsSomething(*n)) continue;
        if (ContainsWorldPoint(*n, at) && Panel::VisibleThroughClipping(*n, at)) out.push_back(n);
    }
    return out;
}

}  // namespace ui
