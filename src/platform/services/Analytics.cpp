#include "platform/services/Analytics.h"

#include <fcntl.h>
#include <unistd.h>

#include <nlohmann/json.hpp>

#include "platform/engine/Clock.h"
#include "platform/engine/Log.h"

namespace services {

FileAnalytics::FileAnalytics(std::filesystem::path file, const engine::TimeSource& wallTime)
    : file_(std::move(file)), time_(wallTime) {}

void FileAnalytics::LogEvent(const std::string& name, const std::map<std::string, std::string>& parameters) {
    nlohmann::json line = {{"time", time_.NowSeconds()}, {"event", name}, {"parameters", parameters}};
    // Names and values come from the game and the server; bytes that are not UTF-8 must not abort the event.
    std::string text = line.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) + "\n";
    std::error_code ec;
    if (file_.has_parent_path()) std::filesystem::create_directories(file_.parent_path(), ec);
    // One write of one whole line with O_APPEND: lines never interleave or tear.
    const int fd = ::open(file_.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0600);
    const bool ok = fd >= 0 && ::write(fd, text.data(), text.size()) == static_cast<ssize_t>(text.size());
    if (fd >= 0) ::close(fd);
    if (!ok && !warned_) {
        warned_ = true;
        engine::log::Warn("analytics: cannot write {}", file_.string());
    }
}

}  // namespace services
