/*
 * Adds up running time over start and stop pairs under one mutex, so a reading from another thread
 * never mixes old and new values.
 */
#include "net/link/PauseStopwatch.h"

#include "platform/engine/Clock.h"

namespace net {

bool PauseStopwatch::Exists() const {
    std::lock_guard lock(mutex_);
    return exists_;
}

void PauseStopwatch::Create() {
    std::lock_guard lock(mutex_);
    exists_ = true;
}

void PauseStopwatch::Start() {
    std::lock_guard lock(mutex_);
    if (running_) return;
    running_ = true;
    startedMs_ = time_.NowMilliseconds();
}

void PauseStopwatch::Stop() {
    std::lock_guard lock(mutex_);
    if (!running_) return;
    accumulatedMs_ = ElapsedLocked();
    running_ = false;
}

void PauseStopwatch::Reset() {
    std::lock_guard lock(mutex_);
    running_ = false;
    accumulatedMs_ = 0;
}

int64_t PauseStopwatch::ElapsedMilliseconds() const {
    std::lock_guard lock(mutex_);
    return ElapsedLocked();
}

// The caller must already hold mutex_, which cannot be locked twice. With 2000 ms banked and a
// start at 10000, a reading at 10500 gives 2500.
int64_t PauseStopwatch::ElapsedLocked() const {
    return accumulatedMs_ + (running_ ? time_.NowMilliseconds() - startedMs_ : 0);
}

}  // namespace net
