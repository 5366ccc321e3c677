#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "HeadlessFrame.h"
#include "platform/engine/Clock.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Node.h"
#include "platform/render/FontSet.h"
#include "platform/render/Renderer.h"
#include "platform/render/Screen.h"
#include "platform/ui/Label.h"
#include "platform/ui/Panel.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/TextMetrics.h"

namespace {

const char* const kSprites[] = {"1_bich",    "10_co",     "q_ro",  "k_chuon", "card_back",
                                "chip_1000", "chip_5000", "btnOK", "bg_seat", "avatar"};
const char* const kTexts[] = {
    "Xin chào, người chơi", "1,250,000", "Sẵn sàng",
    // Myanmar: one literal in two lines, in parentheses so that it reads as one element.
    ("\xE1\x80\x99\xE1\x80\x84\xE1\x80\xBA\xE1\x80\xB9\xE1\x80\x82\xE1\x80\x9C\xE1"
     "\x80\xAC\xE1\x80\x95\xE1\x80\xAB"),
    "[ffcc00]Thắng[-] 50K", "Player 7"};

// A busy table: 150 sprites and 150 labels over 10 panels, as a 1280 x 720 headless frame.
struct Screen300 : bench::HeadlessFrame {
    std::vector<ui::Label*> labels;

    explicit Screen300(bool widgets = true) {
        for (int p = 0; widgets && p < 10; ++p) {
            engine::Node& panel = engine.SceneRoot().CreateChild("Seat" + std::to_string(p));
            panel.AddComponent<ui::Panel>().SetDepth(p);
            panel.localPosition = {-540.0f + static_cast<float>(p % 5) * 270, p < 5 ? 180.0f : -180.0f, 0};
            for (int i = 0; i < 15; ++i) {
                engine::Node& s = panel.CreateChild("s" + std::to_string(i));
                s.localPosition = {static_cast<float>(i % 5) * 40 - 80, static_cast<float>(i / 5) * 50 - 50,
                                   0};
                s.size = {60, 84};
                s.AddComponent<ui::Sprite>().SetSpriteName(kSprites[(p + i) % 10]);
                engine::Node& l = panel.CreateChild("l" + std::to_string(i));
                l.localPosition = {0, static_cast<float>(i) * 20 - 140, 0};
                l.size = {240, 24};
                auto& label = l.AddComponent<ui::Label>();
                label.SetFontSize(18);
                label.SetText(kTexts[(p + i) % 6]);
                labels.push_back(&label);
            }
        }
        time.Advance(1.0 / 60);
        engine.Frame();
    }
};

// The whole draw of the screen, as its first frame or a window uncovered pays it.
void BM_DrawStaticScreen(benchmark::State& state) {
    Screen300 s;
    for (auto _ : state) {
        s.renderer->Invalidate();
        s.renderer->Draw();
    }
    state.counters["widgets"] = s.renderer->LastStats().widgetsDrawn;
}
BENCHMARK(BM_DrawStaticScreen)->Unit(benchmark::kMillisecond);

// A frame of the same screen while nothing on it changes: the update and the look for a change, no draw.
void BM_StillScreenFrame(benchmark::State& state) {
    Screen300 s;
    s.renderer->Draw();
    for (auto _ : state) {
        s.time.Advance(1.0 / 60);
        s.engine.Frame();
        s.renderer->Draw();
    }
}
BENCHMARK(BM_StillScreenFrame)->Unit(benchmark::kMillisecond);

// The floor: clearing 1280 x 720 pixels.
void BM_DrawEmptyScreen(benchmark::State& state) {
    Screen300 s(false);
    for (auto _ : state) {
        s.renderer->Invalidate();
        s.renderer->Draw();
    }
}
BENCHMARK(BM_DrawEmptyScreen)->Unit(benchmark::kMillisecond);

// Ten money counters change every frame, so ten new text textures are made each frame.
void BM_DrawScreenWithChangingCounters(benchmark::State& state) {
    Screen300 s;
    int64_t money = 1000000;
    for (auto _ : state) {
        for (int i = 0; i < 10; ++i)
            s.labels[static_cast<size_t>(i) * 15]->SetText(std::to_string(money + i));
        money += 137;
        s.renderer->Draw();
    }
}
BENCHMARK(BM_DrawScreenWithChangingCounters)->Unit(benchmark::kMillisecond);

}  // namespace
