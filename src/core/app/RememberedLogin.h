// The account remembered on this device: the last user name in the stored settings, the password in the
// protected credential store (never in the settings), kept only while the remember switch is on.
#pragma once

#include <optional>
#include <string>

namespace core {

struct RememberedLogin {
    static constexpr const char* kUsernameKey = "Username";
    static constexpr const char* kPasswordName = "Pass";
    static constexpr const char* kSwitchKey = "StatusCheckPass";

    // The stored switch: true, false, or nothing when the player never chose.
    static std::optional<bool> Switch();
    static void SetSwitch(bool on);
    // Writes the user name, and keeps the password when the stored switch is on or erases it otherwise.
    static void Remember(const std::string& user, const std::string& password);
    static std::string Username();
    static std::optional<std::string> Password();
};

}  // namespace core
