/*
 * Filters log lines by level, writes them through one spdlog logger and passes them on to
 * registered sinks. The logger, level and sinks live in a single State guarded by its mutex, and
 * the logger is made by whichever of Write and SetFile needs it first.
 */
#include "platform/engine/Log.h"

#include <spdlog/sinks/basic_file_sink.h>
#include <spdlog/sinks/stdout_color_sinks.h>
#include <spdlog/spdlog.h>

#include <map>
#include <memory>
#include <mutex>

namespace engine::log {
namespace {

struct State {
    std::mutex mutex;
    Level level = Level::Info;
    std::shared_ptr<spdlog::logger> logger;
    std::map<int, Sink> sinks;
    int nextSink = 1;
};

State& GetState() {
    static State state;
    return state;
}

spdlog::level::level_enum ToSpd(Level level) {
    switch (level) {
        case Level::Trace:
            return spdlog::level::trace;
        case Level::Debug:
            return spdlog::level::debug;
        case Level::Info:
            return spdlog::level::info;
        case Level::Warn:
            return spdlog::level::warn;
        case Level::Error:
            return spdlog::level::err;
    }
    return spdlog::level::info;
}

// The caller must hold s.mutex, as the first call creates the logger.
spdlog::logger& Logger(State& s) {
    if (!s.logger) {
        // The log goes to stderr so that tools can keep stdout for their own output.
        s.logger =
            std::make_shared<spdlog::logger>("hall", std::make_shared<spdlog::sinks::stderr_color_sink_mt>());
        s.logger->set_pattern("%H:%M:%S.%e %^%L%$ %v");
        // The logger lets everything through, which leaves State::level as the one filter.
        s.logger->set_level(spdlog::level::trace);
    }
    return *s.logger;
}

}  // namespace

void Write(Level level, std::string_view message) {
    State& s = GetState();
    std::map<int, Sink> sinks;
    {
        std::lock_guard lock(s.mutex);
        if (level < s.level) return;
        Logger(s).log(ToSpd(level), "{}", message);
        sinks = s.sinks;
    }
    // Sinks run from a copy once the mutex is released, so a sink may call SetLevel or RemoveSink
    // without deadlock. A sink removed in the meantime can still receive this line.
    for (auto& [id, sink] : sinks) sink(level, message);
}

void SetLevel(Level level) {
    std::lock_guard lock(GetState().mutex);
    GetState().level = level;
}

Level GetLevel() {
    std::lock_guard lock(GetState().mutex);
    return GetState().level;
}

void SetFile(const std::string& path) {
    State& s = GetState();
    std::lock_guard lock(s.mutex);
    auto& logger = Logger(s);
    auto& sinks = logger.sinks();
    // Entry 0 is the stderr sink from Logger. Cutting back to it drops the earlier file, so at
    // most one file is written at a time.
    if (sinks.size() > 1) sinks.resize(1);
    if (!path.empty()) sinks.push_back(std::make_shared<spdlog::sinks::basic_file_sink_mt>(path));
}

int AddSink(Sink sink) {
    State& s = GetState();
    std::lock_guard lock(s.mutex);
    // Ids count up from 1 and are not reused, so a stale id cannot remove a later sink.
    int id = s.nextSink++;
    s.sinks.emplace(id, std::move(sink));
    return id;
}

void RemoveSink(int id) {
    State& s = GetState();
    std::lock_guard lock(s.mutex);
    s.sinks.erase(id);
}

}  // namespace engine::log
