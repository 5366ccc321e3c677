// A call repeated on a thread of its own every period until it returns false or the owner stops it.
#pragma once

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>

namespace net {

class AckThread {
  public:
    AckThread() = default;
    ~AckThread() { Stop(); }
    AckThread(const AckThread&) = delete;
    AckThread& operator=(const AckThread&) = delete;

    // Starts calling `step` every `period` (the first call after one period). Ignored while running.
    void Start(std::chrono::milliseconds period, std::function<bool()> step);
    // Stops and waits for a call in progress to end; safe to call twice.
    void Stop();
    bool Running() const { return running_.load(); }
    // How many calls have ended, for code that must know the thread has moved on.
    uint64_t Calls() const { return calls_.load(); }

  private:
    std::thread thread_;
    std::mutex mutex_;
    std::condition_variable wake_;
    bool stop_ = false;
    std::atomic<bool> running_{false};
    std::atomic<uint64_t> calls_{0};
};

}  // namespace net
