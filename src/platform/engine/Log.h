// The engine's log: levelled lines to the console (and a file when asked), with a capture hook for tests.
#pragma once

#include <fmt/format.h>

#include <functional>
#include <string>
#include <string_view>
#include <utility>

namespace engine::log {

enum class Level { Trace, Debug, Info, Warn, Error };

void Write(Level level, std::string_view message);
void SetLevel(Level level);
Level GetLevel();
// Also writes the log to this file (appending); an empty path stops it.
void SetFile(const std::string& path);

// Tests observe what was logged; the sink sees every line at or above the level, the console still does too.
using Sink = std::function<void(Level, std::string_view)>;
int AddSink(Sink sink);
void RemoveSink(int id);

template <class... Args>
void Trace(fmt::format_string<Args...> f, Args&&... args) {
    if (GetLevel() <= Level::Trace) Write(Level::Trace, fmt::format(f, std::forward<Args>(args)...));
}
template <class... Args>
void Debug(fmt::format_string<Args...> f, Args&&... args) {
    if (GetLevel() <= Level::Debug) Write(Level::Debug, fmt::format(f, std::forward<Args>(args)...));
}
template <class... Args>
void Info(fmt::format_string<Args...> f, Args&&... args) {
    if (GetLevel() <= Level::Info) Write(Level::Info, fmt::format(f, std::forward<Args>(args)...));
}
template <class... Args>
void Warn(fmt::format_string<Args...> f, Args&&... args) {
    Write(Level::Warn, fmt::format(f, std::forward<Args>(args)...));
}
template <class... Args>
void Error(fmt::format_string<Args...> f, Args&&... args) {
    Write(Level::Error, fmt::format(f, std::forward<Args>(args)...));
}

}  // namespace engine::log
