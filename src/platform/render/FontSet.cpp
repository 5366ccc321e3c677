/*
 * Turns UTF-8 text into pixel sizes and SDL surfaces through one shared SDL_ttf face per script.
 * Measuring and drawing both cut text by script and go through the same lookup, which opens a face
 * on first use and resizes it in place. Line heights and measured lines are cached, so repeated
 * questions skip the shaping. When a font is missing, its runs add no width and draw nothing.
 */
#include "platform/render/FontSet.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>

#include "platform/engine/Log.h"

namespace render {

FontSet::FontSet(FontFiles files) : files_(std::move(files)) {
    if (TTF_Init() != 0) {
        engine::log::Error("text: SDL_ttf did not start: {}", TTF_GetError());
        return;
    }
    ttfReady_ = true;
}

// Faces must be closed while SDL_ttf is still running, so the quit comes last, and only if the
// start succeeded.
FontSet::~FontSet() {
    for (auto& [script, open] : faces_) {
        if (open.face) TTF_CloseFont(open.face);
    }
    if (ttfReady_) TTF_Quit();
}

TTF_Font* FontSet::Face(Script script, int pixelSize) {
    if (!ttfReady_) return nullptr;
    pixelSize = std::clamp(pixelSize, 1, 512);
    OpenFace& open = faces_[script];
    // One attempt per script: after a failed open the face stays null, and later calls return null
    // without touching the disk.
    if (!open.tried) {
        open.tried = true;
        const bool myanmar = script == Script::Myanmar;
        const std::string& file = myanmar ? files_.myanmar : files_.latin;
        open.face = TTF_OpenFont(file.c_str(), pixelSize);
        if (!open.face) {
            bool& warned = myanmar ? warnedMyanmar_ : warnedLatin_;
            if (!warned) engine::log::Error("text: cannot open the font {}: {}", file, TTF_GetError());
            warned = true;
            return nullptr;
        }
        open.pixelSize = pixelSize;
        // HarfBuzz guesses the script badly for Myanmar clusters; telling it shapes them right.
        TTF_SetFontScriptName(open.face, myanmar ? "Mymr" : "Latn");
        TTF_SetFontDirection(open.face, TTF_DIRECTION_LTR);
        TTF_SetFontHinting(open.face, TTF_HINTING_LIGHT);
    }
    // Resizing changes the face that earlier callers hold: ask for Latin at 20, then at 32, and
    // both pointers are one face, now at 32.
    if (open.face && open.pixelSize != pixelSize) {
        if (TTF_SetFontSize(open.face, pixelSize) != 0) {
            engine::log::Warn("text: cannot set the font to {} px: {}", pixelSize, TTF_GetError());
            return nullptr;
        }
        open.pixelSize = pixelSize;
    }
    return open.face;
}

int FontSet::LineHeight(int pixelSize) {
    if (auto it = lineHeights_.find(pixelSize); it != lineHeights_.end()) return it->second;
    TTF_Font* face = Face(Script::Latin, pixelSize);
    // The fallback height is not cached.
    if (!face) return std::clamp(pixelSize, 1, 512);
    return lineHeights_[pixelSize] = TTF_FontHeight(face);
}

engine::Vec2 FontSet::MeasureLine(std::string_view utf8, int pixelSize) {
    // The size ends at the first bar, so size 12 with "3|a" gives "12|3|a" and cannot collide with
    // size 123 and "a".
    std::string key = std::to_string(pixelSize) + '|';
    key.append(utf8);
    if (auto it = measured_.find(key); it != measured_.end()) return it->second;
    if (measured_.size() > 20000) measured_.clear();
    float width = 0;
    float height = static_cast<float>(LineHeight(pixelSize));
    for (const ScriptRun& run : SplitByScript(utf8)) {
        TTF_Font* face = Face(run.script, pixelSize);
        int w = 0, h = 0;
        if (face && TTF_SizeUTF8(face, run.text.c_str(), &w, &h) == 0) {
            width += static_cast<float>(w);
            height = std::max(height, static_cast<float>(h));
        }
    }
    return measured_[std::move(key)] = {width, height};
}

// Lines of 40 x 20 and 60 x 24 measure 60 x 44: each line adds its own height, which a tall run
// can raise above the Latin one.
engine::Vec2 FontSet::Measure(std::string_view utf8, int pixelSize) {
    engine::Vec2 total;
    for (std::string_view line : SplitLines(utf8)) {
        engine::Vec2 size = MeasureLine(line, pixelSize);
        total.x = std::max(total.x, size.x);
        total.y += size.y;
    }
    return total;
}

SDL_Surface* FontSet::RenderRun(const ScriptRun& run, int pixelSize, const engine::Color& color,
                                bool struck) {
    if (run.text.empty()) return nullptr;
    TTF_Font* face = Face(run.script, pixelSize);
    if (!face) return nullptr;
    // Clamps before scaling, so out-of-range colours cannot wrap; 0.5 becomes 127.5 and rounds to
    // 128.
    auto byte = [](float v) { return static_cast<uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255)); };
    const SDL_Color ink{byte(color.r), byte(color.g), byte(color.b), 255};
    // The faces are shared by every label: the style is only lent for this one run.
    if (struck) TTF_SetFontStyle(face, TTF_STYLE_STRIKETHROUGH);
    SDL_Surface* surface = TTF_RenderUTF8_Blended(face, run.text.c_str(), ink);
    if (struck) TTF_SetFontStyle(face, TTF_STYLE_NORMAL);
    if (!surface)
        engine::log::Warn("text: cannot draw a run of {} bytes: {}", run.text.size(), TTF_GetError());
    // The caller owns the surface and must free it.
    return surface;
}

engine::Vec2 FontMetrics::Measure(std::string_view utf8, const std::string& /*font*/, int fontSize) const {
    return fonts_->Measure(utf8, fontSize);
}

}  // namespace render
