/*
 * Looks up a path node by name when enabled and moves its own node through the positions of that
 * node's children. The points are read once, so moving the path later does not change a journey
 * under way.
 */
#include "table/effects/ParticalFollowPath.h"

#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/engine/Node.h"
#include "platform/engine/Tween.h"

namespace table {

std::vector<engine::Vec3> ParticalFollowPath::PathPoints(const engine::Node& from, const std::string& name) {
    // Searches from the root, so the path may lie anywhere in the tree.
    const engine::Node* top = &from;
    while (top->Parent()) top = top->Parent();
    const engine::Node* path = top->Name() == name ? top : top->FindDeep(name);
    if (!path) {
        engine::log::Warn("path '{}' not found for '{}'", name, from.Path());
        return {};
    }
    std::vector<engine::Vec3> points;
    for (const auto& child : path->Children()) points.push_back(child->WorldPosition());
    return points;
}

void ParticalFollowPath::OnEnable() {
    std::vector<engine::Vec3> points = PathPoints(node(), pathName);
    if (points.empty()) return;
    engine::Tween::MovePath(node(), std::move(points), time)
        .SetEase(engine::Ease::InOutSine)
        .Exclusive()
        .Bind(*this);
}

}  // namespace table
