// The stopwatch of one background pause, read by the acknowledgement thread while the main thread starts
// and stops it: 64-bit milliseconds of the steady time source, under its own lock.
#pragma once

#include <cstdint>
#include <mutex>

namespace engine {
class TimeSource;
}

namespace net {

class PauseStopwatch {
  public:
    explicit PauseStopwatch(const engine::TimeSource& time) : time_(time) {}

    // Made at the first pause; until then it reads as absent.
    bool Exists() const;
    void Create();
    void Start();
    void Stop();
    void Reset();
    int64_t ElapsedMilliseconds() const;

  private:
    int64_t ElapsedLocked() const;

    const engine::TimeSource& time_;
    mutable std::mutex mutex_;
    bool exists_ = false;
    bool running_ = false;
    int64_t startedMs_ = 0;
    int64_t accumulatedMs_ = 0;
};

}  // namespace net
