/*
 * Reads and writes a node's opacity through its Tintable, once for each sample that the Tweener
 * base hands to OnUpdate.
 */
#include "platform/ui/TweenAlpha.h"

#include "platform/engine/Node.h"
#include "platform/engine/Tintable.h"
#include "platform/ui/Props.h"

namespace ui {

std::unique_ptr<engine::Component> TweenAlpha::Clone() const {
    return std::unique_ptr<TweenAlpha>(new TweenAlpha(*this));
}

void TweenAlpha::ReadProperties(const nlohmann::json& properties) {
    Tweener::ReadProperties(properties);
    props::Read(properties, "from", from);
    props::Read(properties, "to", to);
}

TweenAlpha& TweenAlpha::Begin(engine::Node& node, float seconds, float alpha, float delaySeconds) {
    TweenAlpha* tween = node.GetComponent<TweenAlpha>();
    if (!tween) tween = &node.AddComponent<TweenAlpha>();
    // Taken before Restart, which may finish on the spot and sample both ends. A fade to 0 cut
    // short at 0.4 goes on from 0.4, with no jump.
    tween->from = tween->Value();
    tween->to = alpha;
    tween->Restart(seconds, delaySeconds);
    return *tween;
}

float TweenAlpha::Value() const {
    const auto* tint = node().GetComponent<engine::Tintable>();
    return tint ? tint->Alpha() : 1.0f;
}

void TweenAlpha::SetValue(float alpha) {
    // Without a Tintable the write is dropped, yet the tween still runs its time and calls
    // onFinished.
    if (auto* tint = node().GetComponent<engine::Tintable>()) tint->SetAlpha(alpha);
}

void TweenAlpha::OnUpdate(float eased, bool /*finished*/) {
    SetValue(engine::Lerp(from, to, eased));
}

}  // namespace ui
