// The three-card table's frame through the real dispatch: the banker's seat, joining a round in play in
// each phase, players joining, standing up and leaving, and messages it cannot use.
#include <nlohmann/json.hpp>

#include "core/format/ToolFormat.h"
#include "games/threecard/ThreeCardFixture.h"
#include "platform/ui/Localization.h"

namespace {

using namespace threecard_test;
using ui::Localization;

class ThreeCardTableTest : public ThreeCardFixture {
  protected:
    // Exactly one seat in use shows the owner mark; it holds `banker`.
    void ExpectOneOwner(int32_t banker) {
        size_t marked = 0;
        for (auto* seat : Board().Seats())
            if (Shown(seat->iconOwner)) {
                ++marked;
                EXPECT_EQ(seat->Uid, banker) << "client seat " << seat->ViTriClient;
            }
        EXPECT_EQ(marked, 1u);
    }
    // Every listed player is found at a seat drawn at that seat's own place.
    void ExpectFoundWhereDrawn(const std::vector<int32_t>& ids) {
        for (int32_t uid : ids) {
            SCOPED_TRACE(uid);
            ThreeCardPlayer* seat = Board().SeatOf(uid);
            ASSERT_NE(seat, nullptr);
            const auto client = static_cast<size_t>(seat->ViTriClient);
            EXPECT_EQ(Board().DSNguoiChoi[client], seat);
            EXPECT_EQ(seat->node().localPosition, Board().localPos[client]);
        }
    }
};

TEST_F(ThreeCardTableTest, TheBankerSitsInClientSeatFourUnlessHeIsThePlayer) {
    struct Case {
        const char* name;
        std::vector<Listed> players;
        int32_t banker;
        size_t bankerSeat;
        std::vector<std::pair<size_t, int32_t>> expected;  // client seat, player
        std::vector<size_t> emptied;                       // seats left empty (TrongKhong)
    };
    const Case cases[] = {
        {"the banker is the player", {{kMe, "Me", 0}, {7, "Binh", 4}}, kMe, 0, {{0, kMe}, {4, 7}}, {}},
        {"client seat 4 is empty", {{kMe, "Me", 0}, {7, "Binh", 2}}, 7, 4, {{0, kMe}, {4, 7}}, {2}},
        {"the banker is in it already",
         {{kMe, "Me", 0}, {7, "Binh", 4}, {8, "Chi", 2}},
         7,
         4,
         {{4, 7}, {2, 8}},
         {}},
        {"another player is in it",
         {{kMe, "Me", 0}, {7, "Binh", 2}, {8, "Chi", 4}},
         7,
         4,
         {{4, 7}, {2, 8}},
         {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        core::SaveData::GetInstance().ChuaDuocVaoBan = true;
        Join(Answer(c.players, c.banker));
        EXPECT_EQ(Board().IDChuong, c.banker);
        ExpectOneOwner(c.banker);
        EXPECT_EQ(Board().SeatOf(c.banker), &TSeat(c.bankerSeat));
        for (const auto& [client, uid] : c.expected) {
            EXPECT_EQ(TSeat(client).Uid, uid) << "client seat " << client;
            for (const auto& p : c.players)
                if (p.uid == uid) {
                    EXPECT_EQ(TSeat(client).lblName->Text(), p.name);
                }
        }
        for (size_t client : c.emptied) {
            EXPECT_EQ(TSeat(client).Uid, -1);
            EXPECT_EQ(TSeat(client).trangThaiNguoiChoi, State::TrongKhong);
        }
        std::vector<int32_t> ids;
        for (const auto& p : c.players) ids.push_back(p.uid);
        ExpectFoundWhereDrawn(ids);
    }

    // A new banker in the middle of the table trades seats with whoever sits in client seat 4.
    Dispatch(27, {{1, int32_t{8}}});
    EXPECT_EQ(Board().IDChuong, 8);
    EXPECT_EQ(TSeat(4).Uid, 8);
    EXPECT_EQ(TSeat(2).Uid, 7);
    ExpectOneOwner(8);
    ExpectFoundWhereDrawn({kMe, 7, 8});
    EXPECT_FALSE(core::InfoMain::LaChuBan);
}

TEST_F(ThreeCardTableTest, TheLayoutFollowsTheTableSizeAndTheSeatsTakeTheirPlaces) {
    Join(Answer({{kMe, "Me", 0}, {7, "Binh", 3}}, -1, 5));
    ASSERT_EQ(Board().Seats().size(), 5u);
    EXPECT_EQ(Board().localPos[1], (engine::Vec3{-560, 0, 0}));
    EXPECT_EQ(TSeat(3).node().localPosition, (engine::Vec3{270, 225, 0}));
    EXPECT_EQ(TSeat(3).vitrilabaidau, (engine::Vec3{-155, 10, 0}));
    EXPECT_EQ(TSeat(4).xtien, -30);
    EXPECT_EQ(Board().listChipsNC.size(), 5u);

    // A table of another size keeps the places of the last one shown.
    core::SaveData::GetInstance().ChuaDuocVaoBan = true;
    Join(Answer({{kMe, "Me", 0}}, -1, 4));
    EXPECT_EQ(Board().localPos[1], (engine::Vec3{-560, 0, 0}));
    EXPECT_EQ(Board().betPanelPos.size(), 5u);
}

// The house's four-seat table, the first one joined, once left every place empty: the seats stood where
// the frame puts any table's and the own points plate fell on the own picture.
TEST_F(ThreeCardTableTest, AFirstTableOfAnotherSizeTakesThePlacesOfTheLayoutThatSeatsIt) {
    struct Case {
        int seats;
        engine::Vec3 second;
    };
    for (const Case& c : {Case{4, {-560, 0, 0}}, Case{7, {-345, -185, 0}}}) {
        SCOPED_TRACE(c.seats);
        Board().betPanelPos.clear();
        core::SaveData::GetInstance().ChuaDuocVaoBan = true;
        Join(Answer({{kMe, "Me", 0}, {7, "Binh", 1}}, -1, c.seats));
        ASSERT_EQ(Board().Seats().size(), static_cast<size_t>(c.seats));
        EXPECT_EQ(TSeat(0).vitrilabaidau, (engine::Vec3{115, 0, 0}));
        EXPECT_EQ(TSeat(1).node().localPosition, c.second);
    }
}

TEST_F(ThreeCardTableTest, JoiningARoundInPlayRestoresItsPhase) {
    const std::vector<Listed> players{
        {kMe, "Me", 0, State::DangChoi}, {7, "Binh", 4, State::DangChoi}, {8, "Chi", 2, State::DangChoi}};

    // Phase 0: the cards are out, the others' backs are shown; the own cards face up with their points.
    Params p = InPlay(players, 7, 0, 9);
    p.Set(20, std::vector<int32_t>{4, 17, 50});
    p.Set(28, int32_t{6});
    Join(p);
    EXPECT_EQ(Board().lblThongBao->Text(), Localization::Get("demnguoclatbai"));
    EXPECT_TRUE(Shown(Board().lblThongBao));
    EXPECT_TRUE(Shown(Board().dongHoDemNguoc));
    for (size_t client : {2u, 4u}) {
        SCOPED_TRACE(client);
        EXPECT_TRUE(Shown(TSeat(client).labai));
        for (auto* small : {TSeat(client).Bainho1, TSeat(client).Bainho2, TSeat(client).Bainho3})
            EXPECT_TRUE(Shown(small));
    }
    EXPECT_FALSE(Shown(TSeat(0).labai));
    ASSERT_EQ(TSeat(0).ListCards.size(), 3u);
    EXPECT_TRUE(TSeat(0).CardOpen(0));
    EXPECT_EQ(TSeat(0).lblDiem->Text(), ThreeCardPlayer::StringDiem(6));
    EXPECT_FALSE(Shown(Board().goDatCuoc));

    // Phase 1: the bet area for a playing player who is not the banker, with his stake restored.
    core::SaveData::GetInstance().ChuaDuocVaoBan = true;
    p = InPlay(players, 7, 1, 11);
    p.Set(19, std::vector<int32_t>{kMe, 8});
    p.Set(24, std::vector<int64_t>{1500, 0});
    p.Set(23, int64_t{12000});
    p.Set(30, std::vector<int32_t>{8});
    Join(p);
    EXPECT_EQ(Board().lblThongBao->Text(), Localization::Get("moidatcuoc"));
    EXPECT_TRUE(Shown(Board().goDatCuoc));
    EXPECT_TRUE(Board().clicked);
    EXPECT_EQ(TSeat(0).GetBetRound(), 1500);
    EXPECT_TRUE(Shown(TSeat(0).BetPanel));
    EXPECT_FALSE(Shown(TSeat(2).BetPanel));
    EXPECT_GE(Board().listChipsNC[0].size(), 3u);
    EXPECT_TRUE(Board().listChipsNC[2].empty());
    EXPECT_EQ(Board().lblTienGa->Text(), "12,000");
    EXPECT_TRUE(Shown(Board().aniGopGa));
    EXPECT_TRUE(Shown(TSeat(2).goGopGa));
    EXPECT_TRUE(Shown(Board().btnGopGa));  // the player has not put in yet
    EXPECT_EQ(Board().HeSoTangCuoc, 10);

    // ... and none for the banker.
    core::SaveData::GetInstance().ChuaDuocVaoBan = true;
    Join(InPlay(players, kMe, 1));
    EXPECT_FALSE(Shown(Board().goDatCuoc));
    EXPECT_FALSE(Board().clicked);

    // Phase 3: every seat of the round shows its money won or lost, the cards and the own summary.
    core::SaveData::GetInstance().ChuaDuocVaoBan = true;
    p = InPlay(players, 7, 3, 4);
    p.Set(8, std::vector<int32_t>{kMe, 7, 8});
    p.Set(27, nlohmann::json{{"LaBaiNguoiChoi", {{4, 17, 50}, {1, 2, 3}, {8, 9, 10}}}}.dump());
    p.Set(26, std::vector<int32_t>{6, 10, 3});
    p.Set(33, std::vector<int32_t>{8, 1, 1});
    p.Set(34, std::vector<int32_t>{0, 0, 0});
    p.Set(31, std::vector<int64_t>{2500, -1200, 0});
    p.Set(35, int64_t{0});
    p.Set(36, int64_t{2500});
    p.Set(37, int64_t{-300});
    p.Set(38, int64_t{2200});
    Join(p);
    const engine::Color black{0, 0, 0, 1}, yellow = ThreeCardPlayer::kYellow;
    EXPECT_EQ(TSeat(0).lblWinMoney->Text(), core::ToolFormat::SetTextFontBitmap("+2,500", yellow));
    EXPECT_EQ(TSeat(4).lblWinMoney->Text(), core::ToolFormat::SetTextFontBitmap("-1,200", black));
    EXPECT_EQ(TSeat(2).lblWinMoney->Text(), core::ToolFormat::SetTextFontBitmap("-0", black));
    EXPECT_TRUE(TSeat(2).CardOpen(0) || Shown(TSeat(2).ListCardItems[0]));
    EXPECT_EQ(TSeat(2).lblDiem->Text(), ThreeCardPlayer::StringDiem(3));
    EXPECT_TRUE(Shown(Board().goTongKet));
    EXPECT_EQ(Board().lblTD[0]->Text(), Localization::Get("ga"));
    EXPECT_EQ(Board().lbltienTK[0]->Text(), " [FFFFFFFF]0[-]");
    EXPECT_EQ(Board().lblTD[2]->Text(), Localization::Get("lode"));
    EXPECT_EQ(Board().lbltienTK[2]->Text(), "[FF0000FF]-300[-]");
    EXPECT_EQ(Board().lbltienTK[3]->Text(), " [FBD603FF]+2,200[-]");
    EXPECT_FALSE(Shown(Board().goDatCuoc));
    EXPECT_FALSE(Shown(Board().btnGopGa));

    // A server that sends the points as the text and the cards as the array is read the other way round.
    core::SaveData::GetInstance().ChuaDuocVaoBan = true;
    p.Set(26, nlohmann::json{{"LaBaiNguoiChoi", {{4, 17, 50}, {1, 2, 3}, {8, 9, 10}}}}.dump());
    p.Set(27, std::vector<int32_t>{6, 10, 7});
    Join(p);
    EXPECT_EQ(TSeat(2).lblDiem->Text(), ThreeCardPlayer::StringDiem(7));
}

TEST_F(ThreeCardTableTest, AWatcherSeesTheWatchingLabelAndNoInvitations) {
    Join(Answer({{7, "Binh", 2}}, 7));
    EXPECT_EQ(core::InfoMain::trangThaiNguoiChoi, State::DungXem);
    EXPECT_TRUE(Shown(background->lblDangXem));
    for (auto* seat : Board().Seats()) EXPECT_FALSE(Shown(seat->goMoiChoi)) << seat->ViTriClient;
    // The banker is drawn in client seat 4 for the watcher as well.
    EXPECT_EQ(TSeat(4).Uid, 7);

    // A seated player: the first empty seat invites, the others are plain empty seats.
    core::SaveData::GetInstance().ChuaDuocVaoBan = true;
    Join(Answer({{kMe, "Me", 0}, {7, "Binh", 4}}, 7));
    EXPECT_EQ(TSeat(1).trangThaiNguoiChoi, State::MoiChoi);
    for (size_t client : {2u, 3u, 5u, 8u}) EXPECT_EQ(TSeat(client).trangThaiNguoiChoi, State::TrongKhong);
}

TEST_F(ThreeCardTableTest, PlayersJoinStandUpAndLeave) {
    Join(Answer({{kMe, "Me", 0}, {7, "Binh", 2}, {8, "Chi", 1}}, 7));
    ASSERT_EQ(TSeat(4).Uid, 7);  // drawn away from server seat 2
    EXPECT_EQ(TSeat(1).Uid, 8);

    // Server seat 4's own client seat holds the banker: the newcomer takes the first empty seat.
    Dispatch(9, {{1, int32_t{9}},
                 {2, std::string("Dung")},
                 {3, int64_t{4000}},
                 {4, int32_t{4}},
                 {5, uint8_t{1}},
                 {6, std::string("3")},
                 {7, int32_t{0}}});
    EXPECT_EQ(TSeat(4).Uid, 7);
    EXPECT_EQ(TSeat(2).Uid, 9);
    EXPECT_EQ(TSeat(2).lblName->Text(), "Dung");
    EXPECT_EQ(Board().ListPlayerIds.back(), 9);
    // Exactly one empty seat invites.
    size_t inviting = 0;
    for (auto* seat : Board().Seats()) inviting += seat->trangThaiNguoiChoi == State::MoiChoi;
    EXPECT_EQ(inviting, 1u);

    // A free server seat: taken where it is.
    Dispatch(9, {{1, int32_t{10}},
                 {2, std::string("Em")},
                 {3, int64_t{1}},
                 {4, int32_t{6}},
                 {5, uint8_t{1}},
                 {6, std::string("")},
                 {7, int32_t{0}}});
    EXPECT_EQ(TSeat(6).Uid, 10);
    EXPECT_EQ(TSeat(6).ViTriServer, 6);

    // A leaver's chips go at once; his seat is free again.
    Start({kMe, 7, 8}, 7, {500, 0, 700}, {900, 5000, 300});
    ASSERT_FALSE(Board().listChipsNC[1].empty());
    Dispatch(28, {{1, int32_t{8}}});
    EXPECT_TRUE(Board().listChipsNC[1].empty());
    EXPECT_EQ(TSeat(1).Uid, -1);
    EXPECT_EQ(Board().SeatOf(8), nullptr);
    EXPECT_EQ(std::count(Board().ListPlayerIds.begin(), Board().ListPlayerIds.end(), 8), 0);
    EXPECT_EQ(TSeat(1).trangThaiNguoiChoi, Board().GetFreeSeatStatus());

    // The player stands up: he watches, every empty seat offers to sit, the bet area closes.
    Dispatch(37, {{1, kMe}});
    EXPECT_EQ(core::InfoMain::trangThaiNguoiChoi, State::DungXem);
    EXPECT_TRUE(core::InfoMain::DaTungNgoi);
    EXPECT_TRUE(Shown(background->lblDangXem));
    EXPECT_FALSE(Shown(Board().btnCuocLai));
    for (auto* seat : Board().Seats())
        if (seat->Uid == -1) {
            EXPECT_EQ(seat->trangThaiNguoiChoi, State::DungXem) << seat->ViTriClient;
        }
    EXPECT_EQ(Board().GetFreeSeatStatus(), State::DungXem);

    // The player leaves: the game screen closes the table, which destroys itself with its chips.
    Dispatch(28, {{1, kMe}});
    EXPECT_EQ(threeCard.calls.back(), "Exit");
    Step();
    EXPECT_FALSE(board);
}

TEST_F(ThreeCardTableTest, TheCountdownClearsTheTableAndAResultResetsItFiveSecondsLater) {
    Join(Answer({{kMe, "Me", 0, State::DangChoi}, {7, "Binh", 4}}, 7));
    Start({kMe, 7}, 7, {500, 0}, {900, 5000});
    ASSERT_GT(ChipsOnTable(), 0u);
    Dispatch(49, {{1, int32_t{8}}});
    Step();
    EXPECT_EQ(ChipsOnTable(), 0u);
    EXPECT_TRUE(Shown(Board().dongHoDemNguoc));
    EXPECT_TRUE(Shown(background->lblthongbaovanmoi));
    EXPECT_FALSE(Shown(TSeat(0).BetPanel));

    Start({kMe, 7}, 7, {500, 0}, {900, 5000});
    Board().ShowWin(true);
    Run(4.9);
    EXPECT_GT(ChipsOnTable(), 0u);
    Run(0.2);
    EXPECT_FALSE(Board().showwin);
    EXPECT_EQ(ChipsOnTable(), 0u);
}

TEST_F(ThreeCardTableTest, MessagesItCannotUseChangeNothing) {
    Join(Answer({{kMe, "Me", 0, State::DangChoi}, {7, "Binh", 4}}, 7));
    Start({kMe, 7}, 7, {500, 0}, {900, 5000});
    const int64_t gold = TSeat(0).Gold;
    const size_t chips = ChipsOnTable();
    // A start without its seconds, a stake without its amount, a contribution without the gold, a new
    // banker or countdown without its value.
    Dispatch(18, {{1, std::vector<int32_t>{kMe, 7}}, {2, int32_t{7}}, {4, std::vector<int64_t>{9, 9}}});
    Dispatch(48, {{8, kMe}, {9, int64_t{1}}});
    Dispatch(117, {{1, kMe}, {2, int64_t{100}}});
    Dispatch(27, {{1, std::string("7")}});
    Dispatch(49, {{1, std::string("3")}});
    Dispatch(9, {{1, int32_t{9}}});
    Step();
    EXPECT_EQ(TSeat(0).Gold, gold);
    EXPECT_EQ(TSeat(0).GetBetRound(), 500);
    EXPECT_EQ(ChipsOnTable(), chips);
    EXPECT_FALSE(Shown(TSeat(0).goGopGa));
    EXPECT_EQ(Board().IDChuong, 7);
    EXPECT_EQ(TSeat(4).Uid, 7);
    EXPECT_EQ(Board().ListPlayerIds, (std::vector<int32_t>{kMe, 7}));

    // A join answer the base would refuse leaves the table as it was.
    core::SaveData::GetInstance().ChuaDuocVaoBan = true;
    Params bad = Answer({{kMe, "Me", 0}}, 7);
    bad.Erase(8);
    Join(bad);
    EXPECT_EQ(TSeat(4).Uid, 7);
    EXPECT_EQ(ChipsOnTable(), chips);
}

}  // namespace
