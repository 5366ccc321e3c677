// One frame (update and draw, headless, 1280 x 720) of a full nine-seat poker table in a hand: nine turn
// rings running, chips on every seat, five board cards and pot plates. The table and its seats are the
// assets' templates; the hand is rebuilt from a join answer as a player entering the table sees it.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>

#include "HeadlessFrame.h"
#include "core/app/InfoMain.h"
#include "core/app/SaveData.h"
#include "core/shell/InstallShell.h"
#include "games/poker/GamePokerController.h"
#include "games/poker/InstallPoker.h"
#include "games/poker/PokerPlayer.h"
#include "platform/engine/Clock.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Node.h"
#include "platform/engine/Resources.h"
#include "platform/link/PeerListener.h"
#include "platform/render/FontSet.h"
#include "platform/render/Renderer.h"
#include "platform/render/Screen.h"
#include "platform/ui/TextMetrics.h"
#include "platform/ui/Widgets.h"
#include "table/TableComponents.h"

namespace {

constexpr int kSeats = 9;

// Nine players in a hand after the river: each has called 2,000, the first is the player, a turn runs.
linklib::Params NineSeatHand() {
    std::vector<int32_t> ids, serverSeats, gifts, actions, board{4, 20, 33, 41, 50};
    std::vector<std::string> names, avatars;
    std::vector<int64_t> golds, roundBets;
    linklib::Bytes states;
    for (int i = 0; i < kSeats; ++i) {
        ids.push_back(100 + i);
        names.push_back("Player " + std::to_string(i + 1));
        avatars.push_back(std::to_string(i % 4 + 1));
        golds.push_back(250000 + 1000 * i);
        states.push_back(static_cast<uint8_t>(core::TrangThaiNguoiChoi::DangChoi));
        serverSeats.push_back(i);
        gifts.push_back(0);
        actions.push_back(2);
        roundBets.push_back(2000 + 500 * i);
    }
    return linklib::Params{{0, int32_t{9}},
                           {1, int64_t{77}},
                           {2, false},
                           {3, int32_t{12}},
                           {4, uint8_t{0}},
                           {5, uint8_t{2}},
                           {6, int32_t{kSeats}},
                           {7, int64_t{1000}},
                           {8, ids},
                           {9, names},
                           {10, avatars},
                           {11, golds},
                           {12, states},
                           {13, serverSeats},
                           {14, gifts},
                           {15, int32_t{-1}},
                           {16, int32_t{20}},
                           {17, int32_t{20}},
                           {19, int32_t{104}},
                           {22, uint8_t{0}},
                           {23, board},
                           {24, int64_t{1000}},
                           {25, int32_t{101}},
                           {26, int32_t{102}},
                           {27, int32_t{103}},
                           {28, std::vector<int64_t>{54000, 12000, 3500}},
                           {29, roundBets},
                           {30, actions},
                           {31, std::vector<int32_t>{1, 3}},
                           {33, int64_t{0}}};
}

void BM_PokerFrameNineSeatsInAHand(benchmark::State& state) {
    bench::HeadlessFrame frame;
    engine::ManualTimeSource& time = frame.time;
    engine::Engine& engine = frame.engine;
    std::unique_ptr<render::Renderer>& renderer = frame.renderer;
    ui::RegisterWidgets();
    core::RegisterShellComponents();
    table::RegisterTableComponents();
    poker::InstallPoker();
    core::InfoMain::Uid = 100;
    core::InfoMain::trangThaiNguoiChoi = core::TrangThaiNguoiChoi::DangChoi;
    core::SaveData::GameIDCurrent = core::EnumGameId::GPoker;
    engine::Node& root = engine.SceneRoot().CreateChild("MainGame");
    engine::Node* made = engine::Resources::Instantiate("Poker_Board", root);
    auto* board = made ? made->GetComponent<poker::GamePokerController>() : nullptr;
    if (!board) {
        state.SkipWithError("Poker_Board did not load");
        return;
    }
    time.Advance(1.0 / 60);
    engine.Frame();
    board->OnJoinTableResponse(linklib::OperationResponse{200, 0, {}, NineSeatHand()});
    for (int i = 0; i < kSeats; ++i)
        if (poker::PokerPlayer* seat = board->Seat(static_cast<size_t>(i))) seat->PlayTimer(20, 20);
    // The chips fly in and the cards settle before the measured frames.
    for (int i = 0; i < 120; ++i) {
        time.Advance(1.0 / 60);
        engine.Frame();
    }
    renderer->Draw();
    // POKER_BENCH_SHOT=file.png: the measured frame as a picture, to see what is drawn.
    if (const char* shot = std::getenv("POKER_BENCH_SHOT")) renderer->Screenshot(shot);
    size_t chips = 0;
    for (const auto& list : board->listChipsNC) chips += list.size();
    for (auto _ : state) {
        time.Advance(1.0 / 60);
        engine.Frame();
        renderer->Draw();
    }
    state.counters["widgets"] = renderer->LastStats().widgetsDrawn;
    state.counters["seatChips"] = static_cast<double>(chips);
    state.counters["plates"] = static_cast<double>(board->listpot.size());
}
BENCHMARK(BM_PokerFrameNineSeatsInAHand)->Unit(benchmark::kMillisecond);

}  // namespace
