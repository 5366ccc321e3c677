/*
 * Gives this machine a push identity without a server: one random id serves as the user id and,
 * behind a prefix, as the token. Callbacks for the token, the id and messages go through the call
 * queue, so they do not run inside the call that asked.
 */
#include "platform/services/Push.h"

#include <sodium.h>

#include "platform/engine/Settings.h"
#include "platform/services/CallQueue.h"

namespace services {

std::string RandomHexId(size_t bytes) {
    if (sodium_init() < 0) return {};
    std::string raw(bytes, '\0');
    randombytes_buf(raw.data(), raw.size());
    // sodium_bin2hex also writes a closing NUL, so 16 bytes need 33 characters; dropping the last
    // leaves 32.
    std::string hex(bytes * 2 + 1, '\0');
    sodium_bin2hex(hex.data(), hex.size(), reinterpret_cast<const unsigned char*>(raw.data()), raw.size());
    hex.pop_back();
    return hex;
}

LocalPushService::LocalPushService(CallQueue& calls, engine::Settings* settings)
    : calls_(calls), settings_(settings) {
    if (settings_) deviceId_ = settings_->GetString(kDeviceIdKey);
    // Without settings there is nowhere to keep the id, so each new object makes its own.
    if (deviceId_.empty()) {
        deviceId_ = RandomHexId(16);
        if (settings_) settings_->SetString(kDeviceIdKey, deviceId_);
    }
}

void LocalPushService::SetTokenCallback(std::function<void(const std::string&)> callback) {
    calls_.Post(life_, [this, callback = std::move(callback)] {
        if (callback) callback("local-" + deviceId_);
    });
}

void LocalPushService::SetMessageCallback(std::function<void(const PushMessage&)> callback) {
    onMessage_ = std::move(callback);
}

std::optional<PushSubscriptionState> LocalPushService::SubscriptionState() const {
    return PushSubscriptionState{deviceId_};
}

void LocalPushService::OnIdsAvailable(std::function<void(const std::string&)> callback) {
    calls_.Post(life_, [this, callback = std::move(callback)] {
        if (callback) callback(deviceId_);
    });
}

std::string LocalPushService::AppId() const {
    return settings_ ? settings_->GetString(kAppIdKey, "local") : "local";
}

void LocalPushService::Deliver(PushMessage message) {
    calls_.Post(life_, [this, message = std::move(message)] {
        // The callback is looked up when the queued call runs, so one set after Deliver but before
        // that still gets the message.
        if (onMessage_) onMessage_(message);
    });
}

}  // namespace services
