// One frame of a slot scene with its five reels rolling freely: update and draw, headless, 1280 x 720.
// The scene is loaded from the assets as the lobby opens it (the theme's scene and the shared layout).
#include <benchmark/benchmark.h>

#include <memory>

#include "HeadlessFrame.h"
#include "core/records/DataJackPotSlot.h"
#include "core/shell/InstallShell.h"
#include "platform/engine/Clock.h"
#include "platform/engine/Clone.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Node.h"
#include "platform/engine/SceneLoader.h"
#include "platform/render/FontSet.h"
#include "platform/render/Renderer.h"
#include "platform/render/Screen.h"
#include "platform/ui/TextMetrics.h"
#include "platform/ui/Widgets.h"
#include "slots/features/InstallSlotFeatures.h"
#include "slots/machine/InstallSlotMachine.h"
#include "slots/machine/SlotControllerOps.h"
#include "slots/machine/SlotMachine.h"
#include "table/Tile.h"

namespace {

size_t CountNodes(const engine::Node& n) {
    size_t c = 1;
    for (const auto& child : n.Children()) c += CountNodes(*child);
    return c;
}

// A theme's scene loaded and past its first frame, drawn headless at 1280 x 720.
struct SlotScene : bench::HeadlessFrame {
    bool Load(const char* scene = "GameTayDuKy", core::EnumGameId game = core::EnumGameId::GSlotTayDuKy) {
        ui::RegisterWidgets();
        core::RegisterShellComponents();
        slots::InstallSlotMachine();
        slots::InstallSlotFeatures();
        core::DataJackPotSlot::CurrentGameID = game;
        if (!engine::SceneLoader::Load(engine, scene)) return false;
        Frame(false);
        // A theme opens with its jackpot stake choice over the reels; the player picks one before a spin.
        engine::Node* choice = engine.SceneRoot().FindDeep("PanelChonMucCuocJackPot");
        if (!choice) return false;
        choice->SetActive(false);
        Frame(false);
        return true;
    }
};

void BM_SlotFrameFiveReelsRolling(benchmark::State& state) {
    SlotScene scene;
    if (!scene.Load()) {
        state.SkipWithError("GameTayDuKy did not load");
        return;
    }
    slots::SlotMachine* machine = slots::SlotMachine::Instant;
    machine->ResetAll();
    machine->QuayGia();
    for (int i = 0; i < 30; ++i) {
        scene.Frame();
    }
    const size_t nodes = CountNodes(scene.engine.SceneRoot());
    for (auto _ : state) {
        scene.Frame();
    }
    state.counters["widgets"] = scene.renderer->LastStats().widgetsDrawn;
    state.counters["nodesMadeOrFreed"] =
        static_cast<double>(CountNodes(scene.engine.SceneRoot())) - static_cast<double>(nodes);
}
BENCHMARK(BM_SlotFrameFiveReelsRolling)->Unit(benchmark::kMillisecond);

// The result display at its heaviest, in each theme: every visible cell marked and animated, the big-win
// effect up and counting.
void BM_SlotFrameEveryCellAnimatedAndBigWin(benchmark::State& state, const char* theme,
                                            core::EnumGameId game) {
    SlotScene scene;
    if (!scene.Load(theme, game)) {
        state.SkipWithError("the theme's scene did not load");
        return;
    }
    slots::SlotMachine* machine = slots::SlotMachine::Instant;
    size_t animated = 0;
    for (slots::Line* reel : machine->lineList)
        for (int k = 0; k < slots::Line::kVisibleRows; ++k) {
            table::Tile& cell = *reel->items[static_cast<size_t>(slots::Line::kFirstVisible + k)];
            cell.ShowChoice(1000);
            cell.SetShape(false);
            // The theme's animation of the cell's symbol, or of the first symbol that has one.
            engine::Node* ani = nullptr;
            const auto symbol = static_cast<size_t>(cell.GetTileType());
            if (symbol < machine->AnimationCellItems.size()) ani = machine->AnimationCellItems[symbol];
            for (size_t i = 0; !ani && i < machine->AnimationCellItems.size(); ++i)
                ani = machine->AnimationCellItems[i];
            if (!ani) continue;
            engine::Node* copy = engine::Clone(*ani, cell.node());
            copy->SetActive(true);
            machine->listAni.push_back(copy);
            ++animated;
        }
    machine->Controller()->ShowWinEffect("bigwin");
    machine->timeHienBigMegaWin = 1000;
    machine->PlayBigWinCount(1'000'000'000);
    for (int i = 0; i < 90; ++i) {
        scene.Frame();
    }
    for (auto _ : state) {
        scene.Frame();
    }
    state.counters["widgets"] = scene.renderer->LastStats().widgetsDrawn;
    state.counters["cellsAnimated"] = static_cast<double>(animated);
}
BENCHMARK_CAPTURE(BM_SlotFrameEveryCellAnimatedAndBigWin, TayDuKy, "GameTayDuKy",
                  core::EnumGameId::GSlotTayDuKy)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_SlotFrameEveryCellAnimatedAndBigWin, HoaQua, "GameHoaQua", core::EnumGameId::GSlotHoaQua)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_SlotFrameEveryCellAnimatedAndBigWin, TamQuoc, "GameTamQuoc",
                  core::EnumGameId::GSlotTamQuoc)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_SlotFrameEveryCellAnimatedAndBigWin, ThanTai, "GameThanTai",
                  core::EnumGameId::GSlotThanTai)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_SlotFrameEveryCellAnimatedAndBigWin, BauCua, "GameBauCua", core::EnumGameId::GSlotBauCua)
    ->Unit(benchmark::kMillisecond);

}  // namespace
