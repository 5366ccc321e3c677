// The canvas rectangle a node covers, for layout tests that ask whether two parts lie on each other.
#pragma once

#include <cmath>

#include "platform/engine/Node.h"

namespace testing_support {

struct Box {
    float left, bottom, right, top;
};

// The node's size centred on its world position, scaled by its world scale (no rotation).
inline Box BoxOf(const engine::Node& n) {
    const engine::Vec3 at = n.WorldPosition(), scale = n.WorldScale();
    const float w = n.size.x * std::fabs(scale.x) / 2, h = n.size.y * std::fabs(scale.y) / 2;
    return {at.x - w, at.y - h, at.x + w, at.y + h};
}

inline bool Overlap(const Box& a, const Box& b) {
    return a.left < b.right && b.left < a.right && a.bottom < b.top && b.bottom < a.top;
}

}  // namespace testing_support
