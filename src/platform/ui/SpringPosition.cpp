#include "platform/ui/SpringPosition.h"

#include <cmath>

#include "platform/engine/Engine.h"
#include "platform/engine/Node.h"

namespace ui {

namespace {
// Closer than this the eye sees no movement left: the node is put on the target.
constexpr float kRestDistance = 0.5f;
}  // namespace

std::unique_ptr<engine::Component> SpringPosition::Clone() const {
    return std::unique_ptr<SpringPosition>(new SpringPosition(*this));
}

SpringPosition& SpringPosition::Begin(engine::Node& node, engine::Vec3 target, float strength) {
    SpringPosition* spring = node.GetComponent<SpringPosition>();
    if (!spring) spring = &node.AddComponent<SpringPosition>();
    spring->target = target;
    spring->strength = strength;
    spring->SetEnabled(true);
    return *spring;
}

void SpringPosition::Update() {
    engine::Engine* e = engine();
    if (!e) return;
    // Interface movement goes on while the game is paused.
    const float dt = static_cast<float>(e->clock().UnscaledDeltaTime());
    engine::Vec3& at = node().localPosition;
    const float kept = std::exp(-strength * dt);
    at = target + (at - target) * kept;
    const engine::Vec3 gap = target - at;
    if (std::sqrt(gap.x * gap.x + gap.y * gap.y + gap.z * gap.z) >= kRestDistance) return;
    at = target;
    SetEnabled(false);
    onFinished.Invoke();
}

}  // namespace ui
