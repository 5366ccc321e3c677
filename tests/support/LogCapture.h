// The warnings and errors logged while the object lives, so that a test can read what was reported.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/Log.h"

namespace testing_support {

class LogCapture {
  public:
    LogCapture() {
        id_ = engine::log::AddSink([this](engine::log::Level level, std::string_view line) {
            if (level >= engine::log::Level::Warn) lines.emplace_back(line);
        });
    }
    ~LogCapture() { engine::log::RemoveSink(id_); }
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    std::vector<std::string> lines;

    // True when a line holds every one of the pieces.
    bool Has(std::initializer_list<std::string_view> pieces) const {
        for (const std::string& line : lines) {
            bool all = true;
            for (std::string_view piece : pieces) all = all && line.find(piece) != std::string::npos;
            if (all) return true;
        }
        return false;
    }

  private:
    int id_;
};

}  // namespace testing_support
