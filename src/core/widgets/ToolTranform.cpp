// Interface tweens over the engine's tween library (default ease-out quadratic) and the toolkit's tweens.
#include "core/widgets/ToolTranform.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/Node.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Tintable.h"
#include "platform/engine/Tween.h"
#include "platform/ui/TweenAlpha.h"
#include "platform/ui/TweenPosition.h"

namespace core {

namespace {
// An empty callback is never attached, because calling an empty std::function throws. The tween
// passed in is also the one returned, so a caller can set a delay and hand over the result in one
// expression.
engine::Tween& Then(engine::Tween& tween, ToolTranform::Done done) {
    if (done) tween.OnComplete(std::move(done));
    return tween;
}
// The callback runs when the tween completes, and the object may be gone by then. It therefore
// holds a Ref and asks it for the node at that moment; a null answer makes it do nothing. Remove
// works the same way.
ToolTranform::Done Hide(engine::Node& object) {
    return [ref = engine::Ref<engine::Node>(object)] {
        if (auto* n = ref.Get()) n->SetActive(false);
    };
}
ToolTranform::Done Remove(engine::Node& object) {
    return [ref = engine::Ref<engine::Node>(object)] {
        if (auto* n = ref.Get()) n->Destroy();
    };
}
}  // namespace

void ToolTranform::TweenObject(engine::Node& object, engine::Vec3 start, engine::Vec3 end, float seconds,
                               Done done) {
    object.localPosition = start;
    auto t = engine::Tween::MoveLocal(object, end, seconds);
    Then(t, std::move(done));
}

void ToolTranform::TweenObjectTo(engine::Node& object, engine::Vec3 end, float seconds, Done done,
                                 float delay) {
    // No start is assigned here, so the move begins at the local position the object already has.
    auto t = engine::Tween::MoveLocal(object, end, seconds);
    Then(t.SetDelay(delay), std::move(done));
}

void ToolTranform::TweenObjectPosSecene(engine::Node& object, engine::Vec3 startWorld, engine::Vec3 endWorld,
                                        float seconds, Done done) {
    object.SetWorldPosition(startWorld);
    auto t = engine::Tween::MoveWorld(object, endWorld, seconds);
    Then(t, std::move(done));
}

void ToolTranform::TweenThenDeactive(engine::Node& object, engine::Vec3 end, float seconds, float delay) {
    TweenObjectTo(object, end, seconds, Hide(object), delay);
}

void ToolTranform::TweenThenDestroy(engine::Node& object, engine::Vec3 end, float seconds, float delay) {
    TweenObjectTo(object, end, seconds, Remove(object), delay);
}

void ToolTranform::TweenPosSceneThenDestroy(engine::Node& object, engine::Vec3 endWorld, float seconds,
                                            float delay) {
    // TweenThenDestroy goes through TweenObjectTo, which moves in the parent's space; a
    // world-space end needs its own tween.
    auto t = engine::Tween::MoveWorld(object, endWorld, seconds);
    Then(t.SetDelay(delay), Remove(object));
}

void ToolTranform::ScaleObject(engine::Node& object, engine::Vec3 start, engine::Vec3 end, float seconds,
                               float delay, Done done) {
    // The start scale is applied at once, not after the delay, so the object already has it while
    // the tween waits.
    object.localScale = start;
    auto t = engine::Tween::Scale(object, end, seconds);
    Then(t.SetDelay(delay), std::move(done));
}

void ToolTranform::RotateObject(engine::Node& object, engine::Vec3 start, engine::Vec3 end, float seconds,
                                Done done) {
    // Both angles are world angles, but only the local one is assigned, so the parent's turn is
    // taken off first. With the parent at 30 and start.z at 90, the local rotation becomes 60 and
    // the object faces 90 in the world. Without a parent the two are equal.
    const float parentRotation = object.Parent() ? object.Parent()->WorldRotation() : 0;
    object.localRotation = start.z - parentRotation;
    auto t = engine::Tween::RotateWorld(object, end.z, seconds);
    Then(t, std::move(done));
}

void ToolTranform::AlphaObject(engine::Node& object, float start, float end, float seconds, Done done,
                               float delay) {
    if (seconds <= 0) {
        if (auto* tint = object.GetComponent<engine::Tintable>()) tint->SetAlpha(start);
        return;
    }
    auto& tween = ui::TweenAlpha::Begin(object, seconds, end, delay);
    if (done) tween.onFinished.AddOnce(std::move(done));
}

void ToolTranform::TweenStyle(engine::Node& object, engine::Vec3 start, engine::Vec3 end, float seconds,
                              Done done, float delay, int style) {
    auto& tween = ui::TweenPosition::Begin(object, seconds, end, false, delay);
    tween.from = start;
    // Only 1 and 2 select a repeating style; every other value, 0 and negatives included, plays
    // once.
    tween.style = style == 1   ? ui::Tweener::Style::Loop
                  : style == 2 ? ui::Tweener::Style::PingPong
                               : ui::Tweener::Style::Once;
    if (done) tween.onFinished.AddOnce(std::move(done));
}

// With xMax 400 and yMax 300, a drop at (-120, 350) rests at (-400, 300), and z passes through.
// Taking std::abs of yMax keeps the lower bound at or below the upper one, which std::clamp
// requires.
engine::Vec3 ToolTranform::RestOnNearerSide(engine::Vec3 at, float xMax, float yMax) {
    return {at.x < 0 ? -xMax : xMax, std::clamp(at.y, -std::abs(yMax), std::abs(yMax)), at.z};
}

}  // namespace core
