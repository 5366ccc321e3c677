/*
 * Plays the services in memory: a request is noted and its callback parked until the test calls
 * the matching Finish, Emit, Complete or Cancel method. One-shot callbacks are taken out of their
 * member before they run, so a callback may start a new request without losing it on return. The
 * push token, push message and hide callbacks stay registered and can fire repeatedly. The link
 * opener and the credential store answer at once, with a flag that simulates failure.
 */
#include "platform/services/Doubles.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

namespace services {

bool RecordingLinkOpener::Launch(const std::string& url) {
    // Fails before recording, so a refused launch leaves no entry in `opened`.
    if (failLaunch) return false;
    opened.push_back(url);
    return true;
}

void RecordingSocialLogin::Init(std::function<void()> onInitComplete, std::function<void(bool)> onHide) {
    onInit_ = std::move(onInitComplete);
    onHide_ = std::move(onHide);
}

void RecordingSocialLogin::LogInWithReadPermissions(const std::vector<std::string>& permissions,
                                                    std::function<void(const SocialLoginResult&)> done) {
    loginRequests.push_back(permissions);
    onLogin_ = std::move(done);
}

void RecordingSocialLogin::LogOut() {
    ++logouts;
    token.reset();
}

void RecordingSocialLogin::LogAppEvent(const std::string& name, const EventParameters& parameters) {
    // Throws before recording, so a refused event does not appear in appEvents.
    if (failAppEvents) throw std::runtime_error("app event refused");
    appEvents.push_back({name, parameters});
}

void RecordingSocialLogin::LogPurchase(double amount, const std::string& currency, const EventParameters&) {
    purchases.emplace_back(amount, currency);
}

void RecordingSocialLogin::FinishInit() {
    // Set before the callback runs, so code inside it that asks IsInitialized gets true.
    initialized = true;
    if (auto cb = std::exchange(onInit_, nullptr)) cb();
}

void RecordingSocialLogin::Hide(bool shown) {
    if (onHide_) onHide_(shown);
}

void RecordingSocialLogin::FinishLogin(std::optional<SocialAccessToken> account) {
    SocialLoginResult r;
    r.cancelled = !account;
    r.loggedIn = account.has_value();
    // Stored before the callback, which can then read CurrentAccessToken. A cancel leaves an
    // earlier token in place, so IsLoggedIn may stay true after it.
    if (account) token = std::move(account);
    if (auto cb = std::exchange(onLogin_, nullptr)) cb(r);
}

void RecordingPushService::Subscribe(const std::string& topic) {
    subscribeCalls.push_back(topic);
    // Topics stay unique while the call list keeps repeats: subscribing to "news" twice gives two
    // calls and one topic.
    if (std::find(topics_.begin(), topics_.end(), topic) == topics_.end()) topics_.push_back(topic);
}

void RecordingPushService::Unsubscribe(const std::string& topic) {
    std::erase(topics_, topic);
}

void RecordingPushService::EmitToken(const std::string& token) {
    if (onToken_) onToken_(token);
}

void RecordingPushService::EmitMessage(const PushMessage& message) {
    if (onMessage_) onMessage_(message);
}

void RecordingPushService::EmitIds(const std::string& userId) {
    // Fills in a state only when there is none, so the other fields of a state the test prepared
    // are kept.
    if (!state) state = PushSubscriptionState{};
    state->userId = userId;
    if (auto cb = std::exchange(onIds_, nullptr)) cb(userId);
}

std::optional<ConfigValue> FakeRemoteConfig::Get(const std::string& key) const {
    // A fetched value wins over a default with the same key.
    if (auto it = active_.find(key); it != active_.end()) return it->second;
    if (auto it = defaults.find(key); it != defaults.end()) return it->second;
    return std::nullopt;
}

void FakeRemoteConfig::CompleteFetches(FetchStatus status) {
    // Replaces the whole active set, so a key missing from `remote` falls back to its default.
    // With another status the earlier values stay.
    if (status == FetchStatus::Available) active_ = remote;
    // The loop runs over a local list, since a callback that calls FetchAndActivate would
    // otherwise grow the vector being walked. Its new request waits for the next CompleteFetches.
    auto pending = std::move(pending_);
    pending_.clear();
    for (auto& done : pending)
        if (done) done(status);
}

bool MemoryCredentialStore::Set(const std::string& name, const std::string& secret) {
    if (failWrites) return false;
    secrets[name] = secret;
    return true;
}

std::optional<std::string> MemoryCredentialStore::Get(const std::string& name) const {
    auto it = secrets.find(name);
    if (it == secrets.end()) return std::nullopt;
    return it->second;
}

bool MemoryCredentialStore::Delete(const std::string& name) {
    // Deleting an absent name succeeds even with failWrites set, as nothing has to be written.
    if (failWrites && secrets.count(name)) return false;
    secrets.erase(name);
    return true;
}

void RecordingPicturePicker::PickPicture(std::function<void(const PickedPicture&)> done) {
    ++requests;
    onPicked_ = std::move(done);
}

void RecordingPicturePicker::Finish(engine::Picture picture, const std::string& path) {
    PickedPicture r;
    r.cancelled = false;
    r.path = path;
    r.picture = std::move(picture);
    if (auto cb = std::exchange(onPicked_, nullptr)) cb(r);
}

void RecordingPicturePicker::Cancel() {
    if (auto cb = std::exchange(onPicked_, nullptr)) cb(PickedPicture{});
}

void RecordingStore::Initialize(InitDone done) {
    ++initializations;
    onInit_ = std::move(done);
}

void RecordingStore::FinishInit(StoreStatus status) {
    InitDone done = std::move(onInit_);
    onInit_ = nullptr;
    initialized = status == StoreStatus::Success;
    if (done) done(status, status == StoreStatus::Success ? "" : "store unavailable", products);
}

void RecordingStore::Buy(const std::string& productName, BuyDone done) {
    bought.push_back(productName);
    onBuy_.emplace_back(productName, std::move(done));
}

void RecordingStore::FinishBuy(StoreStatus status, const std::string& receipt, int type) {
    if (onBuy_.empty()) return;
    // Taken off the queue before the callback runs, so the callback can call Buy. With A and B
    // waiting, this answers A and leaves B at the front.
    auto [name, done] = std::move(onBuy_.front());
    onBuy_.erase(onBuy_.begin());
    StoreProduct product;
    // The last entry with a matching name wins; a name not in `products` still gives a product
    // with its name and type set.
    for (const StoreProduct& p : products)
        if (p.name == name) product = p;
    product.name = name;
    product.type = type;
    if (status == StoreStatus::Success) {
        product.receipt = receipt;
        // Added before the callback runs, so the callback can consume the receipt at once.
        unconsumed.push_back(product);
    }
    if (done) done(status, status == StoreStatus::Success ? "" : "purchase failed", product);
}

bool RecordingStore::Consume(const std::string& receipt) {
    consumed.push_back(receipt);
    if (refuseConsume) return false;
    const auto before = unconsumed.size();
    // Removes every purchase with this receipt: two bought with the default "receipt" both go in
    // one call, and a second call finds nothing and returns false.
    std::erase_if(unconsumed, [&](const StoreProduct& p) { return p.receipt == receipt; });
    return unconsumed.size() != before;
}

}  // namespace services
