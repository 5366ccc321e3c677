// One lobby frame with the mini poker window open and its five columns rolling: update and draw,
// headless, 1280 x 720. The lobby scene is loaded from the assets with its shell, as the game shows it.
#include <benchmark/benchmark.h>

#include "HeadlessFrame.h"
#include "core/shell/InstallShell.h"
#include "lobby/InstallLobby.h"
#include "platform/engine/Node.h"
#include "platform/engine/SceneLoader.h"
#include "platform/link/PeerListener.h"
#include "platform/ui/Widgets.h"
#include "slots/features/InstallSlotFeatures.h"
#include "slots/minigames/InstallMiniGames.h"
#include "slots/minigames/MiniPokerController.h"
#include "slots/minigames/SlotMachineMiniPoker.h"

namespace {

size_t CountNodes(const engine::Node& n) {
    size_t c = 1;
    for (const auto& child : n.Children()) c += CountNodes(*child);
    return c;
}

struct LobbyScene : bench::HeadlessFrame {
    slots::MiniPokerController* window = nullptr;
    bool Load() {
        ui::RegisterWidgets();
        core::RegisterShellComponents();
        lobby::InstallLobby();
        slots::InstallSlotFeatures();
        slots::InstallMiniGames();
        if (!engine::SceneLoader::Load(engine, "Scene_MainGame")) return false;
        Frame(false);
        engine::Node* panel = engine.SceneRoot().FindDeep("PanelMiniPoker");
        window = panel ? panel->GetComponent<slots::MiniPokerController>() : nullptr;
        if (!window) return false;
        linklib::Params p;
        p.Set(0, int32_t{143});
        p.Set(255, uint8_t{18});
        p.Set(2, std::vector<int64_t>{100, 1'000, 10'000});
        p.Set(3, std::vector<float>{0, 1, 2, 3, 5, 8, 10, 25, 50, 100});
        window->OpenMiniPokerResponse(linklib::OperationResponse{200, 0, {}, std::move(p)});
        Frame(false);
        return window->SlotMachine != nullptr;
    }
    void Frame(bool draw = true) {
        time.Advance(1.0 / 60);
        engine.Frame();
        if (draw) renderer->Draw();
    }
    // The reels start again as soon as they take a spin, so every measured frame has columns rolling.
    void Roll() {
        slots::SlotMachineMiniPoker& reels = *window->SlotMachine;
        if (!reels.Ready()) return;
        reels.LaBaiKq = {"1_bich", "k_co", "10_ro", "j_chuon", "q_bich"};
        reels.Spin();
    }
};

void BM_LobbyFrameMiniPokerFiveColumnsRolling(benchmark::State& state) {
    LobbyScene scene;
    if (!scene.Load()) {
        state.SkipWithError("Scene_MainGame or its mini poker window did not load");
        return;
    }
    scene.Roll();
    for (int i = 0; i < 10; ++i) scene.Frame();
    const size_t nodes = CountNodes(scene.engine.SceneRoot());
    for (auto _ : state) {
        scene.Roll();
        scene.Frame();
    }
    state.counters["widgets"] = scene.renderer->LastStats().widgetsDrawn;
    state.counters["nodesMadeOrFreed"] =
        static_cast<double>(CountNodes(scene.engine.SceneRoot())) - static_cast<double>(nodes);
}
BENCHMARK(BM_LobbyFrameMiniPokerFiveColumnsRolling)->Unit(benchmark::kMillisecond);

}  // namespace
