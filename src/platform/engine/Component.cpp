/*
 * Gives components deferred destruction and timed calls by passing the work to the engine they
 * hang under. StartRoutine hands a coroutine to the engine's scheduler with this component as
 * owner; the Invoke family builds on it and keeps the handles by name in invokes_. Without an
 * engine no routine starts, and the stop calls just clear the local records.
 */
#include "platform/engine/Component.h"

#include "platform/engine/Engine.h"
#include "platform/engine/Lifecycle.h"
#include "platform/engine/Log.h"
#include "platform/engine/Node.h"

namespace engine {
namespace {
// The parameters are taken by value because the coroutine frame keeps them across the wait; a
// reference to the caller's function could dangle by then.
Routine InvokeAfter(double seconds, std::function<void()> action) {
    co_await Wait(seconds);
    action();
}

Routine InvokeEvery(double seconds, double repeatSeconds, std::function<void()> action) {
    co_await Wait(seconds);
    // The loop has no exit of its own and relies on the scheduler to stop it. With 2 and 0.5 the
    // action is due at about 2, 2.5 and 3 seconds.
    for (;;) {
        action();
        co_await Wait(repeatSeconds);
    }
}
}  // namespace

Component::~Component() = default;

Engine* Component::engine() const {
    return node_ ? node_->engine() : nullptr;
}

void Component::SetEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    Lifecycle::RefreshComponent(*this);
}

void Component::Destroy() {
    if (destroyed_ || pendingDestroy_) return;
    if (Engine* e = engine()) {
        // Set before queuing, so a second Destroy() in the same frame does not queue the component
        // twice.
        pendingDestroy_ = true;
        e->QueueDestroy(*this);
    } else {
        Lifecycle::TeardownComponent(*this);
    }
}

void Component::ReadProperties(const nlohmann::json&) {}

RoutineHandle Component::StartRoutine(Routine routine) {
    Engine* e = engine();
    // A non-null engine implies a non-null node_, so the last test may dereference it.
    if (!e || destroyed_ || !enabled_ || !node_->ActiveInHierarchy()) {
        log::Warn("routine not started: '{}' is inactive or disabled", node_ ? node_->Path() : "?");
        return {};
    }
    return e->routines().Start(this, std::move(routine));
}

void Component::StopRoutine(RoutineHandle& handle) {
    if (Engine* e = engine()) e->routines().Stop(handle);
    handle = {};
}

void Component::StopAllRoutines() {
    if (Engine* e = engine()) e->routines().StopAll(this);
    invokes_.clear();
}

bool Component::IsRunning(RoutineHandle handle) const {
    Engine* e = engine();
    return e && e->routines().IsRunning(handle);
}

void Component::Invoke(const std::string& name, double seconds, std::function<void()> action) {
    RoutineHandle h = StartRoutine(InvokeAfter(seconds, std::move(action)));
    if (h) invokes_.emplace(name, h);
}

void Component::InvokeRepeating(const std::string& name, double seconds, double repeatSeconds,
                                std::function<void()> action) {
    RoutineHandle h = StartRoutine(InvokeEvery(seconds, repeatSeconds, std::move(action)));
    if (h) invokes_.emplace(name, h);
}

void Component::CancelInvoke(const std::string& name) {
    auto [first, last] = invokes_.equal_range(name);
    for (auto it = first; it != last; ++it) {
        if (Engine* e = engine()) e->routines().Stop(it->second);
    }
    invokes_.erase(first, last);
}

void Component::CancelInvoke() {
    for (auto& [name, h] : invokes_) {
        if (Engine* e = engine()) e->routines().Stop(h);
    }
    invokes_.clear();
}

// A name can hold several handles, and a finished call does not remove its own entry, so the
// scheduler is asked about them one by one.
bool Component::IsInvoking(const std::string& name) const {
    auto [first, last] = invokes_.equal_range(name);
    for (auto it = first; it != last; ++it) {
        if (IsRunning(it->second)) return true;
    }
    return false;
}

}  // namespace engine
