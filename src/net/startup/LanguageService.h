// Where the language-resource service is: the stored setting "lang.service_url" (the service's base
// address), which the command line may override for one run. No address means no service: the client
// then starts on its built-in table.
#pragma once

#include <optional>
#include <string>

namespace net::startup {

class LanguageService {
  public:
    static constexpr const char* kSettingKey = "lang.service_url";
    static constexpr const char* kPath = "getlangmolra.aspx";

    // For this run only (hall --lang-service URL); empty clears the override.
    static void SetOverride(std::string baseUrl);
    // The base address in force: the override, else the setting; empty when neither is set.
    static std::string BaseUrl();
    // The service's endpoint: the base address with the path appended (a "/" between when missing).
    // Nothing when no address is set or it is not an http(s) address (logged).
    static std::optional<std::string> Endpoint();
    // True for an address Endpoint() would accept; the command line checks its option with it.
    static bool Acceptable(const std::string& baseUrl);
};

}  // namespace net::startup
