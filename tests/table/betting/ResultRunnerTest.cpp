// The result routine's handle on a seated table, on the manual clock: a routine stopped at any step, by
// the next phase or by a new result, leaves exactly one run's gold and history.
#include <gtest/gtest.h>

#include "table/TableFixture.h"
#include "table/betting/ResultRunner.h"

namespace {

using namespace table_test;
using table::betting::ResultRunner;
using table::betting::Settlement;

class ResultRunnerTest : public TableFixture {
  protected:
    std::vector<std::string> history;
    std::vector<std::string> drawn;  // what the routine drew itself (the animations)

    // A result routine as a table writes one: its steps wait, draw, and apply the settlement in parts.
    static engine::Routine Settle(ResultRunner& r, std::vector<std::string>& drawn) {
        co_await engine::Wait(1);
        drawn.push_back("collect");
        co_await engine::Wait(1.5);
        drawn.push_back("pay");
        r.ApplyOwnGold();
        co_await engine::Wait(2);
        r.ApplyPlayersGold();
        r.ApplyHistory();
        drawn.push_back("money");
        co_await engine::Wait(2);
        r.Finish();
    }
    Settlement Round(const std::string& mark, int64_t mine, int64_t theirs) {
        return Settlement{{kMe, 7}, {mine, theirs}, [this, mark] { history.push_back(mark); }};
    }
    void Start(ResultRunner& runner, Settlement s) {
        runner.Start(*table, std::move(s), [this](ResultRunner& r) { return Settle(r, drawn); });
    }
};

TEST_F(ResultRunnerTest, StoppedAtAnyStepTheRunsGoldAndHistoryAreThereOnce) {
    Join(EnumGameId::GXocDia, 9, {{kMe, "Me", 0, State::DangChoi, 1000}, {7, "B", 1, State::DangChoi, 1000}});
    // Stop after this many seconds: before the first step, between each, after the end.
    for (double at : {0.0, 0.5, 1.2, 3.0, 4.8, 7.0}) {
        SCOPED_TRACE(at);
        history.clear();
        drawn.clear();
        core::InfoMain::SoTien = 1000;
        Seat(1).Gold = 1000;
        ResultRunner runner(*table);
        Start(runner, Round("r1", 1500, 400));
        Run(at);
        const size_t drawnAtStop = drawn.size();
        runner.Stop();
        EXPECT_FALSE(runner.Running());
        EXPECT_EQ(core::InfoMain::SoTien, 1500);
        EXPECT_EQ(Seat(1).Gold, 400);
        EXPECT_EQ(Seat(0).Gold, 1500);
        EXPECT_EQ(history, std::vector<std::string>{"r1"});
        Run(7);  // nothing of the stopped routine runs on, nothing is applied twice
        EXPECT_EQ(drawn.size(), drawnAtStop);
        EXPECT_EQ(history, std::vector<std::string>{"r1"});
        runner.Stop();
        EXPECT_EQ(history.size(), 1u);
    }
}

TEST_F(ResultRunnerTest, ANewResultCompletesTheRunningOneFirst) {
    Join(EnumGameId::GXocDia, 9, {{kMe, "Me", 0, State::DangChoi, 1000}, {7, "B", 1, State::DangChoi, 1000}});
    ResultRunner runner(*table);
    Start(runner, Round("r1", 1500, 400));
    Run(1.2);
    Start(runner, Round("r2", 1700, 300));
    EXPECT_EQ(history, std::vector<std::string>{"r1"});
    EXPECT_EQ(core::InfoMain::SoTien, 1500);
    EXPECT_TRUE(runner.Running());
    Run(7);
    EXPECT_FALSE(runner.Running());
    EXPECT_EQ(history, (std::vector<std::string>{"r1", "r2"}));
    EXPECT_EQ(core::InfoMain::SoTien, 1700);
    EXPECT_EQ(Seat(1).Gold, 300);
    // The routine ran every step of the second run after the first's were cut.
    EXPECT_EQ(std::count(drawn.begin(), drawn.end(), "money"), 1);
    runner.Stop();  // nothing runs: nothing changes
    EXPECT_EQ(history.size(), 2u);
}

}  // namespace
