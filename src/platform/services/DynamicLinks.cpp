/*
 * Delivers links by posting Dispatch to the CallQueue, from Inject and from Subscribe alike. A
 * link dispatched while nobody is subscribed goes to `waiting_`, and the next Subscribe posts it
 * again.
 */
#include "platform/services/DynamicLinks.h"

#include "platform/engine/Log.h"
#include "platform/services/CallQueue.h"

namespace services {

int LocalDynamicLinks::Subscribe(std::function<void(const std::string&)> callback) {
    const int id = nextId_++;
    subscribers_[id] = std::move(callback);
    if (!waiting_.empty()) {
        auto links = std::move(waiting_);
        waiting_.clear();
        // The link is captured by value, since `links` is gone once Subscribe returns.
        for (auto& link : links) calls_.Post(life_, [this, link] { Dispatch(link); });
    }
    return id;
}

void LocalDynamicLinks::Inject(const std::string& link) {
    calls_.Post(life_, [this, link] { Dispatch(link); });
}

void LocalDynamicLinks::Dispatch(const std::string& link) {
    if (subscribers_.empty()) {
        waiting_.push_back(link);
        return;
    }
    engine::log::Info("dynamic link received ({} bytes)", link.size());
    // A subscriber may unsubscribe (itself or another) while it runs.
    std::vector<int> ids;
    for (auto& [id, cb] : subscribers_) ids.push_back(id);
    for (int id : ids) {
        auto it = subscribers_.find(id);
        if (it == subscribers_.end()) continue;
        // Called through a copy, because a callback that unsubscribes itself would otherwise
        // destroy the function that is running.
        auto callback = it->second;
        if (callback) callback(link);
    }
}

}  // namespace services
