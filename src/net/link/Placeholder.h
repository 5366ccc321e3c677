// Fills the "{n}" placeholders of a localized text.
#pragma once

#include <string>

namespace net {

inline std::string ReplacePlaceholder(std::string text, int index, const std::string& value) {
    const std::string mark = "{" + std::to_string(index) + "}";
    for (size_t at = text.find(mark); at != std::string::npos; at = text.find(mark, at + value.size()))
        text.replace(at, mark.size(), value);
    return text;
}

}  // namespace net
