// One frame of a game's room in its table form with 100 tables, scrolled every frame as a player drags
// it (the rows the view holds are filled again as they come in): update and draw, headless, 1280 x 720.
// The lobby scene is loaded from the assets with its shell, as the game shows it.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <vector>

#include "HeadlessFrame.h"
#include "core/shell/InstallShell.h"
#include "lobby/InstallLobby.h"
#include "lobby/lobby/MainGameController.h"
#include "lobby/tablelist/ListBoard.h"
#include "platform/engine/Node.h"
#include "platform/engine/SceneLoader.h"
#include "platform/link/PeerListener.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Widgets.h"

namespace {

struct TableListScene : bench::HeadlessFrame {
    lobby::ListBoard* board = nullptr;
    ui::ScrollView* view = nullptr;
    bool Load(int tables) {
        ui::RegisterWidgets();
        core::RegisterShellComponents();
        lobby::InstallLobby();
        if (!engine::SceneLoader::Load(engine, "Scene_MainGame")) return false;
        Frame(false);
        lobby::MainGameController* screen = lobby::MainGameController::instance;
        if (!screen || !screen->panelListMucCuoc) return false;
        screen->ActivePanelListMucCuoc(true);
        board = screen->panelListMucCuoc->GetComponent<lobby::ListBoard>();
        if (!board) return false;
        std::vector<int32_t> ids, seated, seats;
        for (int i = 1; i <= tables; ++i) {
            ids.push_back(i);
            seated.push_back(i % 5);
            seats.push_back(5);
        }
        linklib::Params p;
        p.Set(0, int32_t{6});
        p.Set(3, false);
        p.Set(1, std::vector<int64_t>(tables, 500));
        p.Set(4, ids);
        p.Set(5, seated);
        p.Set(6, seats);
        p.Set(7, std::vector<int64_t>(tables, 5000));
        p.Set(8, std::vector<bool>(tables, false));
        p.Set(9, std::vector<bool>(tables, false));
        board->CloneItemBoardResponse(linklib::OperationResponse{200, 0, {}, std::move(p)});
        for (int i = 0; i < 10; ++i) Frame(false);
        view = board->listBan ? board->listBan->GetComponent<ui::ScrollView>() : nullptr;
        return view && board->Rows().size() > 1;
    }
};

void BM_TableListFrameHundredRowsScrolling(benchmark::State& state) {
    TableListScene scene;
    if (!scene.Load(100)) {
        state.SkipWithError("Scene_MainGame or its table list did not load");
        return;
    }
    // Down the list and back, 12 design pixels a frame, as a steady drag moves it.
    float step = 12;
    engine::Node& content = *scene.view->Content();
    auto scroll = [&] {
        const float before = content.localPosition.y;
        scene.view->Scroll({0, step});
        if (content.localPosition.y == before) {
            step = -step;
            scene.view->Scroll({0, step});
        }
        scene.Frame();
    };
    for (int i = 0; i < 30; ++i) scroll();
    for (auto _ : state) scroll();
    state.counters["rows"] = static_cast<double>(scene.board->Rows().size());
    state.counters["widgets"] = scene.renderer->LastStats().widgetsDrawn;
    state.counters["regions"] = scene.renderer->LastStats().regions;
}
BENCHMARK(BM_TableListFrameHundredRowsScrolling)->Unit(benchmark::kMillisecond);

}  // namespace
