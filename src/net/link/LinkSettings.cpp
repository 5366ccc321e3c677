/*
 * Works out endpoints and signing keys from the stored settings and the overrides held in two
 * variables of this file. A master override replaces the stored list, while key overrides are
 * added to the stored keys. Stored endpoints that do not parse are skipped with a warning, and the
 * default stands in when none is left.
 */
#include "net/link/LinkSettings.h"

#include <algorithm>

#include "platform/engine/Log.h"
#include "platform/engine/Settings.h"
#include "platform/link/Address.h"

namespace net {

namespace {

std::string masterOverride;
std::vector<std::string> keyOverrides;

// Trims spaces and tabs and drops empty items: "a, ,b" gives a and b.
std::vector<std::string> SplitList(const std::string& text) {
    std::vector<std::string> out;
    size_t start = 0;
    while (start <= text.size()) {
        size_t end = text.find(',', start);
        if (end == std::string::npos) end = text.size();
        std::string item = text.substr(start, end - start);
        item.erase(0, item.find_first_not_of(" \t"));
        // A blank item is already empty here; npos + 1 wraps to 0, a valid position for erase.
        item.erase(item.find_last_not_of(" \t") + 1);
        if (!item.empty()) out.push_back(std::move(item));
        start = end + 1;
    }
    return out;
}

bool WellFormed(const std::string& endpoint, const char* key) {
    if (linklib::SplitHostPort(endpoint)) return true;
    engine::log::Warn("link settings: '{}' in {} is not host:port, skipped", endpoint, key);
    return false;
}

}  // namespace

std::vector<std::string> LinkSettings::MasterEndpoints(const engine::Settings* settings) {
    if (!masterOverride.empty()) return {masterOverride};
    std::vector<std::string> out;
    if (settings) {
        for (auto& e : SplitList(settings->GetString(kMasterEndpoints)))
            if (WellFormed(e, kMasterEndpoints)) out.push_back(std::move(e));
    }
    // The list is never empty, so index 0 can be used without a check.
    if (out.empty()) out.push_back(kDefaultEndpoint);
    return out;
}

std::string LinkSettings::GameServerDefault(const engine::Settings* settings) {
    if (settings) {
        std::string e = settings->GetString(kGameServer);
        if (!e.empty() && WellFormed(e, kGameServer)) return e;
    }
    return kDefaultEndpoint;
}

// Read anew for each peer, so an added key counts from the next NewPeer on.
std::vector<std::string> LinkSettings::TrustedKeys(const engine::Settings* settings) {
    std::vector<std::string> out;
    if (settings) out = SplitList(settings->GetString(kTrustedKeys));
    for (const auto& k : keyOverrides)
        if (std::find(out.begin(), out.end(), k) == out.end()) out.push_back(k);
    return out;
}

void LinkSettings::SetMasterOverride(const std::string& endpoint) {
    // ConnectMasterServer reads its list in the constructor, so the override must be set before
    // that.
    masterOverride = endpoint;
}

void LinkSettings::AddTrustedKeyOverride(const std::string& base64) {
    if (std::find(keyOverrides.begin(), keyOverrides.end(), base64) == keyOverrides.end())
        keyOverrides.push_back(base64);
}

void LinkSettings::ClearOverrides() {
    masterOverride.clear();
    keyOverrides.clear();
}

}  // namespace net
