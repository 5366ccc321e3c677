// Where the two links connect and which server signing keys they trust: stored settings, with the command
// line's choice over them for this run.
#pragma once

#include <string>
#include <vector>

namespace engine {
class Settings;
}

namespace net {

struct LinkSettings {
    // Stored-setting keys. Lists are comma-separated.
    static constexpr const char* kMasterEndpoints = "link.master_endpoints";  // host:port, ...
    static constexpr const char* kGameServer = "link.game_server";            // host:port
    static constexpr const char* kTrustedKeys = "link.trusted_keys";          // base64, ...
    static constexpr const char* kDefaultEndpoint = "127.0.0.1:4530";

    // The master endpoints: the command line's, else the setting's well-formed entries, else the default.
    static std::vector<std::string> MasterEndpoints(const engine::Settings* settings);
    // The game server's default endpoint (the game link connects to what the master hands over).
    static std::string GameServerDefault(const engine::Settings* settings);
    // The setting's keys and the command line's, without repeats.
    static std::vector<std::string> TrustedKeys(const engine::Settings* settings);

    // The command line's choices, kept in memory for the run only.
    static void SetMasterOverride(const std::string& endpoint);
    static void AddTrustedKeyOverride(const std::string& base64);
    static void ClearOverrides();
};

}  // namespace net
