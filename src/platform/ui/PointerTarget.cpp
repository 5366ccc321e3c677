/*
 * Clones a plain collider and reads its on/off switch from properties.
 */
#include "platform/ui/PointerTarget.h"

#include "platform/ui/Props.h"

namespace ui {

std::unique_ptr<engine::Component> Collider::Clone() const {
    return std::unique_ptr<Collider>(new Collider(*this));
}

void Collider::ReadProperties(const nlohmann::json& properties) {
    // Seeded with the current state, so a missing property changes nothing.
    bool on = ColliderEnabled();
    props::Read(properties, "enabled", on);
    SetColliderEnabled(on);
}

}  // namespace ui
