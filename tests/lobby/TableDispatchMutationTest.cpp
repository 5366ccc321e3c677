// Every table game's board, made by the game screen, fed the messages of its local-server scenario through
// the real dispatch, with mutated copies in between: each whole number of each message (and of the join
// answer) at each end of 64 and 32 bits, -1 and 0, then whole replays with keys mutated at random (a fixed
// seed). The sanitizer build halts on any undefined behaviour; every build checks that the table still
// takes a plain join afterwards. Bounded: a fixed set of mutations per table, on the manual clock.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <cctype>
#include <cstdint>
#include <fstream>
#include <limits>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "core/app/InfoMain.h"
#include "devserver/TypedValue.h"
#include "games/baucua/BauCuaBoardController.h"
#include "lobby/LobbyFixture.h"
#include "lobby/TableGames.h"
#include "platform/engine/Settings.h"
#include "table/BaseTable.h"

namespace {

using namespace lobby_test;
using G = core::EnumGameId;
using linklib::Value;

constexpr int32_t kMe = 42;
constexpr int64_t kExtremes[] = {std::numeric_limits<int64_t>::min(),
                                 std::numeric_limits<int64_t>::max(),
                                 std::numeric_limits<int32_t>::min(),
                                 std::numeric_limits<int32_t>::max(),
                                 -1,
                                 0};
constexpr int kRandomReplays = 3;
constexpr unsigned kSeed = 20240611;

struct TableCase {
    const char* scenario;  // under tools/devserver/scenarios
    const char* lobby;     // under tests/e2e/data: the join's own keys and the stake; none: Poker's defaults
    G game;
    bool bauCuaBoard = false;
};

const TableCase kTables[] = {
    {"poker-hand.json", nullptr, G::GPoker},
    {"xito-hand.json", "lobby-xito.json", G::GXiTo},
    {"lieng-hand.json", "lobby-lieng.json", G::GLieng},
    {"threecard-round.json", "lobby-threecard.json", G::GBaCay},
    {"baicao-round.json", "lobby-baicao.json", G::GBaiCao},
    {"maubinh-hand.json", "lobby-maubinh.json", G::GMauBinh},
    {"maubinh-chiat-hand.json", "lobby-maubinh-chiat.json", G::GMauBinhChiAt},
    {"shankoemee-hand.json", "lobby-shankoemee.json", G::GShanKoeMee},
    {"goldenshan-hand.json", "lobby-goldenshan.json", G::GShanKoeMeeGolden},
    {"boogyi-hand.json", "lobby-boogyi.json", G::GBoogyi},
    {"xocdia-round.json", "lobby-xocdia.json", G::GXocDia},
    {"xocdiaken-round.json", "lobby-xocdiaken.json", G::GKenXocDia},
    {"baccarat-round.json", "lobby-baccarat.json", G::GBaccarat},
    {"baucua-round.json", "lobby-baucua.json", G::GBauCua},
    {"baucua-board-round.json", "lobby-baucua-board.json", G::GBauCua, true},
    {"abcd-round.json", "lobby-abcd.json", G::GABCD},
    {"highlow-round.json", "lobby-highlow.json", G::GCaoThap},
    {"redblack-round.json", "lobby-redblack.json", G::GDoDen},
    {"dragontiger-round.json", "lobby-dragontiger.json", G::GLongHo},
};

struct Message {
    bool event = false;
    int32_t code = 0;
    int16_t returnCode = 0;
    double after = 0;
    Params params;
};

nlohmann::json ReadJson(const std::string& path) {
    std::ifstream in(path);
    EXPECT_TRUE(in) << path;
    return nlohmann::json::parse(in, nullptr, /*allow_exceptions=*/false);
}

// Every message a scenario's rules send, in the order they stand.
std::vector<Message> ScenarioMessages(const nlohmann::json& scenario, const devserver::PlayerVars& vars) {
    std::vector<Message> out;
    const auto rules = scenario.find("rules");
    if (rules == scenario.end() || !rules->is_array()) return out;
    for (const auto& rule : *rules) {
        const auto sends = rule.find("send");
        if (sends == rule.end() || !sends->is_array()) continue;
        for (const auto& send : *sends) {
            Message m;
            m.event = send.contains("event");
            m.code = send.value(m.event ? "event" : "response", 0);
            m.returnCode = send.value("returnCode", int16_t{0});
            m.after = send.value("after", 0.0);
            m.params = devserver::TypedToParams(send.value("keys", nlohmann::json::object()), vars, "/keys");
            out.push_back(std::move(m));
        }
    }
    return out;
}

// The keys of `p` that hold whole numbers, alone, in a compact array or as a byte string.
std::vector<uint8_t> NumericKeys(const Params& p) {
    std::vector<uint8_t> keys;
    for (const auto& [key, value] : p.Entries()) {
        const bool whole =
            value.IfInt() || value.IfUInt() || value.IfIntArray() || value.IfUIntArray() || value.IfBytes();
        if (whole && key != 0) keys.push_back(key);
    }
    return keys;
}

// `value` with every whole number in it at `extreme` (a byte string takes its low byte).
Value AtExtreme(const Value& value, int64_t extreme) {
    if (const auto* ints = value.IfIntArray()) return Value(std::vector<int64_t>(ints->size(), extreme));
    if (const auto* uints = value.IfUIntArray()) return Value(std::vector<int64_t>(uints->size(), extreme));
    if (const auto* bytes = value.IfBytes())
        return Value(linklib::Bytes(bytes->size(), static_cast<uint8_t>(extreme & 0xFF)));
    return Value(extreme);
}

class TableDispatchMutationTest : public LobbyFixture, public testing::WithParamInterface<TableCase> {
  protected:
    void SetUp() override {
        LobbyFixture::SetUp();
        InstallTableGames();
        baucua::BauCuaBoardController::Register();
    }

    // The join answer the local server gives the player seated first at a table with two others.
    Params JoinAnswer(const TableCase& c, const devserver::PlayerVars& vars) {
        int64_t stake = 500;
        Params extra;
        if (c.lobby) {
            const nlohmann::json lobby = ReadJson(std::string(HALL_E2E_DATA_DIR) + "/" + c.lobby);
            const nlohmann::json& room = lobby.at("games").at(0);
            stake = room.at("stakes").at(0).get<int64_t>();
            extra =
                devserver::TypedToParams(room.value("joinKeys", nlohmann::json::object()), vars, "/joinKeys");
        }
        const auto seated = static_cast<uint8_t>(core::TrangThaiNguoiChoi::NgoiCho);
        Params join{{1, int64_t{77}},
                    {2, false},
                    {3, vars.table},
                    {4, uint8_t{1}},
                    {5, static_cast<uint8_t>(c.game)},
                    {6, int32_t{9}},
                    {7, stake},
                    {8, std::vector<int32_t>{kMe, 7, 8}},
                    {9, std::vector<std::string>{"Me", "Bao", "Chi"}},
                    {10, std::vector<std::string>{"1", "2", "3"}},
                    {11, std::vector<int64_t>{1'000'000, 50'000, 50'000}},
                    {12, linklib::Bytes{seated, seated, seated}},
                    {13, std::vector<int32_t>{0, 1, 2}},
                    {14, std::vector<int32_t>{0, 0, 0}},
                    {15, kMe},
                    {16, int32_t{20}},
                    {22, uint8_t{0}}};
        for (const auto& [key, value] : extra.Entries()) join.Set(key, value);
        return join;
    }

    void Send(const Message& m) {
        if (m.event)
            net::ReciveFromServer::parse(Event(m.code, m.params));
        else
            net::ReciveFromServer::parse(Response(m.code, m.returnCode, m.params));
    }
    void Join(const Params& answer) { net::ReciveFromServer::parse(Response(9, 0, answer)); }
    // Runs the routines the messages started, in frames long enough to pass their waits quickly.
    void RunFor(double seconds) { Run(seconds, 0.1); }
    // A mutated message may take the player off the table (a join answer of another game or outcome, a
    // leave): he moves in again and joins plainly, so that the next messages still reach a board.
    void KeepSeated(const TableCase& c, const Params& join) {
        auto* screen = lobby::MainGameController::instance;
        if (screen && screen->BanHienTai() && !core::SaveData::GetInstance().ChuaDuocVaoBan) return;
        MoveInto(c.game);
        Step();
        Join(join);
        Step();
        ++reseated;
    }

    size_t mutations = 0;
    size_t reseated = 0;
};

TEST_P(TableDispatchMutationTest, ExtremeWholeNumbersInEveryKeyOfEveryMessageLeaveTheTablePlayable) {
    const TableCase& c = GetParam();
    SCOPED_TRACE(c.scenario);
    if (c.bauCuaBoard) settings->SetBool(baucua::BauCuaBoardController::kBoardSetting, true);
    core::InfoMain::SoTien = 1'000'000;
    auto& screen = Enter();
    MoveInto(c.game);
    Step();
    const table::BaseTable* board = screen.BanHienTai();
    ASSERT_NE(board, nullptr);
    const std::string boardName = board->node().Name();  // the board may be made again below
    const devserver::PlayerVars vars{kMe, "Me", 12, static_cast<uint8_t>(c.game)};
    const Params join = JoinAnswer(c, vars);
    const std::vector<Message> messages =
        ScenarioMessages(ReadJson(std::string(HALL_SCENARIO_DIR) + "/" + c.scenario), vars);
    ASSERT_FALSE(messages.empty());

    // The join, then every message, each after its mutated copies: one key at one extreme at a time.
    for (uint8_t key : NumericKeys(join))
        for (int64_t extreme : kExtremes) {
            Params mutated = join;
            mutated.Set(key, AtExtreme(*join.Find(key), extreme));
            Join(mutated);
            Step(0.05);
            ++mutations;
            KeepSeated(c, join);
        }
    Join(join);
    for (const Message& m : messages) {
        for (uint8_t key : NumericKeys(m.params))
            for (int64_t extreme : kExtremes) {
                Message mutated = m;
                mutated.params.Set(key, AtExtreme(*m.params.Find(key), extreme));
                Send(mutated);
                Step(0.05);
                ++mutations;
                KeepSeated(c, join);
            }
        Send(m);
        RunFor(m.after);
    }
    RunFor(10);

    // Whole replays with each key of each message at a random extreme, one time in three.
    std::mt19937 random(kSeed);
    std::uniform_int_distribution<size_t> pick(0, std::size(kExtremes) - 1);
    std::bernoulli_distribution mutate(1.0 / 3);
    const auto mutatedCopy = [&](Params p) {
        for (uint8_t key : NumericKeys(p))
            if (mutate(random)) {
                p.Set(key, AtExtreme(*p.Find(key), kExtremes[pick(random)]));
                ++mutations;
            }
        return p;
    };
    for (int replay = 0; replay < kRandomReplays; ++replay) {
        Join(mutatedCopy(join));
        Step(0.05);
        KeepSeated(c, join);
        for (const Message& m : messages) {
            Message mutated = m;
            mutated.params = mutatedCopy(m.params);
            Send(mutated);
            RunFor(m.after);
            KeepSeated(c, join);
        }
        RunFor(10);
    }
    EXPECT_GT(mutations, 100u);
    RecordProperty("mutations", static_cast<int>(mutations));
    RecordProperty("reseated", static_cast<int>(reseated));

    // A mutated message may have taken the player out of the table: moving in again and a plain join
    // still seat him at the game's board.
    MoveInto(c.game);
    Step();
    table::BaseTable* again = screen.BanHienTai();
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(again->node().Name(), boardName);
    Join(join);
    Step();
    EXPECT_FALSE(core::SaveData::GetInstance().ChuaDuocVaoBan);
    EXPECT_EQ(again->Bet, join.TryGetLong(7));
}

INSTANTIATE_TEST_SUITE_P(EveryTable, TableDispatchMutationTest, testing::ValuesIn(kTables),
                         [](const testing::TestParamInfo<TableCase>& info) {
                             std::string name;
                             for (const char* s = info.param.scenario; *s && *s != '.'; ++s)
                                 if (std::isalnum(static_cast<unsigned char>(*s))) name += *s;
                             return name;
                         });

}  // namespace
