/*
 * Moves a node by writing either its local or its world position, as worldSpace says, for each
 * eased factor that the Tweener base passes to OnUpdate.
 */
#include "platform/ui/TweenPosition.h"

#include "platform/engine/Node.h"
#include "platform/ui/Props.h"

namespace ui {

std::unique_ptr<engine::Component> TweenPosition::Clone() const {
    return std::unique_ptr<TweenPosition>(new TweenPosition(*this));
}

void TweenPosition::ReadProperties(const nlohmann::json& properties) {
    Tweener::ReadProperties(properties);
    props::Read(properties, "from", from);
    props::Read(properties, "to", to);
    props::Read(properties, "worldSpace", worldSpace);
}

TweenPosition& TweenPosition::Begin(engine::Node& node, float seconds, engine::Vec3 position, bool worldSpace,
                                    float delaySeconds) {
    TweenPosition* tween = node.GetComponent<TweenPosition>();
    if (!tween) tween = &node.AddComponent<TweenPosition>();
    // Set before Value(), which picks the space by this flag; otherwise `from` could be measured
    // in the space of the previous run.
    tween->worldSpace = worldSpace;
    tween->from = tween->Value();
    tween->to = position;
    tween->Restart(seconds, delaySeconds);
    return *tween;
}

engine::Vec3 TweenPosition::Value() const {
    return worldSpace ? node().WorldPosition() : node().localPosition;
}

void TweenPosition::SetValue(engine::Vec3 position) {
    if (worldSpace)
        node().SetWorldPosition(position);
    else
        node().localPosition = position;
}

// A finished reverse run arrives with eased 0 and lands on `from`. Samples with finished false are
// interpolated, even at 0 or 1.
void TweenPosition::OnUpdate(float eased, bool finished) {
    // The end is exact, not a float short of it.
    SetValue(finished && eased >= 1 ? to : finished && eased <= 0 ? from : engine::Lerp(from, to, eased));
}

}  // namespace ui
