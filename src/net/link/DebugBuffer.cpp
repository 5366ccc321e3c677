#include "net/link/DebugBuffer.h"

namespace net {

void DebugBuffer::AppendLine(std::string line) {
    lines_.push_back(std::move(line));
    while (lines_.size() > kMaxLines) lines_.pop_front();
}

std::string DebugBuffer::Text() const {
    std::string out;
    for (const auto& l : lines_) {
        out += l;
        out += '\n';
    }
    return out;
}

}  // namespace net
