// An engine drawn headless at 1280 x 720, with helpers to build widgets and read back pixels.
#pragma once

#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/Node.h"
#include "platform/render/FontSet.h"
#include "platform/render/Renderer.h"
#include "platform/render/Screen.h"
#include "platform/ui/Label.h"
#include "platform/ui/Panel.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/TextMetrics.h"
#include "support/EngineFixture.h"

namespace testing_support {

// Gives render tests a headless screen, fonts and a renderer on top of the engine from
// EngineFixture. A test builds widgets with the helpers, calls DrawNow, then reads colours through
// At and InkIn, which see only the pixels of the latest DrawNow. Positions are design points: the
// origin is the screen's centre and y grows upwards.
struct Rgb {
    int r = 0, g = 0, b = 0, a = 0;
};

class RenderFixture : public EngineFixture {
  protected:
    std::unique_ptr<render::Screen> screen = render::Screen::Headless(1280, 720);
    std::shared_ptr<render::FontSet> fonts = std::make_shared<render::FontSet>();
    std::unique_ptr<render::Renderer> renderer;
    std::vector<uint8_t> pixels;
    int width = 0, height = 0;

    // A private asset folder holding one plain white sprite, "white", so that a tint is the exact colour
    // drawn.
    std::string assetDir = MakeAssetDir();

    static std::string MakeAssetDir() {
        // The process id keeps test programs running at the same time out of each other's folder.
        const std::string dir = ::testing::TempDir() + "render-assets-" + std::to_string(::getpid());
        std::vector<uint8_t> white(8 * 8 * 4, 255);
        render::SaveRgbaPng(dir + "/sprites/white.png", white, 8, 8);
        return dir;
    }

    void SetUp() override {
        // A failure here ends SetUp before NewRenderer dereferences `screen`, and gtest then skips
        // the test's body.
        ASSERT_TRUE(screen);
        ui::SetTextMetrics(std::make_unique<render::FontMetrics>(fonts));
        NewRenderer();
    }
    // A renderer with nothing cached yet.
    void NewRenderer() {
        // Destroys the old renderer first; the assignment below alone would build the new one
        // while the old still lived.
        renderer.reset();
        render::RendererOptions options;
        options.drawEveryFrame = false;
        options.background = {0, 0, 0, 1};
        options.assetDir = assetDir;
        renderer = std::make_unique<render::Renderer>(engine, *screen, fonts, options);
    }
    void TearDown() override {
        // The renderer was built on the engine, so it goes before the base class tears down.
        renderer.reset();
        EngineFixture::TearDown();
        ui::SetTextMetrics(nullptr);
    }

    // Draws and keeps the pixels for At().
    void DrawNow() {
        renderer->Draw();
        // A failed read returns from DrawNow only; the calling test runs on with the failure
        // recorded.
        ASSERT_TRUE(screen->ReadPixels(pixels, width, height));
    }
    // The pixel under a design point.
    Rgb At(float x, float y) const {
        // The centre (0, 0) becomes pixel (640, 360), whose bytes start at (360 * 1280 + 640) * 4
        // = 1845760. Nothing checks bounds: x must lie from -640 to below 640, y from above -360
        // to 360.
        const int px = static_cast<int>(x + 640), py = static_cast<int>(360 - y);
        const size_t i = (static_cast<size_t>(py) * width + px) * 4;
        return {pixels[i], pixels[i + 1], pixels[i + 2], pixels[i + 3]};
    }
    // Pixels in a design rectangle whose brightest channel is above `threshold`.
    int InkIn(float x0, float y0, float x1, float y1, int threshold = 60) const {
        int count = 0;
        // The upper bounds are left out: InkIn(-40, 80, 40, 120) looks at 80 * 40 = 3200 points.
        for (float y = y0; y < y1; ++y) {
            for (float x = x0; x < x1; ++x) {
                const Rgb p = At(x, y);
                if (std::max({p.r, p.g, p.b}) > threshold) ++count;
            }
        }
        return count;
    }

    engine::Node& Widget(engine::Node& parent, const std::string& name, engine::Vec2 position,
                         engine::Vec2 size) {
        engine::Node& n = parent.CreateChild(name);
        n.localPosition = {position.x, position.y, 0};
        n.size = size;
        return n;
    }
    ui::Sprite& SpriteAt(engine::Node& parent, const std::string& name, const std::string& sprite,
                         engine::Vec2 position, engine::Vec2 size, engine::Color color = {1, 1, 1, 1}) {
        auto& s = Widget(parent, name, position, size).AddComponent<ui::Sprite>();
        s.SetSpriteName(sprite);
        s.SetColor(color);
        return s;
    }
    ui::Label& LabelAt(engine::Node& parent, const std::string& name, const std::string& text,
                       engine::Vec2 position, engine::Vec2 size, int fontSize = 28) {
        auto& l = Widget(parent, name, position, size).AddComponent<ui::Label>();
        l.SetFontSize(fontSize);
        l.SetText(text);
        return l;
    }
};

}  // namespace testing_support
