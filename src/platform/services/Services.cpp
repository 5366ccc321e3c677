/*
 * Holds the one set of platform services the game uses and builds the two ready-made sets, local
 * and recording. Accessors hand out references into the installed set and fill an empty slot on
 * first use. Services that answer later share the set's call queue, and their callbacks run when
 * Poll drains it.
 */
#include "platform/services/Services.h"

#include "platform/engine/Log.h"
#include "platform/engine/Settings.h"
#include "platform/net/WallTime.h"
#include "platform/services/Doubles.h"

namespace services {
namespace {

template <class Interface, class Fallback>
Interface& Ensure(std::shared_ptr<Interface>& slot, const char* name) {
    if (!slot) {
        engine::log::Error("services: no {} service installed; using an inert stand-in", name);
        slot = std::make_shared<Fallback>();
    }
    return *slot;
}

}  // namespace

Registry& Registry::Get() {
    static Registry registry;
    return registry;
}

// Replaces every slot, including those left empty in `set`. References taken from the accessors
// earlier may dangle afterwards, since the old set may have held the last owner; fetch them again
// after an install.
void Registry::Install(ServiceSet set) {
    set_ = std::move(set);
}

// A missing queue is created without an error in the log.
CallQueue& Registry::calls() {
    if (!set_.calls) set_.calls = std::make_shared<CallQueue>();
    return *set_.calls;
}
SocialLogin& Registry::social() {
    return Ensure<SocialLogin, RecordingSocialLogin>(set_.social, "social login");
}
PushService& Registry::push() {
    return Ensure<PushService, RecordingPushService>(set_.push, "push");
}
Analytics& Registry::analytics() {
    return Ensure<Analytics, RecordingAnalytics>(set_.analytics, "analytics");
}
RemoteConfig& Registry::remoteConfig() {
    return Ensure<RemoteConfig, FakeRemoteConfig>(set_.remoteConfig, "remote configuration");
}
Reachability& Registry::reachability() {
    return Ensure<Reachability, FakeReachability>(set_.reachability, "reachability");
}
DynamicLinks& Registry::dynamicLinks() {
    if (!set_.dynamicLinks) {
        engine::log::Error("services: no dynamic-link service installed; using a local one");
        set_.dynamicLinks = std::make_shared<LocalDynamicLinks>(calls());
    }
    return *set_.dynamicLinks;
}
DeviceBridge& Registry::device() {
    return Ensure<DeviceBridge, FakeDeviceBridge>(set_.device, "device bridge");
}
CredentialStore& Registry::credentials() {
    return Ensure<CredentialStore, MemoryCredentialStore>(set_.credentials, "credential store");
}
LinkOpener& Registry::links() {
    return Ensure<LinkOpener, RecordingLinkOpener>(set_.links, "link opener");
}

PicturePicker& Registry::picker() {
    if (!set_.picker) {
        engine::log::Error("services: no picture picker installed; using a local one");
        set_.picker = std::make_shared<LocalPicturePicker>(calls());
    }
    return *set_.picker;
}

Store& Registry::store() {
    return Ensure<Store, RecordingStore>(set_.store, "store");
}

void Registry::Poll() {
    // Without a queue there is nothing to run, so none is created just for polling.
    if (set_.calls) set_.calls->Drain();
}

// The current set is copied before the new one goes in; the copy shares ownership and keeps the
// old services alive meanwhile.
ScopedServices::ScopedServices(ServiceSet set) : previous_(Registry::Get().Installed()) {
    Registry::Get().Install(std::move(set));
}

// Nested scopes must end in reverse order of creation, or an outer set is put back while an inner
// scope is still in use.
ScopedServices::~ScopedServices() {
    Registry::Get().Install(std::move(previous_));
}

ServiceSet MakeLocalServices(const LocalServiceOptions& options) {
    // Static, so that a reference to this clock stays valid after the function returns.
    static const net::WallTimeSource wallTime;
    const auto dataDir = options.dataDir.empty() ? engine::DataDir() : options.dataDir;
    ServiceSet set;
    // The queue comes first because the services below take it by reference; it has to outlive
    // their use of it.
    set.calls = std::make_shared<CallQueue>();
    auto credentials = std::make_shared<SealedCredentialStore>(dataDir);
    set.credentials = credentials;
    // The login gets a plain pointer to the credential store, which the set owns. Taking `social`
    // out of the set without keeping `credentials` alive would leave that pointer dangling.
    set.social = std::make_shared<LocalSocialLogin>(*set.calls, options.settings, credentials.get());
    set.push = std::make_shared<LocalPushService>(*set.calls, options.settings);
    set.analytics = std::make_shared<FileAnalytics>(dataDir / "analytics.jsonl",
                                                    options.wallTime ? *options.wallTime : wallTime);
    set.remoteConfig = std::make_shared<LocalRemoteConfig>(*set.calls, dataDir / "remote_config.json");
    set.reachability = std::make_shared<InterfaceReachability>(options.settings);
    set.dynamicLinks = std::make_shared<LocalDynamicLinks>(*set.calls);
    set.device = std::make_shared<LocalDeviceBridge>(options.settings, dataDir);
    set.links = std::make_shared<SystemLinkOpener>(options.settings, options.headless);
    set.picker = std::make_shared<LocalPicturePicker>(*set.calls, options.pickImage);
    set.store = std::make_shared<LocalStore>(*set.calls, dataDir, options.settings);
    return set;
}

// No settings or data directory are passed in. The dynamic links are the local implementation,
// tied to this set's queue, so their callbacks wait for that queue to be drained.
ServiceSet MakeRecordingServices() {
    ServiceSet set;
    set.calls = std::make_shared<CallQueue>();
    set.social = std::make_shared<RecordingSocialLogin>();
    set.push = std::make_shared<RecordingPushService>();
    set.analytics = std::make_shared<RecordingAnalytics>();
    set.remoteConfig = std::make_shared<FakeRemoteConfig>();
    set.reachability = std::make_shared<FakeReachability>();
    set.dynamicLinks = std::make_shared<LocalDynamicLinks>(*set.calls);
    set.device = std::make_shared<FakeDeviceBridge>();
    set.credentials = std::make_shared<MemoryCredentialStore>();
    set.links = std::make_shared<RecordingLinkOpener>();
    set.picker = std::make_shared<RecordingPicturePicker>();
    set.store = std::make_shared<RecordingStore>();
    return set;
}

}  // namespace services
