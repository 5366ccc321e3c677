// Components that draw themselves with simple shapes, for what the renderer knows nothing of (effects
// of the layers above), and say where among the widgets they go.
#pragma once

#include <vector>

#include "platform/engine/Math.h"
#include "platform/ui/DrawOrder.h"

namespace ui {

struct Shape {
    enum class Kind { Points, Quad };
    Kind kind = Kind::Quad;
    engine::Color color{1, 1, 1, 1};
    // Quad: a rectangle of the node's local space (it turns and scales with the node).
    engine::Vec2 center;
    engine::Vec2 size;
    // Points: squares centred on these local points, `pointSize` design pixels a side.
    std::vector<engine::Vec2> points;
    float pointSize = 4;
};

class Drawable {
  public:
    virtual ~Drawable() = default;
    // Drawn above every widget whose panel depth and depth come before this place, and below the widgets
    // at it or after it (the tree index is not used).
    virtual DrawKey DrawPlace() const = 0;
    virtual void Shapes(std::vector<Shape>& out) const = 0;
};

}  // namespace ui
