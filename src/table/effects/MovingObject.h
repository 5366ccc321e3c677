// A piece of the chip rain: moves, spins and speeds up by itself each frame, and stays invisible until its
// render delay has passed.
#pragma once

#include <optional>

#include "platform/engine/Component.h"
#include "platform/engine/Math.h"

namespace table {

class MovingObject : public engine::Component {
  public:
    engine::Vec3 Velocity;
    engine::Vec3 Acceleration;
    // Degrees per second about the piece's own axes; the flat tree turns about z only.
    engine::Vec3 Rotation;
    float Speed = 1;
    std::optional<float> RenderDelay;
    double _renderTime = 0;

    // Above zero: the piece's drawing is off until that many seconds of game time from now.
    void SetRenderDelay(float seconds);

  protected:
    void Update() override;

  private:
    void SetDrawn(bool drawn);
};

}  // namespace table
