// The social-network login and app-event service the login screen and the shop rely on.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace engine {
class Settings;
}

namespace services {

class CallQueue;
class CredentialStore;

struct SocialAccessToken {
    std::string userId;
    std::string token;
};

struct SocialLoginResult {
    bool loggedIn = false;
    bool cancelled = false;
    std::string error;  // why it failed; empty on success or cancel
};

using EventParameters = std::map<std::string, std::string>;

// The read permissions the game asks of the social network, by the service's names: the basic profile
// and the e-mail address.
inline constexpr const char* kPermissionBasicProfile = "public_profile";
inline constexpr const char* kPermissionEmail = "email";
inline std::vector<std::string> SocialReadPermissions() {
    return {kPermissionBasicProfile, kPermissionEmail};
}

class SocialLogin {
  public:
    virtual ~SocialLogin() = default;
    // Both callbacks run on the main thread; `onHide` hears whether the client is shown (true) or hidden.
    virtual void Init(std::function<void()> onInitComplete, std::function<void(bool shown)> onHide) = 0;
    virtual bool IsInitialized() const = 0;
    virtual void ActivateApp() = 0;
    virtual bool IsLoggedIn() const = 0;
    virtual void LogInWithReadPermissions(const std::vector<std::string>& permissions,
                                          std::function<void(const SocialLoginResult&)> done) = 0;
    virtual std::optional<SocialAccessToken> CurrentAccessToken() const = 0;
    virtual void LogOut() = 0;
    virtual void LogAppEvent(const std::string& name, const EventParameters& parameters) = 0;
    virtual void LogPurchase(double amount, const std::string& currency,
                             const EventParameters& parameters) = 0;
};

// On this machine there is no social network: an account is configured locally. The user id comes from
// the setting "social.user_id", the token from the credential store's "social.access_token" (or, for a
// developer's convenience, the setting of that name). With neither, every login fails with a reason.
class LocalSocialLogin final : public SocialLogin {
  public:
    static constexpr const char* kUserIdKey = "social.user_id";
    static constexpr const char* kTokenKey = "social.access_token";

    LocalSocialLogin(CallQueue& calls, engine::Settings* settings, CredentialStore* credentials);

    void Init(std::function<void()> onInitComplete, std::function<void(bool shown)> onHide) override;
    bool IsInitialized() const override { return initialized_; }
    void ActivateApp() override;
    bool IsLoggedIn() const override { return token_.has_value(); }
    void LogInWithReadPermissions(const std::vector<std::string>& permissions,
                                  std::function<void(const SocialLoginResult&)> done) override;
    std::optional<SocialAccessToken> CurrentAccessToken() const override { return token_; }
    void LogOut() override { token_.reset(); }
    void LogAppEvent(const std::string& name, const EventParameters& parameters) override;
    void LogPurchase(double amount, const std::string& currency, const EventParameters& parameters) override;

  private:
    std::optional<SocialAccessToken> Configured() const;
    CallQueue& calls_;
    engine::Settings* settings_;
    CredentialStore* credentials_;
    bool initialized_ = false;
    std::optional<SocialAccessToken> token_;
    std::shared_ptr<const void> life_ = std::make_shared<char>();
};

}  // namespace services
