// One clock for all time: real time comes from a TimeSource, sampled once a frame; tests use a manual source.
#pragma once

#include <atomic>
#include <cstdint>

namespace engine {

// Where real (unscaled) time comes from. NowSeconds() may be called from any thread.
class TimeSource {
  public:
    virtual ~TimeSource() = default;
    virtual double NowSeconds() const = 0;
    int64_t NowMilliseconds() const { return static_cast<int64_t>(NowSeconds() * 1000.0); }
};

// The machine's monotonic clock, counted from the moment the source was made.
class SystemTimeSource final : public TimeSource {
  public:
    SystemTimeSource();
    double NowSeconds() const override;
    // Moves this clock forward at once, as a machine's clock moves across a suspend; every reader, on any
    // thread, sees the jump from its next reading.
    void SkipAhead(double seconds);

  private:
    int64_t startNs_;
    std::atomic<int64_t> skippedNs_{0};
};

// Time that moves only when a test says so.
class ManualTimeSource final : public TimeSource {
  public:
    double NowSeconds() const override { return now_.load(); }
    void Advance(double seconds) { now_.store(now_.load() + seconds); }
    void Set(double seconds) { now_.store(seconds); }

  private:
    std::atomic<double> now_{0.0};
};

// The frame's view of time. Every reader in one frame sees the same values.
class Clock {
  public:
    explicit Clock(const TimeSource& source);

    // Samples the source; called by the frame loop once at the start of each frame.
    void BeginFrame();

    double Time() const { return time_; }  // scaled, stops while the scale is 0
    double DeltaTime() const { return delta_; }
    double UnscaledTime() const { return unscaledTime_; }
    double UnscaledDeltaTime() const { return unscaledDelta_; }
    int64_t TickCount() const { return static_cast<int64_t>(unscaledTime_ * 1000.0); }  // ms since start
    int64_t FrameCount() const { return frame_; }
    double TimeScale() const { return scale_; }
    void SetTimeScale(double scale) { scale_ = scale < 0 ? 0 : scale; }

    // Live time, for code that must not wait for the next frame (the link's time-outs).
    double RealtimeSinceStartup() const { return source_.NowSeconds() - start_; }
    const TimeSource& Source() const { return source_; }

  private:
    const TimeSource& source_;
    double start_;
    double last_;
    double time_ = 0;
    double delta_ = 0;
    double unscaledTime_ = 0;
    double unscaledDelta_ = 0;
    double scale_ = 1;
    int64_t frame_ = 0;
};

}  // namespace engine
