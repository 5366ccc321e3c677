// The table base's own behaviour: seats by uid and their client index, the seat's touch, the owner flag,
// the values a handler is given reaching the seat, and the stand-in boards by game id.
#include <gtest/gtest.h>

#include "core/app/InfoMain.h"
#include "core/app/SaveData.h"
#include "platform/engine/Node.h"
#include "support/EngineFixture.h"
#include "table/BasePlayer.h"
#include "table/BaseTable.h"
#include "table/TableRegistry.h"

namespace {

using core::EnumGameId;

// Every test gets one plain board and three seats on nodes of their own. The seats are made in uid
// order, so seats[i] holds uid 10 + i, and the tests below lean on that: uid 11 is seats[1], uid
// 12 is seats[2].
class BaseTableTest : public testing_support::EngineFixture {
  protected:
    table::BaseTable* board = nullptr;
    std::vector<table::BasePlayer*> seats;
    void SetUp() override {
        board = &Top("Board").AddComponent<table::BaseTable>();
        for (int uid : {10, 11, 12}) {
            auto& seat = Top("Seat" + std::to_string(uid)).AddComponent<table::BasePlayer>();
            seat.Uid = uid;
            seats.push_back(&seat);
        }
        board->DSNguoiChoi = seats;
    }
    void TearDown() override {
        // ViTriServer is static and outlives the fixture. The seat cases end with it at -1, which
        // a later test in the same process would otherwise start from.
        core::InfoMain::ViTriServer = 0;
        EngineFixture::TearDown();
    }
};

TEST_F(BaseTableTest, ClientSeatIsCountedFromTheLocalPlayersSeatWhileHeSits) {
    board->MaxPlayer = 5;
    struct Case {
        int mine, server, client;
    };
    // A seated player sees server - mine, plus MaxPlayer when that is negative: mine 2, server 0
    // gives -2 + 5 = 3, and mine 4, server 1 gives -3 + 5 = 2. With mine at 7 (not below 5) or -1
    // there is no seat to count from, and the server index comes back as it is.
    const Case cases[] = {
        {0, 3, 3}, {2, 2, 0},  {2, 4, 2}, {2, 0, 3}, {4, 1, 2},  // seated: rotated, wrapped below zero
        {7, 3, 3}, {-1, 3, 3},                                   // not seated (no seat below MaxPlayer)
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.mine) + " " + std::to_string(c.server));
        core::InfoMain::ViTriServer = c.mine;
        EXPECT_EQ(board->ToLocalSeatIndex(c.server), c.client);
    }
}

TEST_F(BaseTableTest, ValuesForAPlayerReachHisSeatOnly) {
    // The amount is above 2,147,483,647, so the check on seats[1] also fails if the gold is
    // narrowed to 32 bits anywhere on its way to the seat.
    board->ChangeGoldInTable(11, 5'000'000'000);
    board->ChangeGoldInTable(99, 1);  // nobody: nothing
    EXPECT_EQ(seats[1]->Gold, 5'000'000'000);
    EXPECT_EQ(seats[0]->Gold, 0);
    // An unknown uid gives null, so a caller has to test the result before using it.
    EXPECT_EQ(board->FindPlayerById(99), nullptr);
    EXPECT_EQ(board->FindPlayerById(12), seats[2]);
}

TEST_F(BaseTableTest, TouchingASeatRemembersWhoseItWasAndOwnerIsTheLocalFlag) {
    seats[1]->ClickNguoiChoi();
    EXPECT_EQ(core::SaveData::GetInstance().IDPlayerClicked, 11);
    // The local uid is set before ChangeOwner because the flag tells whether the new owner is this
    // player: 11 against 11 raises it, and 10 against 11 must lower it again, not just leave it.
    core::InfoMain::Uid = 11;
    board->ChangeOwner(11);
    EXPECT_TRUE(core::InfoMain::LaChuBan);
    board->ChangeOwner(10);
    EXPECT_FALSE(core::InfoMain::LaChuBan);
    seats[0]->StartFillTimer(10, 4);  // no ring on this seat: nothing, no crash
    seats[0]->StopFillTimer();
}

TEST_F(BaseTableTest, EveryTableGameOfTheLobbyHasABoardUnderItsClassName) {
    table::TableRegistry::Clear();
    table::RegisterStandInTables();
    // GBaCay and GBaiCao share one class name, so the name alone does not tell which game a board
    // is for. That is why GameId is checked on each board as well.
    const std::vector<std::pair<EnumGameId, const char*>> expected = {
        {EnumGameId::GPoker, "GamePokerController"},
        {EnumGameId::GXiTo, "HongKongPokerController"},
        {EnumGameId::GLieng, "GameLiengController"},
        {EnumGameId::GBaCay, "ThreeCardController"},
        {EnumGameId::GBaiCao, "ThreeCardController"},
        {EnumGameId::GMauBinh, "CodeGameMauBinh"},
        {EnumGameId::GMauBinhChiAt, "CodeGameMauBinhChiAt"},
        {EnumGameId::GShanKoeMee, "ShanKoeMee_Board"},
        {EnumGameId::GShanKoeMeeGolden, "ShanKoeMeeGolden_Board"},
        {EnumGameId::GBoogyi, "GameBoogyi"},
        {EnumGameId::GXocDia, "GameXocDiaController"},
        {EnumGameId::GKenXocDia, "Game_XocDiaKen"},
        {EnumGameId::GBaccarat, "GameBaccaratController"},
        {EnumGameId::GBauCua, "GameBauCuaController"},
        {EnumGameId::GABCD, "GameAbcdController"},
        {EnumGameId::GCaoThap, "HighLowController"},
        {EnumGameId::GLongHo, "DragonTigerController"},
        {EnumGameId::GDoDen, "RedBlackController"},
    };
    for (const auto& [game, name] : expected) {
        SCOPED_TRACE(name);
        EXPECT_EQ(table::TableRegistry::ClassName(game), name);
        auto* made = table::TableRegistry::Make(game, Top(name));
        ASSERT_NE(made, nullptr);
        EXPECT_EQ(made->GameId, game);
        EXPECT_EQ(static_cast<table::StandInTable*>(made)->className, name);
    }
    // An id without an entry gives a null board from Make and an empty name from ClassName, not an
    // error.
    EXPECT_EQ(table::TableRegistry::Make(EnumGameId::GTLMN, Top("none")), nullptr);  // no board of its own
    EXPECT_EQ(table::TableRegistry::ClassName(EnumGameId::GSlotFarm), "");
}

// A game's own board wins over its stand-in whichever is installed first.
TEST_F(BaseTableTest, AGamesOwnBoardReplacesItsStandInInEitherOrder) {
    struct OwnBoard : table::BaseTable {};
    const auto install = [] {
        table::TableRegistry::Register(
            EnumGameId::GPoker, "OwnPoker",
            [](engine::Node& node) -> table::BaseTable& { return node.AddComponent<OwnBoard>(); });
    };
    for (const bool ownFirst : {true, false}) {
        SCOPED_TRACE(ownFirst ? "own board first" : "stand-ins first");
        // Cleared in each round: otherwise the second round would begin with the OwnPoker entry of
        // the first, and its order of installing would prove nothing.
        table::TableRegistry::Clear();
        if (ownFirst) install();
        table::RegisterStandInTables();
        if (!ownFirst) install();
        EXPECT_EQ(table::TableRegistry::ClassName(EnumGameId::GPoker), "OwnPoker");
        auto* made = table::TableRegistry::Make(EnumGameId::GPoker, Top(ownFirst ? "first" : "second"));
        EXPECT_NE(dynamic_cast<OwnBoard*>(made), nullptr);
        EXPECT_EQ(table::TableRegistry::ClassName(EnumGameId::GXiTo), "HongKongPokerController");
    }
}

}  // namespace
