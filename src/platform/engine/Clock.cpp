/*
 * Turns the steady clock's nanoseconds, plus any skipped time, into seconds, and derives a frame's
 * scaled and unscaled times from one sample.
 */
#include "platform/engine/Clock.h"

#include <chrono>

namespace engine {
namespace {
int64_t MonotonicNs() {
    return std::chrono::duration_cast<std::chrono::nanoseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}
}  // namespace

SystemTimeSource::SystemTimeSource() : startNs_(MonotonicNs()) {}

double SystemTimeSource::NowSeconds() const {
    return static_cast<double>(MonotonicNs() - startNs_ + skippedNs_.load()) * 1e-9;
}

void SystemTimeSource::SkipAhead(double seconds) {
    if (seconds > 0) skippedNs_.fetch_add(static_cast<int64_t>(seconds * 1e9));
}

Clock::Clock(const TimeSource& source) : source_(source), start_(source.NowSeconds()), last_(start_) {}

void Clock::BeginFrame() {
    double now = source_.NowSeconds();
    // A source that steps back gives a delta of 0, not a negative one, while last_ still follows
    // it: readings of 5, 3 and 4 give deltas of 0 and then 1.
    unscaledDelta_ = now > last_ ? now - last_ : 0.0;
    last_ = now;
    unscaledTime_ = now - start_;
    delta_ = unscaledDelta_ * scale_;
    time_ += delta_;
    ++frame_;
}

}  // namespace engine
