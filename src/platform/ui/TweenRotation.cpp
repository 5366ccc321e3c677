/*
 * Turns a node by plain interpolation between two angles for each sample from the Tweener base.
 */
#include "platform/ui/TweenRotation.h"

#include "platform/engine/Node.h"
#include "platform/ui/Props.h"

namespace ui {

std::unique_ptr<engine::Component> TweenRotation::Clone() const {
    return std::unique_ptr<TweenRotation>(new TweenRotation(*this));
}

void TweenRotation::ReadProperties(const nlohmann::json& properties) {
    Tweener::ReadProperties(properties);
    props::Read(properties, "from", from);
    props::Read(properties, "to", to);
}

// Angles are not wrapped to the shorter way: from 350 to 10 passes 180 at the halfway point,
// turning back through 340 degrees.
void TweenRotation::OnUpdate(float eased, bool finished) {
    // The end is exact, not a float short of it.
    node().localRotation = finished && eased >= 1   ? to
                           : finished && eased <= 0 ? from
                                                    : from + (to - from) * eased;
}

}  // namespace ui
