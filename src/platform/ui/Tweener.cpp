/*
 * Turns clock time into a factor from 0 to 1, eases it and hands it to the derived tween's
 * OnUpdate. Arm sets the time base, Update advances the factor, and Finish lands on the end,
 * disables the tween and runs the callbacks. started_ tells whether the time base is valid;
 * clearing it makes the next OnEnable or Update count the delay anew.
 */
#include "platform/ui/Tweener.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/Engine.h"
#include "platform/ui/Props.h"

namespace ui {

namespace {
Tweener* current = nullptr;

// Both halves of EaseInOut meet at 0.5. At t = 0.25 the methods give 0.25, 0.0625, 0.4375 and
// 0.125, in the order of the cases.
float Ease(Tweener::Method method, float t) {
    switch (method) {
        case Tweener::Method::Linear:
            return t;
        case Tweener::Method::EaseIn:
            return t * t;
        case Tweener::Method::EaseOut:
            return 1 - (1 - t) * (1 - t);
        case Tweener::Method::EaseInOut:
            return t < 0.5f ? 2 * t * t : 1 - 2 * (1 - t) * (1 - t);
    }
    return t;
}
}  // namespace

Tweener* Tweener::Current() {
    return current;
}

void Tweener::ReadProperties(const nlohmann::json& properties) {
    props::Read(properties, "duration", duration);
    props::Read(properties, "delay", delay);
    props::ReadEnum(properties, "style", {"once", "loop", "pingPong"}, style);
    props::ReadEnum(properties, "method", {"linear", "easeIn", "easeOut", "easeInOut"}, method);
    props::Read(properties, "ignoreTimeScale", ignoreTimeScale);
    props::Read(properties, "playOnStart", playOnStart_);
    // A tween in a scene file waits to be played unless it says otherwise.
    SetEnabled(playOnStart_);
}

// With no engine there is no clock, so started_ stays false and arming is left to a later call.
void Tweener::Arm() {
    engine::Engine* e = engine();
    if (!e) {
        started_ = false;
        return;
    }
    const engine::Clock& clock = e->clock();
    const double now = ignoreTimeScale ? clock.UnscaledTime() : clock.Time();
    started_ = true;
    startTime_ = now + std::max(delay, 0.0f);
    lastTime_ = now;
}

// Keeps factor_, so a running tween turns round where it is; a stopped one counts its delay again.
void Tweener::Play(bool forward) {
    forward_ = forward;
    if (!IsActiveAndEnabled()) started_ = false;
    SetEnabled(true);
}

void Tweener::ResetToBeginning() {
    started_ = false;
    factor_ = forward_ ? 0.0f : 1.0f;
    // Puts the starting value on the node at once, so it shows during the delay.
    Sample(factor_, false);
    if (IsActiveAndEnabled()) Arm();
}

void Tweener::Sample(float factor, bool finished) {
    factor = std::clamp(factor, 0.0f, 1.0f);
    OnUpdate(Ease(method, factor), finished);
}

// Sets Once and forward, but leaves method and ignoreTimeScale as they were.
void Tweener::Restart(float seconds, float delaySeconds) {
    duration = seconds;
    delay = delaySeconds;
    style = Style::Once;
    forward_ = true;
    factor_ = 0;
    started_ = false;
    SetEnabled(true);
    // Called outright, so a tween that is already running also counts from now.
    Arm();
    if (seconds <= 0 && delaySeconds <= 0) Finish();
}

void Tweener::Finish() {
    factor_ = forward_ ? 1.0f : 0.0f;
    Sample(factor_, true);
    started_ = false;
    // Disabled before the callbacks, so one that starts this tween again is not undone here.
    SetEnabled(false);
    Tweener* previous = current;
    current = this;
    onFinished.Invoke();
    // Restored because a callback may finish another tween inside this one.
    current = previous;
}

void Tweener::OnEnable() {
    if (!started_) Arm();
}

void Tweener::Update() {
    engine::Engine* e = engine();
    if (!e) return;
    const engine::Clock& clock = e->clock();
    const double now = ignoreTimeScale ? clock.UnscaledTime() : clock.Time();
    if (!started_) Arm();
    if (now < startTime_) {
        lastTime_ = now;
        return;
    }
    // Only time past the delay counts: with start 1.0, last 0.9 and now 1.05 the step is 0.05.
    const double step = now - std::max(lastTime_, startTime_);
    lastTime_ = now;
    // Guards the division below, and ends looping styles too.
    if (duration <= 0) {
        Finish();
        return;
    }
    factor_ += static_cast<float>(step / duration) * (forward_ ? 1.0f : -1.0f);
    if (style == Style::Loop) {
        // 1.3 wraps to 0.3, and below, -0.2 wraps to 0.8.
        if (factor_ > 1) factor_ -= std::floor(factor_);
        if (factor_ < 0) factor_ -= std::floor(factor_);
    } else if (style == Style::PingPong) {
        if (factor_ > 1) {
            // The overshoot is reflected: 1.3 becomes 0.7 going back, and -0.2 becomes 0.2 going
            // forward.
            factor_ = 1 - (factor_ - std::floor(factor_));
            forward_ = !forward_;
        } else if (factor_ < 0) {
            factor_ = -factor_ - std::floor(-factor_);
            forward_ = !forward_;
        }
    }
    if (style == Style::Once && (forward_ ? factor_ >= 1 : factor_ <= 0)) {
        Finish();
        return;
    }
    Sample(factor_, false);
}

}  // namespace ui
