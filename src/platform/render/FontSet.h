// The two faces every text is drawn with (Latin and Vietnamese in one, Myanmar in the other), opened
// by pixel size on demand, and text measurement through them.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>

#include "platform/engine/Math.h"
#include "platform/render/ScriptRuns.h"
#include "platform/ui/TextMetrics.h"

typedef struct _TTF_Font TTF_Font;
struct SDL_Surface;

namespace render {

struct FontFiles {
    std::string latin = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
    std::string myanmar = "/usr/share/fonts/truetype/noto/NotoSansMyanmar-Regular.ttf";
};

class FontSet {
  public:
    explicit FontSet(FontFiles files = {});
    ~FontSet();
    FontSet(const FontSet&) = delete;
    FontSet& operator=(const FontSet&) = delete;

    // The face for a script at a pixel size (clamped to 1..512), valid until the next call; null when the
    // font file cannot be opened, which is logged once per file and leaves the text undrawn rather than the
    // program dead.
    TTF_Font* Face(Script script, int pixelSize);

    // Width of one line (no '\n') and the line height, in pixels at `pixelSize`.
    engine::Vec2 MeasureLine(std::string_view utf8, int pixelSize);
    // Several lines: the widest line, and the line height times the number of lines.
    engine::Vec2 Measure(std::string_view utf8, int pixelSize);
    int LineHeight(int pixelSize);

    // Text of one script in a colour (white, for tinting, by default) on a transparent surface; null for
    // empty text. The colour's alpha is not used. A struck run has a line through its middle.
    SDL_Surface* RenderRun(const ScriptRun& run, int pixelSize, const engine::Color& color = {1, 1, 1, 1},
                           bool struck = false);

  private:
    FontFiles files_;
    // One face per script, set to the size asked for: a face per size held its own copy of the font's
    // tables and shaper, and the lobby asks for about twenty sizes.
    struct OpenFace {
        TTF_Font* face = nullptr;
        int pixelSize = 0;
        bool tried = false;
    };
    std::map<Script, OpenFace> faces_;
    std::unordered_map<int, int> lineHeights_;  // by pixel size
    // Labels measure every frame (wrapping, shrinking); shaping the same line again is the slow part.
    std::unordered_map<std::string, engine::Vec2> measured_;
    bool warnedLatin_ = false;
    bool warnedMyanmar_ = false;
    bool ttfReady_ = false;
};

// ui::TextMetrics through the real fonts: labels measure what will be printed.
class FontMetrics final : public ui::TextMetrics {
  public:
    explicit FontMetrics(std::shared_ptr<FontSet> fonts) : fonts_(std::move(fonts)) {}
    engine::Vec2 Measure(std::string_view utf8, const std::string& font, int fontSize) const override;

  private:
    std::shared_ptr<FontSet> fonts_;
};

}  // namespace render
