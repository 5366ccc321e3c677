// The frame loop of a program: Engine::Frame paced in real time at the engine's target frame rate, or back
// to back on simulated time. While the window is minimised and the app does not run in the background, no
// frame runs; the loop only keeps the window's events coming until it is restored.
#pragma once

#include <functional>
#include <optional>

namespace engine {

class Engine;
class ManualTimeSource;

class FrameLoop {
  public:
    // A simulated frame: scripts and tests count on 60 of them a second whatever the target rate.
    static constexpr double kSimulatedFrameSeconds = 1.0 / 60.0;

    struct Options {
        // Set: simulated time, advanced by one frame before each frame, and no waiting at all.
        ManualTimeSource* simulated = nullptr;
        // Real time in seconds and a wait until a moment of it; the steady clock and a sleep when empty.
        std::function<double()> now;
        std::function<void(double until)> sleepUntil;
        // After each frame (saving settings, a time limit).
        std::function<void()> afterFrame;
        // In place of a frame while none run (polling the window, so that a restore is seen).
        std::function<void()> whileIdle;
        // When the engine's screen-sleep choice is first seen and whenever it changes.
        std::function<void(bool neverSleeps)> screenSleep;
    };

    FrameLoop(Engine& engine, Options options);

    // One turn: a frame (or the idle step), then the wait until the next one is due.
    void Turn();
    // Turns until the engine is asked to quit.
    void Run();

  private:
    double Now() const;
    void SleepUntil(double until) const;

    Engine& engine_;
    Options options_;
    double next_ = 0;
    std::optional<bool> screenNeverSleeps_;
};

}  // namespace engine
