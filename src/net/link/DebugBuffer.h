// The link's debug lines (library text, one line per event), kept to the latest few hundred so that a
// long session does not grow without end.
#pragma once

#include <cstddef>
#include <deque>
#include <string>

namespace net {

class DebugBuffer {
  public:
    static constexpr size_t kMaxLines = 500;

    void AppendLine(std::string line);
    // The kept lines, each followed by a newline, oldest first.
    std::string Text() const;
    size_t Lines() const { return lines_.size(); }

  private:
    std::deque<std::string> lines_;
};

}  // namespace net
