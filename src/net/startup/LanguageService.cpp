/*
 * Works out which address to ask for the language table: the run's override wins over the stored
 * setting, and the result is parsed and extended with the service's path. Endpoint and Acceptable
 * go through the same check, so they agree on what is valid. The override is shared by the whole
 * process and has to be set before Endpoint is called to have an effect.
 */
#include "net/startup/LanguageService.h"

#include "platform/engine/Log.h"
#include "platform/engine/Settings.h"
#include "platform/net/Url.h"

namespace net::startup {

namespace {
std::string& Override() {
    static std::string url;
    return url;
}

std::optional<std::string> EndpointOf(const std::string& base) {
    auto url = net::ParseWebUrl(base);
    // A query or fragment is refused because the path is appended at the end, and PanelConnection
    // adds its own "?t=" after that. A path "/a" becomes "/a/getlangmolra.aspx".
    if (!url || url->hasQuery || url->hasFragment) return std::nullopt;
    if (url->path.empty() || url->path.back() != '/') url->path += '/';
    url->path += LanguageService::kPath;
    return url->ToString();
}
}  // namespace

void LanguageService::SetOverride(std::string baseUrl) {
    Override() = std::move(baseUrl);
}

std::string LanguageService::BaseUrl() {
    if (!Override().empty()) return Override();
    if (const auto* settings = engine::Settings::Current()) return settings->GetString(kSettingKey);
    return {};
}

bool LanguageService::Acceptable(const std::string& baseUrl) {
    return EndpointOf(baseUrl).has_value();
}

std::optional<std::string> LanguageService::Endpoint() {
    const std::string base = BaseUrl();
    if (base.empty()) {
        engine::log::Info("language service: no address set ({})", kSettingKey);
        return std::nullopt;
    }
    auto endpoint = EndpointOf(base);
    if (!endpoint)
        engine::log::Warn("language service: '{}' is not an http(s) address without a query", base);
    return endpoint;
}

}  // namespace net::startup
