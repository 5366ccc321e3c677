/*
 * Runs the given step on one thread, waiting out the period on a condition variable so that Stop
 * can cut the wait short before it joins.
 */
#include "net/link/AckThread.h"

namespace net {

void AckThread::Start(std::chrono::milliseconds period, std::function<bool()> step) {
    if (thread_.joinable()) return;
    {
        std::lock_guard lock(mutex_);
        stop_ = false;
    }
    running_ = true;
    thread_ = std::thread([this, period, step = std::move(step)] {
        std::unique_lock lock(mutex_);
        while (!wake_.wait_for(lock, period, [this] { return stop_; })) {
            // The mutex is free during the step, so Stop can set its flag while a call runs.
            lock.unlock();
            const bool again = step();
            calls_.fetch_add(1);
            lock.lock();
            if (!again) break;
        }
        running_ = false;
    });
}

void AckThread::Stop() {
    {
        std::lock_guard lock(mutex_);
        stop_ = true;
    }
    wake_.notify_all();
    if (thread_.joinable()) thread_.join();
}

}  // namespace net
