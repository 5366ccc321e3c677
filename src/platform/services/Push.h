// Push notifications: the device token, topic subscriptions, incoming messages and the push identity.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace engine {
class Settings;
}

namespace services {

class CallQueue;

struct PushMessage {
    std::string title;
    std::string body;
    std::map<std::string, std::string> data;
};

struct PushSubscriptionState {
    std::string userId;  // the push service's id of this device; empty until it has one
};

class PushService {
  public:
    virtual ~PushService() = default;
    // Callbacks run on the main thread. A token may arrive again later (it can be renewed).
    virtual void SetTokenCallback(std::function<void(const std::string& token)> callback) = 0;
    virtual void SetMessageCallback(std::function<void(const PushMessage&)> callback) = 0;
    virtual void Subscribe(const std::string& topic) = 0;
    virtual void Unsubscribe(const std::string& topic) = 0;
    virtual std::vector<std::string> Topics() const = 0;
    virtual void SetExternalUserId(const std::string& id) = 0;
    virtual std::optional<PushSubscriptionState> SubscriptionState() const = 0;
    // Runs once with a non-empty device id, as soon as the service has one.
    virtual void OnIdsAvailable(std::function<void(const std::string& userId)> callback) = 0;
    virtual std::string AppId() const = 0;
};

// No push server reaches this machine: the device id and token are made once per install (kept in the
// settings), topics are remembered, and messages come only from Deliver() (automation, tests).
class LocalPushService final : public PushService {
  public:
    static constexpr const char* kDeviceIdKey = "push.device_id";
    static constexpr const char* kAppIdKey = "push.app_id";

    LocalPushService(CallQueue& calls, engine::Settings* settings);

    void SetTokenCallback(std::function<void(const std::string&)> callback) override;
    void SetMessageCallback(std::function<void(const PushMessage&)> callback) override;
    void Subscribe(const std::string& topic) override { topics_.insert(topic); }
    void Unsubscribe(const std::string& topic) override { topics_.erase(topic); }
    std::vector<std::string> Topics() const override { return {topics_.begin(), topics_.end()}; }
    void SetExternalUserId(const std::string& id) override { externalUserId_ = id; }
    const std::string& ExternalUserId() const { return externalUserId_; }
    std::optional<PushSubscriptionState> SubscriptionState() const override;
    void OnIdsAvailable(std::function<void(const std::string&)> callback) override;
    std::string AppId() const override;

    void Deliver(PushMessage message);

  private:
    CallQueue& calls_;
    engine::Settings* settings_;
    std::string deviceId_;
    std::string externalUserId_;
    std::set<std::string> topics_;
    std::function<void(const PushMessage&)> onMessage_;
    std::shared_ptr<const void> life_ = std::make_shared<char>();
};

// A random id of `bytes` bytes as lower-case hex, for ids made on this machine.
std::string RandomHexId(size_t bytes);

}  // namespace services
