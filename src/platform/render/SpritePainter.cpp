#include "platform/render/SpritePainter.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/render/FontSet.h"

namespace render {
namespace {

struct Rgba {
    float r, g, b, a;
};

Rgba Shade(const engine::Color& c, float factor, float alpha = 1) {
    return {std::clamp(c.r * factor, 0.f, 1.f), std::clamp(c.g * factor, 0.f, 1.f),
            std::clamp(c.b * factor, 0.f, 1.f), alpha};
}

Rgba Of(const engine::Color& c) {
    return {c.r, c.g, c.b, c.a};
}

class Canvas {
  public:
    explicit Canvas(SDL_Surface* s) : s_(s), px_(static_cast<uint8_t*>(s->pixels)) {}
    int W() const { return s_->w; }
    int H() const { return s_->h; }

    // Source-over blend of one pixel with coverage `k` (0..1).
    void Blend(int x, int y, const Rgba& c, float k) {
        if (x < 0 || y < 0 || x >= s_->w || y >= s_->h || k <= 0) return;
        uint8_t* p = px_ + static_cast<size_t>(y) * s_->pitch + static_cast<size_t>(x) * 4;
        const float sa = c.a * std::min(k, 1.0f);
        const float da = p[3] / 255.0f;
        const float oa = sa + da * (1 - sa);
        auto mix = [&](uint8_t d, float sc) {
            if (oa <= 0) return uint8_t{0};
            const float v = (sc * sa + (d / 255.0f) * da * (1 - sa)) / oa;
            return static_cast<uint8_t>(std::lround(std::clamp(v, 0.f, 1.f) * 255));
        };
        p[0] = mix(p[0], c.r);
        p[1] = mix(p[1], c.g);
        p[2] = mix(p[2], c.b);
        p[3] = static_cast<uint8_t>(std::lround(oa * 255));
    }

    // A rounded rectangle given by its inset from the edges, with anti-aliased edges.
    void RoundedRect(float inset, float radius, const Rgba& c) {
        const float hw = W() / 2.0f - inset, hh = H() / 2.0f - inset;
        if (hw <= 0 || hh <= 0) return;
        radius = std::clamp(radius, 0.0f, std::min(hw, hh));
        for (int y = 0; y < H(); ++y) {
            for (int x = 0; x < W(); ++x) {
                const float qx = std::fabs(x + 0.5f - W() / 2.0f) - (hw - radius);
                const float qy = std::fabs(y + 0.5f - H() / 2.0f) - (hh - radius);
                const float outside = std::hypot(std::max(qx, 0.f), std::max(qy, 0.f));
                const float d = outside + std::min(std::max(qx, qy), 0.f) - radius;
                Blend(x, y, c, 0.5f - d);
            }
        }
    }
    // Clears what lies inside a rounded rectangle (anti-aliased), leaving a frame of what was painted.
    void Cut(float inset, float radius) {
        const float hw = W() / 2.0f - inset, hh = H() / 2.0f - inset;
        if (hw <= 0 || hh <= 0) return;
        radius = std::clamp(radius, 0.0f, std::min(hw, hh));
        for (int y = 0; y < H(); ++y) {
            for (int x = 0; x < W(); ++x) {
                const float qx = std::fabs(x + 0.5f - W() / 2.0f) - (hw - radius);
                const float qy = std::fabs(y + 0.5f - H() / 2.0f) - (hh - radius);
                const float d = std::hypot(std::max(qx, 0.f), std::max(qy, 0.f)) +
                                std::min(std::max(qx, qy), 0.f) - radius;
                const float keep = std::clamp(0.5f + d, 0.0f, 1.0f);
                uint8_t* p = px_ + static_cast<size_t>(y) * s_->pitch + static_cast<size_t>(x) * 4;
                p[3] = static_cast<uint8_t>(std::lround(p[3] * keep));
            }
        }
    }
    void Disc(float inset, const Rgba& c) { RoundedRect(inset, std::min(W(), H()) / 2.0f, c); }

    // Centred text at (cx, cy), in pixels from the top-left.
    void Text(FontSet& fonts, std::string_view text, int pixelSize, float cx, float cy, const Rgba& c) {
        if (pixelSize < 4) return;
        for (const ScriptRun& run : SplitByScript(text)) {
            SDL_Surface* t = fonts.RenderRun(run, pixelSize);
            if (!t) continue;
            SDL_SetSurfaceColorMod(t, static_cast<uint8_t>(c.r * 255), static_cast<uint8_t>(c.g * 255),
                                   static_cast<uint8_t>(c.b * 255));
            SDL_SetSurfaceAlphaMod(t, static_cast<uint8_t>(c.a * 255));
            SDL_SetSurfaceBlendMode(t, SDL_BLENDMODE_BLEND);
            SDL_Rect dst{static_cast<int>(std::lround(cx - t->w / 2.0f)),
                         static_cast<int>(std::lround(cy - t->h / 2.0f)), t->w, t->h};
            SDL_BlitSurface(t, nullptr, s_, &dst);
            SDL_FreeSurface(t);
        }
    }

    // Words fitted into a box centred at (cx, cy): as tall as `maxHeight` allows, narrowed to `maxWidth`,
    // the runs of different scripts side by side.
    void FitText(FontSet& fonts, std::string_view text, float maxWidth, float maxHeight, float cx, float cy,
                 const Rgba& c) {
        if (text.empty() || maxWidth < 4 || maxHeight < 4) return;
        const std::vector<ScriptRun> runs = SplitByScript(text);
        int size = static_cast<int>(maxHeight);
        std::vector<SDL_Surface*> pieces;
        for (int attempt = 0; attempt < 2; ++attempt) {
            for (SDL_Surface* p : pieces) SDL_FreeSurface(p);
            pieces.clear();
            int width = 0;
            for (const ScriptRun& run : runs) {
                SDL_Surface* t = size >= 4 ? fonts.RenderRun(run, size) : nullptr;
                if (!t) continue;
                width += t->w;
                pieces.push_back(t);
            }
            if (width <= maxWidth || attempt == 1 || width == 0) break;
            size = static_cast<int>(size * maxWidth / width);
        }
        int total = 0;
        for (SDL_Surface* p : pieces) total += p->w;
        float x = cx - total / 2.0f;
        for (SDL_Surface* t : pieces) {
            SDL_SetSurfaceColorMod(t, static_cast<uint8_t>(c.r * 255), static_cast<uint8_t>(c.g * 255),
                                   static_cast<uint8_t>(c.b * 255));
            SDL_SetSurfaceAlphaMod(t, static_cast<uint8_t>(c.a * 255));
            SDL_SetSurfaceBlendMode(t, SDL_BLENDMODE_BLEND);
            SDL_Rect dst{static_cast<int>(std::lround(x)), static_cast<int>(std::lround(cy - t->h / 2.0f)),
                         t->w, t->h};
            SDL_BlitSurface(t, nullptr, s_, &dst);
            x += t->w;
            SDL_FreeSurface(t);
        }
    }

    // An SVG document rasterised at the box's size and laid over the art; false when it cannot be read.
    bool Svg(const std::string& svg, float cx, float cy, float size) {
        const int px = std::max(1, static_cast<int>(std::lround(size)));
        SDL_RWops* rw = SDL_RWFromConstMem(svg.data(), static_cast<int>(svg.size()));
        SDL_Surface* icon = rw ? IMG_LoadSizedSVG_RW(rw, px, px) : nullptr;
        if (rw) SDL_RWclose(rw);
        if (!icon) return false;
        SDL_SetSurfaceBlendMode(icon, SDL_BLENDMODE_BLEND);
        SDL_Rect dst{static_cast<int>(std::lround(cx - icon->w / 2.0f)),
                     static_cast<int>(std::lround(cy - icon->h / 2.0f)), icon->w, icon->h};
        SDL_BlitSurface(icon, nullptr, s_, &dst);
        SDL_FreeSurface(icon);
        return true;
    }

    // A filled circle of radius r at (cx, cy), anti-aliased.
    void Dot(float cx, float cy, float r, const Rgba& c) {
        for (int y = static_cast<int>(cy - r - 1); y <= cy + r + 1; ++y) {
            for (int x = static_cast<int>(cx - r - 1); x <= cx + r + 1; ++x)
                Blend(x, y, c, r + 0.5f - std::hypot(x + 0.5f - cx, y + 0.5f - cy));
        }
    }

    // An ellipse filling the box inset by `inset`, anti-aliased along its edge.
    void Ellipse(float inset, const Rgba& c, float squash = 1) {
        const float rx = W() / 2.0f - inset, ry = (H() / 2.0f - inset) * squash;
        if (rx <= 0 || ry <= 0) return;
        const float cx = W() / 2.0f, cy = H() / 2.0f;
        for (int y = 0; y < H(); ++y) {
            for (int x = 0; x < W(); ++x) {
                const float dx = (x + 0.5f - cx) / rx, dy = (y + 0.5f - cy) / ry;
                const float d = (std::sqrt(dx * dx + dy * dy) - 1) * std::min(rx, ry);
                Blend(x, y, c, 0.5f - d);
            }
        }
    }

  private:
    SDL_Surface* s_;
    uint8_t* px_;
};

void PaintCardFace(Canvas& c, const SpriteArt& art, FontSet& fonts) {
    const float m = std::min(c.W(), c.H());
    c.RoundedRect(0, m * 0.1f, {0.35f, 0.35f, 0.38f, 1});
    c.RoundedRect(std::max(1.0f, m * 0.02f), m * 0.09f, {1, 1, 1, 1});
    const Rgba ink = art.red ? Rgba{0.80f, 0.08f, 0.10f, 1} : Rgba{0.08f, 0.08f, 0.10f, 1};
    const int corner = static_cast<int>(c.H() * 0.2f);
    const float cx = c.W() * 0.2f, cy = c.H() * 0.14f;
    c.Text(fonts, art.rank, corner, cx, cy, ink);
    c.Text(fonts, art.suit, static_cast<int>(corner * 0.8f), cx, cy + corner * 0.95f, ink);
    c.Text(fonts, art.rank, corner, c.W() - cx, c.H() - cy - corner * 0.95f, ink);
    c.Text(fonts, art.suit, static_cast<int>(corner * 0.8f), c.W() - cx, c.H() - cy, ink);
    c.Text(fonts, art.suit, static_cast<int>(c.H() * 0.42f), c.W() / 2.0f, c.H() * 0.55f, ink);
}

void PaintCardBack(Canvas& c) {
    const float m = std::min(c.W(), c.H());
    c.RoundedRect(0, m * 0.1f, {0.95f, 0.95f, 0.95f, 1});
    const float border = std::max(2.0f, m * 0.07f);
    c.RoundedRect(border, m * 0.06f, {0.12f, 0.22f, 0.55f, 1});
    // A lattice inside the border, so a back never reads as an empty slot.
    const int step = std::max(4, static_cast<int>(m / 8));
    for (int y = static_cast<int>(border * 1.6f); y < c.H() - border * 1.6f; ++y) {
        for (int x = static_cast<int>(border * 1.6f); x < c.W() - border * 1.6f; ++x) {
            if ((x + y) % step == 0 || (x - y + step * 1000) % step == 0)
                c.Blend(x, y, {0.45f, 0.6f, 0.95f, 1}, 0.7f);
        }
    }
}

void PaintChip(Canvas& c, const SpriteArt& art, FontSet& fonts) {
    const float m = std::min(c.W(), c.H());
    c.Disc(0, Shade(art.color, 0.55f));
    c.Disc(m * 0.04f, Shade(art.color, 1.0f));
    // Edge spots as on a casino chip.
    const float r = m * 0.40f;
    for (int i = 0; i < 8; ++i) {
        const float a = static_cast<float>(i) * 3.14159265f / 4;
        const float sx = c.W() / 2.0f + r * std::cos(a), sy = c.H() / 2.0f + r * std::sin(a);
        const float sr = m * 0.06f;
        for (int y = static_cast<int>(sy - sr - 1); y <= sy + sr + 1; ++y) {
            for (int x = static_cast<int>(sx - sr - 1); x <= sx + sr + 1; ++x) {
                c.Blend(x, y, {1, 1, 1, 1}, sr + 0.5f - std::hypot(x + 0.5f - sx, y + 0.5f - sy));
            }
        }
    }
    // A chip without a value of its own sits under its node's words, which the layouts write in white: a
    // dark middle lets them read where a white one hid them.
    if (art.label.empty())
        c.Disc(m * 0.22f, Shade(art.color, 0.3f));
    else
        c.Disc(m * 0.22f, {0.97f, 0.97f, 0.95f, 1});
    if (!art.label.empty()) {
        const int size = static_cast<int>(m * (art.label.size() > 3 ? 0.2f : 0.26f));
        c.Text(fonts, art.label, size, c.W() / 2.0f, c.H() / 2.0f, Shade(art.color, 0.45f));
    }
}

void PaintButton(Canvas& c, const SpriteArt& art, FontSet& fonts) {
    const float m = std::min(c.W(), c.H());
    const float radius = m * 0.3f;
    c.RoundedRect(0, radius, Shade(art.color, 0.55f));
    c.RoundedRect(2, radius - 2, Shade(art.color, 1.0f));
    // A lighter upper half, so a button stands off the panel it sits on.
    c.RoundedRect(m * 0.12f, radius * 0.8f, Shade(art.color, 1.25f, 0.25f));
    const bool icon = !art.iconSvg.empty(), words = !art.text.empty();
    if (icon && !words) c.Svg(art.iconSvg, c.W() / 2.0f, c.H() / 2.0f, m * 0.72f);
    if (icon && words && c.W() < 2 * c.H()) {
        // A round or square button: the icon over its caption.
        c.Svg(art.iconSvg, c.W() / 2.0f, c.H() * 0.4f, m * 0.5f);
        c.FitText(fonts, art.text, c.W() * 0.8f, c.H() * 0.22f, c.W() / 2.0f, c.H() * 0.78f, Of(art.ink));
        return;
    }
    if (icon && words) c.Svg(art.iconSvg, m * 0.55f, c.H() / 2.0f, m * 0.62f);
    const float left = icon && words ? m * 0.95f : 0;
    if (words)
        c.FitText(fonts, art.text, (c.W() - left) * 0.86f, c.H() * 0.5f, left + (c.W() - left) / 2.0f,
                  c.H() / 2.0f, Of(art.ink));
}

// A cross of two bars corner to corner, as on a close button.
void Cross(Canvas& c, float inset, float thickness, const Rgba& ink) {
    const float x0 = inset, y0 = inset, x1 = c.W() - inset, y1 = c.H() - inset;
    if (x1 <= x0 || y1 <= y0) return;
    const float dx = x1 - x0, dy = y1 - y0, length = std::hypot(dx, dy);
    for (int y = static_cast<int>(y0) - 1; y <= static_cast<int>(y1) + 1; ++y) {
        for (int x = static_cast<int>(x0) - 1; x <= static_cast<int>(x1) + 1; ++x) {
            const float px = x + 0.5f - x0, py = y + 0.5f - y0;
            // Distance to each diagonal, and how far along it (the bars stop at the inset square).
            const float along1 = (px * dx + py * dy) / length,
                        across1 = std::fabs(px * dy - py * dx) / length;
            const float along2 = (px * dx + (dy - py) * dy) / length;
            const float across2 = std::fabs(px * dy - (dy - py) * dx) / length;
            float k = 0;
            if (along1 >= 0 && along1 <= length) k = std::max(k, thickness / 2 + 0.5f - across1);
            if (along2 >= 0 && along2 <= length) k = std::max(k, thickness / 2 + 0.5f - across2);
            c.Blend(x, y, ink, k);
        }
    }
}

void PaintClose(Canvas& c, const SpriteArt& art) {
    const float m = std::min(c.W(), c.H());
    c.Disc(0, Shade(art.color, 0.55f));
    c.Disc(std::max(1.0f, m * 0.05f), Shade(art.color, 1.0f));
    Cross(c, m * 0.3f, std::max(2.0f, m * 0.12f), {1, 1, 1, 1});
}

void PaintPanel(Canvas& c, const SpriteArt& art) {
    const float radius = std::min(14.0f, std::min(c.W(), c.H()) * 0.25f);
    if (art.neutral) {
        // The tint is the panel's colour: a white body in a slightly darker rim.
        c.RoundedRect(0, radius, {0.72f, 0.72f, 0.72f, 1});
        c.RoundedRect(3, radius - 2, {1, 1, 1, 1});
        return;
    }
    // Opaque: a panel is often most of the screen, and every partly covered pixel costs a blend each
    // frame where an opaque one is a copy; a widget's alpha still fades it.
    c.RoundedRect(0, radius, Shade(art.color, 1.1f));
    c.RoundedRect(3, radius - 2, Shade(art.color, 0.45f));
}

// Words under or over an icon, in the lower part of the art.
void PaintIcon(Canvas& c, const SpriteArt& art, FontSet& fonts) {
    const float m = std::min(c.W(), c.H());
    if (art.back == "disc") {
        c.Disc(0, Shade(art.rim, 0.8f));
        c.Disc(std::max(1.0f, m * 0.05f), Of(art.color));
    } else if (art.back == "round") {
        c.RoundedRect(0, m * 0.22f, Shade(art.rim, 0.8f));
        c.RoundedRect(std::max(1.0f, m * 0.04f), m * 0.2f, Of(art.color));
    }
    const float scale = art.back == "none" ? 0.94f : 0.66f;
    const bool words = !art.text.empty();
    const float iconSize = words ? std::min(m * scale, c.H() * 0.66f) : m * scale;
    const float iconY = words ? c.H() * 0.40f : c.H() / 2.0f;
    if (!art.iconSvg.empty() && !c.Svg(art.iconSvg, c.W() / 2.0f, iconY, iconSize) && !words) {
        c.RoundedRect(0, m * 0.15f, Of(art.color));
    }
    if (words) {
        const float h = c.H() * 0.24f;
        c.FitText(fonts, art.text, c.W() * 0.94f, h, c.W() / 2.0f, c.H() - h * 0.7f, Of(art.ink));
    }
}

// A table's felt: a rim, the cloth with a lighter centre, a thin line inside the rim.
void PaintFelt(Canvas& c, const SpriteArt& art, FontSet& fonts) {
    const float m = std::min(c.W(), c.H());
    const float rimWidth = std::max(4.0f, m * 0.035f);
    c.RoundedRect(0, m * 0.45f, Shade(art.rim, 0.6f));
    c.RoundedRect(rimWidth * 0.3f, m * 0.44f, Of(art.rim));
    c.RoundedRect(rimWidth, m * 0.42f, Shade(art.color, 0.75f));
    // The light falls on the middle of the table.
    for (int i = 1; i <= 6; ++i)
        c.RoundedRect(rimWidth + m * 0.04f * i, m * 0.4f, Shade(art.color, 0.8f + 0.05f * i, 0.5f));
    c.RoundedRect(rimWidth * 1.6f, m * 0.41f, Shade(art.rim, 1.0f, 0.0f));
    if (!art.text.empty())
        c.FitText(fonts, art.text, c.W() * 0.4f, m * 0.09f, c.W() / 2.0f, c.H() * 0.5f,
                  Shade(art.color, 1.35f, 0.55f));
}

// A betting door: a framed field with its name large and its odds under it, an icon above when it has one.
void PaintDoor(Canvas& c, const SpriteArt& art, FontSet& fonts) {
    const float m = std::min(c.W(), c.H());
    const float radius = m * 0.16f;
    c.RoundedRect(0, radius, Of(art.rim));
    if (art.color.a < 0.05f && art.text.empty() && art.iconSvg.empty()) {
        // A lit or chosen door: only a glowing frame, so the door under it stays readable.
        c.RoundedRect(m * 0.04f, radius, Shade(art.rim, 1.2f, 0.5f));
        c.Cut(std::max(3.0f, m * 0.07f), radius * 0.85f);
        return;
    }
    c.RoundedRect(std::max(2.0f, m * 0.035f), radius * 0.9f, Of(art.color));
    if (!art.iconSvg2.empty() && art.text.empty()) {
        // A door on two results: both pictures side by side.
        const float size = std::min(c.W() * 0.42f, c.H() * 0.72f);
        c.Svg(art.iconSvg, c.W() * 0.28f, c.H() / 2.0f, size);
        c.Svg(art.iconSvg2, c.W() * 0.72f, c.H() / 2.0f, size);
        return;
    }
    const bool icon = !art.iconSvg.empty();
    const float nameY = icon ? c.H() * 0.70f : (art.sub.empty() ? c.H() * 0.5f : c.H() * 0.42f);
    const float nameH = (icon ? 0.22f : 0.36f) * c.H();
    if (icon) c.Svg(art.iconSvg, c.W() / 2.0f, c.H() * 0.36f, std::min(c.W() * 0.7f, c.H() * 0.5f));
    c.FitText(fonts, art.text, c.W() * 0.86f, nameH, c.W() / 2.0f, nameY, Of(art.ink));
    if (!art.sub.empty())
        c.FitText(fonts, art.sub, c.W() * 0.8f, c.H() * (icon ? 0.13f : 0.2f), c.W() / 2.0f,
                  icon ? c.H() * 0.88f : c.H() * 0.74f, Shade(art.ink, 1.0f, 0.85f));
}

// A die: a white rounded square with the pips of its face, the one and the four in red as on Asian dice.
void PaintDice(Canvas& c, const SpriteArt& art) {
    const float m = std::min(c.W(), c.H());
    c.RoundedRect(0, m * 0.2f, {0.55f, 0.55f, 0.58f, 1});
    c.RoundedRect(std::max(1.0f, m * 0.04f), m * 0.18f, {0.98f, 0.97f, 0.94f, 1});
    static const std::vector<std::vector<std::pair<int, int>>> kFaces{
        {{1, 1}},
        {{0, 0}, {2, 2}},
        {{0, 0}, {1, 1}, {2, 2}},
        {{0, 0}, {2, 0}, {0, 2}, {2, 2}},
        {{0, 0}, {2, 0}, {1, 1}, {0, 2}, {2, 2}},
        {{0, 0}, {2, 0}, {0, 1}, {2, 1}, {0, 2}, {2, 2}},
    };
    const int face = std::clamp(art.pips, 1, 6);
    const bool red = face == 1 || face == 4;
    const Rgba ink = red ? Rgba{0.82f, 0.10f, 0.12f, 1} : Rgba{0.10f, 0.10f, 0.12f, 1};
    const float step = m * 0.27f, r = face == 1 ? m * 0.14f : m * 0.085f;
    for (auto [col, row] : kFaces[face - 1])
        c.Dot(c.W() / 2.0f + (col - 1) * step, c.H() / 2.0f + (row - 1) * step, r, ink);
}

// A coin: a disc in its colour with a darker rim and a lighter ring.
void PaintCoin(Canvas& c, const SpriteArt& art, FontSet& fonts) {
    const float m = std::min(c.W(), c.H());
    c.Disc(0, Shade(art.color, 0.55f));
    c.Disc(m * 0.07f, Of(art.color));
    c.Disc(m * 0.2f, Shade(art.color, 1.2f));
    if (!art.text.empty())
        c.FitText(fonts, art.text, m * 0.55f, m * 0.36f, c.W() / 2.0f, c.H() / 2.0f, Of(art.ink));
}

// The bowl over the dice or coins: a dome with a band and a knob, a light on its shoulder.
void PaintBowl(Canvas& c, const SpriteArt& art) {
    const float m = std::min(c.W(), c.H());
    c.Ellipse(0, Shade(art.color, 0.55f));
    c.Ellipse(m * 0.04f, Of(art.color));
    c.Ellipse(m * 0.16f, Shade(art.color, 1.15f));
    c.Ellipse(m * 0.36f, Of(art.rim));
    c.Dot(c.W() * 0.36f, c.H() * 0.32f, m * 0.07f, {1, 1, 1, 0.35f});
}

// A history or road mark: a disc in the result's colour with its letter.
void PaintMark(Canvas& c, const SpriteArt& art, FontSet& fonts) {
    const float m = std::min(c.W(), c.H());
    c.Disc(0, Shade(art.color, 0.6f));
    c.Disc(std::max(1.0f, m * 0.08f), Of(art.color));
    if (!art.iconSvg.empty()) c.Svg(art.iconSvg, c.W() / 2.0f, c.H() / 2.0f, m * 0.7f);
    if (!art.text.empty())
        c.FitText(fonts, art.text, m * 0.8f, m * 0.62f, c.W() / 2.0f, c.H() / 2.0f, Of(art.ink));
}

// A seat's frame: a ring round the avatar, dark inside so initials or a picture read on any felt.
void PaintSeat(Canvas& c, const SpriteArt& art, FontSet& fonts) {
    const float m = std::min(c.W(), c.H());
    c.Disc(0, Shade(art.rim, 0.6f));
    c.Disc(std::max(1.0f, m * 0.03f), Of(art.rim));
    c.Cut(m * 0.08f, m / 2);
    c.Disc(m * 0.08f, Of(art.color));
    if (!art.iconSvg.empty()) c.Svg(art.iconSvg, c.W() / 2.0f, c.H() / 2.0f, m * 0.62f);
    if (!art.text.empty())
        c.FitText(fonts, art.text, m * 0.6f, m * 0.4f, c.W() / 2.0f, c.H() / 2.0f, Of(art.ink));
}

// Words on a pill (a state, a result, a label over a jackpot).
void PaintBadge(Canvas& c, const SpriteArt& art, FontSet& fonts) {
    const float m = std::min(c.W(), c.H());
    c.RoundedRect(0, m * 0.45f, Of(art.rim));
    c.RoundedRect(std::max(1.0f, m * 0.07f), m * 0.4f, Of(art.color));
    const bool icon = !art.iconSvg.empty();
    if (icon) c.Svg(art.iconSvg, art.text.empty() ? c.W() / 2.0f : m * 0.6f, c.H() / 2.0f, m * 0.7f);
    const float left = icon && !art.text.empty() ? m * 1.05f : 0;
    c.FitText(fonts, art.text, (c.W() - left) * 0.86f, c.H() * 0.6f, left + (c.W() - left) / 2.0f,
              c.H() / 2.0f, Of(art.ink));
}

void PaintOther(Canvas& c, const SpriteArt& art) {
    c.RoundedRect(0, std::min(c.W(), c.H()) * 0.15f, Shade(art.color, 1.0f));
}

}  // namespace

SDL_Surface* PaintSprite(const SpriteArt& art, int width, int height, FontSet& fonts) {
    // A node sized by mistake to millions of pixels must not take gigabytes: art is at most 2048 a side.
    width = std::clamp(width, 1, 2048);
    height = std::clamp(height, 1, 2048);
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ABGR8888);
    if (!s) return nullptr;
    SDL_FillRect(s, nullptr, 0);
    Canvas c(s);
    switch (art.kind) {
        case SpriteArt::Kind::CardFace:
            PaintCardFace(c, art, fonts);
            break;
        case SpriteArt::Kind::CardBack:
            PaintCardBack(c);
            break;
        case SpriteArt::Kind::Chip:
            PaintChip(c, art, fonts);
            break;
        case SpriteArt::Kind::Button:
            PaintButton(c, art, fonts);
            break;
        case SpriteArt::Kind::Close:
            PaintClose(c, art);
            break;
        case SpriteArt::Kind::Panel:
            PaintPanel(c, art);
            break;
        case SpriteArt::Kind::Other:
            PaintOther(c, art);
            break;
        case SpriteArt::Kind::Icon:
            PaintIcon(c, art, fonts);
            break;
        case SpriteArt::Kind::Felt:
            PaintFelt(c, art, fonts);
            break;
        case SpriteArt::Kind::Door:
            PaintDoor(c, art, fonts);
            break;
        case SpriteArt::Kind::Dice:
            PaintDice(c, art);
            break;
        case SpriteArt::Kind::Coin:
            PaintCoin(c, art, fonts);
            break;
        case SpriteArt::Kind::Bowl:
            PaintBowl(c, art);
            break;
        case SpriteArt::Kind::Mark:
            PaintMark(c, art, fonts);
            break;
        case SpriteArt::Kind::Seat:
            PaintSeat(c, art, fonts);
            break;
        case SpriteArt::Kind::Badge:
            PaintBadge(c, art, fonts);
            break;
    }
    return s;
}

}  // namespace render
