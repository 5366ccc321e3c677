// Draws an engine's tree onto a Screen, in the order the input system hit-tests it, and takes screenshots.
//
// Order: panels by depth, then the widgets of a panel by their node's depth, then tree order (the scene's
// top nodes, then the nodes kept across scenes); ui::NodesInDrawOrder is that order, shared with
// hit-testing so that what is drawn on top is what takes the click. Within one node, components draw in
// the order they were added.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "platform/engine/Math.h"
#include "platform/render/DesignSpace.h"

namespace engine {
class Engine;
}

namespace render {

class FontSet;
class Screen;

struct RendererOptions {
    // Where sprite and texture image files are looked for; empty: the engine's asset folder.
    std::string assetDir;
    // Where the icon sets of the art table are installed; empty: render::DefaultIconDir().
    std::string iconDir;
    engine::Color background{0.08f, 0.10f, 0.14f, 1};
    // Off for a renderer that only draws when asked (tests, screenshots).
    bool drawEveryFrame = true;
};

class Renderer {
  public:
    Renderer(engine::Engine& engine, Screen& screen, std::shared_ptr<FontSet> fonts = nullptr,
             RendererOptions options = {});
    ~Renderer();
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    // Draws the tree as it is now (nothing is presented). A frame that would draw the same pixels as the
    // ones the target holds is skipped: every value a draw reads (transforms, sizes, activity, the
    // widgets' texts, names, colours and fills, panels, self-drawn shapes, the language, the screen size)
    // is folded into a signature and compared with the last drawn one.
    void Draw();
    // Draws, then shows it (a window) or keeps it (headless); nothing at all when the window shows this
    // frame already.
    void DrawAndPresent();
    // Draws the tree as it is now, never skipped, and writes it as PNG.
    bool Screenshot(const std::string& file);
    // Forgets what the target holds, so that the next draw is made in full (a window uncovered, a
    // bench of the whole draw, something else drawn on the target).
    void Invalidate();

    Viewport CurrentViewport() const;
    const std::shared_ptr<FontSet>& Fonts() const;
    Screen& GetScreen() const;

    struct Stats {
        int widgetsDrawn = 0;
        int regions = 0;  // rectangles drawn again; 0: the whole frame
        size_t textTextures = 0;
        size_t spriteTextures = 0;
        // Bytes of pixels the pictures held when last weighed (every few seconds, after any that went).
        size_t pictureBytes = 0;
    };
    Stats LastStats() const;

  private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

// The asset folder the renderer reads by default.
std::string DefaultAssetDir();

}  // namespace render
