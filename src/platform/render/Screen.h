// Where drawing goes: a window, or an off-screen surface that needs no display at all.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

struct SDL_Window;
struct SDL_Renderer;
struct SDL_Surface;

namespace render {

class Screen {
  public:
    // A software renderer on a surface: no video start-up, and the same pixels run after run.
    static std::unique_ptr<Screen> Headless(int width, int height);
    // A resizable window; null when there is no display, with the reason in `error` when given, else
    // logged. A video driver that shows nothing (offscreen, dummy) counts as no display unless
    // SDL_VIDEODRIVER asked for it.
    static std::unique_ptr<Screen> Window(const std::string& title, int width, int height,
                                          std::string* error = nullptr);
    ~Screen();
    Screen(const Screen&) = delete;
    Screen& operator=(const Screen&) = delete;

    SDL_Renderer* Renderer() const { return renderer_; }
    SDL_Window* SdlWindow() const { return window_; }
    bool IsHeadless() const { return window_ == nullptr; }
    // The off-screen surface drawing lands in; null for a window.
    SDL_Surface* Surface() const { return surface_; }
    // The renderer's name as the graphics driver reports it ("software", "opengl" ...).
    std::string RendererName() const;
    // The drawable size in pixels (a window's changes when it is resized).
    int Width() const;
    int Height() const;

    void Present();
    // What was drawn since the last Present, as RGBA rows from the top; false when it cannot be read.
    bool ReadPixels(std::vector<uint8_t>& rgba, int& width, int& height) const;
    // The same written as PNG; the folder is created when missing.
    bool SavePng(const std::string& file) const;

  private:
    Screen() = default;
    SDL_Window* window_ = nullptr;
    SDL_Surface* surface_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    bool videoStarted_ = false;
};

// Writes RGBA pixels as PNG (tests and golden images use it too).
bool SaveRgbaPng(const std::string& file, const std::vector<uint8_t>& rgba, int width, int height);
// Reads a PNG into RGBA rows; false when the file is missing or not an image.
bool LoadRgbaPng(const std::string& file, std::vector<uint8_t>& rgba, int& width, int& height);

}  // namespace render
