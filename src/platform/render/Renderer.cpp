#include "platform/render/Renderer.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/engine/Node.h"
#include "platform/engine/Resources.h"
#include "platform/render/FontSet.h"
#include "platform/render/Screen.h"
#include "platform/render/ScriptRuns.h"
#include "platform/render/SpriteArt.h"
#include "platform/render/SpritePainter.h"
#include "platform/ui/DrawOrder.h"
#include "platform/ui/Label.h"
#include "platform/ui/Panel.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Texture.h"

namespace render {

std::string DefaultAssetDir() {
    return engine::Resources::AssetDir().string();
}

namespace {

constexpr float kPi = 3.14159265358979f;
// Entries unused for this many draws are dropped once a cache grows past its soft limit.
constexpr uint64_t kIdleDraws = 120;
constexpr size_t kTextCacheSoftLimit = 2048;
constexpr size_t kSpriteCacheSoftLimit = 512;

struct CachedTexture {
    SDL_Texture* texture = nullptr;
    int width = 0;
    int height = 0;
    uint64_t lastUsed = 0;
    std::weak_ptr<const engine::Picture> picture;  // pictures: the one this texture was made from
};

using TextureCache = std::unordered_map<std::string, CachedTexture>;

void FreeAll(TextureCache& cache) {
    for (auto& [key, entry] : cache) {
        if (entry.texture) SDL_DestroyTexture(entry.texture);
    }
    cache.clear();
}

void Evict(TextureCache& cache, size_t softLimit, uint64_t now) {
    if (cache.size() <= softLimit) return;
    for (auto it = cache.begin(); it != cache.end();) {
        if (it->second.lastUsed + kIdleDraws < now) {
            if (it->second.texture) SDL_DestroyTexture(it->second.texture);
            it = cache.erase(it);
        } else {
            ++it;
        }
    }
}

uint8_t Byte(float v) {
    return static_cast<uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255));
}

// A texture of the cache takes a colour and an alpha for one draw.
void Tint(SDL_Texture* t, const engine::Color& c, float alpha) {
    SDL_SetTextureColorMod(t, Byte(c.r), Byte(c.g), Byte(c.b));
    SDL_SetTextureAlphaMod(t, Byte(c.a * alpha));
}

// Where a rectangle of a node's local space lands in pixels: an unrotated box and the rotation about
// its centre (SDL turns clockwise on screen, the tree anticlockwise with y up).
struct Placement {
    SDL_FRect box{};
    double angle = 0;
    bool flipX = false;
    bool flipY = false;
    bool Visible() const { return box.w >= 0.01f && box.h >= 0.01f; }
};

Placement Place(const engine::Node& node, engine::Vec2 localCenter, engine::Vec2 localSize,
                const Viewport& vp) {
    Placement p;
    const engine::Vec3 worldCenter = node.LocalToWorld({localCenter.x, localCenter.y, 0});
    const engine::Vec3 scale = node.WorldScale();
    const engine::Vec2 centerPx = vp.ToPixels({worldCenter.x, worldCenter.y});
    const float w = localSize.x * std::fabs(scale.x) * vp.scale;
    const float h = localSize.y * std::fabs(scale.y) * vp.scale;
    p.box = {centerPx.x - w / 2, centerPx.y - h / 2, w, h};
    p.angle = -node.WorldRotation();
    p.flipX = scale.x < 0;
    p.flipY = scale.y < 0;
    return p;
}

SDL_RendererFlip FlipOf(bool x, bool y) {
    return static_cast<SDL_RendererFlip>((x ? SDL_FLIP_HORIZONTAL : 0) | (y ? SDL_FLIP_VERTICAL : 0));
}

// The part `src` of a texture into `dst`, turned about `pivot` (a point in pixels of the target).
void Blit(SDL_Renderer* r, SDL_Texture* t, const SDL_Rect* src, const SDL_FRect& dst, double angle,
          SDL_FPoint pivot, SDL_RendererFlip flip) {
    if (angle == 0 && flip == SDL_FLIP_NONE) {
        SDL_RenderCopyF(r, t, src, &dst);
        return;
    }
    SDL_FPoint center{pivot.x - dst.x, pivot.y - dst.y};
    SDL_RenderCopyExF(r, t, src, &dst, angle, &center, flip);
}

bool IsSafeRelativePath(const std::string& path) {
    if (path.empty() || path.front() == '/' || path.find('\\') != std::string::npos) return false;
    for (const auto& part : std::filesystem::path(path)) {
        if (!IsSafeAssetName(part.string())) return false;
    }
    return true;
}

}  // namespace

struct Renderer::Impl {
    engine::Engine& engine;
    Screen& screen;
    std::shared_ptr<FontSet> fonts;
    RendererOptions options;
    int hook = 0;
    uint64_t draws = 0;
    Viewport vp;
    TextureCache text;
    TextureCache sprites;
    Stats stats;
    SDL_Rect clip{};
    bool clipping = false;

    Impl(engine::Engine& e, Screen& s, std::shared_ptr<FontSet> f, RendererOptions o)
        : engine(e), screen(s), fonts(std::move(f)), options(std::move(o)) {
        if (!fonts) fonts = std::make_shared<FontSet>();
        if (options.assetDir.empty()) options.assetDir = DefaultAssetDir();
        IMG_Init(IMG_INIT_PNG);
    }
    ~Impl() {
        FreeAll(text);
        FreeAll(sprites);
    }

    SDL_Renderer* R() const { return screen.Renderer(); }

    // --- textures

    CachedTexture* Remember(TextureCache& cache, const std::string& key, SDL_Surface* surface) {
        CachedTexture entry;
        if (surface) {
            entry.texture = SDL_CreateTextureFromSurface(R(), surface);
            entry.width = surface->w;
            entry.height = surface->h;
            SDL_FreeSurface(surface);
            if (entry.texture) SDL_SetTextureBlendMode(entry.texture, SDL_BLENDMODE_BLEND);
        }
        entry.lastUsed = draws;
        return &(cache[key] = entry);
    }

    CachedTexture* Lookup(TextureCache& cache, const std::string& key) {
        auto it = cache.find(key);
        if (it == cache.end()) return nullptr;
        it->second.lastUsed = draws;
        return &it->second;
    }

    CachedTexture* TextTexture(const ScriptRun& run, int pixelSize) {
        std::string key =
            std::to_string(static_cast<int>(run.script)) + '|' + std::to_string(pixelSize) + '|' + run.text;
        if (auto* hit = Lookup(text, key)) return hit;
        return Remember(text, key, fonts->RenderRun(run, pixelSize));
    }

    // An image file of the asset folder (null entry remembered when there is none).
    CachedTexture* FileTexture(const std::string& relative) {
        const std::string key = "file|" + relative;
        if (auto* hit = Lookup(sprites, key)) return hit;
        const std::filesystem::path file = std::filesystem::path(options.assetDir) / relative;
        std::error_code ec;
        SDL_Surface* surface = std::filesystem::is_regular_file(file, ec) ? IMG_Load(file.c_str()) : nullptr;
        if (!surface && std::filesystem::exists(file, ec))
            engine::log::Warn("render: cannot read {}: {}", file.string(), IMG_GetError());
        return Remember(sprites, key, surface);
    }

    // The image file of a sprite, in its atlas folder first; null when there is none or the names are
    // not plain file names.
    CachedTexture* SpriteFile(const std::string& atlas, const std::string& name) {
        if (!IsSafeAssetName(name) || (!atlas.empty() && !IsSafeAssetName(atlas))) return nullptr;
        if (!atlas.empty()) {
            if (auto* t = FileTexture("sprites/" + atlas + "/" + name + ".png"); t && t->texture) return t;
        }
        if (auto* t = FileTexture("sprites/" + name + ".png"); t && t->texture) return t;
        return nullptr;
    }

    CachedTexture* SpriteTexture(const ui::Sprite& sprite, int width, int height) {
        const std::string& name = sprite.SpriteName();
        const std::string& atlas = sprite.Atlas();
        if (!IsSafeAssetName(name) || (!atlas.empty() && !IsSafeAssetName(atlas))) {
            // Names can come from the server (a table's card, a player's frame): never a path.
            if (!name.empty()) {
                const std::string key = "bad|" + name;
                if (!Lookup(sprites, key)) {
                    engine::log::Warn("render: sprite name '{}' is not a plain file name; drawn as a shape",
                                      name);
                    Remember(sprites, key, nullptr);
                }
            }
        } else if (CachedTexture* file = SpriteFile(atlas, name)) {
            return file;
        }
        const std::string key =
            "art|" + atlas + '|' + name + '|' + std::to_string(width) + 'x' + std::to_string(height);
        if (auto* hit = Lookup(sprites, key)) return hit;
        return Remember(sprites, key, PaintSprite(ClassifySprite(name), width, height, *fonts));
    }

    CachedTexture* PictureTexture(const ui::Texture& widget) {
        const auto& shared = widget.SharedPicture();
        if (shared && !shared->Empty()) {
            const std::string key = "pic|" + std::to_string(reinterpret_cast<uintptr_t>(shared.get()));
            if (auto* hit = Lookup(sprites, key)) {
                // The address may belong to a newer picture once the old one is gone.
                if (hit->picture.lock() == shared) return hit;
                if (hit->texture) SDL_DestroyTexture(hit->texture);
                sprites.erase(key);
            }
            SDL_Surface* s = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint8_t*>(shared->rgba.data()),
                                                                shared->width, shared->height, 32,
                                                                shared->width * 4, SDL_PIXELFORMAT_ABGR8888);
            SDL_Surface* copy = s ? SDL_DuplicateSurface(s) : nullptr;
            if (s) SDL_FreeSurface(s);
            CachedTexture* entry = Remember(sprites, key, copy);
            entry->picture = shared;
            return entry;
        }
        if (!widget.TextureName().empty()) {
            if (IsSafeRelativePath(widget.TextureName())) return FileTexture(widget.TextureName());
            engine::log::Warn("render: texture '{}' is outside the asset folder; not drawn",
                              widget.TextureName());
        }
        return nullptr;
    }

    // --- clipping

    // The pixel rectangle left visible by every clipping panel above the node; false when nothing is.
    bool ClipFor(const engine::Node& node, SDL_Rect& out) {
        bool any = false;
        float x0 = -1e9f, y0 = -1e9f, x1 = 1e9f, y1 = 1e9f;
        for (const engine::Node* n = &node; n; n = n->Parent()) {
            auto* panel = n->GetComponent<ui::Panel>();
            if (!panel || !panel->Clipping()) continue;
            const ui::Rect r = panel->ClipRect();
            float ax = 1e9f, ay = 1e9f, bx = -1e9f, by = -1e9f;
            for (int corner = 0; corner < 4; ++corner) {
                const float lx = r.center.x + (corner & 1 ? 0.5f : -0.5f) * r.size.x;
                const float ly = r.center.y + (corner & 2 ? 0.5f : -0.5f) * r.size.y;
                const engine::Vec3 w = n->LocalToWorld({lx, ly, 0});
                const engine::Vec2 p = vp.ToPixels({w.x, w.y});
                ax = std::min(ax, p.x), ay = std::min(ay, p.y), bx = std::max(bx, p.x),
                by = std::max(by, p.y);
            }
            x0 = std::max(x0, ax), y0 = std::max(y0, ay), x1 = std::min(x1, bx), y1 = std::min(y1, by);
            any = true;
        }
        if (!any) {
            out = {0, 0, vp.width, vp.height};
            return true;
        }
        out = {static_cast<int>(std::floor(x0)), static_cast<int>(std::floor(y0)), 0, 0};
        out.w = static_cast<int>(std::ceil(x1)) - out.x;
        out.h = static_cast<int>(std::ceil(y1)) - out.y;
        return out.w > 0 && out.h > 0;
    }

    void SetClip(const SDL_Rect& rect) { SDL_RenderSetClipRect(R(), &rect); }

    // --- widgets

    void DrawSprite(const engine::Node& node, const ui::Sprite& sprite, float alpha) {
        const engine::Color color = sprite.GetColor();
        if (color.a * alpha <= 0 || sprite.FillAmount() <= 0) return;
        const Placement p = Place(node, {0, 0}, node.size, vp);
        if (!p.Visible()) return;
        const int artW = std::max(1, static_cast<int>(std::lround(node.size.x * vp.scale)));
        const int artH = std::max(1, static_cast<int>(std::lround(node.size.y * vp.scale)));
        CachedTexture* t = SpriteTexture(sprite, artW, artH);
        if (!t || !t->texture) return;
        Tint(t->texture, color, alpha);
        const bool flipX =
            p.flipX != (sprite.Flip() == ui::Flip::Horizontally || sprite.Flip() == ui::Flip::Both);
        const bool flipY =
            p.flipY != (sprite.Flip() == ui::Flip::Vertically || sprite.Flip() == ui::Flip::Both);
        const SDL_FPoint pivot{p.box.x + p.box.w / 2, p.box.y + p.box.h / 2};
        const float amount = std::clamp(sprite.FillAmount(), 0.0f, 1.0f);
        SDL_Rect src{0, 0, t->width, t->height};
        SDL_FRect dst = p.box;
        switch (sprite.FillMethod()) {
            case ui::FillMethod::None:
                break;
            case ui::FillMethod::Horizontal: {
                // Fills from the left, or from the right when inverted (mirrored with the sprite).
                const bool fromRight = sprite.InvertFill() != flipX;
                src.w = static_cast<int>(std::lround(t->width * amount));
                dst.w = p.box.w * amount;
                if (sprite.InvertFill()) src.x = t->width - src.w;
                if (fromRight) dst.x = p.box.x + p.box.w - dst.w;
                break;
            }
            case ui::FillMethod::Vertical: {
                // Fills from the bottom, or from the top when inverted.
                const bool fromTop = sprite.InvertFill() != flipY;
                src.h = static_cast<int>(std::lround(t->height * amount));
                dst.h = p.box.h * amount;
                if (!sprite.InvertFill()) src.y = t->height - src.h;
                if (!fromTop) dst.y = p.box.y + p.box.h - dst.h;
                break;
            }
            case ui::FillMethod::Radial360:
                if (amount < 1) {
                    DrawRadial(node, *t, color, alpha, amount, sprite.InvertFill());
                    return;
                }
                break;
        }
        if (src.w <= 0 || src.h <= 0) return;
        Blit(R(), t->texture, &src, dst, p.angle, pivot, FlipOf(flipX, flipY));
    }

    // A pie from twelve o'clock, clockwise (anticlockwise when inverted), as a turn timer runs down.
    void DrawRadial(const engine::Node& node, const CachedTexture& t, const engine::Color& color, float alpha,
                    float amount, bool anticlockwise) {
        std::vector<engine::Vec2> rim;  // points on the unit square's edge, u right and v down, centred
        auto rimAt = [](float angle) {
            const float dx = std::sin(angle), dy = -std::cos(angle);
            const float k = 0.5f / std::max(std::fabs(dx), std::fabs(dy));
            return engine::Vec2{dx * k, dy * k};
        };
        const float sweep = amount * 2 * kPi;
        rim.push_back(rimAt(0));
        for (float corner = kPi / 4; corner < sweep; corner += kPi / 2) rim.push_back(rimAt(corner));
        rim.push_back(rimAt(sweep));
        if (anticlockwise) {
            for (auto& v : rim) v.x = -v.x;
        }
        const SDL_Color tint{Byte(color.r), Byte(color.g), Byte(color.b), Byte(color.a * alpha)};
        auto vertex = [&](engine::Vec2 uv) {
            const engine::Vec3 w = node.LocalToWorld({uv.x * node.size.x, -uv.y * node.size.y, 0});
            const engine::Vec2 px = vp.ToPixels({w.x, w.y});
            return SDL_Vertex{{px.x, px.y}, tint, {uv.x + 0.5f, uv.y + 0.5f}};
        };
        std::vector<SDL_Vertex> vertices;
        std::vector<int> indices;
        vertices.push_back(vertex({0, 0}));
        for (const auto& v : rim) vertices.push_back(vertex(v));
        for (int i = 1; i + 1 < static_cast<int>(vertices.size()); ++i) {
            indices.insert(indices.end(), {0, i, i + 1});
        }
        SDL_SetTextureColorMod(t.texture, 255, 255, 255);
        SDL_SetTextureAlphaMod(t.texture, 255);
        SDL_RenderGeometry(R(), t.texture, vertices.data(), static_cast<int>(vertices.size()), indices.data(),
                           static_cast<int>(indices.size()));
    }

    void DrawTexture(const engine::Node& node, const ui::Texture& widget, float alpha) {
        const engine::Color color = widget.GetColor();
        if (color.a * alpha <= 0) return;
        const Placement p = Place(node, {0, 0}, node.size, vp);
        if (!p.Visible()) return;
        CachedTexture* t = PictureTexture(widget);
        if (!t || !t->texture) return;
        Tint(t->texture, color, alpha);
        Blit(R(), t->texture, nullptr, p.box, p.angle, {p.box.x + p.box.w / 2, p.box.y + p.box.h / 2},
             FlipOf(p.flipX, p.flipY));
    }

    struct Piece {
        CachedTexture* texture;
        engine::Color color;
    };

    // The printed lines, each cut into pieces of one colour and one script.
    std::vector<std::vector<Piece>> LayOut(const ui::Label& label, int pixelSize) {
        const std::vector<ui::TextRun> runs = label.Runs();
        std::string plain;
        std::vector<engine::Color> colorAt;  // per byte of `plain`
        for (const auto& run : runs) {
            plain += run.text;
            colorAt.insert(colorAt.end(), run.text.size(), run.color);
        }
        const engine::Color fallback = runs.empty() ? label.GetColor() : runs.front().color;
        std::vector<std::vector<Piece>> out;
        size_t cursor = 0;
        for (const std::string& line : label.PrintedLines()) {
            std::vector<Piece>& pieces = out.emplace_back();
            // Wrapping only drops spaces and breaks, so each printed line is found in order in the text.
            const size_t at = plain.find(line, cursor);
            const bool mapped = at != std::string::npos;
            if (mapped) cursor = at + line.size();
            size_t start = 0;
            while (start < line.size()) {
                const engine::Color c = mapped ? colorAt[at + start] : fallback;
                size_t end = start + 1;
                while (end < line.size() && mapped && colorAt[at + end] == c) ++end;
                if (!mapped) end = line.size();
                for (const ScriptRun& run :
                     SplitByScript(std::string_view(line).substr(start, end - start))) {
                    if (CachedTexture* t = TextTexture(run, pixelSize); t && t->texture)
                        pieces.push_back({t, c});
                }
                start = end;
            }
        }
        return out;
    }

    void DrawLabel(const engine::Node& node, const ui::Label& label, float alpha) {
        if (alpha <= 0 || label.Text().empty()) return;
        const engine::Vec3 scale = node.WorldScale();
        const float unit = vp.scale * std::fabs(scale.y);  // pixels per design pixel of this label
        const float content = label.ContentScale();
        const int pixelSize = static_cast<int>(std::lround(label.FontSize() * content * unit));
        if (pixelSize < 1) return;
        const auto lines = LayOut(label, pixelSize);
        const float lineHeight =
            static_cast<float>(fonts->LineHeight(pixelSize)) + label.SpacingY() * content * unit;

        engine::Vec2 size = node.size;
        if (size.x <= 0 || size.y <= 0) {
            const engine::Vec2 printed = label.PrintedSize();
            if (size.x <= 0) size.x = printed.x;
            if (size.y <= 0) size.y = printed.y;
        }
        const engine::Vec2 offset = ui::PivotOffset(label.Pivot(), size);
        const Placement p = Place(node, {-offset.x, -offset.y}, size, vp);
        const SDL_FPoint pivot{p.box.x + p.box.w / 2, p.box.y + p.box.h / 2};
        const float blockHeight = lineHeight * static_cast<float>(lines.size());
        float y = p.box.y + (p.box.h - blockHeight) / 2;
        switch (label.Pivot()) {
            case ui::Pivot::TopLeft:
            case ui::Pivot::Top:
            case ui::Pivot::TopRight:
                y = p.box.y;
                break;
            case ui::Pivot::BottomLeft:
            case ui::Pivot::Bottom:
            case ui::Pivot::BottomRight:
                y = p.box.y + p.box.h - blockHeight;
                break;
            default:
                break;
        }

        SDL_Rect restore{};
        const bool clamp = label.Overflow() == ui::Overflow::ClampContent;
        if (clamp) {
            SDL_RenderGetClipRect(R(), &restore);
            SDL_Rect own{static_cast<int>(std::floor(p.box.x)), static_cast<int>(std::floor(p.box.y)),
                         static_cast<int>(std::ceil(p.box.w)) + 1, static_cast<int>(std::ceil(p.box.h)) + 1};
            SDL_Rect both{};
            if (!SDL_IntersectRect(&own, &restore, &both)) return;
            SetClip(both);
        }
        struct Pass {
            float dx, dy;
            bool effect;
        };
        std::vector<Pass> passes;
        const float e = std::max(1.0f, unit);
        if (label.Effect() == ui::TextEffect::Shadow) passes.push_back({e, e, true});
        if (label.Effect() == ui::TextEffect::Outline) {
            passes.insert(passes.end(), {{-e, 0, true}, {e, 0, true}, {0, -e, true}, {0, e, true}});
        }
        passes.push_back({0, 0, false});
        for (const Pass& pass : passes) {
            float lineY = y;
            for (const auto& pieces : lines) {
                float width = 0;
                for (const Piece& piece : pieces) width += static_cast<float>(piece.texture->width);
                float x = p.box.x + (p.box.w - width) / 2;
                if (label.Alignment() == ui::TextAlignment::Left) x = p.box.x;
                if (label.Alignment() == ui::TextAlignment::Right) x = p.box.x + p.box.w - width;
                for (const Piece& piece : pieces) {
                    engine::Color c = piece.color;
                    if (pass.effect) {
                        const engine::Color ec = label.EffectColor();
                        c = {ec.r, ec.g, ec.b, ec.a * piece.color.a};
                    }
                    Tint(piece.texture->texture, c, alpha);
                    const float th = static_cast<float>(piece.texture->height);
                    const SDL_FRect dst{std::round(x + pass.dx),
                                        std::round(lineY + (lineHeight - th) / 2 + pass.dy),
                                        static_cast<float>(piece.texture->width), th};
                    Blit(R(), piece.texture->texture, nullptr, dst, p.angle, pivot, SDL_FLIP_NONE);
                    x += static_cast<float>(piece.texture->width);
                }
                lineY += lineHeight;
            }
        }
        if (clamp) SetClip(restore);
    }

    void Draw() {
        ++draws;
        stats = {};
        vp = Viewport::Fit(screen.Width(), screen.Height());
        SDL_SetRenderDrawBlendMode(R(), SDL_BLENDMODE_NONE);
        SDL_RenderSetClipRect(R(), nullptr);
        const engine::Color bg = options.background;
        if (vp.offsetX >= 0.5f || vp.offsetY >= 0.5f) {
            // Black bars where the target's shape differs from the canvas's; one pass less when it does not.
            SDL_SetRenderDrawColor(R(), 0, 0, 0, 255);
            SDL_RenderClear(R());
            SDL_SetRenderDrawColor(R(), Byte(bg.r), Byte(bg.g), Byte(bg.b), 255);
            const SDL_FRect canvas{vp.offsetX, vp.offsetY, kDesignWidth * vp.scale, kDesignHeight * vp.scale};
            SDL_RenderFillRectF(R(), &canvas);
        } else {
            SDL_SetRenderDrawColor(R(), Byte(bg.r), Byte(bg.g), Byte(bg.b), 255);
            SDL_RenderClear(R());
        }

        for (engine::Node* node : ui::NodesInDrawOrder(engine)) {
            bool clipKnown = false;
            SDL_Rect clipRect{};
            bool clipOpen = true;
            for (const auto& component : node->Components()) {
                if (!component->IsActiveAndEnabled()) continue;
                auto* label = dynamic_cast<const ui::Label*>(component.get());
                auto* sprite = label ? nullptr : dynamic_cast<const ui::Sprite*>(component.get());
                auto* texture = label || sprite ? nullptr : dynamic_cast<const ui::Texture*>(component.get());
                if (!label && !sprite && !texture) continue;
                if (!clipKnown) {
                    clipKnown = true;
                    clipOpen = ClipFor(*node, clipRect);
                    if (clipOpen) SetClip(clipRect);
                }
                if (!clipOpen) break;
                const float alpha = ui::Panel::FinalAlpha(*node);
                if (label) DrawLabel(*node, *label, alpha);
                if (sprite) DrawSprite(*node, *sprite, alpha);
                if (texture) DrawTexture(*node, *texture, alpha);
                ++stats.widgetsDrawn;
            }
        }
        SDL_RenderSetClipRect(R(), nullptr);
        Evict(text, kTextCacheSoftLimit, draws);
        Evict(sprites, kSpriteCacheSoftLimit, draws);
        stats.textTextures = text.size();
        stats.spriteTextures = sprites.size();
    }
};

Renderer::Renderer(engine::Engine& engine, Screen& screen, std::shared_ptr<FontSet> fonts,
                   RendererOptions options)
    : impl_(std::make_unique<Impl>(engine, screen, std::move(fonts), std::move(options))) {
    if (impl_->options.drawEveryFrame) {
        impl_->hook = engine.AddHook(engine::FramePhase::Draw, [this] { DrawAndPresent(); });
    }
    // The art this renderer draws from is what a pixel-perfect sprite measures; the newest renderer
    // answers.
    ui::Sprite::SetNativeSizeSource([impl = impl_.get()](const std::string& atlas, const std::string& name) {
        const CachedTexture* file = impl->SpriteFile(atlas, name);
        return file ? std::optional<engine::Vec2>(
                          engine::Vec2{static_cast<float>(file->width), static_cast<float>(file->height)})
                    : std::nullopt;
    });
}

Renderer::~Renderer() {
    ui::Sprite::SetNativeSizeSource(nullptr);
    if (impl_->hook) impl_->engine.RemoveHook(impl_->hook);
}

void Renderer::Draw() {
    impl_->Draw();
}

void Renderer::DrawAndPresent() {
    impl_->Draw();
    impl_->screen.Present();
}

bool Renderer::Screenshot(const std::string& file) {
    impl_->Draw();
    const bool ok = impl_->screen.SavePng(file);
    impl_->screen.Present();
    return ok;
}

Viewport Renderer::CurrentViewport() const {
    return Viewport::Fit(impl_->screen.Width(), impl_->screen.Height());
}
const std::shared_ptr<FontSet>& Renderer::Fonts() const {
    return impl_->fonts;
}
Screen& Renderer::GetScreen() const {
    return impl_->screen;
}
Renderer::Stats Renderer::LastStats() const {
    return impl_->stats;
}

}  // namespace render
