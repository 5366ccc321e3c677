// Callbacks of the services, queued from any thread and run on the main thread by the frame loop.
#pragma once

#include <functional>
#include <memory>
#include <mutex>
#include <vector>

namespace services {

class CallQueue {
  public:
    // Safe from any thread.
    void Post(std::function<void()> call);
    // The call is dropped when `owner` has died by the time it would run (a service replaced in between).
    void Post(const std::shared_ptr<const void>& owner, std::function<void()> call);
    // Runs, on the calling (main) thread, what was posted before this call; what those calls post waits
    // for the next frame, so a callback that posts again cannot hold the frame forever. Returns the count.
    size_t Drain();
    size_t Pending() const;

  private:
    mutable std::mutex mutex_;
    std::vector<std::function<void()>> calls_;
};

}  // namespace services
