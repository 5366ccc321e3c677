// A theme's slot scene with its real control bar, spun through the real dispatch on the manual clock: the
// answer of a spin built from a played one with no win, and the steps to its landing.
#pragma once

#include <gtest/gtest.h>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <string>
#include <vector>

#include "core/app/InfoMain.h"
#include "core/widgets/SkeletonAnimation.h"
#include "dispatch/ReciveFromServer.h"
#include "slots/SlotControllerFixture.h"
#include "slots/machine/SlotFeaturePanels.h"
#include "table/Tile.h"

namespace slots_test {

using core::EnumGameId;
using linklib::Params;
using linklib::Value;

// One frame of the spin tests.
inline constexpr double kSpinFrame = 0.01;

// The free-spin notice as the display hands over to it.
struct RecordingFreeSpinPanel : slots::FreeSpinPanelOps {
    std::vector<std::string> calls;
    void SetContentFreeSpin(int32_t count) override {
        calls.push_back(fmt::format("SetContentFreeSpin {}", count));
    }
    void SetContentTotal(int64_t seriesWin, const std::string& text, int64_t totalWin,
                         core::KieuWin kind) override {
        calls.push_back(
            fmt::format("SetContentTotal {} {} {} {}", seriesWin, text, totalWin, static_cast<int>(kind)));
    }
};

class SlotSpinFixture : public SlotControllerFixture {
  protected:
    RecordingFreeSpinPanel freeSpins;
    slots::RecordingBonusPanel bonusStandIn;
    slots::RecordingGamblePanel gambleStandIn;
    std::vector<std::vector<int>> shownBefore;  // the symbols on the reels when the spin started

    slots::SlotMachine& M() { return *slots::SlotMachine::Instant; }
    slots::Line& Reel(int r) { return *M().lineList[static_cast<size_t>(r)]; }
    table::Tile& Cell(int r, int row) { return *Reel(r).items[static_cast<size_t>(2 + row)]; }
    std::vector<std::vector<int>> Shown() {
        std::vector<std::vector<int>> out;
        for (int r = 0; r < 5; ++r) {
            out.emplace_back();
            for (int k = 0; k < 3; ++k) out.back().push_back(Cell(r, k).GetTileType());
        }
        return out;
    }
    static bool Marked(table::Tile& cell) { return cell.choideAni && cell.choideAni->node().ActiveSelf(); }

    // Opens the theme with the gold and bet, waits for the screen, and spins (with auto when asked).
    void OpenAndSpin(EnumGameId theme, int64_t gold, int64_t bet, bool autoOn) {
        Data::CurrentBet = bet;
        core::InfoMain::SoTien = gold;
        Open(theme);
        M().panelBonus = &freeSpins;
        StandInBonusPanel();
        Run(0.6);
        shownBefore = Shown();
        if (autoOn)
            bar->togAuto->Set(true);
        else
            bar->btnSpin->Click();
        ASSERT_TRUE(bar->isSpinning());
        Run(0.3);
    }

    // A played spin: grid of symbol 0 (plain low symbols), no lines, gold after 1,000.
    static Params Played() {
        std::vector<std::vector<int32_t>> grid(5, std::vector<int32_t>{0, 1, 2});
        Params p;
        p.Set(4, Value(uint8_t{0}));
        p.Set(5, Value(uint8_t{0}));
        p.Set(6, Value(GridValue(grid)));
        p.Set(7, Value(int32_t{0}));
        p.Set(8, Value(std::string(R"({"Mang":[]})")));
        p.Set(9, Value(int32_t{0}));
        p.Set(10, Value(std::string("[]")));
        p.Set(11, Value(int64_t{0}));
        p.Set(12, Value(int64_t{1000}));
        p.Set(13, Value(uint8_t{0}));
        p.Set(14, Value(int64_t{0}));
        p.Set(15, Value(std::string()));
        p.Set(16, Value(false));
        p.Set(17, Value(false));
        p.Set(18, Value(std::string(R"({"Mang":[]})")));
        p.Set(19, Value(0.0f));
        p.Set(20, Value(int64_t{0}));
        p.Set(21, Value(int64_t{0}));
        p.Set(22, Value(uint8_t{0}));
        p.Set(23, Value(false));
        p.Set(24, Value(int32_t{0}));
        p.Set(25, Value(int32_t{0}));
        p.Set(26, Value(false));
        p.Set(27, Value(int64_t{77}));
        p.Set(28, Value(int64_t{1000}));
        p.Set(29, Value(int32_t{0}));
        p.Set(30, Value(int32_t{0}));
        p.Set(31, Value(std::string("[]")));
        p.Set(32, Value(int64_t{0}));
        return p;
    }
    static Value GridValue(const std::vector<std::vector<int32_t>>& grid) {
        linklib::ValueArray reels;
        for (const auto& reel : grid) reels.emplace_back(reel);
        return Value(std::move(reels));
    }
    static std::string Lines(const std::vector<std::pair<int, int64_t>>& lines) {
        nlohmann::json j = nlohmann::json::array();
        for (auto [index, amount] : lines)
            j.push_back({{"IndexDong", index},
                         {"ViTriDiemAnTrongDong", {0, 1, 2}},
                         {"Thang", 0},
                         {"HeSoAnCuaDong", 1},
                         {"SoTienThangCuaDong", amount}});
        return j.dump();
    }
    void Answer(Params p) {
        net::ReciveFromServer::parse(dispatch_test::Response(176, 0, std::move(p)));
        Step(kSpinFrame);
    }
    // The machine hands the theme's bonus over to a recording panel in place of the scene's own.
    void StandInBonusPanel() {
        bonusStandIn.calls.clear();
        switch (Data::CurrentGameID) {
            case EnumGameId::GSlotThanTai:
                M().panelBonusThanTai = &bonusStandIn;
                break;
            case EnumGameId::GSlotHoaQua:
                M().panelBonusHoaQua = &bonusStandIn;
                break;
            case EnumGameId::GSlotTayDuKy:
                M().panelBonusTayDuKy = &bonusStandIn;
                break;
            default:
                break;
        }
    }
    // The machine hands the card-swap themes' gamble over to a recording panel in place of the scene's own.
    void StandInGamblePanel() {
        gambleStandIn.calls.clear();
        if (Data::CurrentGameID == EnumGameId::GSlotHoaQua) M().panelGamblingHoaQua = &gambleStandIn;
        if (Data::CurrentGameID == EnumGameId::GSlotTayDuKy) M().panelGamblingTayDuKy = &gambleStandIn;
    }
    // What the theme's bonus stand-in was asked.
    std::vector<std::string> BonusCalls() {
        auto* bonus = dynamic_cast<slots::RecordingBonusPanel*>(M().BonusPanel());
        return bonus ? bonus->calls : std::vector<std::string>{"<no bonus stand-in>"};
    }
    // Runs until the last reel has landed (the machine has ended the spin); the time it took.
    double RunToLanding() {
        double t = 0;
        while (bar->isSpinning() && t < 20) {
            Step(kSpinFrame);
            t += kSpinFrame;
        }
        return t;
    }
};

}  // namespace slots_test
