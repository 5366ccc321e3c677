#include "platform/render/Renderer.h"

#include <SDL.h>
#include <SDL_image.h>
#ifdef __GLIBC__
#include <malloc.h>
#endif

#include <algorithm>
#include <bit>
#include <cmath>
#include <filesystem>
#include <limits>
#include <optional>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/engine/Node.h"
#include "platform/engine/Resources.h"
#include "platform/render/ArtTable.h"
#include "platform/render/FontSet.h"
#include "platform/render/Screen.h"
#include "platform/render/ScriptRuns.h"
#include "platform/render/SpriteArt.h"
#include "platform/render/SpritePainter.h"
#include "platform/ui/BitmapFont.h"
#include "platform/ui/DisplayText.h"
#include "platform/ui/DrawOrder.h"
#include "platform/ui/Drawable.h"
#include "platform/ui/Label.h"
#include "platform/ui/Localization.h"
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
// Pictures are few but big (a full-screen backdrop and its tinted copy are 7 MB): past this many bytes of
// pixels, the pictures that no widget on screen has shown for this long go too, whatever their number, so
// the art of the screens left behind (the login's, the loading screen's) is not kept for a return that may
// not come. Time, not draws: a still screen draws nothing for seconds.
constexpr double kIdlePictureSeconds = 2;
constexpr size_t kSpriteBytesSoftLimit = size_t{16} << 20;

// A picture ready to draw. Headless, the pixels stay a surface in the target's format, run-length
// encoded, and are blitted straight onto the screen's surface: the software renderer would blend every
// pixel of every texture, transparent or opaque, and that was most of a frame. The texture is made only
// when a draw needs the renderer (rotation, scaling, flips, pies), or always for a window.
struct CachedTexture {
    SDL_Texture* texture = nullptr;
    SDL_Surface* surface = nullptr;
    int width = 0;
    int height = 0;
    uint64_t lastUsed = 0;
    std::weak_ptr<const engine::Picture> picture;  // pictures: the one this texture was made from
    // Headless: the surface already multiplied by a tint and its alpha, by the tint (0xRRGGBBAA). A blit
    // with a colour other than white goes through SDL's slow per-pixel path, and an alpha other than opaque
    // makes SDL undo the run-length encoding (and redo it at the next opaque blit); a tinted copy blits as
    // fast as the picture.
    std::unordered_map<uint32_t, SDL_Surface*> tinted;
    // The middle of the picture where every pixel is opaque (empty if none): what a blit of it hides.
    SDL_Rect opaque{};
};

using TextureCache = std::unordered_map<std::string, CachedTexture>;

void Free(CachedTexture& entry) {
    if (entry.texture) SDL_DestroyTexture(entry.texture);
    if (entry.surface) SDL_FreeSurface(entry.surface);
    for (auto& [colour, copy] : entry.tinted) SDL_FreeSurface(copy);
    entry.tinted.clear();
    entry.texture = nullptr;
    entry.surface = nullptr;
}

constexpr size_t kMaxTintsPerPicture = 16;

// The entry's surface with its colours and alpha multiplied by `mod`, made on first need; the surface
// itself when that fails.
SDL_Surface* TintedSurface(CachedTexture& entry, SDL_Color mod) {
    if (mod.r == 255 && mod.g == 255 && mod.b == 255 && mod.a == 255) return entry.surface;
    const uint32_t colour =
        (uint32_t{mod.r} << 24) | (uint32_t{mod.g} << 16) | (uint32_t{mod.b} << 8) | uint32_t{mod.a};
    if (auto it = entry.tinted.find(colour); it != entry.tinted.end()) return it->second;
    // A colour tween asks for a new tint each frame: the copies of one picture stay few.
    if (entry.tinted.size() >= kMaxTintsPerPicture) {
        for (auto& [old, copy] : entry.tinted) SDL_FreeSurface(copy);
        entry.tinted.clear();
    }
    SDL_Surface* source = entry.surface;
    SDL_Surface* copy = SDL_CreateRGBSurfaceWithFormat(0, source->w, source->h, source->format->BitsPerPixel,
                                                       source->format->format);
    if (!copy) return source;
    SDL_BlendMode blend = SDL_BLENDMODE_NONE;
    SDL_GetSurfaceBlendMode(source, &blend);
    SDL_SetSurfaceBlendMode(source, SDL_BLENDMODE_NONE);
    SDL_SetSurfaceColorMod(source, mod.r, mod.g, mod.b);
    // Without blending the copy takes the source's alpha multiplied by the modulation.
    SDL_SetSurfaceAlphaMod(source, mod.a);
    SDL_BlitSurface(source, nullptr, copy, nullptr);
    SDL_SetSurfaceColorMod(source, 255, 255, 255);
    SDL_SetSurfaceAlphaMod(source, 255);
    SDL_SetSurfaceBlendMode(source, blend);
    SDL_SetSurfaceBlendMode(copy, SDL_BLENDMODE_BLEND);
    SDL_SetSurfaceRLE(copy, 1);
    entry.tinted.emplace(colour, copy);
    return copy;
}

// The largest of a few rectangles inset evenly from the edges whose pixels are all opaque: rounded corners
// and soft rims are left out, a picture with holes or see-through parts has none. Read once, as it is made.
SDL_Rect OpaqueMiddle(SDL_Surface* surface) {
    if (!surface || surface->format->BytesPerPixel != 4 || !surface->format->Amask || SDL_MUSTLOCK(surface))
        return {};
    const uint32_t amask = surface->format->Amask;
    auto opaque = [&](int inset) {
        for (int y = inset; y < surface->h - inset; ++y) {
            const auto* row = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(surface->pixels) +
                                                                static_cast<size_t>(y) * surface->pitch);
            for (int x = inset; x < surface->w - inset; ++x) {
                if ((row[x] & amask) != amask) return false;
            }
        }
        return true;
    };
    const int half = std::min(surface->w, surface->h) / 2;
    for (int inset : {0, 2, 6, 16, half / 4, half / 2}) {
        if (inset >= half) break;
        if (opaque(inset)) return {inset, inset, surface->w - 2 * inset, surface->h - 2 * inset};
    }
    return {};
}

void FreeAll(TextureCache& cache) {
    for (auto& [key, entry] : cache) Free(entry);
    cache.clear();
}

// Drops the entries last used before the draw `unusedBefore` once the cache holds more than `softLimit`;
// answers whether any went.
bool Evict(TextureCache& cache, size_t softLimit, uint64_t unusedBefore) {
    if (cache.size() <= softLimit) return false;
    bool erased = false;
    for (auto it = cache.begin(); it != cache.end();) {
        if (it->second.lastUsed < unusedBefore) {
            Free(it->second);
            it = cache.erase(it);
            erased = true;
        } else {
            ++it;
        }
    }
    return erased;
}

// The bytes of pixels an entry holds: its surface (or its run-length encoding, about as big), its
// renderer texture and its tinted copies.
size_t HeldBytes(const CachedTexture& entry) {
    const size_t picture = static_cast<size_t>(entry.width) * static_cast<size_t>(entry.height) * 4;
    return picture * ((entry.surface ? 1 : 0) + (entry.texture ? 1 : 0) + entry.tinted.size());
}

size_t HeldBytes(const TextureCache& cache) {
    size_t bytes = 0;
    for (const auto& [key, entry] : cache) bytes += HeldBytes(entry);
    return bytes;
}

// The allocator keeps big blocks freed in the middle of its heap for later: the pages of pictures dropped
// go back to the system now.
void ReturnFreedMemory() {
#ifdef __GLIBC__
    malloc_trim(0);
#endif
}

uint8_t Byte(float v) {
    return static_cast<uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255));
}

// The colour and alpha a picture is multiplied by for one draw.
SDL_Color Modulation(const engine::Color& c, float alpha) {
    return {Byte(c.r), Byte(c.g), Byte(c.b), Byte(c.a * alpha)};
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

bool IsSafeRelativePath(const std::string& path) {
    if (path.empty() || path.front() == '/' || path.find('\\') != std::string::npos) return false;
    for (const auto& part : std::filesystem::path(path)) {
        if (!IsSafeAssetName(part.string())) return false;
    }
    return true;
}

// What a frame would draw, folded into 64 bits: two frames with the same signature draw the same pixels.
// It reads the tree's own values rather than trusting every writer to say what it changed: positions and
// sizes are plain fields that hundreds of places write.
class Signature {
  public:
    template <class T>
    requires std::is_integral_v<T> || std::is_enum_v<T>
    void Add(T v) { Mix(static_cast<uint64_t>(v)); }
    void Add(float v) { Mix(std::bit_cast<uint32_t>(v)); }
    void Add(const engine::Vec2& v) {
        Mix(uint64_t{std::bit_cast<uint32_t>(v.x)} << 32 | std::bit_cast<uint32_t>(v.y));
    }
    void Add(const engine::Vec3& v) {
        Add(engine::Vec2{v.x, v.y});
        Add(v.z);
    }
    void Add(const engine::Color& c) {
        Add(engine::Vec2{c.r, c.g});
        Add(engine::Vec2{c.b, c.a});
    }
    void Add(const std::string& text) {
        Mix(text.size());
        Mix(std::hash<std::string_view>{}(text));
    }
    void Add(const void* p) { Mix(reinterpret_cast<uintptr_t>(p)); }
    template <class... T>
    void Add(const T&... values) requires(sizeof...(T) > 1) {
        (Add(values), ...);
    }
    uint64_t Value() const { return h_; }

  private:
    void Mix(uint64_t v) {
        h_ ^= v + 0x9E3779B97F4A7C15ull + (h_ << 6) + (h_ >> 2);
        h_ *= 0xFF51AFD7ED558CCDull;
    }
    uint64_t h_ = 0xCBF29CE484222325ull;
};

}  // namespace

// One piece of a printed line: a run of one script in one colour.
struct TextPiece {
    std::string key;  // in the text cache
    // The entry of `key`, found once: valid while the text cache's epoch is `epoch`.
    mutable CachedTexture* texture = nullptr;
    mutable uint64_t epoch = 0;
    ScriptRun run;
    engine::Color color;  // its red, green and blue are in the pixels; its alpha is applied when drawn
    int width = 0;
    int height = 0;
    // A two-colour piece blends from `color` at its top row to this at its bottom row.
    std::optional<engine::Color> bottom;
    bool struck = false;
};

// What a label printed last time and from what: the lines are laid out again only when one of these
// changes, and the texts they no longer use are dropped at the end of that draw.
struct LabelLayout {
    std::string text, font;
    engine::Color color, effectColor;
    std::optional<engine::Color> gradient;
    engine::Vec2 size;
    int fontSize = 0, pixelSize = 0, spacing = 0;
    ui::Overflow overflow = ui::Overflow::ShrinkContent;
    ui::TextEffect effect = ui::TextEffect::None;
    bool markup = true;
    int64_t displayVersion = 0;  // the same text shows differently once the display filter changes
    std::vector<std::vector<TextPiece>> lines;
    std::vector<std::vector<TextPiece>> effectLines;  // the same in the effect's colour
    uint64_t lastDrawn = 0;

    bool Matches(const ui::Label& label, int px) const {
        return pixelSize == px && fontSize == label.FontSize() && overflow == label.Overflow() &&
               effect == label.Effect() && markup == label.SupportMarkup() && spacing == label.SpacingY() &&
               size == label.node().size && color == label.GetColor() && effectColor == label.EffectColor() &&
               text == label.Text() && font == label.FontName() &&
               displayVersion == ui::DisplayTextVersion() && gradient == Gradient(label);
    }
    static std::optional<engine::Color> Gradient(const ui::Label& label) {
        if (!label.HasGradient()) return std::nullopt;
        return label.GradientBottom();
    }
};

struct Renderer::Impl {
    engine::Engine& engine;
    Screen& screen;
    std::shared_ptr<FontSet> fonts;
    RendererOptions options;
    int hook = 0;
    uint64_t draws = 0;
    // When and at which draw the pictures' bytes were last looked at (DropPicturesNotShown).
    double picturesLookedAt = 0;
    uint64_t picturesLookedAtDraw = 0;
    size_t pictureBytes = 0;  // what the pictures held then
    // Kept between looks, so that a steady screen's looks allocate nothing.
    std::vector<const CachedTexture*> picturesShown, picturesGoing;
    Viewport vp;
    TextureCache text;
    TextureCache sprites;
    // Raised whenever an entry leaves its cache: a pointer kept from an older epoch may dangle.
    uint64_t textEpoch = 1, spriteEpoch = 1;
    // Each sprite's and picture's entry, found once per change of what it is drawn from: finding it
    // builds and hashes file names and cache keys, and a partial frame draws hundreds of widgets.
    struct Resolved {
        uint64_t look = 0, epoch = 0, seen = 0;
        CachedTexture* texture = nullptr;
    };
    std::unordered_map<const engine::Component*, Resolved> resolved;
    std::unordered_map<const ui::Label*, LabelLayout> layouts;
    std::vector<std::string> releasedText;  // keys no layout uses since this draw
    // How many layouts print each text: a frame draws only what changed, so a text another label still
    // shows may not have been drawn this time.
    std::unordered_map<std::string, int> textUsers;
    std::vector<ui::Shape> shapes;  // reused by DrawShapes
    // What draws a sprite without an image file; the names it lacks are told once each.
    ArtTable art;
    std::unique_ptr<IconLibrary> icons;
    std::unordered_set<std::string> artMissing;
    // Each name's rule, found once: a family is a glob walk, and a payout draws hundreds of chips a frame.
    std::unordered_map<std::string, const ArtRule*> artRules;
    int languageListener = 0;
    uint64_t wordsGeneration = 0;  // drawn words change with the language and the loaded table

    // What a component is to the renderer, found once per type: a frame asks it of every component, and
    // three failed dynamic casts a component were a noticeable part of drawing a screen.
    enum class Kind { Label, Sprite, Texture, Drawable, Panel, Other };
    std::vector<std::pair<const std::type_info*, Kind>> kinds;

    Kind KindOf(const engine::Component& component) {
        const std::type_info* type = &typeid(component);
        for (const auto& [known, kind] : kinds) {
            if (known == type) return kind;
        }
        Kind kind = Kind::Other;
        if (dynamic_cast<const ui::Label*>(&component)) {
            kind = Kind::Label;
        } else if (dynamic_cast<const ui::Sprite*>(&component)) {
            kind = Kind::Sprite;
        } else if (dynamic_cast<const ui::Texture*>(&component)) {
            kind = Kind::Texture;
        } else if (dynamic_cast<const ui::Drawable*>(&component)) {
            kind = Kind::Drawable;
        } else if (dynamic_cast<const ui::Panel*>(&component)) {
            kind = Kind::Panel;
        }
        kinds.emplace_back(type, kind);
        return kind;
    }
    Stats stats;
    // The signature of what the target holds, and of what the window shows (a window's target is
    // undefined once presented); empty when unknown.
    std::optional<uint64_t> drawn, shown;
    SDL_Rect clip{};
    bool clipping = false;
    // Headless: pictures are blitted onto this surface, outside the renderer's queue.
    SDL_Surface* target = nullptr;
    bool queued = false;  // the renderer holds drawing not yet done on the surface

    Impl(engine::Engine& e, Screen& s, std::shared_ptr<FontSet> f, RendererOptions o)
        : engine(e), screen(s), fonts(std::move(f)), options(std::move(o)) {
        if (!fonts) fonts = std::make_shared<FontSet>();
        if (options.assetDir.empty()) options.assetDir = DefaultAssetDir();
        IMG_Init(IMG_INIT_PNG);
        target = screen.Surface();
        art = ArtTable::LoadFile(std::filesystem::path(options.assetDir) / "art" / "sprites.json");
        icons = std::make_unique<IconLibrary>(
            options.iconDir.empty() ? DefaultIconDir() : std::filesystem::path(options.iconDir),
            art.IconSets(), art.IconsUsed());
        languageListener = ui::Localization::AddListener([this] { ++wordsGeneration; });
    }
    ~Impl() {
        ui::Localization::RemoveListener(languageListener);
        FreeAll(text);
        FreeAll(sprites);
    }

    SDL_Renderer* R() const { return screen.Renderer(); }

    // --- textures

    CachedTexture* Remember(TextureCache& cache, const std::string& key, SDL_Surface* surface) {
        CachedTexture entry;
        if (surface && target && surface->format->format != target->format->format) {
            SDL_Surface* same = SDL_ConvertSurface(surface, target->format, 0);
            SDL_FreeSurface(surface);
            surface = same;
        }
        if (surface) {
            entry.width = surface->w;
            entry.height = surface->h;
            if (target) {
                entry.surface = surface;
                entry.opaque = OpaqueMiddle(surface);
                SDL_SetSurfaceBlendMode(surface, SDL_BLENDMODE_BLEND);
                SDL_SetSurfaceRLE(surface, 1);
            } else {
                entry.texture = SDL_CreateTextureFromSurface(R(), surface);
                SDL_FreeSurface(surface);
                if (entry.texture) SDL_SetTextureBlendMode(entry.texture, SDL_BLENDMODE_BLEND);
            }
        }
        entry.lastUsed = draws;
        auto& slot = cache[key];
        Free(slot);
        return &(slot = entry);
    }

    // The renderer's texture of an entry, made from its surface on first need.
    SDL_Texture* TextureOf(CachedTexture& entry) {
        if (!entry.texture && entry.surface) {
            entry.texture = SDL_CreateTextureFromSurface(R(), entry.surface);
            if (entry.texture) SDL_SetTextureBlendMode(entry.texture, SDL_BLENDMODE_BLEND);
        }
        return entry.texture;
    }

    bool Drawable(const CachedTexture* t) const { return t && (t->texture || t->surface); }

    // The part `src` of a picture into `dst`, turned about `pivot` (a point in pixels of the target).
    void Blit(CachedTexture& t, const SDL_Rect* src, const SDL_FRect& dst, double angle, SDL_FPoint pivot,
              SDL_RendererFlip flip, SDL_Color mod) {
        const SDL_Rect part = src ? *src : SDL_Rect{0, 0, t.width, t.height};
        // The software renderer truncates a copy's rectangle the same way.
        SDL_Rect at{static_cast<int>(dst.x), static_cast<int>(dst.y), static_cast<int>(dst.w),
                    static_cast<int>(dst.h)};
        const bool direct =
            t.surface && angle == 0 && flip == SDL_FLIP_NONE && at.w == part.w && at.h == part.h;
        if (recording) {
            Touch(Turned(dst, angle, pivot), !direct);
            if (direct && mod.a == 255) Covers(t.opaque, part, at);
        }
        if (dryRun) return;
        if (t.surface && angle == 0 && flip == SDL_FLIP_NONE) {
            if (direct) {
                if (queued) SDL_RenderFlush(R());
                queued = false;
                SDL_SetClipRect(target, clipping ? &clip : nullptr);
                SDL_Surface* source = TintedSurface(t, mod);
                // A copy holds the tint and the alpha; the picture itself takes them only when no copy
                // could be made.
                if (source == t.surface) {
                    SDL_SetSurfaceColorMod(source, mod.r, mod.g, mod.b);
                    SDL_SetSurfaceAlphaMod(source, mod.a);
                }
                if (!cutting) {
                    SDL_BlitSurface(source, &part, target, &at);
                    return;
                }
                for (const SDL_Rect& cut : cuts) {
                    SDL_Rect area{};
                    if (!SDL_IntersectRect(&clip, &cut, &area)) continue;
                    SDL_SetClipRect(target, &area);
                    SDL_Rect to = at;  // the blit writes the rectangle it drew into it
                    SDL_BlitSurface(source, &part, target, &to);
                }
                return;
            }
        }
        SDL_Texture* texture = TextureOf(t);
        if (!texture) return;
        SDL_SetTextureColorMod(texture, mod.r, mod.g, mod.b);
        SDL_SetTextureAlphaMod(texture, mod.a);
        queued = true;
        const SDL_FPoint center{pivot.x - dst.x, pivot.y - dst.y};
        auto copy = [&] {
            if (angle == 0 && flip == SDL_FLIP_NONE) {
                SDL_RenderCopyF(R(), texture, &part, &dst);
            } else {
                SDL_RenderCopyExF(R(), texture, &part, &dst, angle, &center, flip);
            }
        };
        if (!cutting) {
            copy();
            return;
        }
        for (const SDL_Rect& cut : cuts) {
            SDL_Rect area{};
            if (!SDL_IntersectRect(&clip, &cut, &area)) continue;
            SDL_RenderSetClipRect(R(), &area);
            copy();
        }
        SDL_RenderSetClipRect(R(), &clip);
    }

    CachedTexture* Lookup(TextureCache& cache, const std::string& key) {
        auto it = cache.find(key);
        if (it == cache.end()) return nullptr;
        it->second.lastUsed = draws;
        return &it->second;
    }

    // Rendered text is kept by script, size, colour and text: the colour is in the pixels, so that most
    // text draws without a per-pixel colour multiply.
    static std::string TextKey(const ScriptRun& run, int pixelSize, const engine::Color& c) {
        std::string key = std::to_string(static_cast<int>(run.script)) + '|' + std::to_string(pixelSize) +
                          '|' + std::to_string(Byte(c.r) << 16 | Byte(c.g) << 8 | Byte(c.b)) + '|';
        key += run.text;
        return key;
    }

    CachedTexture* TextTexture(const TextPiece& piece, int pixelSize) {
        if (piece.texture && piece.epoch == textEpoch) {
            piece.texture->lastUsed = draws;
            return piece.texture;
        }
        CachedTexture* hit = Lookup(text, piece.key);
        if (!hit) {
            SDL_Surface* surface = fonts->RenderRun(piece.run, pixelSize, piece.color, piece.struck);
            if (surface && piece.bottom) Blend(*surface, piece.color, *piece.bottom);
            hit = Remember(text, piece.key, surface);
        }
        piece.texture = hit;
        piece.epoch = textEpoch;
        return hit;
    }

    // The entry `find` gives for `component`, found again only when `look` (a signature of everything
    // `find` reads) changed or an entry left the cache since.
    template <class Find>
    CachedTexture* ResolvedTexture(const engine::Component& component, uint64_t look, Find&& find) {
        Resolved& r = resolved[&component];
        r.seen = draws;
        if (r.epoch != spriteEpoch || r.look != look) {
            r.texture = find();
            r.look = look;
            r.epoch = spriteEpoch;
        } else if (r.texture) {
            r.texture->lastUsed = draws;
        }
        return r.texture;
    }

    // The text's ink takes the colour of its row, from `top` on the first row to `bottom` on the last; the
    // glyphs' coverage stays in the alpha.
    static void Blend(SDL_Surface& surface, const engine::Color& top, const engine::Color& bottom) {
        if (surface.format->BytesPerPixel != 4 || surface.h < 1 || SDL_LockSurface(&surface) != 0) return;
        const SDL_PixelFormat* format = surface.format;
        for (int y = 0; y < surface.h; ++y) {
            const float t = surface.h > 1 ? static_cast<float>(y) / static_cast<float>(surface.h - 1) : 0.f;
            const uint8_t r = Byte(top.r + (bottom.r - top.r) * t);
            const uint8_t g = Byte(top.g + (bottom.g - top.g) * t);
            const uint8_t b = Byte(top.b + (bottom.b - top.b) * t);
            auto* row =
                reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(surface.pixels) + y * surface.pitch);
            for (int x = 0; x < surface.w; ++x) {
                uint8_t pr, pg, pb, pa;
                SDL_GetRGBA(row[x], format, &pr, &pg, &pb, &pa);
                row[x] = SDL_MapRGBA(format, r, g, b, pa);
            }
        }
        SDL_UnlockSurface(&surface);
    }

    // An image file of the asset folder (null entry remembered when there is none).
    CachedTexture* FileTexture(const std::string& relative) {
        // A package mounted or dropped since may hold another picture under the name.
        const std::string key =
            "file|" + std::to_string(engine::Resources::MountGeneration()) + "|" + relative;
        if (auto* hit = Lookup(sprites, key)) return hit;
        if (const std::string* packed =
                engine::Resources::MountedBytes(std::filesystem::path(options.assetDir) / relative)) {
            SDL_Surface* surface =
                IMG_Load_RW(SDL_RWFromConstMem(packed->data(), static_cast<int>(packed->size())), 1);
            if (!surface)
                engine::log::Warn("render: cannot read {} of a package: {}", relative, IMG_GetError());
            return Remember(sprites, key, surface);
        }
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
            if (auto* t = FileTexture("sprites/" + atlas + "/" + name + ".png"); Drawable(t)) return t;
        }
        if (auto* t = FileTexture("sprites/" + name + ".png"); Drawable(t)) return t;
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
        const engine::Color tint = sprite.GetColor();
        const bool tinted = tint.r < 0.999f || tint.g < 0.999f || tint.b < 0.999f;
        const ArtRule* rule = RuleFor(name);
        // A button, badge or chip whose node shows its own words keeps a plain face, so the words are not
        // doubled (a chip's label says its stake better than the level in its name; a plate under a hand's
        // name or a row total is only its colour).
        const bool ownWords = rule &&
                              (rule->draw == ArtRule::Draw::Button || rule->draw == ArtRule::Draw::Badge ||
                               rule->draw == ArtRule::Draw::Chip) &&
                              ShowsWords(sprite.node());
        return ArtTexture(rule, atlas, name, width, height, tinted, ownWords, {});
    }

    const ArtRule* RuleFor(const std::string& name) {
        auto known = artRules.find(name);
        if (known == artRules.end()) {
            // Names can come from the server; a flood of new ones must not grow this without end.
            if (artRules.size() >= 4096) artRules.clear();
            known = artRules.emplace(name, art.Find(name)).first;
        }
        return known->second;
    }

    // The art of a name without a picture file, painted once per size, tint and (for words) language.
    // `owner`: whose picture it is, for a rule that shows initials.
    CachedTexture* ArtTexture(const ArtRule* rule, const std::string& atlas, const std::string& name,
                              int width, int height, bool tinted, bool ownWords, const std::string& owner) {
        if (rule && rule->draw == ArtRule::Draw::None) return nullptr;
        const bool initials = rule && rule->initials && !owner.empty();
        std::string key = "art|" + atlas + '|' + name + '|' + std::to_string(width) + 'x' +
                          std::to_string(height) + (tinted ? "|tinted" : "") + (ownWords ? "|own" : "");
        if (initials) key += "|of|" + owner;
        if (rule && (!rule->text.empty() || !rule->icon.empty() || initials))
            key += '|' + std::to_string(wordsGeneration) + '|' + std::to_string(ui::DisplayTextVersion());
        if (auto* hit = Lookup(sprites, key)) return hit;
        SpriteArt look;
        if (rule) {
            ArtRule shown = *rule;
            // The node's own label is the caption: an icon under it would only blur the words.
            if (ownWords) shown.text.clear(), shown.literal.clear(), shown.icon.clear();
            look = ArtFor(shown, name, icons.get(), art.TextFont(), initials ? owner : std::string());
            if (ownWords) look.label.clear();
        } else {
            look = ClassifySprite(name);
            if (!name.empty() && artMissing.insert(name).second)
                engine::log::Warn("render: no art for sprite '{}'; drawn as a box", name);
        }
        const bool plain = look.kind == SpriteArt::Kind::Panel || look.kind == SpriteArt::Kind::Other ||
                           look.kind == SpriteArt::Kind::Button || look.kind == SpriteArt::Kind::Chip ||
                           look.kind == SpriteArt::Kind::Close;
        // A tinted plain face is painted white so the tint is the colour seen; drawn art keeps its colours,
        // except a felt: a screen that tints its table chose the cloth's colour.
        if (tinted && look.kind == SpriteArt::Kind::Felt) {
            look.kind = SpriteArt::Kind::Panel;
            look.color = {1, 1, 1, 1};
            look.neutral = true;
        } else if (tinted && plain && !(rule && rule->fill)) {
            look.color = {1, 1, 1, 1};
            look.neutral = true;
        }
        return Remember(sprites, key, PaintSprite(look, width, height, *fonts));
    }

    // Whether a node shows words of its own on its face: a label on it, or on a child centred on its middle.
    // A caption under or beside a button, or a count on its corner, leaves its face (and icon) free.
    static bool ShowsWords(const engine::Node& node) {
        auto has = [](const engine::Node& n) {
            const auto* label = n.GetComponent<ui::Label>();
            return label && !label->Text().empty() && n.ActiveInHierarchy();
        };
        if (has(node)) return true;
        for (const auto& child : node.Children()) {
            if (!child || !has(*child)) continue;
            const engine::Vec3 at = child->localPosition;
            if (std::fabs(at.x) <= node.size.x / 4 && std::fabs(at.y) <= node.size.y / 4) return true;
        }
        // A plate hung under the label it backs (drawn beneath it by depth) carries that label's words.
        return node.Parent() && has(*node.Parent());
    }

    CachedTexture* PictureTexture(const ui::Texture& widget) {
        const auto& shared = widget.SharedPicture();
        if (shared && !shared->Empty()) {
            const std::string key = "pic|" + std::to_string(reinterpret_cast<uintptr_t>(shared.get()));
            if (auto* hit = Lookup(sprites, key)) {
                // The address may belong to a newer picture once the old one is gone.
                if (hit->picture.lock() == shared) return hit;
                Free(*hit);
                sprites.erase(key);
                ++spriteEpoch;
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

    void SetClip(const SDL_Rect& rect) {
        SDL_RenderSetClipRect(R(), &rect);
        clip = rect;
        clipping = true;
    }
    void ClearClip() {
        SDL_RenderSetClipRect(R(), nullptr);
        clipping = false;
    }

    // --- widgets

    void DrawSprite(const engine::Node& node, const ui::Sprite& sprite, float alpha, bool showsWords) {
        const engine::Color color = sprite.GetColor();
        if (color.a * alpha <= 0 || sprite.FillAmount() <= 0) return;
        const Placement p = Place(node, {0, 0}, node.size, vp);
        if (!p.Visible()) return;
        const int artW = std::max(1, static_cast<int>(std::lround(node.size.x * vp.scale)));
        const int artH = std::max(1, static_cast<int>(std::lround(node.size.y * vp.scale)));
        const engine::Color tint = sprite.GetColor();
        const bool tinted = tint.r < 0.999f || tint.g < 0.999f || tint.b < 0.999f;
        Signature look;
        look.Add(sprite.SpriteName(), sprite.Atlas(), artW, artH, tinted, showsWords, wordsGeneration,
                 ui::DisplayTextVersion(), engine::Resources::MountGeneration());
        CachedTexture* t =
            ResolvedTexture(sprite, look.Value(), [&] { return SpriteTexture(sprite, artW, artH); });
        if (!Drawable(t)) return;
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
        Blit(*t, &src, dst, p.angle, pivot, FlipOf(flipX, flipY), Modulation(color, alpha));
    }

    // A pie from twelve o'clock, clockwise (anticlockwise when inverted), as a turn timer runs down.
    void DrawRadial(const engine::Node& node, CachedTexture& t, const engine::Color& color, float alpha,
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
        if (recording) Touch(Bounds(vertices.data(), vertices.size()), true);
        if (dryRun) return;
        SDL_Texture* texture = TextureOf(t);
        if (!texture) return;
        SDL_SetTextureColorMod(texture, 255, 255, 255);
        SDL_SetTextureAlphaMod(texture, 255);
        queued = true;
        SDL_RenderGeometry(R(), texture, vertices.data(), static_cast<int>(vertices.size()), indices.data(),
                           static_cast<int>(indices.size()));
    }

    void DrawTexture(const engine::Node& node, const ui::Texture& widget, float alpha) {
        const engine::Color color = widget.GetColor();
        if (color.a * alpha <= 0) return;
        const Placement p = Place(node, {0, 0}, node.size, vp);
        if (!p.Visible()) return;
        const int w = std::max(1, static_cast<int>(std::lround(node.size.x * vp.scale)));
        const int h = std::max(1, static_cast<int>(std::lround(node.size.y * vp.scale)));
        const auto& shared = widget.SharedPicture();
        Signature look;
        look.Add(shared.get(), widget.TextureName(), widget.OwnerName(), w, h, wordsGeneration,
                 ui::DisplayTextVersion(), engine::Resources::MountGeneration());
        CachedTexture* t = ResolvedTexture(widget, look.Value(), [&] {
            CachedTexture* found = PictureTexture(widget);
            if (!Drawable(found) && !shared && !widget.TextureName().empty()) {
                // A built-in picture without its file ("Avatar/ava3") is drawn from the art table, when
                // the table knows it.
                if (const ArtRule* rule = RuleFor(widget.TextureName()))
                    found =
                        ArtTexture(rule, {}, widget.TextureName(), w, h, false, false, widget.OwnerName());
            }
            return found;
        });
        // The address may belong to a newer picture once the old one is gone.
        if (t && shared && t->picture.lock() != shared) {
            resolved[&widget].epoch = 0;
            t = PictureTexture(widget);
        }
        if (!Drawable(t)) return;
        Blit(*t, nullptr, p.box, p.angle, {p.box.x + p.box.w / 2, p.box.y + p.box.h / 2},
             FlipOf(p.flipX, p.flipY), Modulation(color, alpha));
    }

    // The printed lines, each cut into pieces of one colour and one script (in `effect` when given).
    std::vector<std::vector<TextPiece>> LayOut(const ui::Label& label, int pixelSize,
                                               const engine::Color* effect) {
        const std::vector<ui::TextRun> runs = label.Runs();
        std::string plain;
        std::vector<engine::Color> colorAt;  // per byte of `plain`
        std::vector<bool> struckAt;          // per byte of `plain`
        for (const auto& run : runs) {
            plain += run.text;
            colorAt.insert(colorAt.end(), run.text.size(), run.color);
            struckAt.insert(struckAt.end(), run.text.size(), run.struck);
        }
        const engine::Color fallback = runs.empty() ? label.GetColor() : runs.front().color;
        std::vector<std::vector<TextPiece>> out;
        size_t cursor = 0;
        for (const std::string& line : label.PrintedLines()) {
            std::vector<TextPiece>& pieces = out.emplace_back();
            // Wrapping only drops spaces and breaks, so each printed line is found in order in the text.
            const size_t at = plain.find(line, cursor);
            const bool mapped = at != std::string::npos;
            if (mapped) cursor = at + line.size();
            size_t start = 0;
            while (start < line.size()) {
                const engine::Color c = mapped ? colorAt[at + start] : fallback;
                const bool struck = mapped && struckAt[at + start];
                size_t end = start + 1;
                while (end < line.size() && mapped && colorAt[at + end] == c && struckAt[at + end] == struck)
                    ++end;
                if (!mapped) end = line.size();
                const engine::Color shown =
                    effect ? engine::Color{effect->r, effect->g, effect->b, effect->a * c.a} : c;
                // The label's own colour blends into its lower colour; an effect's copy and a run of
                // markup keep their one colour.
                const std::optional<engine::Color> bottom =
                    !effect && c == label.GetColor() ? LabelLayout::Gradient(label) : std::nullopt;
                for (ScriptRun& run : SplitByScript(std::string_view(line).substr(start, end - start))) {
                    std::string key = TextKey(run, pixelSize, shown);
                    if (bottom)
                        key = std::to_string(Byte(bottom->r) << 16 | Byte(bottom->g) << 8 | Byte(bottom->b)) +
                              '/' + key;
                    if (struck) key = "s/" + key;
                    TextPiece piece{std::move(key), nullptr, 0, std::move(run), shown, 0, 0, bottom, struck};
                    if (CachedTexture* t = TextTexture(piece, pixelSize); Drawable(t)) {
                        piece.width = t->width;
                        piece.height = t->height;
                        ++textUsers[piece.key];
                        pieces.push_back(std::move(piece));
                    }
                }
                start = end;
            }
        }
        return out;
    }

    void Release(const std::vector<std::vector<TextPiece>>& lines) {
        for (const auto& pieces : lines) {
            for (const TextPiece& piece : pieces) {
                auto users = textUsers.find(piece.key);
                if (users == textUsers.end() || --users->second > 0) continue;
                textUsers.erase(users);
                releasedText.push_back(piece.key);
            }
        }
    }

    // The label's layout for this draw, laid out again when what it prints from changed.
    const LabelLayout& LayoutOf(const ui::Label& label, int pixelSize) {
        LabelLayout& layout = layouts[&label];
        layout.lastDrawn = draws;
        if (layout.Matches(label, pixelSize) && !layout.lines.empty()) return layout;
        Release(layout.lines);
        Release(layout.effectLines);
        layout.text = label.Text();
        layout.font = label.FontName();
        layout.color = label.GetColor();
        layout.effectColor = label.EffectColor();
        layout.gradient = LabelLayout::Gradient(label);
        layout.size = label.node().size;
        layout.fontSize = label.FontSize();
        layout.pixelSize = pixelSize;
        layout.spacing = label.SpacingY();
        layout.overflow = label.Overflow();
        layout.effect = label.Effect();
        layout.markup = label.SupportMarkup();
        layout.displayVersion = ui::DisplayTextVersion();
        layout.lines = LayOut(label, pixelSize, nullptr);
        const engine::Color effect = label.EffectColor();
        layout.effectLines.clear();
        if (label.Effect() != ui::TextEffect::None) layout.effectLines = LayOut(label, pixelSize, &effect);
        return layout;
    }

    // Texts that a layout stopped using and nothing drew this time go now, not when the cache is full;
    // layouts of labels gone for a while go with their texts.
    void DropUnusedText() {
        if (draws % kIdleDraws == 0) {
            for (auto it = layouts.begin(); it != layouts.end();) {
                if (it->second.lastDrawn + kIdleDraws < draws) {
                    Release(it->second.lines);
                    Release(it->second.effectLines);
                    it = layouts.erase(it);
                } else {
                    ++it;
                }
            }
        }
        for (const std::string& key : releasedText) {
            auto it = text.find(key);
            if (it != text.end() && it->second.lastUsed != draws && !textUsers.contains(key)) {
                Free(it->second);
                text.erase(it);
                ++textEpoch;
            }
        }
        releasedText.clear();
    }

    // Where a block of text of this height starts, in the label's box `p` (its node's size, or the printed
    // size where the node has none), by the label's pivot.
    float TextTop(const engine::Node& node, const ui::Label& label, float blockHeight, Placement& p) {
        engine::Vec2 size = node.size;
        if (size.x <= 0 || size.y <= 0) {
            const engine::Vec2 printed = label.PrintedSize();
            if (size.x <= 0) size.x = printed.x;
            if (size.y <= 0) size.y = printed.y;
        }
        const engine::Vec2 offset = ui::PivotOffset(label.Pivot(), size);
        p = Place(node, {-offset.x, -offset.y}, size, vp);
        switch (label.Pivot()) {
            case ui::Pivot::TopLeft:
            case ui::Pivot::Top:
            case ui::Pivot::TopRight:
                return p.box.y;
            case ui::Pivot::BottomLeft:
            case ui::Pivot::Bottom:
            case ui::Pivot::BottomRight:
                return p.box.y + p.box.h - blockHeight;
            default:
                return p.box.y + (p.box.h - blockHeight) / 2;
        }
    }

    // A stand-in glyph: the symbol's character in its colour, in a one-pixel rim that keeps it readable on
    // any background (dark rim for light ink, light rim for dark ink).
    SDL_Surface* PaintGlyph(const ui::BitmapSymbol& symbol, int pixelSize) {
        const engine::Color& c = symbol.color;
        const float light = 0.3f * c.r + 0.59f * c.g + 0.11f * c.b;
        const engine::Color rimColor =
            light < 0.5f ? engine::Color{0.85f, 0.85f, 0.85f, 1} : engine::Color{0.1f, 0.1f, 0.1f, 1};
        const ScriptRun run{symbol.glyph, Script::Latin};
        SDL_Surface* ink = fonts->RenderRun(run, pixelSize, c);
        SDL_Surface* rim = fonts->RenderRun(run, pixelSize, rimColor);
        SDL_Surface* out = nullptr;
        if (ink && rim) {
            out = SDL_CreateRGBSurfaceWithFormat(0, ink->w + 2, ink->h + 2, 32, SDL_PIXELFORMAT_ARGB8888);
            if (out) {
                SDL_FillRect(out, nullptr, 0);
                SDL_SetSurfaceBlendMode(rim, SDL_BLENDMODE_BLEND);
                SDL_SetSurfaceBlendMode(ink, SDL_BLENDMODE_BLEND);
                for (auto [dx, dy] : {std::pair{0, 1}, {2, 1}, {1, 0}, {1, 2}}) {
                    SDL_Rect at{dx, dy, rim->w, rim->h};
                    SDL_BlitSurface(rim, nullptr, out, &at);
                }
                SDL_Rect at{1, 1, ink->w, ink->h};
                SDL_BlitSurface(ink, nullptr, out, &at);
            }
        }
        if (ink) SDL_FreeSurface(ink);
        if (rim) SDL_FreeSurface(rim);
        return out;
    }

    // A symbol's sprite from the font's atlas folder, else its stand-in at this size.
    CachedTexture* GlyphTexture(const std::string& font, const ui::BitmapSymbol& symbol, int pixelSize,
                                bool& fromFile) {
        fromFile = false;
        if (IsSafeAssetName(font) && IsSafeAssetName(symbol.spriteName)) {
            if (auto* t = FileTexture("sprites/" + font + "/" + symbol.spriteName + ".png"); Drawable(t)) {
                fromFile = true;
                return t;
            }
        }
        const std::string key = "glyph|" + font + '|' + symbol.spriteName + '|' + std::to_string(pixelSize);
        if (auto* hit = Lookup(sprites, key)) return hit;
        return Remember(sprites, key, PaintGlyph(symbol, pixelSize));
    }

    // One line of a bitmap font's symbols, each as tall as a line of the label's size.
    void DrawBitmapLabel(const engine::Node& node, const ui::Label& label,
                         const std::vector<ui::BitmapSymbol>& font, float alpha) {
        const float unit = vp.scale * std::fabs(node.WorldScale().y);
        const int pixelSize = static_cast<int>(std::lround(label.FontSize() * label.ContentScale() * unit));
        if (pixelSize < 1) return;
        const float lineHeight = static_cast<float>(fonts->LineHeight(pixelSize));
        struct Glyph {
            CachedTexture* t;
            float w, h;
        };
        std::vector<Glyph> glyphs;
        float width = 0;
        for (const ui::BitmapSymbol* symbol : ui::SplitSymbols(font, label.Text())) {
            bool fromFile = false;
            CachedTexture* t = GlyphTexture(label.BitmapFont(), *symbol, pixelSize, fromFile);
            if (!Drawable(t) || t->height <= 0) continue;
            const float k = fromFile ? lineHeight / static_cast<float>(t->height) : 1.0f;
            glyphs.push_back({t, std::round(t->width * k), std::round(t->height * k)});
            width += glyphs.back().w;
        }
        if (glyphs.empty()) return;
        Placement p;
        const float top = TextTop(node, label, lineHeight, p);
        const SDL_FPoint pivot{p.box.x + p.box.w / 2, p.box.y + p.box.h / 2};
        float x = p.box.x + (p.box.w - width) / 2;
        if (label.Alignment() == ui::TextAlignment::Left) x = p.box.x;
        if (label.Alignment() == ui::TextAlignment::Right) x = p.box.x + p.box.w - width;
        for (const Glyph& g : glyphs) {
            const SDL_FRect dst{std::round(x), std::round(top + (lineHeight - g.h) / 2), g.w, g.h};
            Blit(*g.t, nullptr, dst, p.angle, pivot, SDL_FLIP_NONE, Modulation(label.GetColor(), alpha));
            x += g.w;
        }
    }

    // A component's own shapes: quads as two triangles, points as small squares.
    void DrawShapes(const engine::Node& node, const ui::Drawable& drawable) {
        SDL_Rect area{};
        if (!ClipFor(node, area)) return;
        SetClip(area);
        const float alpha = ui::Panel::FinalAlpha(node);
        shapes.clear();
        drawable.Shapes(shapes);
        SDL_SetRenderDrawBlendMode(R(), SDL_BLENDMODE_BLEND);
        auto pixel = [&](engine::Vec2 local) {
            const engine::Vec3 w = node.LocalToWorld({local.x, local.y, 0});
            return vp.ToPixels({w.x, w.y});
        };
        for (const ui::Shape& shape : shapes) {
            const SDL_Color c = Modulation(shape.color, alpha);
            if (c.a == 0) continue;
            queued = true;
            if (shape.kind == ui::Shape::Kind::Quad) {
                const engine::Vec2 h{shape.size.x / 2, shape.size.y / 2};
                const engine::Vec2 corners[4] = {{shape.center.x - h.x, shape.center.y + h.y},
                                                 {shape.center.x + h.x, shape.center.y + h.y},
                                                 {shape.center.x + h.x, shape.center.y - h.y},
                                                 {shape.center.x - h.x, shape.center.y - h.y}};
                SDL_Vertex v[4];
                for (int i = 0; i < 4; ++i) {
                    const engine::Vec2 px = pixel(corners[i]);
                    v[i] = SDL_Vertex{{px.x, px.y}, c, {0, 0}};
                }
                const int indices[6] = {0, 1, 2, 0, 2, 3};
                if (recording) Touch(Bounds(v, 4), true);
                if (dryRun) continue;
                SDL_RenderGeometry(R(), nullptr, v, 4, indices, 6);
            } else {
                const float side = shape.pointSize * vp.scale * std::fabs(node.WorldScale().x);
                std::vector<SDL_FRect> squares;
                squares.reserve(shape.points.size());
                for (const engine::Vec2& point : shape.points) {
                    const engine::Vec2 px = pixel(point);
                    squares.push_back({px.x - side / 2, px.y - side / 2, side, side});
                    if (recording) Touch(squares.back(), true);
                }
                if (dryRun) continue;
                SDL_SetRenderDrawColor(R(), c.r, c.g, c.b, c.a);
                SDL_RenderFillRectsF(R(), squares.data(), static_cast<int>(squares.size()));
            }
        }
    }

    void DrawLabel(const engine::Node& node, const ui::Label& label, float alpha) {
        if (alpha <= 0 || label.Text().empty()) return;
        if (const auto* font = ui::BitmapFonts::Find(label.BitmapFont())) {
            DrawBitmapLabel(node, label, *font, alpha);
            return;
        }
        const engine::Vec3 scale = node.WorldScale();
        const float unit = vp.scale * std::fabs(scale.y);  // pixels per design pixel of this label
        const float content = label.ContentScale();
        const int pixelSize = static_cast<int>(std::lround(label.FontSize() * content * unit));
        if (pixelSize < 1) return;
        const LabelLayout& layout = LayoutOf(label, pixelSize);
        const auto& lines = layout.lines;
        const float lineHeight =
            static_cast<float>(fonts->LineHeight(pixelSize)) + label.SpacingY() * content * unit;

        Placement p;
        const float y = TextTop(node, label, lineHeight * static_cast<float>(lines.size()), p);
        const SDL_FPoint pivot{p.box.x + p.box.w / 2, p.box.y + p.box.h / 2};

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
        // A one-pixel shadow under large text reads as no shadow at all: it grows with the text.
        const float drop = std::max(1.0f, std::round(static_cast<float>(pixelSize) / 16.0f));
        if (label.Effect() == ui::TextEffect::Shadow) passes.push_back({drop, drop, true});
        if (label.Effect() == ui::TextEffect::Outline) {
            passes.insert(passes.end(), {{-e, 0, true}, {e, 0, true}, {0, -e, true}, {0, e, true}});
        }
        passes.push_back({0, 0, false});
        for (const Pass& pass : passes) {
            float lineY = y;
            for (const auto& pieces : pass.effect ? layout.effectLines : lines) {
                float width = 0;
                for (const TextPiece& piece : pieces) width += static_cast<float>(piece.width);
                float x = p.box.x + (p.box.w - width) / 2;
                if (label.Alignment() == ui::TextAlignment::Left) x = p.box.x;
                if (label.Alignment() == ui::TextAlignment::Right) x = p.box.x + p.box.w - width;
                for (const TextPiece& piece : pieces) {
                    const float th = static_cast<float>(piece.height);
                    const SDL_FRect dst{std::round(x + pass.dx),
                                        std::round(lineY + (lineHeight - th) / 2 + pass.dy),
                                        static_cast<float>(piece.width), th};
                    // The colour is in the pixels already; only the alpha multiplies.
                    if (CachedTexture* t = TextTexture(piece, pixelSize); Drawable(t))
                        Blit(*t, nullptr, dst, p.angle, pivot, SDL_FLIP_NONE,
                             {255, 255, 255, Byte(piece.color.a * alpha)});
                    x += static_cast<float>(piece.width);
                }
                lineY += lineHeight;
            }
        }
        if (clamp) SetClip(restore);
    }

    // --- what changed

    void Sign(Signature& s, const engine::Node& node) {
        s.Add(&node, node.ActiveSelf());
        if (!node.ActiveSelf()) return;
        s.Add(node.localPosition, node.localScale, node.localRotation, node.size, node.depth);
        for (const auto& component : node.Components()) {
            const bool on = component->IsActiveAndEnabled();
            s.Add(component.get(), on);
            if (on) Sign(s, *component);
        }
        s.Add(node.ChildCount());
        for (const auto& child : node.Children()) Sign(s, *child);
    }

    // Everything of a component that its draw reads.
    void Sign(Signature& s, const engine::Component& component) {
        switch (KindOf(component)) {
            case Kind::Label: {
                const auto& label = static_cast<const ui::Label&>(component);
                s.Add(label.Text(), label.FontName(), label.BitmapFont(), label.FontSize(), label.Alignment(),
                      label.Pivot(), label.Overflow(), label.Effect(), label.EffectColor(),
                      label.HasGradient(), label.GradientBottom(), label.SupportMarkup(), label.SpacingY(),
                      label.GetColor());
                break;
            }
            case Kind::Sprite: {
                const auto& sprite = static_cast<const ui::Sprite&>(component);
                s.Add(sprite.SpriteName(), sprite.Atlas(), sprite.GetColor(), sprite.FillMethod(),
                      sprite.FillAmount(), sprite.InvertFill(), sprite.Flip());
                break;
            }
            case Kind::Texture: {
                const auto& texture = static_cast<const ui::Texture&>(component);
                s.Add(texture.SharedPicture().get(), texture.TextureName(), texture.OwnerName(),
                      texture.GetColor());
                break;
            }
            case Kind::Panel: {
                const auto& panel = static_cast<const ui::Panel&>(component);
                s.Add(panel.Alpha(), panel.Depth(), panel.Clipping());
                const ui::Rect r = panel.ClipRect();
                s.Add(r.center, r.size);
                break;
            }
            case Kind::Drawable: {
                const auto& drawable = dynamic_cast<const ui::Drawable&>(component);
                const ui::DrawKey place = drawable.DrawPlace();
                s.Add(place.panelDepth, place.depth);
                shapes.clear();
                drawable.Shapes(shapes);
                s.Add(shapes.size());
                for (const ui::Shape& shape : shapes) {
                    s.Add(shape.kind, shape.color, shape.center, shape.size, shape.pointSize,
                          shape.points.size());
                    for (const engine::Vec2& point : shape.points) s.Add(point);
                }
                break;
            }
            case Kind::Other:
                break;
        }
    }

    uint64_t CurrentSignature() {
        Signature s;
        s.Add(screen.Width());
        s.Add(screen.Height());
        s.Add(wordsGeneration);
        s.Add(ui::DisplayTextVersion());
        s.Add(engine::Resources::MountGeneration());
        Sign(s, engine.SceneRoot());
        Sign(s, engine.KeptRoot());
        return s.Value();
    }

    // Draws unless the target already holds this very frame.
    void DrawIfChanged(uint64_t signature) {
        if (drawn == signature) {
            DropPicturesNotShown();
            return;
        }
        Draw(drawn.has_value());
        drawn = signature;
    }
    // A window's target is undefined once presented; a headless one keeps its pixels.
    void Presented(uint64_t signature) {
        shown = signature;
        if (!target) drawn.reset();
    }

    // --- what a frame redraws

    // A pixel box around a rectangle turned by `angle` degrees about `pivot`.
    static SDL_FRect Turned(const SDL_FRect& r, double angle, SDL_FPoint pivot) {
        if (angle == 0) return r;
        const double a = angle * kPi / 180, c = std::cos(a), sn = std::sin(a);
        float x0 = 1e9f, y0 = 1e9f, x1 = -1e9f, y1 = -1e9f;
        for (int corner = 0; corner < 4; ++corner) {
            const double dx = (corner & 1 ? r.x + r.w : r.x) - pivot.x;
            const double dy = (corner & 2 ? r.y + r.h : r.y) - pivot.y;
            const auto x = static_cast<float>(pivot.x + dx * c - dy * sn);
            const auto y = static_cast<float>(pivot.y + dx * sn + dy * c);
            x0 = std::min(x0, x), y0 = std::min(y0, y), x1 = std::max(x1, x), y1 = std::max(y1, y);
        }
        return {x0, y0, x1 - x0, y1 - y0};
    }
    static SDL_FRect Bounds(const SDL_Vertex* v, size_t count) {
        float x0 = 1e9f, y0 = 1e9f, x1 = -1e9f, y1 = -1e9f;
        for (size_t i = 0; i < count; ++i) {
            x0 = std::min(x0, v[i].position.x), y0 = std::min(y0, v[i].position.y);
            x1 = std::max(x1, v[i].position.x), y1 = std::max(y1, v[i].position.y);
        }
        return {x0, y0, x1 - x0, y1 - y0};
    }

    // One widget of the draw order, with what it was drawn from and the pixels its draw covered.
    struct Item {
        const engine::Node* node = nullptr;
        const engine::Component* component = nullptr;
        Kind kind = Kind::Other;
        SDL_Rect clip{};
        bool clipOpen = true;
        float alpha = 1;
        uint64_t signature = 0;
        SDL_Rect box{};  // empty: drew nothing
        // Drawn through the renderer (turned, scaled, flipped, pies, shapes): its pixels depend on its
        // whole rectangle, so it is drawn whole or not at all, never cut at a tile's edge.
        bool whole = false;
        // Pixels its draw makes opaque, whatever lay under them (empty: none, or not known).
        SDL_Rect cover{};
        bool words = false;  // a sprite whose node shows words of its own
    };
    std::vector<Item> items, lastItems;
    uint64_t lastFrame = 0;  // what every widget's pixels depend on, and the order
    Item* recording = nullptr;
    bool dryRun = false;  // a draw that only records what it would cover
    // Tiles of the target that the frame redraws.
    static constexpr int kTile = 32;
    int tileCols = 0, tileRows = 0;
    std::vector<uint8_t> dirty;
    std::vector<SDL_Rect> regions;
    std::vector<size_t> hiders;  // indexes into `items`, rising
    // While `cutting`, each blit is made once per rectangle of `cuts` (the regions a widget reaches), so a
    // widget is placed and its picture found once however many regions it is drawn in.
    std::vector<SDL_Rect> cuts;
    bool cutting = false;

    // What the widget being recorded covers: a rectangle of pixels, kept inside its clip.
    void Touch(const SDL_FRect& r, bool viaRenderer) {
        // A pixel beyond each side: filtering and anti-aliasing reach past the rectangle.
        const int x0 = static_cast<int>(std::floor(r.x)) - 1, y0 = static_cast<int>(std::floor(r.y)) - 1;
        const int x1 = static_cast<int>(std::ceil(r.x + r.w)) + 1,
                  y1 = static_cast<int>(std::ceil(r.y + r.h)) + 1;
        SDL_Rect px{x0, y0, x1 - x0, y1 - y0};
        const SDL_Rect bounds = clipping ? clip : SDL_Rect{0, 0, screen.Width(), screen.Height()};
        if (!SDL_IntersectRect(&px, &bounds, &px)) return;
        SDL_Rect& box = recording->box;
        if (box.w <= 0 || box.h <= 0) {
            box = px;
        } else {
            SDL_UnionRect(&box, &px, &box);
        }
        recording->whole = recording->whole || viaRenderer;
    }

    // A plain blit of `part` at `at` hides what lies under the picture's opaque middle: the widget's
    // cover is the largest such rectangle of its draw, inside its clip.
    void Covers(const SDL_Rect& opaque, const SDL_Rect& part, const SDL_Rect& at) {
        SDL_Rect hidden{};
        if (!SDL_IntersectRect(&opaque, &part, &hidden)) return;
        hidden.x += at.x - part.x;
        hidden.y += at.y - part.y;
        if (clipping && !SDL_IntersectRect(&hidden, &clip, &hidden)) return;
        SDL_Rect& cover = recording->cover;
        if (static_cast<int64_t>(hidden.w) * hidden.h > static_cast<int64_t>(cover.w) * cover.h)
            cover = hidden;
    }

    bool TileRange(const SDL_Rect& r, int& c0, int& r0, int& c1, int& r1) const {
        if (r.w <= 0 || r.h <= 0) return false;
        c0 = std::clamp(r.x / kTile, 0, tileCols - 1), r0 = std::clamp(r.y / kTile, 0, tileRows - 1);
        c1 = std::clamp((r.x + r.w - 1) / kTile, 0, tileCols - 1);
        r1 = std::clamp((r.y + r.h - 1) / kTile, 0, tileRows - 1);
        return true;
    }
    // Marks the tiles under `r`; answers whether any was not marked yet.
    bool MarkDirty(const SDL_Rect& r) {
        int c0, r0, c1, r1;
        if (!TileRange(r, c0, r0, c1, r1)) return false;
        bool grew = false;
        for (int y = r0; y <= r1; ++y) {
            for (int x = c0; x <= c1; ++x) {
                uint8_t& tile = dirty[static_cast<size_t>(y) * tileCols + x];
                grew = grew || !tile;
                tile = 1;
            }
        }
        return grew;
    }
    bool AnyDirty(const SDL_Rect& r) const {
        int c0, r0, c1, r1;
        if (!TileRange(r, c0, r0, c1, r1)) return false;
        for (int y = r0; y <= r1; ++y) {
            for (int x = c0; x <= c1; ++x) {
                if (dirty[static_cast<size_t>(y) * tileCols + x]) return true;
            }
        }
        return false;
    }
    // The marked tiles as rectangles: runs along each row, each joined with the same run of the row above.
    void Regions() {
        regions.clear();
        for (int y = 0; y < tileRows; ++y) {
            const uint8_t* row = &dirty[static_cast<size_t>(y) * tileCols];
            for (int x = 0; x < tileCols;) {
                if (!row[x]) {
                    ++x;
                    continue;
                }
                int end = x;
                while (end < tileCols && row[end]) ++end;
                const SDL_Rect run{x * kTile, y * kTile, std::min(end * kTile, screen.Width()) - x * kTile,
                                   std::min((y + 1) * kTile, screen.Height()) - y * kTile};
                auto above = std::find_if(regions.begin(), regions.end(), [&](const SDL_Rect& r) {
                    return r.x == run.x && r.w == run.w && r.y + r.h == run.y;
                });
                if (above != regions.end()) {
                    above->h += run.h;
                } else {
                    regions.push_back(run);
                }
                x = end;
            }
        }
    }

    // The widgets in the order they are drawn, each with its clip, alpha and signature.
    void Collect() {
        items.clear();
        const auto keyed = ui::KeyedNodesInDrawOrder(engine);
        // Components that draw themselves go where they say, which may be before their own node.
        struct Placed {
            ui::DrawKey place;
            const engine::Node* node;
            const engine::Component* component;
        };
        std::vector<Placed> placed;
        for (const auto& [key, node] : keyed) {
            for (const auto& component : node->Components()) {
                if (!component->IsActiveAndEnabled()) continue;
                if (KindOf(*component) != Kind::Drawable) continue;
                auto* d = dynamic_cast<const ui::Drawable*>(component.get());
                placed.push_back({d->DrawPlace(), node, component.get()});
            }
        }
        std::stable_sort(placed.begin(), placed.end(), [](const Placed& a, const Placed& b) {
            return std::pair{a.place.panelDepth, a.place.depth} <
                   std::pair{b.place.panelDepth, b.place.depth};
        });
        size_t nextPlaced = 0;
        auto placedUpTo = [&](int panelDepth, int depth) {
            for (; nextPlaced < placed.size(); ++nextPlaced) {
                const Placed& e = placed[nextPlaced];
                if (std::pair{panelDepth, depth} < std::pair{e.place.panelDepth, e.place.depth}) break;
                items.push_back({e.node, e.component, Kind::Drawable});
            }
        };
        for (const auto& [key, node] : keyed) {
            placedUpTo(key.panelDepth, key.depth);
            for (const auto& component : node->Components()) {
                if (!component->IsActiveAndEnabled()) continue;
                const Kind kind = KindOf(*component);
                if (kind == Kind::Label || kind == Kind::Sprite || kind == Kind::Texture)
                    items.push_back({node, component.get(), kind});
            }
        }
        placedUpTo(std::numeric_limits<int>::max(), std::numeric_limits<int>::max());
        const engine::Node* last = nullptr;
        for (Item& item : items) {
            const engine::Node& node = *item.node;
            if (&node != last || item.kind == Kind::Drawable) {
                item.clipOpen = ClipFor(node, item.clip);
                item.alpha = ui::Panel::FinalAlpha(node);
            } else {
                const Item& before = (&item)[-1];
                item.clip = before.clip, item.clipOpen = before.clipOpen, item.alpha = before.alpha;
            }
            last = &node;
            Signature s;
            s.Add(item.component, item.clipOpen, item.alpha, node.size);
            s.Add(item.clip.x, item.clip.y, item.clip.w, item.clip.h);
            // Three points fix where every local point lands.
            s.Add(node.LocalToWorld({0, 0, 0}), node.LocalToWorld({1, 0, 0}), node.LocalToWorld({0, 1, 0}));
            Sign(s, *item.component);
            if (item.kind == Kind::Sprite) {
                item.words = ShowsWords(node);
                s.Add(item.words);
            }
            item.signature = s.Value();
        }
    }

    // Draws one widget, cut to the rectangles of `cuts` when `cut`.
    void DrawItem(const Item& item, bool cut) {
        if (item.kind == Kind::Drawable) {
            DrawShapes(*item.node, dynamic_cast<const ui::Drawable&>(*item.component));
            return;
        }
        if (!item.clipOpen) return;
        SetClip(item.clip);
        cutting = cut;
        switch (item.kind) {
            case Kind::Label:
                DrawLabel(*item.node, static_cast<const ui::Label&>(*item.component), item.alpha);
                break;
            case Kind::Sprite:
                DrawSprite(*item.node, static_cast<const ui::Sprite&>(*item.component), item.alpha,
                           item.words);
                break;
            case Kind::Texture:
                DrawTexture(*item.node, static_cast<const ui::Texture&>(*item.component), item.alpha);
                break;
            default:
                break;
        }
        cutting = false;
    }

    // The widget's draw, recorded: what it covers goes into its box.
    void Record(Item& item, bool dry) {
        item.box = {};
        item.whole = false;
        item.cover = {};
        recording = &item;
        dryRun = dry;
        DrawItem(item, false);
        recording = nullptr;
        dryRun = false;
    }

    // Marks the tiles where this frame differs from the target's; false when too much of it does for a
    // partial draw to pay.
    bool FindChanges(uint64_t frame) {
        if (!target || frame != lastFrame || items.size() != lastItems.size()) return false;
        tileCols = (screen.Width() + kTile - 1) / kTile;
        tileRows = (screen.Height() + kTile - 1) / kTile;
        dirty.assign(static_cast<size_t>(tileCols) * tileRows, 0);
        // The unchanged widgets that hide a good part of the screen: a change wholly under one of them,
        // before and after, shows nowhere (a counter rolling under an open window).
        hiders.clear();
        for (size_t i = 0; i < items.size(); ++i) {
            Item& item = items[i];
            const Item& before = lastItems[i];
            item.box = before.box;
            item.whole = before.whole;
            item.cover = before.cover;
            if (item.signature == before.signature && item.cover.w >= 2 * kTile && item.cover.h >= 2 * kTile)
                hiders.push_back(i);
        }
        for (size_t i = 0; i < items.size(); ++i) {
            Item& item = items[i];
            const Item& before = lastItems[i];
            if (item.signature == before.signature) continue;
            Record(item, true);
            if (Hidden(i, before.box) && Hidden(i, item.box)) continue;
            MarkDirty(before.box);
            MarkDirty(item.box);
        }
        // A widget drawn through the renderer is redrawn whole wherever any of it is redrawn; that can
        // reach widgets further down the order.
        for (bool grew = true; grew;) {
            grew = false;
            for (const Item& item : items) {
                if (item.whole && AnyDirty(item.box)) grew = MarkDirty(item.box) || grew;
            }
        }
        const auto marked = static_cast<size_t>(std::count(dirty.begin(), dirty.end(), uint8_t{1}));
        return marked * 2 <= dirty.size();
    }

    // Whether `box` of the widget at `index` lies under the cover of an unchanged widget drawn after it.
    bool Hidden(size_t index, const SDL_Rect& box) const {
        if (box.w <= 0 || box.h <= 0) return true;
        for (auto it = std::upper_bound(hiders.begin(), hiders.end(), index); it != hiders.end(); ++it) {
            const SDL_Rect& cover = items[*it].cover;
            if (box.x >= cover.x && box.y >= cover.y && box.x + box.w <= cover.x + cover.w &&
                box.y + box.h <= cover.y + cover.h)
                return true;
        }
        return false;
    }

    // What every widget's pixels depend on besides its own values: the screen, the words, the mounted
    // packages, and the order of the widgets.
    uint64_t FrameSignature() const {
        Signature s;
        s.Add(screen.Width(), screen.Height(), wordsGeneration, ui::DisplayTextVersion(),
              engine::Resources::MountGeneration(), vp.offsetX, vp.offsetY, vp.scale);
        for (const Item& item : items) s.Add(item.component);
        return s.Value();
    }

    void Clear() {
        SDL_SetRenderDrawBlendMode(R(), SDL_BLENDMODE_NONE);
        ClearClip();
        queued = true;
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
    }

    // At most every kIdlePictureSeconds, drawn or not, when the pictures hold more than their limit: those
    // that no draw used since the last look, and that no widget of the last draw shows, go. A partial draw
    // passes over the widgets outside the changed tiles, and a still frame draws nothing, so what is on
    // screen counts as used however long ago it was last blitted. Only the widgets that found a picture
    // that went look theirs up again: the others keep what they found (a look-up of a sprite without a file
    // asks the disk).
    void DropPicturesNotShown() {
        const double now = engine.clock().UnscaledTime();
        if (now - picturesLookedAt < kIdlePictureSeconds) return;
        const uint64_t usedSince = picturesLookedAtDraw;
        picturesLookedAt = now;
        picturesLookedAtDraw = draws;
        stats.pictureBytes = pictureBytes = HeldBytes(sprites);
        if (pictureBytes <= kSpriteBytesSoftLimit) return;
        // What the widgets of the last draw show. A widget's entry may be from before another entry went (a
        // look-up it did not need again since): it is only compared, never read, and at worst keeps a new
        // entry at the same address until the next look.
        std::vector<const CachedTexture*>& shown = picturesShown;
        shown.clear();
        for (const Item& item : lastItems) {
            if (item.kind != Kind::Sprite && item.kind != Kind::Texture) continue;
            if (auto it = resolved.find(item.component); it != resolved.end() && it->second.texture)
                shown.push_back(it->second.texture);
        }
        std::sort(shown.begin(), shown.end());
        std::vector<const CachedTexture*>& gone = picturesGoing;
        gone.clear();
        for (const auto& [key, entry] : sprites) {
            if (entry.lastUsed <= usedSince && HeldBytes(entry) > 0 &&
                !std::binary_search(shown.begin(), shown.end(), &entry))
                gone.push_back(&entry);
        }
        if (gone.empty()) return;
        for (auto& [component, r] : resolved) {
            if (std::find(gone.begin(), gone.end(), r.texture) != gone.end()) r = Resolved{};
        }
        for (auto it = sprites.begin(); it != sprites.end();) {
            if (std::find(gone.begin(), gone.end(), &it->second) == gone.end()) {
                ++it;
                continue;
            }
            Free(it->second);
            it = sprites.erase(it);
        }
        stats.pictureBytes = pictureBytes = HeldBytes(sprites);
        ReturnFreedMemory();
    }

    // Draws the frame; `partial`: the target holds the last draw, so only the tiles where something
    // changed are drawn again.
    void Draw(bool partial = false) {
        ++draws;
        stats = {};
        vp = Viewport::Fit(screen.Width(), screen.Height());
        Collect();
        const uint64_t frame = FrameSignature();
        if (partial && FindChanges(frame)) {
            Regions();
            if (queued) SDL_RenderFlush(R());
            queued = false;
            SDL_SetClipRect(target, nullptr);
            const engine::Color bg = options.background;
            const uint32_t fill = SDL_MapRGBA(target->format, Byte(bg.r), Byte(bg.g), Byte(bg.b), 255);
            for (const SDL_Rect& region : regions) SDL_FillRect(target, &region, fill);
            SDL_SetRenderDrawBlendMode(R(), SDL_BLENDMODE_NONE);
            for (const Item& item : items) {
                if (!AnyDirty(item.box)) continue;
                ++stats.widgetsDrawn;
                if (item.whole) {
                    DrawItem(item, false);
                    continue;
                }
                cuts.clear();
                for (const SDL_Rect& region : regions) {
                    SDL_Rect both{};
                    if (SDL_IntersectRect(&item.box, &region, &both)) cuts.push_back(region);
                }
                if (!cuts.empty()) DrawItem(item, true);
            }
            stats.regions = static_cast<int>(regions.size());
        } else {
            Clear();
            for (Item& item : items) {
                if (item.kind != Kind::Drawable && !item.clipOpen) continue;
                Record(item, false);
                ++stats.widgetsDrawn;
            }
        }
        lastItems.swap(items);
        lastFrame = frame;
        ClearClip();
        if (target) SDL_SetClipRect(target, nullptr);
        // Labels left as they were are not drawn again, yet their layouts and texts are still needed.
        if (draws % kIdleDraws == 0) {
            for (const Item& item : lastItems) {
                if (item.kind != Kind::Label) continue;
                if (auto it = layouts.find(static_cast<const ui::Label*>(item.component));
                    it != layouts.end())
                    it->second.lastDrawn = draws;
            }
        }
        DropUnusedText();
        const uint64_t idle = draws > kIdleDraws ? draws - kIdleDraws : 0;
        if (Evict(text, kTextCacheSoftLimit, idle)) ++textEpoch;
        if (Evict(sprites, kSpriteCacheSoftLimit, idle)) ++spriteEpoch;
        DropPicturesNotShown();
        if (draws % kIdleDraws == 0)
            std::erase_if(resolved,
                          [&](const auto& entry) { return entry.second.seen + kIdleDraws < draws; });
        stats.textTextures = text.size();
        stats.spriteTextures = sprites.size();
        stats.pictureBytes = pictureBytes;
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
    impl_->DrawIfChanged(impl_->CurrentSignature());
}

void Renderer::DrawAndPresent() {
    const uint64_t signature = impl_->CurrentSignature();
    // The window shows this frame already: neither drawn nor presented again.
    if (impl_->shown == signature) {
        impl_->DropPicturesNotShown();
        return;
    }
    impl_->DrawIfChanged(signature);
    impl_->screen.Present();
    impl_->Presented(signature);
}

bool Renderer::Screenshot(const std::string& file) {
    // Always drawn: a picture is rare and must show the frame as it is, whatever was skipped before.
    const uint64_t signature = impl_->CurrentSignature();
    impl_->Draw();
    impl_->drawn = signature;
    const bool ok = impl_->screen.SavePng(file);
    impl_->screen.Present();
    impl_->Presented(signature);
    return ok;
}

void Renderer::Invalidate() {
    impl_->drawn.reset();
    impl_->shown.reset();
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
