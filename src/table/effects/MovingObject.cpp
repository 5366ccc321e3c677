/*
 * Moves a node by its velocity each frame, turns it and then accelerates it, with Speed scaling
 * the time step for all three. A render delay switches off the node's widgets, and Update switches
 * them on again when it is over.
 */
#include "table/effects/MovingObject.h"

#include "platform/engine/Engine.h"
#include "platform/engine/Node.h"
#include "platform/ui/Widget.h"

namespace table {

void MovingObject::SetRenderDelay(float seconds) {
    if (!(seconds > 0)) return;
    SetDrawn(false);
    RenderDelay = seconds;
    _renderTime = (engine() ? engine()->clock().Time() : 0) + seconds;
}

void MovingObject::SetDrawn(bool drawn) {
    for (ui::Widget* w : node().GetComponentsInChildren<ui::Widget>(true)) w->SetEnabled(drawn);
}

void MovingObject::Update() {
    const double now = engine()->clock().Time();
    const float dt = static_cast<float>(engine()->clock().DeltaTime()) * Speed;
    const engine::Vec3 at = node().WorldPosition();
    node().SetWorldPosition({at.x + Velocity.x * dt, at.y + Velocity.y * dt, at.z + Velocity.z * dt});
    node().localRotation += Rotation.z * dt;
    Velocity = {Velocity.x + Acceleration.x * dt, Velocity.y + Acceleration.y * dt,
                Velocity.z + Acceleration.z * dt};
    // Clearing the delay makes the widgets come on once, not every frame.
    if (RenderDelay && now >= _renderTime) {
        SetDrawn(true);
        RenderDelay.reset();
    }
}

}  // namespace table
