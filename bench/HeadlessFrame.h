// A 1280 x 720 headless frame on a manual clock, as the frame benches measure it: the engine, its screen,
// the fonts and the renderer, whose text metrics the labels use while it lives.
#pragma once

#include <memory>

#include "platform/engine/Clock.h"
#include "platform/engine/Engine.h"
#include "platform/render/FontSet.h"
#include "platform/render/Renderer.h"
#include "platform/render/Screen.h"
#include "platform/ui/TextMetrics.h"

namespace bench {

struct HeadlessFrame {
    engine::ManualTimeSource time;
    engine::Engine engine{time};
    std::unique_ptr<render::Screen> screen = render::Screen::Headless(1280, 720);
    std::shared_ptr<render::FontSet> fonts = std::make_shared<render::FontSet>();
    std::unique_ptr<render::Renderer> renderer;

    HeadlessFrame() {
        ui::SetTextMetrics(std::make_unique<render::FontMetrics>(fonts));
        render::RendererOptions options;
        options.drawEveryFrame = false;
        renderer = std::make_unique<render::Renderer>(engine, *screen, fonts, options);
    }
    ~HeadlessFrame() {
        renderer.reset();
        ui::SetTextMetrics(nullptr);
    }
    // One frame of 1/60 s, drawn unless `draw` is false (a scene still being set up).
    void Frame(bool draw = true) {
        time.Advance(1.0 / 60);
        engine.Frame();
        if (draw) renderer->Draw();
    }
    // Frames of 1/60 s until `seconds` have passed.
    void Run(double seconds) {
        for (double t = 0; t < seconds; t += 1.0 / 60) {
            time.Advance(1.0 / 60);
            engine.Frame();
        }
    }
    HeadlessFrame(const HeadlessFrame&) = delete;
    HeadlessFrame& operator=(const HeadlessFrame&) = delete;
};

}  // namespace bench
