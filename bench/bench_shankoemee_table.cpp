// One frame (update and draw, headless, 1280 x 720) of a full nine-seat Shan Koe Mee table in the result:
// eight stake stacks, the pot's chips, the pile the losers add to it, the first payout flying and the pot
// digits rolling. The table and its seats are the assets' templates; the game comes from a join answer, a
// game start, eight stakes and a result, handed to the table as the dispatch hands them.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "HeadlessFrame.h"
#include "core/app/InfoMain.h"
#include "core/app/SaveData.h"
#include "core/setup/SetupComponents.h"
#include "games/shankoemee/InstallShanKoeMee.h"
#include "games/shankoemee/ShanKoeMee_Board.h"
#include "platform/engine/ComponentFactory.h"
#include "platform/engine/Node.h"
#include "platform/engine/Resources.h"
#include "platform/link/PeerListener.h"
#include "platform/ui/Widgets.h"
#include "table/SwipeTrigger.h"
#include "table/TableComponents.h"

namespace {

constexpr int kSeats = 9;
constexpr int32_t kBanker = 104;
using Ids = std::vector<int32_t>;
using Longs = std::vector<int64_t>;

linklib::Params NineSeats() {
    Ids ids, serverSeats, gifts;
    std::vector<std::string> names, avatars;
    Longs golds;
    linklib::Bytes states;
    for (int i = 0; i < kSeats; ++i) {
        ids.push_back(100 + i);
        names.push_back("Player " + std::to_string(i + 1));
        avatars.push_back(std::to_string(i + 1));
        golds.push_back(500000 + 1000 * i);
        states.push_back(static_cast<uint8_t>(core::TrangThaiNguoiChoi::DangChoi));
        serverSeats.push_back(i);
        gifts.push_back(0);
    }
    return linklib::Params{{0, int32_t{9}},
                           {1, int64_t{77}},
                           {2, false},
                           {3, int32_t{12}},
                           {4, uint8_t{1}},
                           {5, uint8_t{45}},
                           {6, kSeats},
                           {7, int64_t{1000}},
                           {8, ids},
                           {9, names},
                           {10, avatars},
                           {11, golds},
                           {12, states},
                           {13, serverSeats},
                           {14, gifts},
                           {15, kBanker},
                           {16, int32_t{20}},
                           {22, uint8_t{0}},
                           {28, int64_t{200000}},
                           {29, int32_t{3}}};
}

Ids Players() {
    Ids ids;
    for (int i = 0; i < kSeats; ++i) ids.push_back(100 + i);
    return ids;
}

// Four players lose (two of them paying on top of their stake), four win, paid one after another.
linklib::Params Result() {
    std::string hands = "{\"LaBaiNguoiChoi\":[";
    for (int i = 0; i < kSeats; ++i)
        hands += (i ? ",[" : "[") + std::to_string(i * 3) + "," + std::to_string(i * 3 + 1) + "]";
    hands += "]}";
    return linklib::Params{{0, int32_t{29}},
                           {1, Players()},
                           {2, Ids{1, -1, 1, -1, 0, 1, -1, 1, -1}},
                           {4, Longs(kSeats, 510000)},
                           {5, hands},
                           {6, Ids{8, 2, 7, 3, 5, 9, 1, 6, 4}},
                           {7, linklib::Bytes(kSeats, 0)},
                           {8, Ids(kSeats, 1)},
                           {9, Ids{100, 102, 105, 107}},
                           {10, Longs{20000, 20000, 20000, 20000}},
                           {11, Longs{540000, 542000, 545000, 547000}},
                           {12, Longs{270000, 250000, 230000, 210000}},
                           {13, Ids{101, 103, 106, 108}},
                           {14, Longs{-30000, 0, -20000, 0}},
                           {15, Longs{471000, 483000, 466000, 488000}},
                           {16, int64_t{290000}},
                           {17, int64_t{210000}},
                           {18, kBanker},
                           {19, int64_t{700000}},
                           {24, int64_t{0}},
                           {25, false}};
}

void BM_ShanKoeMeeFrameNineSeatsInTheResult(benchmark::State& state) {
    bench::HeadlessFrame frame;
    engine::ManualTimeSource& time = frame.time;
    engine::Engine& engine = frame.engine;
    std::unique_ptr<render::Renderer>& renderer = frame.renderer;
    ui::RegisterWidgets();
    core::RegisterSetupComponents();
    table::RegisterTableComponents();
    engine::ComponentFactory::Register<table::SwipeTrigger>("SwipeTrigger");
    shankoemee::InstallShanKoeMee();
    core::InfoMain::Uid = 100;
    core::InfoMain::trangThaiNguoiChoi = core::TrangThaiNguoiChoi::DangChoi;
    core::SaveData::GameIDCurrent = core::EnumGameId::GShanKoeMee;
    engine::Node& root = engine.SceneRoot().CreateChild("MainGame");
    engine::Node* made = engine::Resources::Instantiate("ShanKoeMe_Board", root);
    auto* board = made ? made->GetComponent<shankoemee::ShanKoeMee_Board>() : nullptr;
    if (!board) {
        state.SkipWithError("ShanKoeMe_Board did not load");
        return;
    }
    auto run = [&](double seconds) {
        for (double t = 0; t < seconds; t += 1.0 / 60) {
            time.Advance(1.0 / 60);
            engine.Frame();
        }
    };
    run(1.0 / 60);
    board->OnJoinTableResponse(linklib::OperationResponse{200, 0, {}, NineSeats()});
    board->EventStartGame(linklib::EventData{200, linklib::Params{{0, int32_t{18}},
                                                                  {1, Players()},
                                                                  {2, kBanker},
                                                                  {3, int32_t{15}},
                                                                  {4, Longs(kSeats, 500000)},
                                                                  {5, int64_t{200000}},
                                                                  {6, int32_t{3}}}});
    for (int32_t uid : Players())
        if (uid != kBanker)
            board->EventStartBet(linklib::EventData{
                200, linklib::Params{{0, int32_t{48}}, {1, uid}, {2, int64_t{37700}}, {3, int64_t{462300}}}});
    run(1.5);  // the stacks have landed
    board->EventShowResult(linklib::EventData{200, Result()});
    // 4.25 s in, the first winner is paid: its chips fly from the pot while the digits roll.
    run(4.5);
    renderer->Draw();
    for (auto _ : state) {
        // The clock barely moves: every measured frame is the same moment of the payout.
        time.Advance(1e-6);
        engine.Frame();
        renderer->Draw();
    }
    state.counters["widgets"] = renderer->LastStats().widgetsDrawn;
}
BENCHMARK(BM_ShanKoeMeeFrameNineSeatsInTheResult)->Unit(benchmark::kMillisecond);

}  // namespace
