/*
 * Plays the social network with an account read from local configuration. Init and login finish
 * through the call queue, and a login succeeds only after Init has completed there. A successful
 * login keeps the token that IsLoggedIn and CurrentAccessToken report until LogOut; app events and
 * purchases go only to the debug log.
 */
#include "platform/services/SocialLogin.h"

#include "platform/engine/Log.h"
#include "platform/engine/Settings.h"
#include "platform/services/CallQueue.h"
#include "platform/services/CredentialStore.h"

namespace services {

LocalSocialLogin::LocalSocialLogin(CallQueue& calls, engine::Settings* settings, CredentialStore* credentials)
    : calls_(calls), settings_(settings), credentials_(credentials) {}

// The hide callback is ignored. IsInitialized stays false until the queued call has run.
void LocalSocialLogin::Init(std::function<void()> onInitComplete, std::function<void(bool)>) {
    calls_.Post(life_, [this, done = std::move(onInitComplete)] {
        initialized_ = true;
        if (done) done();
    });
}

void LocalSocialLogin::ActivateApp() {
    engine::log::Debug("social: app activated");
}

std::optional<SocialAccessToken> LocalSocialLogin::Configured() const {
    if (!settings_) return std::nullopt;
    SocialAccessToken t;
    t.userId = settings_->GetString(kUserIdKey);
    // The credential store wins; the setting is read only when the store is absent or gives an
    // empty token.
    if (credentials_) t.token = credentials_->Get(kTokenKey).value_or("");
    if (t.token.empty()) t.token = settings_->GetString(kTokenKey);
    // Half an account is none: a user id without a token gives no login.
    if (t.userId.empty() || t.token.empty()) return std::nullopt;
    return t;
}

// The requested permissions are not looked at. Initialisation and account are checked when the
// queued call runs, not when login is asked for.
void LocalSocialLogin::LogInWithReadPermissions(const std::vector<std::string>&,
                                                std::function<void(const SocialLoginResult&)> done) {
    calls_.Post(life_, [this, done = std::move(done)] {
        SocialLoginResult r;
        if (!initialized_) {
            r.error = "the social-network service is not initialised";
        } else if (auto t = Configured()) {
            // Stored before `done` runs, so the callback can already read CurrentAccessToken. A
            // failed login leaves an earlier token in place.
            token_ = std::move(t);
            r.loggedIn = true;
        } else {
            r.error = "no social-network account is configured on this machine";
        }
        if (!r.loggedIn) engine::log::Warn("social: login failed: {}", r.error);
        if (done) done(r);
    });
}

// Only the number of parameters is logged, not their contents.
void LocalSocialLogin::LogAppEvent(const std::string& name, const EventParameters& parameters) {
    engine::log::Debug("social: app event {} ({} parameters)", name, parameters.size());
}

void LocalSocialLogin::LogPurchase(double amount, const std::string& currency, const EventParameters&) {
    engine::log::Debug("social: purchase {} {}", amount, currency);
}

}  // namespace services
