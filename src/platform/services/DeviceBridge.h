// What the game asks of the device: root and emulator checks, the mobile carrier's code, the platform.
#pragma once

#include <string>

namespace engine {
class Settings;
}

namespace services {

class DeviceBridge {
  public:
    virtual ~DeviceBridge() = default;
    virtual bool IsRooted() const = 0;
    virtual bool IsEmulator() const = 0;
    // The carrier's mobile country and network code as digits ("41401"); empty without a carrier.
    virtual std::string CarrierNetworkCode() const = 0;
    virtual std::string PlatformId() const = 0;
};

// A desktop has neither root nor a carrier: the answers come from settings ("device.rooted",
// "device.emulator", "device.carrier_code"), so a tester can play a rooted phone in Myanmar.
class LocalDeviceBridge final : public DeviceBridge {
  public:
    static constexpr const char* kRootedKey = "device.rooted";
    static constexpr const char* kEmulatorKey = "device.emulator";
    static constexpr const char* kCarrierCodeKey = "device.carrier_code";

    explicit LocalDeviceBridge(engine::Settings* settings) : settings_(settings) {}
    bool IsRooted() const override;
    bool IsEmulator() const override;
    std::string CarrierNetworkCode() const override;
    std::string PlatformId() const override { return "linux"; }

  private:
    engine::Settings* settings_;
};

}  // namespace services
