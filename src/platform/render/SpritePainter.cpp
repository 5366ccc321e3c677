#include "platform/render/SpritePainter.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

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
    c.Disc(m * 0.22f, {0.97f, 0.97f, 0.95f, 1});
    if (!art.label.empty()) {
        const int size = static_cast<int>(m * (art.label.size() > 3 ? 0.2f : 0.26f));
        c.Text(fonts, art.label, size, c.W() / 2.0f, c.H() / 2.0f, Shade(art.color, 0.45f));
    }
}

void PaintButton(Canvas& c, const SpriteArt& art) {
    const float radius = std::min(c.W(), c.H()) * 0.3f;
    c.RoundedRect(0, radius, Shade(art.color, 0.55f));
    c.RoundedRect(2, radius - 2, Shade(art.color, 1.0f));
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
            PaintButton(c, art);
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
    }
    return s;
}

}  // namespace render
