// How big a text prints: an estimate by default, the renderer installs one that asks the real fonts.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "platform/engine/Math.h"

namespace ui {

class TextMetrics {
  public:
    virtual ~TextMetrics() = default;
    // Width and height of the text in design pixels; '\n' starts a new line.
    virtual engine::Vec2 Measure(std::string_view utf8, const std::string& font, int fontSize) const = 0;
};

// 0.55 x size per character (code point, not byte) and one size of height per line: good enough to lay
// out screens without fonts, and the same on every machine.
class EstimatedTextMetrics final : public TextMetrics {
  public:
    engine::Vec2 Measure(std::string_view utf8, const std::string& font, int fontSize) const override;
};

// The process's metrics; null restores the estimate.
void SetTextMetrics(std::unique_ptr<TextMetrics> metrics);
const TextMetrics& GetTextMetrics();

// Number of code points of UTF-8 text (a broken byte counts as one).
size_t CodePointCount(std::string_view utf8);

}  // namespace ui
