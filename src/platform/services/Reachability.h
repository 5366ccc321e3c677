// Whether the network can be reached, as the login buttons check before they connect.
#pragma once

namespace engine {
class Settings;
}

namespace services {

enum class NetworkReach { NotReachable, ViaCarrierData, ViaLocalAreaNetwork };

class Reachability {
  public:
    virtual ~Reachability() = default;
    virtual NetworkReach Current() const = 0;
    bool Reachable() const { return Current() != NetworkReach::NotReachable; }
};

// Reachable when an interface other than loopback is up and running with an address. The setting
// "network.force_offline" makes it report no network (to show the no-network popup on purpose).
class InterfaceReachability final : public Reachability {
  public:
    static constexpr const char* kForceOfflineKey = "network.force_offline";
    explicit InterfaceReachability(engine::Settings* settings) : settings_(settings) {}
    NetworkReach Current() const override;

  private:
    engine::Settings* settings_;
};

}  // namespace services
