// One frame (update and draw, headless, 1280 x 720) of a four-seat Mau Binh table in the row-by-row
// comparison: 52 cards, the compared row opened at 1.5 times, the kinds, counts and their plates. The table
// and its seats are the assets' templates; the round comes from a join answer and a results answer.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "HeadlessFrame.h"
#include "core/app/InfoMain.h"
#include "core/app/SaveData.h"
#include "core/setup/SetupComponents.h"
#include "games/maubinh/CodeGameMauBinh.h"
#include "games/maubinh/InstallMauBinh.h"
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

constexpr int kSeats = 4;
using Ids = std::vector<int32_t>;

linklib::Params FourSeats() {
    Ids ids, serverSeats, gifts;
    std::vector<std::string> names, avatars;
    std::vector<int64_t> golds;
    linklib::Bytes states;
    for (int i = 0; i < kSeats; ++i) {
        ids.push_back(100 + i);
        names.push_back("Player " + std::to_string(i + 1));
        avatars.push_back(std::to_string(i + 1));
        golds.push_back(50000 + 1000 * i);
        states.push_back(static_cast<uint8_t>(core::TrangThaiNguoiChoi::DangChoi));
        serverSeats.push_back(i);
        gifts.push_back(0);
    }
    return linklib::Params{{0, int32_t{9}},   {1, int64_t{77}},  {2, false},    {3, int32_t{-1}},
                           {4, uint8_t{1}},   {5, uint8_t{8}},   {6, kSeats},   {7, int64_t{1000}},
                           {8, ids},          {9, names},        {10, avatars}, {11, golds},
                           {12, states},      {13, serverSeats}, {14, gifts},   {15, int32_t{-1}},
                           {16, int32_t{20}}, {22, uint8_t{0}}};
}

std::string HandText(int row) {
    // Row `row` of every player: the cards of one suit, a different suit per player.
    std::string json = "{\"LaBaiNguoiChoi\":[";
    const int size = row == 0 ? 3 : 5;
    for (int p = 0; p < kSeats; ++p) {
        json += p ? ",[" : "[";
        for (int c = 0; c < size; ++c) json += (c ? "," : "") + std::to_string(p * 13 + row * 5 + c);
        json += "]";
    }
    return json + "]}";
}

linklib::Params Comparison() {
    std::vector<std::string> records;
    for (int row = 0; row < 3; ++row)
        records.push_back("{\"SoChi\":" + std::to_string(row) +
                          ",\"DSKieuBai\":[1,2,3,4],\"DSSoChiThangThua\":[0,1,-2,3]}");
    const std::string none = "{\"LaBaiNguoiChoi\":[]}";
    return linklib::Params{{0, int32_t{29}},
                           {1, Ids{100, 101, 102, 103}},
                           {2, HandText(0)},
                           {3, HandText(1)},
                           {4, HandText(2)},
                           {5, records},
                           {6, Ids{}},
                           {7, Ids{2, -1, 3}},
                           {8, Ids{}},
                           {9, none},
                           {10, none},
                           {11, none},
                           {12, Ids{}},
                           {13, none},
                           {14, none},
                           {15, none},
                           {16, linklib::Bytes{}}};
}

void BM_MauBinhFrameFourSeatsInTheComparison(benchmark::State& state) {
    bench::HeadlessFrame frame;
    engine::ManualTimeSource& time = frame.time;
    engine::Engine& engine = frame.engine;
    std::unique_ptr<render::Renderer>& renderer = frame.renderer;
    ui::RegisterWidgets();
    core::RegisterSetupComponents();
    table::RegisterTableComponents();
    maubinh::InstallMauBinh();
    core::InfoMain::Uid = 100;
    core::InfoMain::trangThaiNguoiChoi = core::TrangThaiNguoiChoi::DangChoi;
    core::SaveData::GameIDCurrent = core::EnumGameId::GMauBinh;
    engine::Node& root = engine.SceneRoot().CreateChild("MainGame");
    engine::Node* made = engine::Resources::Instantiate("MauBinh_Board", root);
    auto* board = made ? made->GetComponent<maubinh::CodeGameMauBinh>() : nullptr;
    if (!board) {
        state.SkipWithError("MauBinh_Board did not load");
        return;
    }
    time.Advance(1.0 / 60);
    engine.Frame();
    board->OnJoinTableResponse(linklib::OperationResponse{200, 0, {}, FourSeats()});
    board->ResponseShowResult(linklib::OperationResponse{200, 0, {}, Comparison()});
    // The first opponent's row has opened and grown, and both seats show their kinds and counts.
    for (int i = 0; i < 36; ++i) {
        time.Advance(1.0 / 60);
        engine.Frame();
    }
    renderer->Draw();
    for (auto _ : state) {
        // The clock barely moves: every measured frame is the same moment of the comparison.
        time.Advance(1e-6);
        engine.Frame();
        renderer->Draw();
    }
    state.counters["widgets"] = renderer->LastStats().widgetsDrawn;
}
BENCHMARK(BM_MauBinhFrameFourSeatsInTheComparison)->Unit(benchmark::kMillisecond);

}  // namespace
