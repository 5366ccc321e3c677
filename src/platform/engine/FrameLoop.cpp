/*
 * Runs an engine's frames on a schedule: next_ holds the moment the next frame is due, Turn moves
 * it on and sleeps until it, and Run repeats Turn until a quit is requested. Clock and sleep go
 * through options_, so supplied functions can stand in for the steady clock.
 */
#include "platform/engine/FrameLoop.h"

#include <chrono>
#include <thread>

#include "platform/engine/Clock.h"
#include "platform/engine/Engine.h"

namespace engine {
namespace {
// A stall longer than this many frames is not caught up in a burst of frames.
constexpr double kMostFramesBehind = 15;
}  // namespace

FrameLoop::FrameLoop(Engine& engine, Options options) : engine_(engine), options_(std::move(options)) {
    next_ = Now();
}

double FrameLoop::Now() const {
    if (options_.now) return options_.now();
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

void FrameLoop::SleepUntil(double until) const {
    if (options_.sleepUntil) {
        options_.sleepUntil(until);
        return;
    }
    const double wait = until - Now();
    if (wait > 0) std::this_thread::sleep_for(std::chrono::duration<double>(wait));
}

void FrameLoop::Turn() {
    // An empty optional differs from both true and false, so the first turn reports the choice
    // too.
    if (const bool neverSleeps = engine_.ScreenNeverSleeps(); screenNeverSleeps_ != neverSleeps) {
        screenNeverSleeps_ = neverSleeps;
        if (options_.screenSleep) options_.screenSleep(neverSleeps);
    }
    const double period = 1.0 / engine_.TargetFrameRate();
    if (!engine_.FramesRun()) {
        if (options_.whileIdle) options_.whileIdle();
        // Back from the background, frames start afresh rather than catch up.
        next_ = Now() + period;
        SleepUntil(next_);
        return;
    }
    if (options_.simulated) options_.simulated->Advance(kSimulatedFrameSeconds);
    engine_.Frame();
    if (options_.afterFrame) options_.afterFrame();
    if (options_.simulated) return;
    // Stepping from the due moment, not from the current time, keeps small sleep overshoots from
    // adding up.
    next_ += period;
    const double now = Now();
    // At 60 frames a second the limit is 15 / 60 = 0.25 s. When 0.2 s late, next_ stands and
    // frames run without waiting until they catch up; when 0.3 s late, the lost time is dropped.
    if (next_ < now - period * kMostFramesBehind) next_ = now;
    SleepUntil(next_);
}

void FrameLoop::Run() {
    while (!engine_.QuitRequested()) Turn();
}

}  // namespace engine
