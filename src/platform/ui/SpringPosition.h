// Eases a node's local position toward a target, fast at first and slower near it, then snaps onto it and
// switches itself off. Strength is how quickly the gap closes: each second the gap shrinks by e^strength.
#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Math.h"
#include "platform/ui/Callbacks.h"

namespace ui {

class SpringPosition : public engine::Component {
  public:
    SpringPosition() = default;
    std::unique_ptr<engine::Component> Clone() const override;

    // Starts (or retargets) the spring on `node`, adding the component when it has none.
    static SpringPosition& Begin(engine::Node& node, engine::Vec3 target, float strength);

    engine::Vec3 target;
    float strength = 10;
    // Runs once each time the node comes to rest on the target.
    Callbacks<> onFinished;

  protected:
    SpringPosition(const SpringPosition& other)
        : Component(other), target(other.target), strength(other.strength) {}
    void Update() override;
};

}  // namespace ui
