// The device id of this installation: the platform's identifier, kept encrypted in the stored settings.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace engine {
class Settings;
}

namespace core {

class ToolDeviceId {
  public:
    // The stored setting that keeps the id (Base64 of the cipher bytes).
    static constexpr const char* kSettingKey = "DKMBONLOZ";

    // The id kept in `settings`; on first use the platform's identifier is encrypted and stored. A stored
    // value that cannot be opened gives the platform's identifier and is left as it is, so that a damaged
    // setting never changes the id silently or is overwritten without the player's data being looked at.
    static std::string getDeviceId(engine::Settings& settings, const std::string& platformId);
    // The same with the process's settings and the device bridge's identifier.
    static std::string getDeviceId();

    static std::string Encrypt(std::string_view plainText);
    static std::optional<std::string> Decrypt(std::string_view stored);
};

}  // namespace core
