// Recording stand-ins of every service for tests: they remember what was asked and answer when told to.
#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/services/Analytics.h"
#include "platform/services/CredentialStore.h"
#include "platform/services/DeviceBridge.h"
#include "platform/services/LinkOpener.h"
#include "platform/services/PicturePicker.h"
#include "platform/services/Push.h"
#include "platform/services/Reachability.h"
#include "platform/services/RemoteConfig.h"
#include "platform/services/SocialLogin.h"
#include "platform/services/Store.h"

namespace services {

// Replaces only the final launch: Open and OpenMessenger are inherited, so the real address checks
// run in tests.
class RecordingLinkOpener final : public LinkOpener {
  public:
    using LinkOpener::LinkOpener;
    std::vector<std::string> opened;  // the addresses that passed the checks
    // Makes Launch return false, which Open reports as LinkResult::Failed.
    bool failLaunch = false;

  protected:
    bool Launch(const std::string& url) override;
};

// Init and login answers are held until FinishInit and FinishLogin; the other calls act at once on
// public fields that a test can read or preset.
class RecordingSocialLogin final : public SocialLogin {
  public:
    struct Event {
        std::string name;
        EventParameters parameters;
    };
    // Set by FinishInit and not by Init, so IsInitialized stays false while the answer is pending.
    bool initialized = false;
    // IsLoggedIn and CurrentAccessToken both read this, so presetting it simulates a player who is
    // already logged in.
    std::optional<SocialAccessToken> token;
    int activations = 0;
    int logouts = 0;
    std::vector<std::vector<std::string>> loginRequests;
    std::vector<Event> appEvents;
    // Amount and currency; the event parameters of a purchase are not kept.
    std::vector<std::pair<double, std::string>> purchases;
    bool failAppEvents = false;  // LogAppEvent throws, as a broken SDK might

    void Init(std::function<void()> onInitComplete, std::function<void(bool)> onHide) override;
    bool IsInitialized() const override { return initialized; }
    void ActivateApp() override { ++activations; }
    bool IsLoggedIn() const override { return token.has_value(); }
    void LogInWithReadPermissions(const std::vector<std::string>& permissions,
                                  std::function<void(const SocialLoginResult&)> done) override;
    std::optional<SocialAccessToken> CurrentAccessToken() const override { return token; }
    void LogOut() override;
    void LogAppEvent(const std::string& name, const EventParameters& parameters) override;
    void LogPurchase(double amount, const std::string& currency, const EventParameters&) override;

    // Answers what is pending.
    void FinishInit();
    // Can be called repeatedly, as the callback stays until another Init replaces it. Before Init
    // it does nothing.
    void Hide(bool shown);
    void FinishLogin(std::optional<SocialAccessToken> account);  // nullopt: the player cancelled

  private:
    // One callback of each kind is held: a second Init or login request replaces the first one's
    // callback, which then never runs.
    std::function<void()> onInit_;
    std::function<void(bool)> onHide_;
    std::function<void(const SocialLoginResult&)> onLogin_;
};

// Keeps subscriptions in memory and delivers tokens, messages and ids only when a test calls the
// Emit methods.
class RecordingPushService final : public PushService {
  public:
    std::vector<std::string> subscribeCalls;  // every Subscribe, in order, repeats included
    std::string externalUserId;
    // Empty until a test fills it or EmitIds creates it.
    std::optional<PushSubscriptionState> state;
    std::string appId = "test-app";

    void SetTokenCallback(std::function<void(const std::string&)> callback) override {
        onToken_ = std::move(callback);
    }
    void SetMessageCallback(std::function<void(const PushMessage&)> callback) override {
        onMessage_ = std::move(callback);
    }
    void Subscribe(const std::string& topic) override;
    void Unsubscribe(const std::string& topic) override;
    std::vector<std::string> Topics() const override { return topics_; }
    void SetExternalUserId(const std::string& id) override { externalUserId = id; }
    std::optional<PushSubscriptionState> SubscriptionState() const override { return state; }
    // Does not call back at once, even when `state` already holds an id: the callback waits for
    // the next EmitIds and runs once.
    void OnIdsAvailable(std::function<void(const std::string&)> callback) override {
        onIds_ = std::move(callback);
    }
    std::string AppId() const override { return appId; }

    // Without a registered callback a token or message is dropped, not queued for a later one.
    void EmitToken(const std::string& token);
    void EmitMessage(const PushMessage& message);
    void EmitIds(const std::string& userId);

  private:
    // The current topics without repeats, in order of subscription. Unsubscribe shrinks this list
    // but leaves subscribeCalls alone.
    std::vector<std::string> topics_;
    std::function<void(const std::string&)> onToken_;
    std::function<void(const PushMessage&)> onMessage_;
    std::function<void(const std::string&)> onIds_;
};

// Has no pending or failing state: an event is copied into `events` as soon as it is logged.
class RecordingAnalytics final : public Analytics {
  public:
    struct Event {
        std::string name;
        std::map<std::string, std::string> parameters;
    };
    std::vector<Event> events;
    void LogEvent(const std::string& name,
                  const std::map<std::string, std::string>& parameters = {}) override {
        events.push_back({name, parameters});
    }
};

// Values move from `remote` to `active_` only in CompleteFetches, so a test can change `remote`
// while a fetch waits and Get still gives the earlier value.
class FakeRemoteConfig final : public RemoteConfig {
  public:
    std::map<std::string, ConfigValue> defaults;
    std::map<std::string, ConfigValue> remote;  // becomes active when a fetch completes as Available
    // Replaces the whole map and does not merge, so defaults set earlier disappear.
    void SetDefaults(std::map<std::string, ConfigValue> values) override { defaults = std::move(values); }
    void FetchAndActivate(std::function<void(FetchStatus)> done) override {
        // Several fetches may wait together; one CompleteFetches answers them all with the same
        // status.
        pending_.push_back(std::move(done));
    }
    std::optional<ConfigValue> Get(const std::string& key) const override;
    size_t PendingFetches() const { return pending_.size(); }
    void CompleteFetches(FetchStatus status);

  private:
    std::map<std::string, ConfigValue> active_;
    std::vector<std::function<void(FetchStatus)>> pending_;
};

// Gives back whatever the test last put in `reach`, and starts out connected.
class FakeReachability final : public Reachability {
  public:
    NetworkReach reach = NetworkReach::ViaLocalAreaNetwork;
    NetworkReach Current() const override { return reach; }
};

// Plain fields take the place of the settings and the id file, so no disk access is needed. The
// defaults describe an unrooted device without a carrier.
class FakeDeviceBridge final : public DeviceBridge {
  public:
    bool rooted = false;
    bool emulator = false;
    std::string carrierCode;
    std::string platform = "test";
    bool IsRooted() const override { return rooted; }
    bool IsEmulator() const override { return emulator; }
    std::string CarrierNetworkCode() const override { return carrierCode; }
    std::string PlatformId() const override { return platform; }
};

// Holds the secrets unsealed in memory for the life of the object. Status is not overridden, so it
// stays Ok even while failWrites is set.
class MemoryCredentialStore final : public CredentialStore {
  public:
    // Makes Set fail, and Delete too for a name that exists; `secrets` is then unchanged, as the
    // interface demands of a failed write.
    bool failWrites = false;
    std::map<std::string, std::string> secrets;
    bool Set(const std::string& name, const std::string& secret) override;
    std::optional<std::string> Get(const std::string& name) const override;
    bool Delete(const std::string& name) override;
};

// Holds a single pending pick: a second PickPicture replaces the first callback, though `requests`
// counts both.
class RecordingPicturePicker final : public PicturePicker {
  public:
    int requests = 0;  // every PickPicture, answered or not
    void PickPicture(std::function<void(const PickedPicture&)> done) override;
    // Already false when the callback runs, because Finish and Cancel empty the member first.
    bool Pending() const { return static_cast<bool>(onPicked_); }
    // Answers the pending pick with this picture, or as a cancel.
    void Finish(engine::Picture picture, const std::string& path = "photo.png");
    void Cancel();

  private:
    std::function<void(const PickedPicture&)> onPicked_;
};

// A store the test drives: initialisations and purchases wait until the test answers them.
class RecordingStore final : public Store {
  public:
    std::vector<StoreProduct> products;    // what a successful initialisation reports
    // Grows with a successful FinishBuy and shrinks with Consume. A test can preset it to mimic a
    // purchase left over from an earlier run.
    std::vector<StoreProduct> unconsumed;  // purchases the store still holds
    std::vector<std::string> bought;       // every Buy, by product name
    std::vector<std::string> consumed;     // every Consume, by receipt
    // The receipt is still added to `consumed`, so a test can count the attempts.
    bool refuseConsume = false;            // a Consume fails and the purchase stays held
    int initializations = 0;
    bool initialized = false;

    void Initialize(InitDone done) override;
    bool Initialized() const override { return initialized; }
    void Buy(const std::string& productName, BuyDone done) override;
    std::vector<StoreProduct> Unconsumed() const override { return unconsumed; }
    bool Consume(const std::string& receipt) override;

    bool InitPending() const { return static_cast<bool>(onInit_); }
    void FinishInit(StoreStatus status);
    size_t BuysPending() const { return onBuy_.size(); }
    // Answers the oldest waiting purchase; a success fills the receipt and keeps it as unconsumed.
    void FinishBuy(StoreStatus status, const std::string& receipt = "receipt", int type = 0);

  private:
    InitDone onInit_;
    // Oldest first. The name is kept because FinishBuy looks the product up in `products` when it
    // answers, not when Buy is called.
    std::vector<std::pair<std::string, BuyDone>> onBuy_;
};

}  // namespace services
