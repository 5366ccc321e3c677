// Remote configuration: typed values by key, defaults first, fetched asynchronously.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <variant>

namespace services {

class CallQueue;

using ConfigValue = std::variant<bool, int64_t, double, std::string>;
enum class FetchStatus { Available, Unavailable };

class RemoteConfig {
  public:
    virtual ~RemoteConfig() = default;
    virtual void SetDefaults(std::map<std::string, ConfigValue> defaults) = 0;
    // Fetches and activates the values; `done` runs later on the main thread. Unavailable leaves the
    // values as they were (the defaults at first).
    virtual void FetchAndActivate(std::function<void(FetchStatus)> done) = 0;
    virtual std::optional<ConfigValue> Get(const std::string& key) const = 0;

    // Conversions as the remote service gives them: "true"/"1" read as true, numbers from text, ...
    bool GetBool(const std::string& key, bool fallback = false) const;
    int64_t GetInt64(const std::string& key, int64_t fallback = 0) const;
    double GetDouble(const std::string& key, double fallback = 0) const;
    std::string GetString(const std::string& key, const std::string& fallback = "") const;
};

// Defaults plus an optional JSON object of key to scalar in a local file, read when fetched.
// A missing file is normal (defaults only); a damaged one is reported as Unavailable.
class LocalRemoteConfig final : public RemoteConfig {
  public:
    LocalRemoteConfig(CallQueue& calls, std::filesystem::path file);
    void SetDefaults(std::map<std::string, ConfigValue> defaults) override;
    void FetchAndActivate(std::function<void(FetchStatus)> done) override;
    std::optional<ConfigValue> Get(const std::string& key) const override;

  private:
    CallQueue& calls_;
    std::filesystem::path file_;
    std::map<std::string, ConfigValue> defaults_;
    std::map<std::string, ConfigValue> fetched_;
    std::shared_ptr<const void> life_ = std::make_shared<char>();
};

}  // namespace services
