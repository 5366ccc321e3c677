// The single place where the game finds the active implementation of each platform service.
#pragma once

#include <filesystem>
#include <memory>

#include "platform/services/Analytics.h"
#include "platform/services/CallQueue.h"
#include "platform/services/CredentialStore.h"
#include "platform/services/DeviceBridge.h"
#include "platform/services/DynamicLinks.h"
#include "platform/services/LinkOpener.h"
#include "platform/services/PicturePicker.h"
#include "platform/services/Push.h"
#include "platform/services/Reachability.h"
#include "platform/services/RemoteConfig.h"
#include "platform/services/SocialLogin.h"
#include "platform/services/Store.h"

namespace engine {
class Settings;
class TimeSource;
}  // namespace engine

namespace services {

struct ServiceSet {
    std::shared_ptr<CallQueue> calls;  // where the services queue their callbacks for the main thread
    std::shared_ptr<SocialLogin> social;
    std::shared_ptr<PushService> push;
    std::shared_ptr<Analytics> analytics;
    std::shared_ptr<RemoteConfig> remoteConfig;
    std::shared_ptr<Reachability> reachability;
    std::shared_ptr<DynamicLinks> dynamicLinks;
    std::shared_ptr<DeviceBridge> device;
    std::shared_ptr<CredentialStore> credentials;
    std::shared_ptr<LinkOpener> links;
    std::shared_ptr<PicturePicker> picker;
    std::shared_ptr<Store> store;
};

// Set once at start (the app) or per test (ScopedServices). A service left unset answers through an
// inert recording stand-in and an error in the log, rather than crashing the game.
class Registry {
  public:
    static Registry& Get();

    void Install(ServiceSet set);
    const ServiceSet& Installed() const { return set_; }

    CallQueue& calls();
    SocialLogin& social();
    PushService& push();
    Analytics& analytics();
    RemoteConfig& remoteConfig();
    Reachability& reachability();
    DynamicLinks& dynamicLinks();
    DeviceBridge& device();
    CredentialStore& credentials();
    LinkOpener& links();
    PicturePicker& picker();
    Store& store();

    // Runs the services' queued callbacks; register it as a service hook of the frame loop.
    void Poll();

  private:
    ServiceSet set_;
};

// Installs a set for the life of the object, then puts back what was there: tests use it with doubles.
class ScopedServices {
  public:
    explicit ScopedServices(ServiceSet set);
    ~ScopedServices();
    ScopedServices(const ScopedServices&) = delete;
    ScopedServices& operator=(const ScopedServices&) = delete;

  private:
    ServiceSet previous_;
};

struct LocalServiceOptions {
    std::filesystem::path dataDir;  // credentials, analytics, remote config; engine::DataDir() when empty
    engine::Settings* settings = nullptr;          // the stored settings the stand-ins read
    bool headless = false;                         // links are recorded, not opened
    const engine::TimeSource* wallTime = nullptr;  // dates analytics events; the calendar clock when null
    std::filesystem::path pickImage{};             // the photo the picture picker hands back; none: cancel
};

// The implementations the client uses on this machine.
ServiceSet MakeLocalServices(const LocalServiceOptions& options);

// Every recording double, on one queue: tests reach them through the set as the game does.
ServiceSet MakeRecordingServices();

}  // namespace services
