// The Shan Koe Mee table through the real dispatch: made and shown from its template, joined in any
// phase, players joining, leaving and standing up, the banker and its change, and the phases' clocks.
#include <algorithm>

#include "core/widgets/ClockController.h"
#include "core/widgets/Fill_Timer.h"
#include "games/shankoemee/ShanKoeMeeFixture.h"
#include "games/shankoemee/ShanKoeMeeLayout.h"
#include "platform/ui/Label.h"
#include "platform/ui/Localization.h"
#include "platform/ui/Toggle.h"

namespace {

using namespace shankoemee_test;
using shankoemee::PlainShanKoeMeeLayout;

// Seats are reached in two ways: SeatOf takes a player id, SeatK a client seat. Client seats count
// from the own player's server seat, so with me at server seat 0 the two numberings agree, and for
// a watcher they agree too.
class ShanKoeMeeTableTest : public ShanKoeMeeFixture {
  protected:
    // Me (server seat 0), the banker 7 (server seat 3) and player 8 (server seat 5), all playing.
    Params Playing(uint8_t phase) {
        // The last argument, 0, marks a game as running. Tests of a table between games leave it
        // out.
        Params p = JoinAnswerOf({{kMe, "Me", 0, State::DangChoi},
                                 {7, "Banker", 3, State::DangChoi},
                                 {8, "Chi", 5, State::DangChoi}},
                                7, 0);
        // Key 30 is the phase a join lands in. The tests here use 0 for stakes, 1 for the deal, 4
        // for the draw and 7 for settling.
        p.Set(30, phase);
        return p;
    }
    // A clock counts as running while its fill widget is visible, so a stopped clock must also be
    // hidden to pass these checks.
    static bool TimerRuns(const table::BasePlayer& seat) { return Shown(seat.FillTimer); }
};

TEST_F(ShanKoeMeeTableTest, TheTableAsksForItsEventsWhenShownAndGoesWhenHidden) {
    // The fixture has already shown the board, so the check is against the count taken before
    // that: exactly one more message 16, with nothing in it but its own code under key 0.
    const auto sent = Sent(16, daVaoBanBefore + 1);
    ASSERT_EQ(sent.size(), daVaoBanBefore + 1);
    EXPECT_EQ(sent.back().parameters, (Params{{0, int32_t{16}}}));
    EXPECT_FALSE(Shown(board->sprbanker));
    EXPECT_FALSE(Shown(board->goDatCuoc));
    EXPECT_NE(board->chipTemplate, nullptr);
    EXPECT_NE(board->bainhogo, nullptr);
    EXPECT_EQ(chips->calls, (std::vector<std::string>{}));  // recorded only from the join on

    // The node is kept in a local pointer because hiding it marks the board for destruction. The
    // mark is deferred, so the node can still be read right after SetActive(false).
    engine::Node* made = &board->node();
    made->SetActive(false);
    EXPECT_TRUE(made->PendingDestroy());
}

TEST_F(ShanKoeMeeTableTest, AJoinWithoutAGameShowsSeatsBankerBadgeAndPotButNoStakeCardOrPanel) {
    Join(JoinAnswerOf({{kMe, "Me", 1, State::NgoiCho}, {7, "Banker", 4, State::NgoiCho}}, 7));
    EXPECT_FALSE(core::SaveData::GetInstance().ChuaDuocVaoBan);
    ASSERT_EQ(board->Seats().size(), 9u);
    auto& banker = SeatOf(7);
    EXPECT_EQ(banker.ViTriClient, 3);
    EXPECT_EQ(banker.node().localPosition, PlainShanKoeMeeLayout()[3].localPos);
    EXPECT_EQ(SeatK(0).node().localPosition, PlainShanKoeMeeLayout()[0].localPos);
    EXPECT_EQ(board->IDChuong, 7);

    ASSERT_TRUE(Shown(board->sprbanker));
    // The badge travels to the banker instead of jumping: after 0.35 s it is still off its place,
    // and after 0.75 s in total it must be exactly on it.
    Step(0.35);
    EXPECT_NE(board->sprbanker->localPosition, PlainShanKoeMeeLayout()[3].bankerPos) << "still moving";
    Step(0.4);
    EXPECT_EQ(board->sprbanker->localPosition, PlainShanKoeMeeLayout()[3].bankerPos);
    EXPECT_TRUE(Shown(board->NenPotChotVan));
    // The label reads 3 while the pot holds 900, so the text is a value of its own and not the
    // amount in the pot.
    EXPECT_EQ(board->LabelPot->Text(), "3");
    EXPECT_EQ(board->_tientrongpot, 900);
    // The recorded call reads as client seat, amount and starting place. A player's stake adds a
    // second place, where the chips land.
    EXPECT_EQ(chips->With("TaoChipBanker"), (std::vector<std::string>{"TaoChipBanker 3 900 (-470,150)"}));
    EXPECT_FALSE(chips->With("HienThiTienPot 900 true").empty());
    EXPECT_TRUE(chips->With("TaoChipPlayer").empty());
    EXPECT_EQ(chips->With("LocMucChip"), (std::vector<std::string>{"LocMucChip 500"}));
    for (auto* seat : board->Seats()) {
        auto& s = *dynamic_cast<ShanKoeMee_Player*>(seat);
        SCOPED_TRACE(s.ViTriClient);
        EXPECT_EQ(CardsShown(s), 0u);
        EXPECT_FALSE(Shown(s.BetPanel));
    }
    EXPECT_FALSE(Shown(board->goDatCuoc));
    EXPECT_FALSE(Shown(board->MucCuocGame));
    // The own player waits: the first empty seat invites, the others do not.
    EXPECT_EQ(SeatK(1).trangThaiNguoiChoi, State::MoiChoi);
    EXPECT_EQ(SeatK(2).trangThaiNguoiChoi, State::TrongKhong);
    EXPECT_EQ(SeatK(0).trangThaiNguoiChoi, State::NgoiCho);
}

TEST_F(ShanKoeMeeTableTest, JoiningWhileStakesAreTakenOpensThePanelOnlyForAPlayingNonBanker) {
    // The panel needs both conditions: the own state is DangChoi and the banker is somebody else.
    // Each of the last two rows breaks one of them.
    const struct {
        const char* who;
        State own;
        int32_t banker;
        bool panel;
    } cases[] = {{"player", State::DangChoi, 7, true},
                 {"banker", State::DangChoi, kMe, false},
                 {"waiting", State::NgoiCho, 7, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.who);
        // A handled join clears this flag, so it is raised again before each further join on the
        // same board.
        core::SaveData::GetInstance().ChuaDuocVaoBan = true;
        Params p = JoinAnswerOf({{kMe, "Me", 0, c.own}, {7, "Banker", 3, State::DangChoi}}, c.banker, 0);
        p.Set(30, uint8_t{0});
        // Keys 19 and 24 are parallel lists, player ids and their stakes, matched by index.
        p.Set(19, std::vector<int32_t>{7});
        p.Set(24, std::vector<int64_t>{});  // shorter than key 19: no stake
        Join(p);
        EXPECT_EQ(Shown(board->goDatCuoc), c.panel);
        EXPECT_EQ(Shown(board->MucCuocGame), c.panel);
        EXPECT_EQ(board->clicked, c.panel);
        EXPECT_TRUE(Shown(board->dongHoDemNguoc));
        EXPECT_EQ(board->lblThongBao->Text(), ui::Localization::Get("moidatcuoc"));
        // This matters most in the "banker" case, where player 7 is an ordinary player listed in
        // key 19 with no amount to go with it. In the other two cases he is the banker.
        EXPECT_FALSE(Shown(SeatOf(7).BetPanel));
    }
    // A watcher is not at the table at all.
    core::SaveData::GetInstance().ChuaDuocVaoBan = true;
    // The own id is not among the seated players, and that alone makes this client a watcher.
    Params p = JoinAnswerOf({{7, "Banker", 3, State::DangChoi}}, 7, 0);
    p.Set(30, uint8_t{0});
    Join(p);
    EXPECT_FALSE(Shown(board->goDatCuoc));
    EXPECT_FALSE(board->clicked);
    EXPECT_TRUE(Shown(background->lblDangXem));
}

TEST_F(ShanKoeMeeTableTest, JoiningWhileSettlingShowsEveryHandAndTheMoneyKey32Covers) {
    Params p = Playing(7);
    // The per-player lists follow the order of the join: me, the banker 7, then player 8. Here
    // that means three, two and three cards.
    p.Set(27, Hands({{1, 2, 3}, {4, 5}, {6, 7, 8}}));
    // Points by player. The banker's 9 together with his 3 in key 26 gives the text "SHAN 9",
    // while my 5 with kind 0 shows as a plain point.
    p.Set(25, std::vector<int32_t>{5, 9, 3});
    // The outcome by player: my 1 and player 8's -1 choose different point backgrounds, and the
    // banker's 0 leaves his avatar unmarked.
    p.Set(23, std::vector<int32_t>{1, 0, -1});
    p.Set(33, std::vector<int32_t>{1, 1, 2});
    p.Set(26, linklib::Bytes{0, 3, 0});
    // Matched by index as well: 300 goes to me and -300 to the banker. Index 2 has no entry, so
    // player 8 shows no money label at all instead of a zero.
    p.Set(32, std::vector<int64_t>{300, -300});  // player 8 is beyond it
    p.Set(19, std::vector<int32_t>{kMe, 8});
    p.Set(24, std::vector<int64_t>{200, 100});
    Join(p);
    auto& mine = SeatK(0);
    auto& banker = SeatOf(7);
    auto& other = SeatOf(8);
    EXPECT_EQ(CardsShown(mine), 3u);
    EXPECT_EQ(CardsShown(banker), 2u);
    EXPECT_EQ(CardsShown(other), 3u);
    EXPECT_EQ(mine.nendiem->SpriteName(), "nen-diem-x235");
    EXPECT_EQ(other.nendiem->SpriteName(), "nen-diem-thua");
    EXPECT_EQ(banker.Avatar->GetColor(), ShanKoeMee_Player::kWhite) << "the banker gets no mark";
    // My multiplier in key 33 is 1, which is not displayed. Player 8's 2 appears as "x2" once the
    // points are out.
    EXPECT_FALSE(Shown(mine.lblHesode));
    Step(0.9);  // the points follow the cards
    EXPECT_EQ(mine.lblDiem->Text(), ShanKoeMee_Player::ParsePoint(5));
    EXPECT_EQ(banker.LabelKieuBai->Text(), "SHAN 9");
    EXPECT_EQ(other.lblHesode->Text(), "x2");

    EXPECT_TRUE(Shown(mine.lblWinMoney));
    EXPECT_TRUE(Shown(banker.lblWinMoney));
    EXPECT_FALSE(Shown(other.lblWinMoney));
    // The stakes come back with their chips; the bottom seat's land further left.
    EXPECT_EQ(chips->With("TaoChipPlayer"),
              (std::vector<std::string>{"TaoChipPlayer 0 200 (-50,-175) (-111,-85)",
                                        "TaoChipPlayer 5 100 (250,250) (250,134)"}));
    EXPECT_EQ(mine.GetBetRound(), 200);
    EXPECT_TRUE(Shown(other.BetPanel));

    // Once the result has been on show the table clears for the next game; the label of the money
    // handed back to the banker hides at the end of its own move.
    board->LabelTienTraBanker->SetActive(true);
    // The record is emptied first so that front() is the first call made by ResetBanChoi itself:
    // the chips go before anything else is asked of them.
    chips->calls.clear();
    board->ResetBanChoi();
    EXPECT_EQ(chips->calls.front(), "XoaTatCaChip");
    for (auto* seat : board->Seats()) {
        auto& s = *dynamic_cast<ShanKoeMee_Player*>(seat);
        SCOPED_TRACE(s.ViTriClient);
        EXPECT_EQ(CardsShown(s), 0u);
        EXPECT_FALSE(Shown(s.BetPanel));
        EXPECT_EQ(s.GetBetRound(), 0);
        EXPECT_FALSE(Shown(s.lblDiem));
    }
    EXPECT_TRUE(Shown(board->LabelTienTraBanker));
}

TEST_F(ShanKoeMeeTableTest, JoiningInTheDealOrTheDrawShowsBacksAndTheOwnClock) {
    Params deal = Playing(1);
    // With -1 here and no hands under key 27, my seat stays without cards although player 8
    // already shows two.
    deal.Set(20, std::vector<int32_t>{-1});
    Join(deal);
    EXPECT_TRUE(TimerRuns(SeatK(0)));
    EXPECT_EQ(CardsShown(SeatK(0)), 0u);
    EXPECT_EQ(CardsShown(SeatOf(8)), 2u);

    core::SaveData::GetInstance().ChuaDuocVaoBan = true;
    Params draw = Playing(4);
    draw.Set(27, Hands({{1, 2}, {4, 5, 6}, {7, 8}}));
    draw.Set(25, std::vector<int32_t>{5, 9, 3});
    draw.Set(26, linklib::Bytes{0, 3, 0});
    // The same two cards as my own entry in key 27.
    draw.Set(20, std::vector<int32_t>{1, 2});
    // The offered actions are a bit set. 2 | 4 = 6 brings up the draw and stand buttons and leaves
    // BtnXet hidden.
    draw.Set(36, int32_t{2 | 4});
    Join(draw);
    EXPECT_EQ(CardsShown(SeatOf(8)), 2u);
    // Player 8's cards are in key 27, yet they must stay face down while the draw is on.
    EXPECT_EQ(SeatOf(8).ListCardItems[0]->Background->SpriteName(), "Back");
    EXPECT_EQ(SeatOf(7).LabelKieuBai->Text(), "SHAN 9") << "a hand of three shows its point at once";
    EXPECT_TRUE(Shown(board->BtnThemLaBai));
    EXPECT_TRUE(Shown(board->BtnDungRutBai));
    EXPECT_FALSE(Shown(board->BtnXet));
}

TEST_F(ShanKoeMeeTableTest, WhenTheSecondToLastOtherPlayerLeavesTheLastOneWaitsGrey) {
    Join(JoinAnswerOf({{7, "Binh", 3, State::DangChoi}, {8, "Chi", 5, State::DangChoi}}, 7));
    // The notice and both hands are put on show first, so the checks below prove that the leave
    // removes them.
    background->SetActiveThongBaoVanMoi(true);
    SeatOf(8).SetLaBaiNhoUp(2, true);
    SeatOf(7).SetLaBaiNhoUp(2, true);
    // Event 28 is a leave, with the player's id under key 1. One player remains after it, which is
    // too few for the round, so his hand is cleared and he goes back to waiting.
    Dispatch(28, Params{{1, int32_t{8}}});
    EXPECT_EQ(board->ListPlayerIds, (std::vector<int32_t>{7}));
    EXPECT_EQ(SeatK(5).Uid, -1);
    EXPECT_EQ(SeatK(5).trangThaiNguoiChoi, State::DungXem) << "a watcher's empty seat offers to sit";
    // Just the leaver's chips go; the remaining player's seat is not touched by this call.
    EXPECT_EQ(chips->With("ClearBetChip"), (std::vector<std::string>{"ClearBetChip 5"}));
    auto& last = SeatOf(7);
    EXPECT_EQ(last.trangThaiNguoiChoi, State::NgoiCho);
    EXPECT_EQ(last.Avatar->GetColor(), ShanKoeMee_Player::kGrey);
    EXPECT_EQ(CardsShown(last), 0u);
    EXPECT_FALSE(Shown(background->lblthongbaovanmoi));
    EXPECT_TRUE(Shown(&board->node()));

    Dispatch(28, Params{{1, int32_t{99}}});  // nobody of the table: nothing
    EXPECT_EQ(board->ListPlayerIds, (std::vector<int32_t>{7}));
}

TEST_F(ShanKoeMeeTableTest, TheOwnLeaveClosesTheTableAndNothingAfterItRuns) {
    Join(JoinAnswerOf({{kMe, "Me", 0, State::NgoiCho}, {7, "Binh", 3, State::DangChoi}}, 7));
    // Taken before the leave, because afterwards the board is on its way out and is examined
    // through this pointer.
    engine::Node* made = &board->node();
    Dispatch(28, Params{{1, kMe}});
    EXPECT_EQ(screen.calls, (std::vector<std::string>{"Exit"}));
    EXPECT_TRUE(core::SaveData::GetInstance().ThoatBan);
    EXPECT_FALSE(made->ActiveSelf());
    // An untouched seat shows that the handler stops once the table is closed and does not go on
    // to the ordinary removal of a player.
    EXPECT_EQ(SeatK(0).Uid, kMe) << "the own seat is left as it was";
    EXPECT_TRUE(made->PendingDestroy());
    // The board is pending destruction. Both fixture pointers are dropped before the next step,
    // which could otherwise leave them dangling.
    screen.board = nullptr;
    table = nullptr;
    Step();
}

TEST_F(ShanKoeMeeTableTest, TheOwnStandUpKeepsTheTableOpenForWatching) {
    Join(JoinAnswerOf({{kMe, "Me", 0, State::DangChoi}, {7, "Binh", 3, State::DangChoi}}, 7));
    background->ShowLeaveButtons(true);
    // Event 37 is a stand-up. Unlike the leave, 28, it takes the own player out of his seat but
    // keeps the board alive.
    Dispatch(37, Params{{1, kMe}});
    EXPECT_TRUE(Shown(&board->node()));
    EXPECT_EQ(core::InfoMain::trangThaiNguoiChoi, State::DungXem);
    EXPECT_TRUE(core::InfoMain::DaTungNgoi);
    // Every empty seat changes to the watcher's state, the one just given up included, since a
    // watcher may sit down at any of them.
    for (auto* seat : board->Seats())
        if (seat->Uid == -1) {
            EXPECT_EQ(seat->trangThaiNguoiChoi, State::DungXem) << seat->ViTriClient;
        }
    EXPECT_EQ(SeatK(0).Uid, -1);
    EXPECT_TRUE(Shown(background->lblDangXem));
    EXPECT_FALSE(Shown(background->btnHuyDKThoat));
    EXPECT_TRUE(Shown(background->btnThoatNgay));
    EXPECT_EQ(board->ListPlayerIds, (std::vector<int32_t>{7}));
}

TEST_F(ShanKoeMeeTableTest, AJoinLeavesExactlyOneEmptySeatInviting) {
    // Five seats: me, player 7 and three empty ones (client seats 2, 3, 4).
    Params p = JoinAnswer(kGame, 5, {{kMe, "Me", 0, State::NgoiCho}, {7, "Binh", 1, State::NgoiCho}}, 0, 7);
    Join(p);
    // The invitation left by the join is wiped, so the next player's arrival has to create one
    // itself.
    for (size_t s : {2, 3, 4}) SeatK(s).SetStatusPlayer(State::TrongKhong);
    // Event 9 seats a player: id in key 1, name in key 2, server seat in key 4. With seat 3 taken,
    // the lowest empty seat, 2, must invite and seat 4 must not.
    Dispatch(9, Params{{1, int32_t{8}},
                       {2, std::string("Chi")},
                       {3, int64_t{700}},
                       {4, int32_t{3}},
                       {5, uint8_t{1}},
                       {6, std::string("1")},
                       {7, int32_t{0}}});
    EXPECT_EQ(SeatK(3).Uid, 8);
    EXPECT_EQ(SeatK(2).trangThaiNguoiChoi, State::MoiChoi);
    EXPECT_EQ(SeatK(4).trangThaiNguoiChoi, State::TrongKhong);

    // Two inviting: the later one keeps it.
    SeatK(4).SetStatusPlayer(State::MoiChoi);
    Dispatch(37, Params{{1, int32_t{8}}});
    // The seat just vacated is forced back to plain empty, so that exactly two seats, 2 and 4, are
    // inviting when player 9 arrives.
    SeatK(3).SetStatusPlayer(State::TrongKhong);
    ASSERT_TRUE(Shown(SeatK(2).goMoiChoi));
    ASSERT_TRUE(Shown(SeatK(4).goMoiChoi));
    Dispatch(9, Params{{1, int32_t{9}},
                       {2, std::string("Dan")},
                       {3, int64_t{700}},
                       {4, int32_t{3}},
                       {5, uint8_t{1}},
                       {6, std::string("1")},
                       {7, int32_t{0}}});
    EXPECT_EQ(SeatK(3).Uid, 9);
    EXPECT_EQ(SeatK(2).trangThaiNguoiChoi, State::TrongKhong);
    EXPECT_EQ(SeatK(4).trangThaiNguoiChoi, State::MoiChoi);

    // A taken seat sends the newcomer to the first empty one.
    Dispatch(9, Params{{1, int32_t{10}},
                       {2, std::string("Em")},
                       {3, int64_t{700}},
                       {4, int32_t{3}},
                       {5, uint8_t{1}},
                       {6, std::string("1")},
                       {7, int32_t{0}}});
    // Player 10 asked for seat 3, which player 9 holds. Seat 2 is the lowest empty one and wins
    // over seat 4, although seat 4 is the one inviting.
    EXPECT_EQ(SeatK(2).Uid, 10);
    // The list keeps the order of arrival, not of seats: player 10 comes last although he sits
    // before player 9.
    EXPECT_EQ(board->ListPlayerIds, (std::vector<int32_t>{kMe, 7, 9, 10}));
}

TEST_F(ShanKoeMeeTableTest, ABankerChangeToNobodyHidesTheMarkerAndLeavesNoChip) {
    Join(JoinAnswerOf({{kMe, "Me", 0, State::NgoiCho}, {7, "Binh", 3, State::NgoiCho}}, 7));
    ASSERT_TRUE(Shown(board->sprbanker));
    chips->calls.clear();
    // Event 27 changes the banker: the new id in key 1, with -1 for nobody, and the pot in key 2.
    Dispatch(27, Params{{1, int32_t{-1}}, {2, int64_t{0}}});
    EXPECT_FALSE(Shown(board->sprbanker));
    // Comparing the whole record proves that the old chips are swept and that no banker chips are
    // made for an empty pot.
    EXPECT_EQ(chips->calls, (std::vector<std::string>{"XoaTatCaChip"}));
    EXPECT_FALSE(Shown(board->NenPotChotVan));
    EXPECT_EQ(board->LabelPot->Text(), "0");
    EXPECT_EQ(board->IDChuong, -1);
    EXPECT_FALSE(Shown(SeatOf(7).iconOwner));

    Dispatch(27, Params{{1, kMe}, {2, int64_t{1200}}});
    EXPECT_TRUE(Shown(board->sprbanker));
    // The own player is at client seat 0, so the chips for the new pot of 1200 start from the
    // bottom seat.
    EXPECT_EQ(chips->With("TaoChipBanker"), (std::vector<std::string>{"TaoChipBanker 0 1200 (-50,-175)"}));
    EXPECT_TRUE(core::InfoMain::LaChuBan);
}

TEST_F(ShanKoeMeeTableTest, ANewPhaseRestoresNamesAndRunsOnlyItsOwnClocks) {
    // A watcher: the controls hide, the names come back white, the banker's clock stops, none starts.
    Join(JoinAnswerOf({{7, "Binh", 3, State::DangChoi}, {8, "Chi", 5, State::DangChoi}}, 7, 0));
    // The name label is overwritten with a status text and the banker's clock started, so that the
    // phase event has something to undo.
    SeatOf(8).ThietLapTrangThai("rut", table::BackGroundBoard::kGreen, false);
    SeatOf(7).StartFillTimer(10, 10);
    board->BtnThemLaBai->SetActive(true);
    board->ToggleRut->node().SetActive(true);
    // Event 20 carries the new phase in key 1. Phase 5 would start the banker's clock for a seated
    // player, as the end of this test shows, but not for a watcher.
    Dispatch(20, Params{{1, uint8_t{5}}, {2, int32_t{7}}, {3, int32_t{10}}});
    EXPECT_FALSE(Shown(board->BtnThemLaBai));
    EXPECT_FALSE(Shown(board->ToggleRut));
    EXPECT_EQ(SeatOf(8).lblName->Text(), "Chi");
    EXPECT_EQ(SeatOf(8).lblName->GetColor(), ShanKoeMee_Player::kWhite);
    EXPECT_FALSE(TimerRuns(SeatOf(7)));
    for (auto* seat : board->Seats()) EXPECT_FALSE(TimerRuns(*seat)) << seat->ViTriClient;

    // Playing: drawing starts the own clock unless the hand stood by itself; checking the banker's.
    core::SaveData::GetInstance().ChuaDuocVaoBan = true;
    Join(Playing(2));
    Dispatch(20, Params{{1, uint8_t{3}}, {2, int32_t{7}}, {3, int32_t{10}}});
    EXPECT_TRUE(TimerRuns(SeatK(0)));
    // A hand of 8 of kind Auto8 stands by itself and has no draw to decide. The same phase event
    // is then sent again, so the hand is the one difference, and the clock started before must be
    // gone.
    SeatK(0).SetDiemLatBaiShanKoeMee(8, KieuShanKoeMee::Auto8, 1, false, 0);
    Dispatch(20, Params{{1, uint8_t{3}}, {2, int32_t{7}}, {3, int32_t{10}}});
    EXPECT_FALSE(TimerRuns(SeatK(0)));
    Dispatch(20, Params{{1, uint8_t{5}}, {2, int32_t{7}}, {3, int32_t{10}}});
    EXPECT_TRUE(TimerRuns(SeatOf(7)));
    EXPECT_FALSE(TimerRuns(SeatK(0)));
}

TEST_F(ShanKoeMeeTableTest, TheOwnTurnShowsTheOfferedActionsAsButtonsOrToggles) {
    Join(Playing(3));
    // The answer to request 20 shares its code with the phase event but has other keys: here key 2
    // is the set of offered actions.
    DispatchResponse(20, Params{{2, int32_t{2 | 4}}, {3, int32_t{0}}});
    EXPECT_TRUE(Shown(board->BtnThemLaBai));
    EXPECT_TRUE(Shown(board->BtnDungRutBai));
    EXPECT_FALSE(Shown(board->ToggleRut));
    // The added bit 16 (2 | 4 | 16 = 22) turns the same two actions from buttons into toggles, and
    // the buttons shown before must go.
    DispatchResponse(20, Params{{2, int32_t{2 | 4 | 16}}, {3, int32_t{0}}});
    EXPECT_FALSE(Shown(board->BtnThemLaBai));
    EXPECT_TRUE(Shown(board->ToggleRut));
    EXPECT_TRUE(Shown(board->ToggleDung));
    EXPECT_FALSE(Shown(board->ToggleXet));
}

TEST_F(ShanKoeMeeTableTest, MessagesTheTableCannotUseChangeNothing) {
    // A join answer without its player ids seats nobody, yet the table opens to its events.
    Params broken = JoinAnswerOf({{kMe, "Me", 0, State::NgoiCho}}, 7);
    // Key 8 is the list of player ids.
    broken.Erase(8);
    Join(broken);
    EXPECT_FALSE(core::SaveData::GetInstance().ChuaDuocVaoBan);

    // A table said to be playing without its phase: seated, nothing restored, open to its events.
    core::SaveData::GetInstance().ChuaDuocVaoBan = true;
    Params noPhase = JoinAnswerOf({{kMe, "Me", 0, State::DangChoi}, {7, "Binh", 3, State::DangChoi}}, 7, 0);
    // Own cards and a stake of 300 are supplied on purpose: without the phase in key 30 neither
    // may be restored, so no cards and no chips appear.
    noPhase.Set(20, std::vector<int32_t>{1, 2});
    noPhase.Set(19, std::vector<int32_t>{kMe});
    noPhase.Set(24, std::vector<int64_t>{300});
    Join(noPhase);
    EXPECT_FALSE(core::SaveData::GetInstance().ChuaDuocVaoBan);
    EXPECT_EQ(SeatOf(7).Uid, 7);
    EXPECT_EQ(CardsShown(SeatK(0)), 0u);
    EXPECT_TRUE(chips->With("TaoChipPlayer").empty());

    // A twelve-seat table: the seats past the nine of the layout stay where they were, and a player
    // sent to one of them is not seated.
    core::SaveData::GetInstance().ChuaDuocVaoBan = true;
    Join(JoinAnswer(kGame, 12, {{kMe, "Me", 0, State::NgoiCho}}, 0, -1));
    ASSERT_EQ(board->Seats().size(), 12u);
    Dispatch(9, Params{{1, int32_t{8}},
                       {2, std::string("Chi")},
                       {3, int64_t{700}},
                       {4, int32_t{10}},
                       {5, uint8_t{1}},
                       {6, std::string("1")},
                       {7, int32_t{0}}});
    EXPECT_EQ(board->ListPlayerIds, (std::vector<int32_t>{kMe}));
    EXPECT_EQ(board->FindPlayerById(8), nullptr);

    // Handlers with a key of the wrong type leave the table as it is.
    chips->calls.clear();
    // The ids are expected as int32 and the phase as uint8. A string of digits is not converted,
    // and the handler must give up before it changes anything.
    Dispatch(27, Params{{1, std::string("7")}, {2, int64_t{1}}});
    Dispatch(37, Params{{1, std::string("42")}});
    Dispatch(20, Params{{1, std::string("3")}, {2, int32_t{7}}, {3, int32_t{10}}});
    EXPECT_TRUE(chips->calls.empty());
    // A stand-up accepted for the own player would have left DungXem here.
    EXPECT_EQ(core::InfoMain::trangThaiNguoiChoi, State::NgoiCho);
}

TEST_F(ShanKoeMeeTableTest, AGameStartShowsTheStakeButtonsToPlayersButNotToTheBanker) {
    Join(JoinAnswerOf({{kMe, "Me", 0, State::NgoiCho}, {7, "Binh", 3, State::NgoiCho}}, 7));
    // Event 18 starts a game: player ids in key 1, the banker in key 2, the pot in key 5. Key 4 is
    // matched with the ids by index.
    Dispatch(18, Params{{1, std::vector<int32_t>{kMe, 7}},
                        {2, int32_t{7}},
                        {3, int32_t{15}},
                        {4, std::vector<int64_t>{4000, 9000}},
                        {5, int64_t{2000}},
                        {6, int32_t{2}}});
    EXPECT_TRUE(Shown(board->MucCuocGame));
    EXPECT_TRUE(Shown(board->btnCuocLai));
    // A game start shows the stake amounts and the change button but keeps this one hidden, unlike
    // a join in the stake phase, which shows it.
    EXPECT_FALSE(Shown(board->goDatCuoc));
    // Two thirds of 2000 is 1333.33, and the button offers it as a multiple of ten.
    EXPECT_EQ(board->lblMucCuoc[3]->Text(), "1,330");  // 2/3 of the pot 2000
    EXPECT_EQ(board->tienPot, 2000);
    EXPECT_EQ(board->LabelPot->Text(), "2");
    EXPECT_EQ(SeatK(0).trangThaiNguoiChoi, State::DangChoi);
    EXPECT_EQ(board->lblThongBao->Text(), ui::Localization::Get("moidatcuoc"));
    EXPECT_FALSE(Shown(SeatOf(7).BetPanel));
    EXPECT_EQ(audio.audio->Clips().back(), "startShan");

    // The same start with me as banker, which must take away the stake buttons the previous start
    // put up. Key 4 has one entry for two players here, and the start still goes through.
    Dispatch(18, Params{{1, std::vector<int32_t>{kMe, 7}},
                        {2, kMe},
                        {3, int32_t{15}},
                        {4, std::vector<int64_t>{4000}},
                        {5, int64_t{2000}},
                        {6, int32_t{2}}});
    EXPECT_FALSE(Shown(board->MucCuocGame));
    EXPECT_FALSE(board->clicked);

    // Event 49 announces the countdown to the next game and replaces the call for stakes in the
    // notice.
    Dispatch(49, Params{{1, int32_t{5}}});
    EXPECT_EQ(board->lblThongBao->Text(), ui::Localization::Get("demnguocvaovanmoi"));
    EXPECT_FALSE(board->showwin);
}

}  // namespace
