/*
 * Estimates text size from character and line counts, and keeps the one metrics object that the
 * process uses in its place once installed.
 */
#include "platform/ui/TextMetrics.h"

#include <algorithm>

namespace ui {

namespace {
std::unique_ptr<TextMetrics>& Installed() {
    static std::unique_ptr<TextMetrics> metrics;
    return metrics;
}
}  // namespace

size_t CodePointCount(std::string_view utf8) {
    size_t count = 0;
    for (unsigned char c : utf8) {
        if ((c & 0xC0) != 0x80) ++count;  // continuation bytes belong to the code point before them
    }
    return count;
}

// "abc\nde" at size 20 has 3 characters in its widest line and two lines, so it measures 33 by 40.
// A trailing '\n' adds an empty line to the height.
engine::Vec2 EstimatedTextMetrics::Measure(std::string_view utf8, const std::string& /*font*/,
                                           int fontSize) const {
    if (utf8.empty()) return {0, 0};
    size_t widest = 0;
    int lines = 0;
    size_t begin = 0;
    while (true) {
        const size_t end = utf8.find('\n', begin);
        const std::string_view line =
            utf8.substr(begin, end == std::string_view::npos ? std::string_view::npos : end - begin);
        widest = std::max(widest, CodePointCount(line));
        ++lines;
        if (end == std::string_view::npos) break;
        begin = end + 1;
    }
    // In double, so that ten characters at size 20 measure exactly 110, not a hair more.
    const double size = std::max(fontSize, 0);
    return {static_cast<float>(0.55 * size * static_cast<double>(widest)), static_cast<float>(size * lines)};
}

// Destroys the metrics installed before, so a reference from GetTextMetrics must not be kept
// across this call.
void SetTextMetrics(std::unique_ptr<TextMetrics> metrics) {
    Installed() = std::move(metrics);
}

const TextMetrics& GetTextMetrics() {
    static const EstimatedTextMetrics estimate;
    if (auto& m = Installed()) return *m;
    return estimate;
}

}  // namespace ui
