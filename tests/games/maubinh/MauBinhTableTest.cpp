// The Mau Binh table through the real dispatch: made from its template, joined in any phase, players
// joining, leaving and standing up, the game start, the deal and its timing, the arranging messages and
// the arranging countdown.
#include "core/widgets/ClockController.h"
#include "games/maubinh/MauBinhTableFixture.h"
#include "platform/ui/Label.h"
#include "platform/ui/Localization.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/SpriteAnimation.h"

namespace {

using namespace maubinh_table_test;
using maubinh::MauBinhSeatTexts;

// Each test joins the one board the fixture holds, then feeds it server messages and moves the
// manual clock by steps or runs, reading what the seats, labels and panel show. The helpers read
// the board as it is at the call, so a change that needs a frame shows in them only after a Step
// or Run. Several tests join twice on the same board, and what the first join left there is part
// of what they check.
class MauBinhTableTest : public MauBinhTableFixture {
  protected:
    // Frames that divide the deal's waits, so that each wait ends on a frame.
    static constexpr double kFrame = 0.01;
    // The flag in SaveData is the negative of what the tests ask, so it is turned round here.
    // Being shared state it outlives a join: a test that joins again first raises it, or an old
    // false would pass for a new entry.
    bool Entered() const { return !core::SaveData::GetInstance().ChuaDuocVaoBan; }
    bool ClockShown() const { return Shown(board->dongHoDemNguoc); }
    size_t Inviting() {
        size_t n = 0;
        // The comparison adds 1 for a seat that invites and 0 for another, so the sum is the
        // number of inviting seats.
        for (auto* seat : board->Seats()) n += seat->trangThaiNguoiChoi == State::MoiChoi;
        return n;
    }
    // The results part of a join answer whose round is past its comparison.
    void AddResults(Params& p) const {
        // Only the front row differs between the two hands, so a 3s in the other player's first
        // row proves that the second entry was read and not the own one.
        const Ids otherFront = Cards({"3s", "3c", "4d"});
        // The lists from here on run by player where they hold two entries: index 0 is the own
        // player and index 1 is player 7. This one runs by row, with a loss in the middle to bring
        // out both signs.
        p.Set(27, Ids{2, -1, 3});
        p.Set(28, Hands({front, otherFront}));
        p.Set(29, Hands({middle, middle}));
        p.Set(30, Hands({back, back}));
        // Player 7 takes the 2, which the seat names with the text SapBaChi; the own player takes
        // 0.
        p.Set(31, linklib::Bytes{0, 2});
        p.Set(32, Ids{4, -4});
        p.Set(33, std::vector<int64_t>{400, -400});
        // The gold after the round, 1,400 for the own player and 600 for player 7, which is what
        // the seats must hold in the end.
        p.Set(11, std::vector<int64_t>{1400, 600});
    }
};

TEST_F(MauBinhTableTest, TheTableIsGameEightAsksForItsEventsAndGoesWhenHidden) {
    EXPECT_EQ(board->GameId, kGame);
    // The request goes out without a join, so the board asks for its events on being made.
    EXPECT_FALSE(Sent(16).empty());
    ASSERT_NE(board->_arrangeObj, nullptr);
    EXPECT_FALSE(PanelShown());
    EXPECT_EQ(board->lbltimeArrange->node().Parent()->Parent(), &board->_arrangeObj->node())
        << "the panel's clock stands on the panel";
    // The node's address is kept because hiding the board marks it for destruction. The mark is
    // only pending here, so the node can still be read on the next line but one.
    engine::Node* made = &board->node();
    made->SetActive(false);
    EXPECT_TRUE(made->PendingDestroy());
}

// The own player sits at position 1 and Bao at 3. Seats turn so that the own one is client seat 0,
// which puts Bao at 3 - 1 = 2 and leaves client seats 1 and 3 free.
TEST_F(MauBinhTableTest, AJoinWithoutARoundSeatsThePlayersAndRestoresNothing) {
    Join(JoinAnswerOf({{kMe, "Me", 1, State::NgoiCho}, {7, "Bao", 3, State::NgoiCho}}));
    EXPECT_TRUE(Entered());
    ASSERT_EQ(board->Seats().size(), 4u);
    EXPECT_EQ(SeatOf(kMe).ViTriClient, 0);
    EXPECT_EQ(SeatOf(7).ViTriClient, 2);
    EXPECT_FALSE(PanelShown());
    EXPECT_FALSE(Shown(board->btnBinhLai));
    Step();
    EXPECT_FALSE(board->demxepbai) << "the arranging countdown stops on the next frame";
    for (auto* seat : board->Seats()) EXPECT_EQ(CardsShown(*dynamic_cast<MauBinhPlayer*>(seat)), 0u);
    // Of the two free seats only the first in client order invites; the other stays plainly empty.
    EXPECT_EQ(SeatM(1).trangThaiNguoiChoi, State::MoiChoi);
    EXPECT_EQ(SeatM(3).trangThaiNguoiChoi, State::TrongKhong);
}

// The same round is joined twice, first as one of its players and then as a watcher, so that what
// is offered to the own player alone stands apart from what everyone sees.
TEST_F(MauBinhTableTest, AJoinWhileArrangingOffersTheOwnRowsTheSecondsLeftAndTheReArrange) {
    Join(RoundOn(25));
    EXPECT_TRUE(Entered());
    ASSERT_TRUE(PanelShown());
    EXPECT_EQ(Played("ChonBai"), 1u);
    EXPECT_EQ(board->_arrangeObj->_CcardGroup[0].size(), 3u);
    // The panel's group 0 is the front row of three cards, while on the seat baichi3 holds the
    // back row. Mixing up the two ends would still give thirteen cards, so a value is compared and
    // not just the count.
    EXPECT_EQ(board->_arrangeObj->_CcardGroup[0][0]->Value, front[0]);
    MauBinhPlayer& mine = SeatOf(kMe);
    EXPECT_EQ(mine.baichi3, back);
    EXPECT_EQ(CardsShown(mine), 13u);
    EXPECT_TRUE(mine.ListCardChi1[0]->Opened);
    EXPECT_TRUE(board->demxepbai);
    EXPECT_FLOAT_EQ(board->timeDH, 25);
    EXPECT_TRUE(ClockShown());
    // The clock stands 10 higher while arranging than in the countdown to a new round, where it is
    // expected at the origin.
    EXPECT_EQ(board->dongHoDemNguoc->node().localPosition, (engine::Vec3{0, 10, 0}));
    EXPECT_TRUE(Shown(board->btnBinhLai));
    // The other player has finished: backs, and the finished label.
    MauBinhPlayer& other = SeatOf(7);
    EXPECT_EQ(CardsShown(other), 13u);
    EXPECT_FALSE(other.ListCardChi1[0]->Opened);
    EXPECT_EQ(Text(other.lblTrangThaiXep), ui::Localization::Get("XepXong"));
    EXPECT_FALSE(Shown(board->goTinhKQ));

    // A watcher gets the hands but no re-arrange.
    core::SaveData::GetInstance().ChuaDuocVaoBan = true;
    // The round's player list now holds 7 alone and the own rows are empty, so the joining player
    // has no hand in it. The flag was raised again beforehand, and the check of Entered therefore
    // speaks for this second join.
    Params watching = RoundOn(25);
    watching.Set(8, Ids{7});
    watching.Set(13, Ids{2});
    watching.Set(24, Ids{});
    Join(watching);
    EXPECT_TRUE(Entered());
    EXPECT_FALSE(Shown(board->btnBinhLai));
    EXPECT_FALSE(PanelShown());
    EXPECT_EQ(CardsShown(SeatOf(7)), 13u);
}

// No seconds are left and the results are present, which selects the results view: the panel, the
// clock and the re-arrange button must all stay away.
TEST_F(MauBinhTableTest, AJoinAfterTheComparisonShowsTheFinalResultsWithRowsNumberedByIndex) {
    Params p = RoundOn(0);
    AddResults(p);
    Join(p);
    EXPECT_TRUE(Entered());
    EXPECT_FALSE(ClockShown());
    EXPECT_FALSE(PanelShown());
    EXPECT_FALSE(Shown(board->btnBinhLai));
    ASSERT_TRUE(Shown(board->goTinhKQ));
    for (size_t k = 0; k < 3; ++k) {
        SCOPED_TRACE(k);
        // The row's number comes from its index, not from any value in the answer: index 0 gives 1
        // and index 2 gives 3, each followed by a colon.
        EXPECT_EQ(Text(board->lblTDchi[k]),
                  MauBinhSeatTexts::CountText("sochi", static_cast<int64_t>(k) + 1) + ":");
        EXPECT_TRUE(Shown(board->lblTDchi[k]));
    }
    // The sign chooses the text: 2 for the first row takes the winning form, and -1 for the second
    // takes the losing form with its sign kept.
    EXPECT_EQ(Text(board->lblkqchi[0]), MauBinhSeatTexts::CountText("KQChiDuong", 2));
    EXPECT_EQ(Text(board->lblkqchi[1]), MauBinhSeatTexts::CountText("KQChiAm", -1));
    MauBinhPlayer& other = SeatOf(7);
    EXPECT_TRUE(other.ListCardChi1[0]->Opened);
    EXPECT_EQ(other.ListMBCardChi1[0].Value, Cards({"3s"})[0]);
    EXPECT_EQ(Text(other.lblKieuBai), ui::Localization::Get("SapBaChi"));
    EXPECT_EQ(Text(other.lblTongChiKQ), MauBinhSeatTexts::CountText("slchitru", -4));
    EXPECT_EQ(other.Gold, 600);
    EXPECT_EQ(SeatOf(kMe).Gold, 1400);
}

// Without either of these keys the join is given up before anyone is seated. The seats stay empty
// through both passes, since no join on this board ever succeeds, yet the table must still open or
// later events would find it closed.
TEST_F(MauBinhTableTest, AJoinThatCannotBeUsedChangesNothingButOpensTheTableToItsEvents) {
    for (uint8_t drop : {uint8_t{8}, uint8_t{6}}) {
        SCOPED_TRACE(int{drop});
        core::SaveData::GetInstance().ChuaDuocVaoBan = true;
        Params p = RoundOn(25);
        p.Erase(drop);
        Join(p);
        EXPECT_TRUE(Entered());
        EXPECT_FALSE(PanelShown());
        EXPECT_TRUE(board->Seats().empty()) << "nobody was seated";
    }
}

TEST_F(MauBinhTableTest, ARoundThatCannotBeReadSeatsThePlayersAndRestoresNothing) {
    // Each case takes away one key that a round needs. The results flag tells which phase reads
    // that key, since a key of the results is not missed while the players are still arranging.
    const struct {
        const char* what;
        uint8_t drop;
        bool results;
    } cases[] = {{"no table state", 4, false},       {"no seconds", 23, false}, {"no own rows", 25, false},
                 {"no arranging states", 35, false}, {"no hands", 29, true},    {"no gold", 11, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        core::SaveData::GetInstance().ChuaDuocVaoBan = true;
        // Zero seconds together with the results leads to the results view, and 25 seconds to the
        // arranging one, so the missing key is really looked for.
        Params p = RoundOn(c.results ? 0 : 25);
        if (c.results) AddResults(p);
        p.Erase(c.drop);
        Join(p);
        EXPECT_TRUE(Entered());
        // An unreadable round must not cost the players their seats. This is asserted first
        // because the SeatOf helper used below gives a reference and needs the seat to exist.
        ASSERT_NE(board->SeatOf(7), nullptr);
        EXPECT_EQ(SeatOf(kMe).ViTriClient, 0);
        EXPECT_FALSE(PanelShown());
        EXPECT_FALSE(Shown(board->btnBinhLai));
        EXPECT_FALSE(Shown(board->goTinhKQ));
        EXPECT_EQ(CardsShown(SeatOf(kMe)), 0u);
        EXPECT_EQ(CardsShown(SeatOf(7)), 0u);
    }
    // A hand text that does not read is as unusable as a missing one.
    core::SaveData::GetInstance().ChuaDuocVaoBan = true;
    Params p = RoundOn(0);
    AddResults(p);
    // The text breaks off after its opening brace, so the key is there but parsing it fails. The
    // seats must end as they do without the key.
    p.Set(28, std::string("{not json"));
    Join(p);
    EXPECT_TRUE(Entered());
    EXPECT_FALSE(Shown(board->goTinhKQ));
    EXPECT_EQ(CardsShown(SeatOf(7)), 0u);
}

// Three players make 39 cards, dealt in turn in the order 7, own, 8. The own thirteenth card is
// therefore number 12 * 3 + 2 = 38, with one card still to go after it, and the panel opens in the
// pause between the two.
TEST_F(MauBinhTableTest, ADealOpensTheOwnPanelAfterTheOwnThirteenthCardAndThenCountsDown) {
    Join(JoinAnswerOf(
        {{7, "Bao", 1, State::DangChoi}, {kMe, "Me", 0, State::DangChoi}, {8, "Chi", 2, State::DangChoi}}));
    DispatchResponse(26, DealOf({7, kMe, 8}));
    ASSERT_TRUE(board->IsRunning(board->hieuungchiabai));
    EXPECT_EQ(CardsShown(SeatOf(7)), 1u) << "the first card is in the air";
    EXPECT_EQ(CardsShown(SeatOf(kMe)), 0u);
    Run(2.03, kFrame);
    EXPECT_FALSE(PanelShown());
    EXPECT_FALSE(board->demxepbai);
    EXPECT_EQ(Played("ChonBai"), 0u);
    // The sound count shows where the deal stands: 38 cards have left and the last one, for player
    // 8, is held back until the panel has opened.
    EXPECT_EQ(Played("ChiaBai"), 38u);
    Run(0.04, kFrame);  // 2.07: the own last card landed 0.2 s ago
    EXPECT_TRUE(PanelShown());
    EXPECT_EQ(Played("ChonBai"), 1u);
    EXPECT_TRUE(board->demxepbai);
    // The countdown may already have run for a few frames when it is read, hence the tolerance of
    // 0.05.
    EXPECT_NEAR(board->timeDH, 30, 0.05);
    EXPECT_EQ(SeatOf(kMe).baichi1, front);
    EXPECT_TRUE(board->IsRunning(board->hieuungchiabai));
    Run(0.06, kFrame);  // 2.13
    // The deal is still running at 2.13 and over at 2.17, which pins its end between the two.
    EXPECT_TRUE(board->IsRunning(board->hieuungchiabai));
    Run(0.04, kFrame);  // 2.17
    EXPECT_FALSE(board->IsRunning(board->hieuungchiabai));
    EXPECT_EQ(Played("ChiaBai"), 39u);
    Run(0.1, kFrame);  // the last card snaps into its row
    for (int32_t uid : {7, kMe, 8}) {
        SCOPED_TRACE(uid);
        EXPECT_EQ(CardsShown(SeatOf(uid)), 13u);
        // Index 12 is the thirteenth card. Its place is exact only once it has snapped into its
        // row, which is why the run above goes on after the deal has ended.
        EXPECT_EQ(SeatOf(uid).ListCardItems[12]->node().localPosition, (engine::Vec3{70, 130, 0}));
    }
    EXPECT_EQ(Text(SeatOf(8).lblTrangThaiXep), ui::Localization::Get("DangXep"));
    EXPECT_EQ(SeatOf(8).animation->ClipName(), MauBinhPlayer::kClipArranging);
    // The own first card already shows the face of the first card in the third row, while the
    // other player's shows a back.
    EXPECT_EQ(SeatOf(kMe).ListCardItems[0]->Background->SpriteName(),
              SeatOf(kMe).ListCardChi3[0]->BackgroundSpriteName);
    EXPECT_EQ(SeatOf(7).ListCardItems[0]->Background->SpriteName(), "Back");
}

TEST_F(MauBinhTableTest, ADealWithoutTheOwnPlayerOpensNoPanelAndStartsNoCountdown) {
    Join(JoinAnswerOf(
        {{7, "Bao", 1, State::DangChoi}, {8, "Chi", 2, State::DangChoi}, {9, "Dan", 3, State::DangChoi}}));
    DispatchResponse(26, DealOf({7, 8, 9}));
    // The same 39 cards end between 1.93 and 1.97 here, 0.2 s sooner than in a deal that includes
    // the own player, because there is no pause for the panel.
    Run(1.93, kFrame);
    EXPECT_TRUE(board->IsRunning(board->hieuungchiabai));
    Run(0.04, kFrame);
    EXPECT_FALSE(board->IsRunning(board->hieuungchiabai));
    // Half a second more would let a panel or countdown that was merely late show itself.
    Run(0.5, kFrame);
    EXPECT_FALSE(PanelShown());
    EXPECT_FALSE(board->demxepbai);
    EXPECT_FALSE(ClockShown());
}

// The instant win stands in for arranging: the seat names the hand and neither the panel nor the
// re-arrange is offered. The countdown belongs to the table and runs on, as Bao may still be
// arranging.
TEST_F(MauBinhTableTest, AnInstantWinHandIsNamedOnTheOwnSeatWithoutThePanelAndTheCountdownStillRuns) {
    Join(JoinAnswerOf({{kMe, "Me", 0, State::DangChoi}, {7, "Bao", 1, State::DangChoi}}));
    DispatchResponse(26, DealOf({kMe, 7}, false, static_cast<uint8_t>(maubinh::KieuToiTrangMauBinh::BaSanh)));
    Run(3, kFrame);
    MauBinhPlayer& mine = SeatOf(kMe);
    EXPECT_TRUE(Shown(mine.lblToiTrang));
    EXPECT_EQ(Text(mine.lblToiTrang), ui::Localization::Get("BaSanh"));
    EXPECT_FALSE(PanelShown());
    EXPECT_FALSE(Shown(board->btnBinhLai));
    EXPECT_TRUE(board->demxepbai);
    EXPECT_TRUE(ClockShown());
}

TEST_F(MauBinhTableTest, ADealThatStopsTakesItsFlyingAndWaitingCardsWithIt) {
    Join(JoinAnswerOf({{kMe, "Me", 0, State::DangChoi}, {7, "Bao", 1, State::DangChoi}}));
    DispatchResponse(26, DealOf({kMe, 7}));
    Run(0.3, kFrame);
    // Some own cards must have landed first, or the zero after the second deal would prove
    // nothing.
    ASSERT_GT(CardsShown(SeatOf(kMe)), 0u);
    DispatchResponse(26, DealOf({7}));  // a second deal replaces the first
    EXPECT_EQ(CardsShown(SeatOf(kMe)), 0u);
    // A second is enough for the thirteen cards of the new deal, and also for any leftover card of
    // the first one to land if it had not been taken away.
    Run(1, kFrame);
    EXPECT_EQ(CardsShown(SeatOf(kMe)), 0u) << "no card of the first deal lands later";
    EXPECT_EQ(CardsShown(SeatOf(7)), 13u);
}

// The text is the time rounded to one decimal and then cut to whole seconds, while the ticking
// goes by the whole seconds of the unrounded time. At the first step 25 - 0.01 = 24.99 rounds to
// 25.0 and shows 25.
TEST_F(MauBinhTableTest, ThePanelClockShowsTheSecondsRoundedThenCutAndTicksOnlyBelowFour) {
    Join(RoundOn(25));
    ASSERT_TRUE(PanelShown());
    Step(0.01);
    EXPECT_FALSE(board->aniDongHoXepBai->IsPlaying()) << "resting on its first face";
    EXPECT_EQ(Text(board->lbltimeArrange), "25");
    board->timeDH = 4.11f;
    // 4.11 - 0.1 = 4.01 leaves four whole seconds, so the text is 4 and the clock still rests.
    Step(0.1);
    EXPECT_EQ(Text(board->lbltimeArrange), "4");
    EXPECT_FALSE(board->aniDongHoXepBai->IsPlaying());
    board->timeDH = 3.97f;
    Step(0.01);
    EXPECT_EQ(Text(board->lbltimeArrange), "4") << "3.96 rounds to 4.0";
    EXPECT_TRUE(board->aniDongHoXepBai->IsPlaying()) << "three whole seconds are left";
    board->timeDH = 3.95f;
    // 3.95 - 0.01 = 3.94 rounds to 3.9, which is cut to 3.
    Step(0.01);
    EXPECT_EQ(Text(board->lbltimeArrange), "3");
    EXPECT_TRUE(board->aniDongHoXepBai->IsPlaying());
    board->timeDH = 0.005f;
    // The step is longer than the time left, 0.005 - 0.01, so the countdown passes zero and must
    // stop by itself.
    Step(0.01);
    EXPECT_FALSE(board->demxepbai);
    // A negative time hides the clock at once, and the countdown is still stopped after the next
    // frame.
    board->DemNguocXepBai(-1);
    EXPECT_FALSE(ClockShown());
    Step(0.01);
    EXPECT_FALSE(board->demxepbai);
}

TEST_F(MauBinhTableTest, RegainingFocusPutsThePanelsCardsBackOnTheirPlaces) {
    Join(RoundOn(25));
    ASSERT_TRUE(PanelShown());
    table::CardScript* card = board->_arrangeObj->_cardGroupItems[1][2].Get();
    ASSERT_NE(card, nullptr);
    const engine::Vec3 slot = card->node().localPosition;
    // Pausing and resuming the engine plays the loss and return of focus. The card is moved in
    // between, as if a drag had been cut off.
    engine.SetPaused(true);
    card->node().localPosition = slot + engine::Vec3{40, 30, 0};
    engine.SetPaused(false);
    EXPECT_EQ(card->node().localPosition, slot);
}

// In message 73, key 1 names the player and key 2 is 1 for finished and 0 for arranging. Another
// player's message needs no more, while the own one must carry the three rows in keys 3 to 5.
TEST_F(MauBinhTableTest, TheArrangingMessagesSwitchTheSeatsAndTheOwnPanel) {
    Join(RoundOn(25));
    // Another player goes back to arranging, then finishes.
    Dispatch(73, Params{{1, int32_t{7}}, {2, uint8_t{0}}});
    EXPECT_EQ(Text(SeatOf(7).lblTrangThaiXep), ui::Localization::Get("DangXep"));
    EXPECT_EQ(SeatOf(7).animation->ClipName(), MauBinhPlayer::kClipArranging);
    Dispatch(73, Params{{1, int32_t{7}}, {2, uint8_t{1}}});
    EXPECT_EQ(Text(SeatOf(7).lblTrangThaiXep), ui::Localization::Get("XepXong"));
    EXPECT_EQ(SeatOf(7).animation->ClipName(), MauBinhPlayer::kClipArranged);
    // The own player finished: the re-arrange shows, the panel goes; arranging again brings it back.
    Dispatch(73, Params{{1, kMe}, {2, uint8_t{1}}, {3, front}, {4, middle}, {5, back}});
    EXPECT_TRUE(Shown(board->btnBinhLai));
    EXPECT_FALSE(PanelShown());
    EXPECT_EQ(SeatOf(kMe).baichi2, middle);
    // The join has already played this sound once, so the check counts from here.
    const size_t picks = Played("ChonBai");
    Dispatch(73, Params{{1, kMe}, {2, uint8_t{0}}, {3, front}, {4, middle}, {5, back}});
    EXPECT_FALSE(Shown(board->btnBinhLai));
    EXPECT_TRUE(PanelShown());
    EXPECT_EQ(Played("ChonBai"), picks + 1);
    // The own event without its rows is dropped whole.
    Dispatch(73, Params{{1, kMe}, {2, uint8_t{1}}});
    // The dropped event said finished. Had any part of it been acted on, the panel would have
    // closed.
    EXPECT_TRUE(PanelShown());
    // The re-arrange button asks again with the seat's rows.
    board->ClickBinhLai();
    EXPECT_FALSE(Sent(73).empty());
}

TEST_F(MauBinhTableTest, AFinishedAnswerWhoseRowsAreFoulMarksTheOwnSeatBeforeTheResults) {
    Join(RoundOn(25));
    MauBinhPlayer& mine = SeatOf(kMe);
    // Three aces in front over a high card in the middle: a foul.
    const Ids foulFront = Cards({"As", "Ac", "Ad"});
    const Ids low = Cards({"2s", "4c", "6d", "8h", "Ts"});
    DispatchResponse(73, Params{{1, kMe}, {2, uint8_t{1}}, {3, foulFront}, {4, low}, {5, back}});
    ASSERT_TRUE(Shown(mine.lblKieuBai));
    EXPECT_EQ(Text(mine.lblKieuBai), ui::Localization::Get("Lung"));
    EXPECT_EQ(mine.lblKieuBai->node().localPosition, (engine::Vec3{195, -55, 0}));
    EXPECT_EQ(mine.sprnenkieubai->SpriteName(), "nendiemdenksao");
    EXPECT_TRUE(Shown(board->btnBinhLai));
    EXPECT_FALSE(PanelShown());
    // A foul does not keep the rows off the seat: they are laid out face up as they were sent,
    // with the mark beside them.
    EXPECT_EQ(mine.ListMBCardChi1[0].Value, foulFront[0]);
    EXPECT_TRUE(mine.ListCardChi1[0]->Opened);

    DispatchResponse(73, Params{{1, kMe}, {2, uint8_t{1}}, {3, front}, {4, middle}, {5, back}});
    EXPECT_FALSE(Shown(mine.lblKieuBai));
    // An answer that says arranging reopens the panel without any rows, unlike the own event,
    // which is dropped when they are missing.
    DispatchResponse(73, Params{{1, kMe}, {2, uint8_t{0}}});
    EXPECT_TRUE(PanelShown());
    EXPECT_FALSE(Shown(board->btnBinhLai));
}

TEST_F(MauBinhTableTest, AJoiningPlayerLeavesOneInvitationSeat) {
    Join(JoinAnswerOf({{kMe, "Me", 0, State::NgoiCho}}));
    EXPECT_EQ(Inviting(), 1u);
    EXPECT_EQ(SeatM(1).trangThaiNguoiChoi, State::MoiChoi);
    // Bao takes position 1, the very seat that was inviting. The invitation moves on to seat 2 and
    // seat 3 stays plainly empty, so the count is 1 before and after.
    Dispatch(9, Params{{1, int32_t{7}},
                       {2, std::string("Bao")},
                       {3, int64_t{900}},
                       {4, int32_t{1}},
                       {5, uint8_t{1}},
                       {6, std::string("3")},
                       {7, int32_t{0}}});
    EXPECT_EQ(SeatM(1).Uid, 7);
    EXPECT_EQ(Inviting(), 1u);
    EXPECT_EQ(SeatM(2).trangThaiNguoiChoi, State::MoiChoi);
    EXPECT_EQ(SeatM(3).trangThaiNguoiChoi, State::TrongKhong);
}

TEST_F(MauBinhTableTest, TheLastOtherPlayersExitHidesTheNoticesAndTheOwnExitLeavesAtOnce) {
    Join(JoinAnswerOf(
        {{kMe, "Me", 0, State::NgoiCho}, {7, "Bao", 1, State::NgoiCho}, {8, "Chi", 2, State::NgoiCho}}));
    // Both notices and a row of cards are put up by hand, so that each one found hidden later was
    // hidden by the exit.
    background->SetActiveThongBaoVanMoi(true);
    board->lblDangTinhKQ->SetActive(true);
    SeatOf(7).SetCards3Chi(front, middle, back, true);
    Dispatch(28, Params{{1, int32_t{7}}});
    EXPECT_EQ(SeatM(1).Uid, -1);
    EXPECT_EQ(CardsShown(SeatM(1)), 0u);
    EXPECT_EQ(Inviting(), 1u);
    EXPECT_TRUE(Shown(background->lblthongbaovanmoi)) << "two players are left";
    Dispatch(28, Params{{1, int32_t{8}}});
    EXPECT_FALSE(Shown(background->lblthongbaovanmoi));
    EXPECT_FALSE(Shown(board->lblDangTinhKQ));
    EXPECT_EQ(board->ListPlayerIds, Ids{kMe});

    Dispatch(28, Params{{1, kMe}});
    EXPECT_EQ(screen.calls, (std::vector<std::string>{"Exit"}));
    EXPECT_TRUE(core::SaveData::GetInstance().ThoatBan);
    // Hiding the board is also what marks it for destruction, as the first test shows. The list
    // and the seat keep the own player because the handling ends there.
    EXPECT_FALSE(board->node().ActiveSelf());
    EXPECT_EQ(board->ListPlayerIds, Ids{kMe}) << "nothing after the exit ran";
    EXPECT_EQ(SeatOf(kMe).Uid, kMe);
    EXPECT_TRUE(board->node().PendingDestroy());
}

TEST_F(MauBinhTableTest, StandingUpMakesTheOwnPlayerAWatcherOfPlainEmptySeats) {
    Join(JoinAnswerOf({{kMe, "Me", 0, State::NgoiCho}, {7, "Bao", 1, State::NgoiCho}}));
    Dispatch(37, Params{{1, kMe}});
    EXPECT_EQ(core::InfoMain::trangThaiNguoiChoi, State::DungXem);
    EXPECT_TRUE(core::InfoMain::DaTungNgoi);
    // Seat 1 is left out because Bao still sits there; it follows once he stands up too.
    for (size_t client : {0u, 2u, 3u}) EXPECT_EQ(SeatM(client).trangThaiNguoiChoi, State::DungXem);
    EXPECT_TRUE(Shown(background->lblDangXem));
    Dispatch(37, Params{{1, int32_t{7}}});
    EXPECT_EQ(SeatM(1).trangThaiNguoiChoi, State::DungXem);
    EXPECT_EQ(board->ListPlayerIds, Ids{});
}

// Both players join with the same default gold, which 800 does not exceed and 1,500 does. The gold
// is set either way, and only the rise brings the effect.
TEST_F(MauBinhTableTest, AGameStartBringsTheGoldUpWithTheMoneyEffectOnlyWhenItRose) {
    Join(JoinAnswerOf({{kMe, "Me", 0, State::NgoiCho}, {7, "Bao", 1, State::NgoiCho}}));
    Dispatch(18, Params{{1, Ids{kMe, 7}}, {2, std::vector<int64_t>{800, 1500}}});
    EXPECT_EQ(SeatOf(kMe).Gold, 800);
    EXPECT_FALSE(Shown(SeatOf(kMe).hieuUngTraTien));
    EXPECT_EQ(SeatOf(7).Gold, 1500);
    EXPECT_TRUE(Shown(SeatOf(7).hieuUngTraTien));
    EXPECT_EQ(SeatOf(kMe).trangThaiNguoiChoi, State::DangChoi);
    EXPECT_EQ(core::InfoMain::trangThaiNguoiChoi, State::DangChoi);
    EXPECT_FALSE(board->showwin);
    // A start without the gold is dropped whole.
    Dispatch(18, Params{{1, Ids{kMe, 7}}});
    EXPECT_EQ(SeatOf(kMe).Gold, 800);
}

TEST_F(MauBinhTableTest, TheNewRoundCountdownClearsTheTableAndAZeroCountdownShowsNoClock) {
    Params p = RoundOn(0);
    AddResults(p);
    Join(p);
    ASSERT_EQ(CardsShown(SeatOf(kMe)), 13u);
    // Zero seconds still clears the last round's cards but brings neither clock nor notice; the
    // five seconds sent next bring both.
    Dispatch(49, Params{{1, int32_t{0}}});
    EXPECT_FALSE(ClockShown());
    EXPECT_FALSE(Shown(background->lblthongbaovanmoi));
    EXPECT_EQ(CardsShown(SeatOf(kMe)), 0u);
    EXPECT_FALSE(Shown(board->btnBinhLai));
    Dispatch(49, Params{{1, int32_t{5}}});
    EXPECT_TRUE(ClockShown());
    EXPECT_EQ(board->dongHoDemNguoc->node().localPosition, (engine::Vec3{0, 0, 0}));
    EXPECT_TRUE(Shown(background->lblthongbaovanmoi));

    // A result on show is cleared five seconds later.
    SeatOf(kMe).SetCards3Chi(front, middle, back, false);
    board->Setshowwin(true);
    // The wait of five seconds begins when the result is put on show. 4.9 falls just short of it
    // and 4.9 + 0.2 = 5.1 is just past it.
    Step(4.9);
    EXPECT_EQ(CardsShown(SeatOf(kMe)), 13u);
    Step(0.2);
    EXPECT_FALSE(board->showwin);
    EXPECT_EQ(CardsShown(SeatOf(kMe)), 0u);
}

}  // namespace
