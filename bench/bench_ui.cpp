// The widget toolkit's hot paths: hit-testing a busy screen, colour markup, localization look-ups.
#include <benchmark/benchmark.h>

#include "platform/engine/Clock.h"
#include "platform/engine/Engine.h"
#include "platform/ui/Button.h"
#include "platform/ui/InputSystem.h"
#include "platform/ui/Localization.h"
#include "platform/ui/Markup.h"
#include "platform/ui/Panel.h"

namespace {

void BM_HitTest300Buttons(benchmark::State& state) {
    engine::ManualTimeSource time;
    engine::Engine e(time);
    for (int p = 0; p < 3; ++p) {
        engine::Node& panel = e.SceneRoot().CreateChild("panel" + std::to_string(p));
        panel.AddComponent<ui::Panel>().SetDepth(p);
        for (int i = 0; i < 100; ++i) {
            engine::Node& n = panel.CreateChild("btn" + std::to_string(i));
            // Ten columns 120 apart and rows 70 apart: button 37 is in column 7, row 3, at (240,
            // -140). The places repeat in every panel, so three buttons share each one and differ
            // by their panel's depth.
            n.localPosition = {static_cast<float>((i % 10) * 120 - 600),
                               static_cast<float>((i / 10) * 70 - 350), 0};
            n.size = {100, 50};
            n.AddComponent<ui::Button>();
        }
    }
    // One frame runs before the loop, so the work of the first frame is not timed.
    e.Frame();
    ui::InputSystem& input = ui::InputSystem::For(e);
    // Button 55 of each panel has the local position (0, 0), so the point is aimed beside the
    // origin of three stacked buttons.
    for (auto _ : state) benchmark::DoNotOptimize(input.HitTest({5, 5}));
}
BENCHMARK(BM_HitTest300Buttons);

void BM_ParseMarkup(benchmark::State& state) {
    // Three colour spans, each closed by [-], with plain and multi-byte text between them.
    const std::string text = "[FFD700]Bob[-] thắng [00FF00]+1,250,000[-] vàng ở bàn [FF0000]Poker[-]";
    for (auto _ : state) benchmark::DoNotOptimize(ui::ParseMarkup(text, engine::Color{}));
}
BENCHMARK(BM_ParseMarkup);

void BM_LocalizationGet(benchmark::State& state) {
    std::string csv = "KEY,English,Myanmar\n";
    for (int i = 0; i < 2000; ++i) csv += "key" + std::to_string(i) + ",Text " + std::to_string(i) + ",စာ\n";
    ui::Localization::LoadCsv(csv);
    ui::Localization::SetLanguage("Myanmar");
    // The key is from the middle of the 2000 rows, and its text comes from the last column, which
    // the language set above selects.
    for (auto _ : state) benchmark::DoNotOptimize(ui::Localization::Get("key1234"));
}
BENCHMARK(BM_LocalizationGet);

}  // namespace
