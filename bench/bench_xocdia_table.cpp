// One frame (update and draw, headless, 1280 x 720) of a full Xoc Dia table in its payout: nine seats, the
// six doors at their caps (100 chips on Chan and Le, 50 on each small door: 400 chips), the clock running
// and a full history strip; measured while the losing doors are collected, and while the winning doors'
// chips and their payment chips fly to six winners with the seats' money showing. The table and its seats
// are the assets' templates; the round comes from a join answer, 400 bets, the betting window and an
// opening, handed to the table as the dispatch hands them.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "HeadlessFrame.h"
#include "core/app/InfoMain.h"
#include "core/app/SaveData.h"
#include "core/setup/SetupComponents.h"
#include "core/widgets/ToolTranform.h"
#include "games/xocdia/GameXocDiaController.h"
#include "games/xocdia/InstallXocDia.h"
#include "platform/engine/ComponentFactory.h"
#include "platform/engine/Node.h"
#include "platform/engine/Resources.h"
#include "platform/link/PeerListener.h"
#include "platform/ui/Widgets.h"
#include "table/TableComponents.h"
#include "table/betting/DoorChips.h"
#include "table/betting/XocDiaPlayer.h"

namespace {

constexpr int kSeats = 9;
using Ids = std::vector<int32_t>;
using Longs = std::vector<int64_t>;

Ids Players() {
    Ids ids;
    for (int i = 0; i < kSeats; ++i) ids.push_back(100 + i);
    return ids;
}

linklib::Params NineSeats() {
    Ids serverSeats, gifts;
    std::vector<std::string> names, avatars;
    Longs golds;
    linklib::Bytes states, history;
    for (int i = 0; i < kSeats; ++i) {
        names.push_back("Player " + std::to_string(i + 1));
        avatars.push_back(std::to_string(i + 1));
        golds.push_back(500000 + 1000 * i);
        states.push_back(static_cast<uint8_t>(core::TrangThaiNguoiChoi::NgoiCho));
        serverSeats.push_back(i);
        gifts.push_back(0);
    }
    for (int i = 0; i < 200; ++i) history.push_back(static_cast<uint8_t>(4 + i % 2));
    return linklib::Params{{0, int32_t{9}},   {1, int64_t{77}},  {2, false},        {3, int32_t{12}},
                           {4, uint8_t{2}},   {5, uint8_t{3}},   {6, kSeats},       {7, int64_t{1000}},
                           {8, Players()},    {9, names},        {10, avatars},     {11, golds},
                           {12, states},      {13, serverSeats}, {14, gifts},       {15, int32_t{-1}},
                           {16, int32_t{20}}, {22, uint8_t{0}},  {23, int32_t{30}}, {29, int32_t{20}},
                           {30, int32_t{-1}}, {48, history}};
}

// Chan and 4Trang win; the house pays both doors, each to three winners.
linklib::Params Opening() {
    const std::string list =
        "[{\"CuaKq\":4,\"IdNguoiTraCua\":-1,\"DsIdThangCua\":[100,101,102]},"
        "{\"CuaKq\":6,\"IdNguoiTraCua\":-1,\"DsIdThangCua\":[103,104,105]}]";
    return linklib::Params{{0, int32_t{60}},
                           {25, Ids{1, 1, 0, 0}},
                           {44, linklib::Bytes{4, 6}},
                           {30, int32_t{-1}},
                           {45, Longs{9000, 8000, 7000, 6000, 5000, 4000, -3000, -2000, -1000}},
                           {11, Longs(kSeats, 510000)},
                           {8, Players()},
                           {52, list},
                           {53, int64_t{0}},
                           {54, int32_t{-1}},
                           {31, uint8_t{4}},
                           {55, int64_t{0}},
                           {56, int64_t{0}}};
}

// The table `ms` into the result with `extraChips` payment chips in flight; null when it did not load.
xocdia::GameXocDiaController* PayoutTable(bench::HeadlessFrame& frame, int64_t ms, int64_t extraChips) {
    ui::RegisterWidgets();
    core::RegisterSetupComponents();
    table::RegisterTableComponents();
    engine::ComponentFactory::Register<table::betting::XocDiaPlayer>("XocDiaPlayer");
    xocdia::InstallXocDia();
    core::InfoMain::Uid = 100;
    core::InfoMain::trangThaiNguoiChoi = core::TrangThaiNguoiChoi::NgoiCho;
    core::SaveData::GameIDCurrent = core::EnumGameId::GXocDia;
    engine::Node& root = frame.engine.SceneRoot().CreateChild("MainGame");
    engine::Node* made = engine::Resources::Instantiate("XocDia_Board", root);
    auto* board = made ? made->GetComponent<xocdia::GameXocDiaController>() : nullptr;
    if (!board) return nullptr;
    frame.Run(1.0 / 60);
    board->OnJoinTableResponse(linklib::OperationResponse{200, 0, {}, NineSeats()});
    struct DoorBets {
        uint8_t door;
        int count;
    };
    int64_t total = 0;
    for (const DoorBets& d : {DoorBets{4, 100}, DoorBets{5, 100}, DoorBets{6, 50}, DoorBets{7, 50},
                              DoorBets{8, 50}, DoorBets{9, 50}})
        for (int i = 0; i < d.count; ++i)
            board->EventBet(linklib::EventData{200, linklib::Params{{0, int32_t{59}},
                                                                    {24, d.door},
                                                                    {35, int64_t{1000}},
                                                                    {34, int32_t{101 + i % 8}},
                                                                    {38, total += 1000},
                                                                    {40, int64_t{400000}}}});
    frame.Run(0.5);  // the chips have landed
    board->EventOpenBat(linklib::EventData{200, Opening()});
    board->setDemNguoc(20);
    // At 1.25 s the 250 chips of the losing doors fly to the house beside the 150 of the winning doors;
    // at 4.75 s the shares fly: 150 door chips and 150 payment chips to six winners, the money showing.
    frame.Run(static_cast<double>(ms) / 1000);
    // The heaviest case a table is built for: 400 payment chips in flight on top of the payout's own
    // (made the way a payout pool makes them, flying from the house to the seats for longer than measured).
    for (int i = 0; i < extraChips; ++i) {
        engine::Node* chip = board->flows->MakePoolChip();
        if (!chip) break;
        table::betting::DressChip(*chip, board->flows->ChipSprite(1000), 5 + i % 40);
        const float x = static_cast<float>(i % 20) * 40 - 380;
        core::ToolTranform::TweenObject(*chip, {0, 220, 0}, {x, -260, 0}, 30);
    }
    frame.Run(0.1);
    frame.renderer->Draw();
    return board;
}

void BM_XocDiaFrameFullTableInThePayout(benchmark::State& state) {
    bench::HeadlessFrame frame;
    if (!PayoutTable(frame, state.range(0), state.range(1))) {
        state.SkipWithError("XocDia_Board did not load");
        return;
    }
    for (auto _ : state) {
        // The clock barely moves: every measured frame is the same moment of the payout.
        frame.time.Advance(1e-6);
        frame.engine.Frame();
        frame.renderer->Draw();
    }
    state.counters["widgets"] = frame.renderer->LastStats().widgetsDrawn;
}
// {ms into the result, extra payment chips in flight}
BENCHMARK(BM_XocDiaFrameFullTableInThePayout)
    ->Args({1250, 0})
    ->Args({4750, 0})
    ->Args({4750, 400})
    ->Unit(benchmark::kMillisecond);

// What looking for a change costs on the heaviest table (1,003 widgets): the tree is left as it is, so
// each draw only walks it, finds the frame the target holds, and skips.
void BM_XocDiaStillFrameSignatureWalk(benchmark::State& state) {
    bench::HeadlessFrame frame;
    if (!PayoutTable(frame, 4750, 400)) {
        state.SkipWithError("XocDia_Board did not load");
        return;
    }
    for (auto _ : state) frame.renderer->Draw();
}
BENCHMARK(BM_XocDiaStillFrameSignatureWalk)->Unit(benchmark::kMicrosecond);

}  // namespace
