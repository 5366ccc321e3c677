// Where nodes and printed texts lie on the screen, for tests of what overlaps what in a layout.
#pragma once

#include <algorithm>
#include <ostream>

#include "platform/engine/Node.h"
#include "platform/ui/Label.h"

namespace testing_support {

struct ScreenRect {
    float left = 0, right = 0, bottom = 0, top = 0;
    bool Overlaps(const ScreenRect& o) const {
        return left < o.right && o.left < right && bottom < o.top && o.bottom < top;
    }
    bool Inside(const ScreenRect& o) const {
        return left >= o.left && right <= o.right && bottom >= o.bottom && top <= o.top;
    }
    friend std::ostream& operator<<(std::ostream& out, const ScreenRect& r) {
        return out << "[" << r.left << ".." << r.right << " x " << r.bottom << ".." << r.top << "]";
    }
};

// The node's rectangle, centred on it (scale 1 assumed, as the lobby's layouts have).
inline ScreenRect RectOf(const engine::Node& n) {
    const engine::Vec3 c = n.WorldPosition();
    return {c.x - n.size.x / 2, c.x + n.size.x / 2, c.y - n.size.y / 2, c.y + n.size.y / 2};
}

// What the label prints: its printed size placed by its alignment inside its node.
inline ScreenRect PrintedRectOf(const ui::Label& label) {
    const ScreenRect box = RectOf(label.node());
    const engine::Vec2 printed = label.PrintedSize();
    const float w = std::min(printed.x, box.right - box.left), h = std::min(printed.y, box.top - box.bottom);
    const float mid = (box.bottom + box.top) / 2;
    float left = (box.left + box.right - w) / 2;
    if (label.Alignment() == ui::TextAlignment::Left) left = box.left;
    if (label.Alignment() == ui::TextAlignment::Right) left = box.right - w;
    return {left, left + w, mid - h / 2, mid + h / 2};
}

}  // namespace testing_support
