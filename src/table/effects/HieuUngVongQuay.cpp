/*
 * Turns a node by a routine that sets its angle each frame from a curve of the time passed. Quay
 * starts it, and `spinning` is true while it runs.
 */
#include "table/effects/HieuUngVongQuay.h"

#include "platform/engine/Engine.h"
#include "platform/engine/Node.h"
#include "platform/engine/Tween.h"

namespace table {

HieuUngVongQuay::HieuUngVongQuay()
    : AnimationCurveFast([](float t) { return engine::Evaluate(engine::Ease::OutQuad, t); }),
      AnimationCurveSlow([](float t) { return engine::Evaluate(engine::Ease::OutCubic, t); }) {}

void HieuUngVongQuay::Quay(float time, float angle, Curve TypeAni) {
    // An empty curve means constant speed.
    if (!TypeAni) TypeAni = [](float t) { return t; };
    StartRoutine(Spin(time, angle, std::move(TypeAni)));
}

void HieuUngVongQuay::SetWorldAngle(float degrees) {
    // Local angle is world angle less the parent's: 100 under a parent at 30 gives 70.
    const float parent = node().Parent() ? node().Parent()->WorldRotation() : 0.0f;
    node().localRotation = degrees - parent;
}

engine::Routine HieuUngVongQuay::Spin(float time, float angle, Curve curve) {
    // Each spin begins at local zero, so the end of an earlier spin does not add to this one.
    node().localRotation = 0;
    spinning = true;
    double timer = 0;
    const float start = node().WorldRotation();
    // A time of zero skips the loop, and so the division, and goes straight to the end.
    while (timer < time) {
        SetWorldAngle(start + curve(static_cast<float>(timer / time)) * angle);
        timer += engine()->clock().DeltaTime();
        co_await engine::NextFrame();
    }
    // The last frame falls short of the end by the curve's rise over it: the prize's place is the end.
    SetWorldAngle(start + curve(1) * angle);
    spinning = false;
}

}  // namespace table
