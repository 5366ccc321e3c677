/*
 * Opens the target that drawing lands on and moves its pixels to and from PNG files. One factory
 * pairs a surface with a software renderer, the other a window with an accelerated renderer or,
 * failing that, a software one. Both fill an object step by step and return null when a step
 * fails, leaving the destructor to release what was already made. Saving reads the renderer back
 * into a tightly packed RGBA buffer and hands that to SDL_image; loading fills the same kind of
 * buffer from a file.
 */
#include "platform/render/Screen.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <filesystem>

#include "platform/engine/Log.h"

namespace render {

std::unique_ptr<Screen> Screen::Headless(int width, int height) {
    std::unique_ptr<Screen> screen(new Screen());
    // A side below 1 becomes 1, so a request for 0x0 gives a 1x1 surface instead of an error.
    screen->surface_ = SDL_CreateRGBSurfaceWithFormat(0, std::max(width, 1), std::max(height, 1), 32,
                                                      SDL_PIXELFORMAT_ARGB8888);
    if (!screen->surface_) {
        engine::log::Error("render: cannot make a {}x{} surface: {}", width, height, SDL_GetError());
        return nullptr;
    }
    // The renderer draws straight into the surface and does not own it, so the surface has to
    // outlive it.
    screen->renderer_ = SDL_CreateSoftwareRenderer(screen->surface_);
    if (!screen->renderer_) {
        engine::log::Error("render: no software renderer: {}", SDL_GetError());
        return nullptr;
    }
    return screen;
}

std::unique_ptr<Screen> Screen::Window(const std::string& title, int width, int height, std::string* error) {
    // The reason is a finished string before `screen` is destroyed on return, so the clean-up
    // cannot overwrite the SDL error text it quotes.
    auto fail = [error](std::string why) -> std::unique_ptr<Screen> {
        if (error) {
            *error = std::move(why);
        } else {
            engine::log::Error("render: {}", why);
        }
        return nullptr;
    };
    std::unique_ptr<Screen> screen(new Screen());
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return fail(std::string("no display: ") + SDL_GetError());
    // Set only once the start-up succeeded: SDL counts these calls per subsystem, and the
    // destructor must undo exactly the one made here.
    screen->videoStarted_ = true;
    // Without a display SDL falls back to a driver whose windows nobody sees, and the program would run
    // on unseen.
    const char* driver = SDL_GetCurrentVideoDriver();
    const char* asked = std::getenv("SDL_VIDEODRIVER");
    if (driver && (std::strcmp(driver, "offscreen") == 0 || std::strcmp(driver, "dummy") == 0) &&
        !(asked && *asked))
        return fail("no display to open a window on (DISPLAY and WAYLAND_DISPLAY reach none)");
    screen->window_ = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width,
                                       height, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!screen->window_) return fail(std::string("cannot open a window: ") + SDL_GetError());
    screen->renderer_ =
        SDL_CreateRenderer(screen->window_, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    // The second attempt asks for no vsync, so presenting may not pace the frames.
    if (!screen->renderer_)
        screen->renderer_ = SDL_CreateRenderer(screen->window_, -1, SDL_RENDERER_SOFTWARE);
    if (!screen->renderer_) return fail(std::string("no renderer for the window: ") + SDL_GetError());
    return screen;
}

std::string Screen::RendererName() const {
    SDL_RendererInfo info{};
    if (!renderer_ || SDL_GetRendererInfo(renderer_, &info) != 0 || !info.name) return {};
    return info.name;
}

Screen::~Screen() {
    // Renderer first, then the surface or window it draws on, the video subsystem last. The tests
    // matter because a factory that failed half-way leaves some members null.
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (surface_) SDL_FreeSurface(surface_);
    if (window_) SDL_DestroyWindow(window_);
    if (videoStarted_) SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

int Screen::Width() const {
    int w = 0, h = 0;
    // Asks the renderer, not the window: on a high-DPI display a window 800 units wide can have
    // 1600 pixels. Without a renderer the result stays 0.
    if (renderer_) SDL_GetRendererOutputSize(renderer_, &w, &h);
    return w;
}

int Screen::Height() const {
    int w = 0, h = 0;
    if (renderer_) SDL_GetRendererOutputSize(renderer_, &w, &h);
    return h;
}

void Screen::Present() {
    if (window_) SDL_RenderPresent(renderer_);
}

bool Screen::ReadPixels(std::vector<uint8_t>& rgba, int& width, int& height) const {
    width = Width();
    height = Height();
    // Also catches a missing renderer, whose size reads as 0.
    if (width <= 0 || height <= 0) return false;
    rgba.assign(static_cast<size_t>(width) * height * 4, 0);
    // On a little-endian machine ABGR8888 lies in memory as the bytes R, G, B, A. The pitch of
    // width * 4 leaves no padding between rows.
    if (SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_ABGR8888, rgba.data(), width * 4) != 0) {
        engine::log::Error("render: cannot read the pixels back: {}", SDL_GetError());
        return false;
    }
    return true;
}

bool Screen::SavePng(const std::string& file) const {
    std::vector<uint8_t> rgba;
    int w = 0, h = 0;
    return ReadPixels(rgba, w, h) && SaveRgbaPng(file, rgba, w, h);
}

bool SaveRgbaPng(const std::string& file, const std::vector<uint8_t>& rgba, int width, int height) {
    // The surface below trusts the sizes it is given, so a shorter buffer would be read past its
    // end; 2x2 pixels need exactly 16 bytes.
    if (width <= 0 || height <= 0 || rgba.size() != static_cast<size_t>(width) * height * 4) return false;
    std::error_code ec;
    const auto parent = std::filesystem::path(file).parent_path();
    // A failure here is not reported by itself; it shows up when the file cannot be written.
    if (!parent.empty()) std::filesystem::create_directories(parent, ec);
    // Borrows the pixels without copying them, so `rgba` must stay unchanged until the surface is
    // freed. The cast only satisfies SDL's signature, as saving just reads.
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint8_t*>(rgba.data()), width, height, 32,
                                                        width * 4, SDL_PIXELFORMAT_ABGR8888);
    if (!s) return false;
    const bool ok = IMG_SavePNG(s, file.c_str()) == 0;
    if (!ok) engine::log::Error("render: cannot write {}: {}", file, IMG_GetError());
    SDL_FreeSurface(s);
    return ok;
}

bool LoadRgbaPng(const std::string& file, std::vector<uint8_t>& rgba, int& width, int& height) {
    SDL_Surface* loaded = IMG_Load(file.c_str());
    if (!loaded) return false;
    // Palette, grey and RGB images all become four bytes a pixel here. Until this has succeeded
    // the caller's outputs are untouched.
    SDL_Surface* s = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ABGR8888, 0);
    SDL_FreeSurface(loaded);
    if (!s) return false;
    width = s->w;
    height = s->h;
    rgba.resize(static_cast<size_t>(width) * height * 4);
    SDL_LockSurface(s);
    for (int y = 0; y < height; ++y) {
        // Copied row by row because a surface's pitch may exceed width * 4, while the buffer has
        // no gaps.
        std::memcpy(rgba.data() + static_cast<size_t>(y) * width * 4,
                    static_cast<const uint8_t*>(s->pixels) + static_cast<size_t>(y) * s->pitch, width * 4);
    }
    SDL_UnlockSurface(s);
    SDL_FreeSurface(s);
    return true;
}

}  // namespace render
