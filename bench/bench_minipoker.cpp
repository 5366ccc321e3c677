// One lobby frame with the mini poker window open and its five columns rolling: update and draw,
// headless, 1280 x 720. The lobby scene is loaded from the assets with its shell, as the game shows it.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "HeadlessFrame.h"
#include "core/app/SaveData.h"
#include "core/shell/InstallShell.h"
#include "core/widgets/MoneyCount.h"
#include "lobby/InstallLobby.h"
#include "lobby/icons/ItemGame.h"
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

void CollectIcons(engine::Node& n, std::vector<lobby::ItemGame*>& out) {
    if (auto* icon = n.GetComponent<lobby::ItemGame>(); icon && n.ActiveInHierarchy()) out.push_back(icon);
    for (const auto& child : n.Children()) CollectIcons(*child, out);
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

// The lobby with every table game's icon and the two mini games, as a game list names them, each icon
// showing its jackpot (the mini poker window stays open over it, still).
struct JackpotLobby : LobbyScene {
    std::vector<lobby::ItemGame*> icons;
    int64_t jackpot = 10'000'000;
    bool Load() {
        using G = core::EnumGameId;
        auto list = std::make_shared<core::ClassLuuDSGame>();
        list->ListIDGame = {G::GPoker,     G::GXocDia,       G::GBauCua,     G::GLieng,  G::GXiTo,
                            G::GBaCay,     G::GMauBinhChiAt, G::GBaccarat,   G::GABCD,   G::GCaoThap,
                            G::GLongHo,    G::GDoDen,        G::GShanKoeMee, G::GBoogyi, G::GShanKoeMeeGolden,
                            G::GMiniPoker, G::GBauCuaMini};
        core::SaveData::GetInstance().DSGameData = list;
        if (!LobbyScene::Load()) return false;
        CollectIcons(engine.SceneRoot(), icons);
        return !icons.empty();
    }
    // Every counter starts rolling to a new value at once, as a jackpot update for all games makes them.
    void Raise() {
        jackpot += 1'234'567;
        for (size_t i = 0; i < icons.size(); ++i) {
            icons[i]->ShowJackpot(true);
            icons[i]->TweenMoneyJackpot(jackpot + static_cast<int64_t>(i) * 100'000);
        }
    }
};

// Frames of that lobby with every counter rolling (a new value every half second), or once every counter
// has reached its value, so that no text changes: what a player idling between two jackpot updates costs.
void JackpotLobbyFrames(benchmark::State& state, bool rolling) {
    JackpotLobby scene;
    if (!scene.Load()) {
        state.SkipWithError("Scene_MainGame or its icons did not load");
        return;
    }
    scene.Raise();
    const double settle = rolling ? 10.0 / 60 : core::kMoneyCountSeconds + 0.5;
    for (double t = 0; t < settle; t += 1.0 / 60) scene.Frame();
    int frames = 0;
    for (auto _ : state) {
        if (rolling && ++frames % 30 == 0) scene.Raise();
        scene.Frame();
    }
    state.counters["icons"] = static_cast<double>(scene.icons.size());
    state.counters["widgets"] = scene.renderer->LastStats().widgetsDrawn;
}

void BM_LobbyFrameEveryIconJackpotCounting(benchmark::State& state) {
    JackpotLobbyFrames(state, true);
}
BENCHMARK(BM_LobbyFrameEveryIconJackpotCounting)->Unit(benchmark::kMillisecond);

void BM_LobbyFrameEveryIconJackpotCounted(benchmark::State& state) {
    JackpotLobbyFrames(state, false);
}
BENCHMARK(BM_LobbyFrameEveryIconJackpotCounted)->Unit(benchmark::kMillisecond);

}  // namespace
