/*
 * Holds posted callbacks in a mutex-guarded vector until Drain swaps them out and runs them in
 * posting order.
 */
#include "platform/services/CallQueue.h"

namespace services {

void CallQueue::Post(std::function<void()> call) {
    std::lock_guard lock(mutex_);
    calls_.push_back(std::move(call));
}

void CallQueue::Post(const std::shared_ptr<const void>& owner, std::function<void()> call) {
    Post([weak = std::weak_ptr<const void>(owner), call = std::move(call)] {
        if (!weak.expired()) call();
    });
}

size_t CallQueue::Drain() {
    std::vector<std::function<void()>> batch;
    {
        std::lock_guard lock(mutex_);
        batch.swap(calls_);
    }
    // Runs with the mutex released, so a call may itself Post without deadlocking.
    for (auto& call : batch) call();
    return batch.size();
}

size_t CallQueue::Pending() const {
    std::lock_guard lock(mutex_);
    return calls_.size();
}

}  // namespace services
