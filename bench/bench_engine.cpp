#include <benchmark/benchmark.h>

#include "platform/engine/Clock.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Tween.h"

namespace {
struct Waiter : engine::Component {
    engine::Routine Loop() {
        for (;;) co_await engine::Wait(1000);
    }
    void Start() override { StartRoutine(Loop()); }
};
struct Ticker : engine::Component {
    int n = 0;
    void Update() override { ++n; }
};
}  // namespace

// One frame of a tree of 2,000 nodes with 200 waiting routines and 100 running tweens.
static void BM_FrameOfBusyTree(benchmark::State& state) {
    engine::ManualTimeSource time;
    engine::Engine e(time);
    auto& top = e.SceneRoot().CreateChild("Table");
    for (int i = 0; i < 100; ++i) {
        auto& seat = top.CreateChild("Seat" + std::to_string(i));
        for (int j = 0; j < 19; ++j) {
            auto& n = seat.CreateChild("n" + std::to_string(j));
            if (j == 0) n.AddComponent<Ticker>();
            if (j < 2) n.AddComponent<Waiter>();
            // Back-and-forth tweens never end, so every measured frame advances all 100.
            if (j == 2) {
                engine::Tween::MoveLocal(n, {100, 50, 0}, 0.75).SetStyle(engine::TweenStyle::PingPong);
            }
        }
    }
    for (auto _ : state) {
        time.Advance(1.0 / 60.0);
        e.Frame();
    }
}
BENCHMARK(BM_FrameOfBusyTree);
