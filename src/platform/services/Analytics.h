// Analytics events with text parameters.
#pragma once

#include <filesystem>
#include <map>
#include <string>

namespace engine {
class TimeSource;
}

namespace services {

class Analytics {
  public:
    virtual ~Analytics() = default;
    virtual void LogEvent(const std::string& name,
                          const std::map<std::string, std::string>& parameters = {}) = 0;
};

// Appends one JSON object per event ({"time":..., "event":..., "parameters":{...}}) to a log file,
// "analytics.jsonl" in the data folder for the client. Failing to write never disturbs the caller.
class FileAnalytics final : public Analytics {
  public:
    FileAnalytics(std::filesystem::path file, const engine::TimeSource& wallTime);
    void LogEvent(const std::string& name,
                  const std::map<std::string, std::string>& parameters = {}) override;
    const std::filesystem::path& File() const { return file_; }

  private:
    std::filesystem::path file_;
    const engine::TimeSource& time_;
    bool warned_ = false;
};

}  // namespace services
