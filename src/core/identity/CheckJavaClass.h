// The device checks behind logins and the shop: rooted device, emulator, and whether the carrier is
// Myanmar's.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace services {
class DeviceBridge;
}

namespace core {

class CheckJavaClass {
  public:
    // Mobile network codes counted as Myanmar.
    static constexpr std::array<std::string_view, 12> maMyanmar = {"41400", "41401", "41402", "41403",
                                                                   "41404", "41405", "41406", "41409",
                                                                   "41420", "41421", "41422", "41423"};
    static constexpr int32_t kMyanmar = 2;
    static constexpr int32_t kOther = 1;

    // With the device bridge of the service registry.
    static bool IsRoot();
    static bool IsEmulator();
    static int32_t GetQuocGiaTheoNhaMang();

    static bool IsRoot(const services::DeviceBridge& device);
    // A graphics device that names an emulator decides at once, without asking the device.
    static bool IsEmulator(const services::DeviceBridge& device, std::string_view graphicsDeviceName);
    // 2 for a code in maMyanmar (exact match), else 1.
    static int32_t QuocGiaTheoMaNhaMang(std::string_view networkCode);
    static bool CheckNM() { return true; }

    // The graphics device's name as the renderer reports it; empty until one is set.
    static void SetGraphicsDeviceName(std::string name);
    static const std::string& GraphicsDeviceName();
};

}  // namespace core
