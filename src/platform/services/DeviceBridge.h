// What the game asks of the device: root and emulator checks, the mobile carrier's code, the platform.
#pragma once

#include <filesystem>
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
    // This installation's identifier: stable across restarts, different on every other installation.
    virtual std::string PlatformId() const = 0;
};

// A desktop has neither root nor a carrier: the answers come from settings ("device.rooted",
// "device.emulator", "device.carrier_code"), so a tester can play a rooted phone in Myanmar.
// The platform id is 128 random bits in lower-case hex, made on the first start and kept in
// `<dataDir>/device_id` (mode 0600, written atomically); a file that does not hold such an id is
// replaced by a new one, and a folder that cannot be written gives an id for this run only.
class LocalDeviceBridge final : public DeviceBridge {
  public:
    static constexpr const char* kRootedKey = "device.rooted";
    static constexpr const char* kEmulatorKey = "device.emulator";
    static constexpr const char* kCarrierCodeKey = "device.carrier_code";
    static constexpr const char* kIdFileName = "device_id";
    static constexpr size_t kIdHexDigits = 32;

    LocalDeviceBridge(engine::Settings* settings, const std::filesystem::path& dataDir);
    bool IsRooted() const override;
    bool IsEmulator() const override;
    std::string CarrierNetworkCode() const override;
    std::string PlatformId() const override { return platformId_; }

  private:
    engine::Settings* settings_;
    std::string platformId_;
};

}  // namespace services
