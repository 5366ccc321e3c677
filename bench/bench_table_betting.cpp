// History strips of the betting tables: appending to a full strip of 76 items (the oldest item moves to
// the end) and rebuilding a strip of 76 from a history of 200 entries (items kept from the last build).
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/engine/Node.h"
#include "platform/ui/Sprite.h"
#include "table/betting/HistoryStrip.h"

namespace {

constexpr size_t kStrip = 76;

std::unique_ptr<engine::Node> ItemTemplate() {
    auto item = std::make_unique<engine::Node>("item");
    item->CreateChild("picture").AddComponent<ui::Sprite>();
    item->CreateChild("newest");
    return item;
}

std::string Picture(int32_t value) {
    return value == 4 ? "icon_chan" : "icon_le";
}

void BM_AppendToFullStrip(benchmark::State& state) {
    engine::Node parent("strip");
    const auto item = ItemTemplate();
    table::betting::HistoryStrip strip(parent, *item, kStrip, {24, 0, 0}, Picture);
    for (size_t i = 0; i < kStrip; ++i) strip.Append(static_cast<int32_t>(4 + i % 2));
    int32_t value = 4;
    for (auto _ : state) {
        strip.Append(value);
        value = 9 - value;
    }
    benchmark::DoNotOptimize(strip.Count(4));
}
BENCHMARK(BM_AppendToFullStrip);

void BM_RebuildFrom200(benchmark::State& state) {
    engine::Node parent("strip");
    const auto item = ItemTemplate();
    table::betting::HistoryStrip strip(parent, *item, kStrip, {24, 0, 0}, Picture);
    std::vector<int32_t> history(200);
    for (size_t i = 0; i < history.size(); ++i) history[i] = static_cast<int32_t>(4 + (i * 7 % 3 == 0));
    strip.Rebuild(history);
    for (auto _ : state) strip.Rebuild(history);
    benchmark::DoNotOptimize(strip.Size());
}
BENCHMARK(BM_RebuildFrom200);

}  // namespace
