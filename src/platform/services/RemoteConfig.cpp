/*
 * Reads typed configuration values from a JSON file and converts them to the type a caller asks
 * for. A fetch runs on the call queue and swaps in a complete new set of values; Get looks there
 * first and then in the defaults. The typed getters all go through Get and use the caller's
 * fallback when the key is unknown or its text does not convert.
 */
#include "platform/services/RemoteConfig.h"

#include <cstdint>
#include <nlohmann/json.hpp>

#include "platform/engine/Log.h"
#include "platform/net/FileBytes.h"
#include "platform/services/CallQueue.h"

namespace services {
namespace {

// The whole text must be a number: "12abc" stops after two characters and gives nothing. Empty or
// out-of-range text makes stoll throw, which also ends as nothing.
std::optional<int64_t> ParseInt(const std::string& text) {
    try {
        size_t used = 0;
        const long long v = std::stoll(text, &used);
        if (used == text.size()) return v;
    } catch (const std::exception&) {
    }
    return std::nullopt;
}

std::optional<double> ParseDouble(const std::string& text) {
    try {
        size_t used = 0;
        const double v = std::stod(text, &used);
        if (used == text.size()) return v;
    } catch (const std::exception&) {
    }
    return std::nullopt;
}

}  // namespace

// Text is compared exactly, so "True" or "yes" gives the fallback, while a stored empty text reads
// as false.
bool RemoteConfig::GetBool(const std::string& key, bool fallback) const {
    auto v = Get(key);
    if (!v) return fallback;
    if (auto* b = std::get_if<bool>(&*v)) return *b;
    if (auto* i = std::get_if<int64_t>(&*v)) return *i != 0;
    if (auto* d = std::get_if<double>(&*v)) return *d != 0;
    const auto& s = std::get<std::string>(*v);
    if (s == "true" || s == "1") return true;
    if (s == "false" || s == "0" || s.empty()) return false;
    return fallback;
}

int64_t RemoteConfig::GetInt64(const std::string& key, int64_t fallback) const {
    auto v = Get(key);
    if (!v) return fallback;
    if (auto* b = std::get_if<bool>(&*v)) return *b ? 1 : 0;
    if (auto* i = std::get_if<int64_t>(&*v)) return *i;
    // The cast drops the fraction, so 2.9 becomes 2; the text "2.9" instead gives the fallback,
    // because ParseInt stops at the point.
    if (auto* d = std::get_if<double>(&*v)) return static_cast<int64_t>(*d);
    return ParseInt(std::get<std::string>(*v)).value_or(fallback);
}

double RemoteConfig::GetDouble(const std::string& key, double fallback) const {
    auto v = Get(key);
    if (!v) return fallback;
    if (auto* b = std::get_if<bool>(&*v)) return *b ? 1 : 0;
    if (auto* i = std::get_if<int64_t>(&*v)) return static_cast<double>(*i);
    if (auto* d = std::get_if<double>(&*v)) return *d;
    return ParseDouble(std::get<std::string>(*v)).value_or(fallback);
}

std::string RemoteConfig::GetString(const std::string& key, const std::string& fallback) const {
    auto v = Get(key);
    if (!v) return fallback;
    if (auto* b = std::get_if<bool>(&*v)) return *b ? "true" : "false";
    if (auto* i = std::get_if<int64_t>(&*v)) return std::to_string(*i);
    // The JSON writer keeps doubles short and exact: 0.1 gives "0.1", where std::to_string would
    // give "0.100000".
    if (auto* d = std::get_if<double>(&*v)) return nlohmann::json(*d).dump();
    return std::get<std::string>(*v);
}

LocalRemoteConfig::LocalRemoteConfig(CallQueue& calls, std::filesystem::path file)
    : calls_(calls), file_(std::move(file)) {}

void LocalRemoteConfig::SetDefaults(std::map<std::string, ConfigValue> defaults) {
    defaults_ = std::move(defaults);
}

void LocalRemoteConfig::FetchAndActivate(std::function<void(FetchStatus)> done) {
    calls_.Post(life_, [this, done = std::move(done)] {
        auto text = net::ReadFileBytes(file_);
        // A file that cannot be read counts as a fetch with nothing new, and `fetched_` stays as
        // it is.
        if (!text) {
            if (done) done(FetchStatus::Available);
            return;
        }
        // With exceptions turned off, bad syntax yields a discarded value that is not an object,
        // so the check below catches both damaged text and a wrong top-level type.
        auto parsed = nlohmann::json::parse(*text, nullptr, false);
        if (!parsed.is_object()) {
            engine::log::Warn("remote config: {} is not a JSON object; keeping the current values",
                              file_.string());
            if (done) done(FetchStatus::Unavailable);
            return;
        }
        std::map<std::string, ConfigValue> values;
        for (auto& [key, value] : parsed.items()) {
            // The unsigned test must precede the integer one, which also accepts unsigned values:
            // 9223372036854775808 does not fit int64_t and is kept as a double. Nulls, arrays and
            // objects are skipped without failing the fetch.
            if (value.is_boolean())
                values[key] = value.get<bool>();
            else if (value.is_number_unsigned() && value.get<uint64_t>() > static_cast<uint64_t>(INT64_MAX))
                values[key] = value.get<double>();
            else if (value.is_number_integer())
                values[key] = value.get<int64_t>();
            else if (value.is_number())
                values[key] = value.get<double>();
            else if (value.is_string())
                values[key] = value.get<std::string>();
            else
                engine::log::Warn("remote config: value of '{}' is not a scalar; ignored", key);
        }
        // The new values replace the old ones as a whole, so a key removed from the file falls
        // back to its default.
        fetched_ = std::move(values);
        if (done) done(FetchStatus::Available);
    });
}

std::optional<ConfigValue> LocalRemoteConfig::Get(const std::string& key) const {
    if (auto it = fetched_.find(key); it != fetched_.end()) return it->second;
    if (auto it = defaults_.find(key); it != defaults_.end()) return it->second;
    return std::nullopt;
}

}  // namespace services
