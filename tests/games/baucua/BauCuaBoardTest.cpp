// The Bau Cua board with a player banker, made from its template, through the real dispatch on a loopback
// game link that records the requests, on the manual clock: its set-up, the join, the bets, withdrawing
// and doubling, and its seats.
#include "BauCuaBoardFixture.h"
#include "table/betting/ExtremeChipLevels.h"

namespace {

using namespace baucua_test;
using baucua::BauCuaBoardController;
using core::Cua;
using linklib::Bytes;
using ui::Localization;

TEST_F(BauCuaBoardTest, TheBoardSaysItEnteredAndSetsUpItsSevenDoors) {
    Make();
    EXPECT_EQ(Sent(16, enteredBefore + 1).size(), enteredBefore + 1);
    EXPECT_EQ(board->GameId, EnumGameId::GBauCua);
    EXPECT_EQ(board->t, 1);
    EXPECT_EQ(board->SLChipCua, 50);
    const Cua order[] = {Cua::Bau, Cua::Cua, Cua::Tom, Cua::Ca, Cua::Huou, Cua::Ga, Cua::XapBa};
    ASSERT_EQ(board->DanhSachCuaTomCuaCa.size(), 7u);
    for (size_t i = 0; i < 7; ++i) {
        SCOPED_TRACE(i);
        const baucua::CuaTomCuaCa& place = board->DanhSachCuaTomCuaCa[i];
        EXPECT_EQ(place.TenCua(), order[i]);
        ASSERT_NE(place.LblPot(), nullptr);
        ASSERT_NE(place.lblTienDat(), nullptr);
        ASSERT_NE(place.GameObCua, nullptr);
        EXPECT_EQ(place.LblPot()->Text(), "0");
        EXPECT_EQ(place.lblTienDat()->Text(), "0");
        EXPECT_EQ(Door(order[i]).chips.Cap(), 50);
    }
    EXPECT_EQ(board->DanhSachCuaTomCuaCa[6].GameObCua->Name(), "btn3Con");
    EXPECT_EQ(board->listCuaKQBauCua, (std::vector<Cua>{Cua::Tom, Cua::Ca, Cua::Cua, Cua::Ga, Cua::Bau,
                                                        Cua::Huou, Cua::XapDoi, Cua::XapBa}));
    EXPECT_EQ(board->flows->FindDoor(static_cast<int32_t>(Cua::XapDoi)), nullptr);
    // The toast stands at the board's own height.
    board->ThongBaoNhanh("hi", 3);
    EXPECT_EQ(core::GlobalController::instance->panelPopupToast->node().localPosition,
              (engine::Vec3{0, 105, 0}));
}

TEST_F(BauCuaBoardTest, TheJoinCountsPeopleOverNineAndOffersTheBankerSeatOnlyToAFullEnoughTable) {
    struct Case {
        int32_t people;
        const char* label;
        bool seatButtons;  // the invite button of a seated player
    };
    for (const Case& c : {Case{9, "0", true}, Case{10, "1", true}, Case{30, "21", false}}) {
        SCOPED_TRACE(c.people);
        Joined(-1, 2, c.people);
        EXPECT_EQ(board->lblTongSoNguoiChoi->Text(), c.label);
        EXPECT_EQ(Shown(board->btnMoiChoi), c.seatButtons);
        EXPECT_FALSE(Shown(board->btnNgoiXuong));
        EXPECT_EQ(board->SoNguoiChoi, c.people);
    }
    // The seated join while bets are taken: chip levels, the notice, the clock, the register button.
    const char* levels[] = {"1,000", "2,000", "5,000", "10,000"};
    for (size_t i = 0; i < 4; ++i) EXPECT_EQ(board->lblTiencuoc[i]->Text(), levels[i]);
    EXPECT_EQ(screen.banners.back(), Localization::Get("moidatcuoc"));
    EXPECT_TRUE(ChipLevelsShown());
    EXPECT_TRUE(Shown(board->btnDatLai));
    EXPECT_TRUE(DoorOpen(kXapBa));
    EXPECT_FLOAT_EQ(Clock(), 20);
    EXPECT_TRUE(Shown(board->btnXinLamCai));
    EXPECT_EQ(board->XocBat->ClipName(), "ResetBat");
    EXPECT_FALSE(core::SaveData::GetInstance().ChuaDuocVaoBan);
    // Empty seats are plain while the own player sits.
    for (table::BasePlayer* seat : board->Seats())
        EXPECT_FALSE(seat->Uid == -1 && Shown(seat->goMoiChoi)) << "seat " << seat->ViTriClient;

    // The house banks with one player: no register button, and nobody's seat (not the first empty one)
    // gets the owner mark; a watcher's join leaves the empty seats as the banker step left them.
    Make();
    Join(JoinOf(-1, 2, 1, State::DungXem));
    EXPECT_FALSE(Shown(board->btnXinLamCai));
    for (table::BasePlayer* seat : board->Seats()) EXPECT_FALSE(Shown(seat->iconOwner)) << seat->ViTriClient;

    // A player banks: his seat is marked, no register button; the own player as banker may not bet and
    // waits with the clock stopped.
    Joined(kOther);
    EXPECT_TRUE(Shown(Seat(1).iconOwner));
    EXPECT_FALSE(Shown(board->btnXinLamCai));
    Joined(kMe);
    EXPECT_EQ(screen.banners.back(), Localization::Get("chovanmoi"));
    EXPECT_LT(Clock(), 0);
    EXPECT_FALSE(ChipLevelsShown());
    EXPECT_FALSE(AnyDoorOpen());

    // A watcher at a table of two or more: the register button shown by the banker step goes again.
    Make();
    Join(JoinOf(-1, 2, 5, State::DungXem));
    EXPECT_FALSE(Shown(board->btnXinLamCai));
    EXPECT_FALSE(ChipLevelsShown());
    EXPECT_FALSE(Shown(board->btnGapDoi));
    EXPECT_FALSE(AnyDoorOpen());
    EXPECT_TRUE(Shown(board->btnNgoiXuong));
    EXPECT_FALSE(Shown(board->btnMoiChoi));

    // Waiting for the next round: "chovanmoi" while the countdown keeps running.
    Joined(-1, 0);
    EXPECT_EQ(screen.banners.back(), Localization::Get("chovanmoi"));
    EXPECT_FLOAT_EQ(Clock(), 20);
    EXPECT_FALSE(AnyDoorOpen());
}

TEST_F(BauCuaBoardTest, TheChipLevelsOfABetAtTheEndsOf64BitsStopThereInsteadOfWrapping) {
    for (const auto& c : betting_test::kExtremeChipLevels) {
        SCOPED_TRACE(c.bet);
        Make();
        Params p = JoinOf();
        p.Set(7, c.bet);
        Join(p);
        betting_test::ExpectChipLevels(c, board->flows->tiencuoc, board->lblTiencuoc, 4);
    }
}

// The history's counters have no caption and stand by the table's title: no zeros before a history.
TEST_F(BauCuaBoardTest, TheHistoryCountersWaitForAHistory) {
    Make();
    Params p = JoinOf();
    p.Set(51, std::vector<int32_t>{});
    Join(p);
    auto shown = [&] {
        std::vector<bool> all;
        for (const auto& row : {board->lblLs, board->lblLsNgoai})
            for (const ui::Label* counter : row) all.push_back(Shown(counter));
        return all;
    };
    EXPECT_EQ(shown(), std::vector<bool>(12, false));
    board->SetLichSu(std::vector<int32_t>{0, 1, 0, 0, 2, 0}, std::vector<int32_t>{14, 18, 18});
    EXPECT_EQ(shown(), std::vector<bool>(12, true));
    EXPECT_EQ(Counters()[4], "2");
}

TEST_F(BauCuaBoardTest, TheJoinWritesPotsAndStakesByTheirDoorsAndTheHistoryOnlyFromAResult) {
    Make();
    Params p = JoinOf();
    p.Set(44, Bytes{14, 18, 19});
    p.Set(33, std::vector<int64_t>{5000, 7000, 9000});
    p.Set(34, std::vector<int64_t>{1000, 2000, 3000});
    Join(p);
    EXPECT_EQ(Pots(), (std::vector<std::string>{"0", "0", "5,000", "0", "0", "0", "9,000"}));
    EXPECT_EQ(Parts(kTom).own->Text(), "1,000");
    EXPECT_EQ(Parts(kXapBa).own->Text(), "3,000");
    EXPECT_EQ(Parts(kBau).own->Text(), "0");
    EXPECT_EQ(Counters(),
              (std::vector<std::string>{"1", "2", "3", "4", "5", "6", "1", "2", "3", "4", "5", "6"}));
    EXPECT_EQ(LastFaces(), (std::vector<std::string>{"bg_Tom", "bg_Ca", "bg_Bau"}));

    // No last result: nothing changes; two faces: the counters only.
    struct Case {
        std::vector<int32_t> last;
        std::vector<std::string> counters;
    };
    const std::vector<std::string> before = Counters();
    for (const Case& c :
         {Case{{}, before}, Case{{16, 17}, {"6", "5", "4", "3", "2", "1", "6", "5", "4", "3", "2", "1"}}}) {
        SCOPED_TRACE(c.last.size());
        board->SetLichSu(std::vector<int32_t>{6, 5, 4, 3, 2, 1}, c.last);
        EXPECT_EQ(Counters(), c.counters);
        EXPECT_EQ(LastFaces(), (std::vector<std::string>{"bg_Tom", "bg_Ca", "bg_Bau"}));
    }
    // A face outside the six animals has no name.
    board->SetLichSu(std::vector<int32_t>{0, 0, 0, 0, 0, 0}, std::vector<int32_t>{16, 17, 19});
    EXPECT_EQ(LastFaces(), (std::vector<std::string>{"bg_Ga", "bg_Huou", "bg_"}));
}

TEST_F(BauCuaBoardTest, ADoorTapSendsTheChosenStakeAndThePairDoorOnlyMovesGoldAndState) {
    Joined();
    board->btnCuocx[1]->Set(true);  // level 2
    EXPECT_EQ(board->t, 2);
    Tap(Parts(kTom).button);
    auto sent = Sent(59);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].parameters.Size(), 3u);
    EXPECT_EQ(sent[0].parameters.TryGet<int64_t>(32), 2000);
    EXPECT_EQ(sent[0].parameters.TryGet<uint8_t>(24), uint8_t{14});
    board->ClickCuaXapDoi();
    sent = Sent(59, 2);
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(sent[1].parameters.TryGet<uint8_t>(24), uint8_t{18});

    // The pair door's answer: gold and state only.
    shell_test::ScopedAudio audio;
    core::SoundController::SetEnableFlag(true);
    core::InfoMain::trangThaiNguoiChoi = State::NgoiCho;
    Answer(0, Cua::XapDoi, 1000, 9000, 8000);
    EXPECT_EQ(core::InfoMain::SoTien, 8000);
    EXPECT_EQ(Seat(0).Gold, 8000);
    EXPECT_EQ(core::InfoMain::trangThaiNguoiChoi, State::DangChoi);
    EXPECT_EQ(board->flows->TongTienNCDatCua, 0);
    EXPECT_EQ(Pots(), std::vector<std::string>(7, "0"));
    // Another's pair bet: the sound and his gold.
    audio.audio->voices.clear();
    BetEvent(kOther, Cua::XapDoi, 1000, 9000, 4000);
    EXPECT_EQ(audio.audio->Clips(), std::vector<std::string>{"cuoc"});
    EXPECT_EQ(Seat(1).Gold, 4000);
    EXPECT_EQ(Pots(), std::vector<std::string>(7, "0"));
    for (const auto& d : board->flows->Doors()) EXPECT_EQ(d.chips.Counter(), 0);
    EXPECT_EQ(board->SoLuotCuocTheoCua(Cua::XapDoi), 50);
    EXPECT_EQ(board->GetShownChipCount(Cua::XapDoi), 50);
    EXPECT_TRUE(board->GetDoorChipList(Cua::XapDoi).empty());
    core::SoundController::SetEnableFlag(false);

    // An own announced bet of nothing leaves the own state; one of a stake makes him a player.
    struct Case {
        int64_t stake;
        State after;
    };
    for (const Case& c : {Case{0, State::NgoiCho}, Case{1000, State::DangChoi}}) {
        SCOPED_TRACE(c.stake);
        core::InfoMain::trangThaiNguoiChoi = State::NgoiCho;
        BetEvent(kMe, Cua::Ca, c.stake, 1000, 1000);
        EXPECT_EQ(core::InfoMain::trangThaiNguoiChoi, c.after);
    }
}

TEST_F(BauCuaBoardTest, ChipsFlyFromTheBettorOntoTheDoorsMixedRealAndWholeAreas) {
    Joined();
    // The own accepted bet: labels, own total, a chip named for the door from the own seat, at unit scale
    // whatever the template's.
    board->prefabChip->localScale = {0.5f, 0.5f, 0.5f};
    Answer(0, Cua::Bau, 1000, 5000, 9000);
    EXPECT_EQ(Parts(kBau).pot->Text(), "5,000");
    EXPECT_EQ(Parts(kBau).own->Text(), "1,000");
    EXPECT_EQ(board->flows->TongTienNCDatCua, 1000);
    ASSERT_EQ(Door(Cua::Bau).chips.Shown(), 1);
    engine::Node* own = Door(Cua::Bau).chips.At(0);
    EXPECT_EQ(own->Name(), "chipbau");
    EXPECT_FLOAT_EQ(own->localScale.x, 1.f);
    EXPECT_EQ(own->GetComponent<ui::Sprite>()->SpriteName(), "Chip6");
    EXPECT_EQ(own->localPosition, Seat(0).node().localPosition);
    // A seatless bettor's chip starts at the board's fixed point.
    BetEvent(kStranger, Cua::Cua, 10000, 10000, 1);
    engine::Node* stranger = Door(Cua::Cua).chips.At(0);
    ASSERT_NE(stranger, nullptr);
    EXPECT_EQ(stranger->localPosition, (engine::Vec3{-100, 310, 0}));
    EXPECT_EQ(stranger->GetComponent<ui::Sprite>()->SpriteName(), "Chip9");
    EXPECT_EQ(board->SoLuotCuocTheoCua(Cua::Cua), 1);

    // Bau's x is any real from 250 to 350; Cua's a whole number from -250 to -151.
    Chips(Cua::Bau, 40);
    Chips(Cua::Cua, 40);
    int realXs = 0;
    for (int c = 0; c < 41; ++c) {
        const engine::Vec3 bau = Door(Cua::Bau).chips.At(c)->localPosition;
        EXPECT_GE(bau.x, 250.f);
        EXPECT_LE(bau.x, 350.f);
        EXPECT_GE(bau.y, 120.f);
        EXPECT_LE(bau.y, 185.f);
        realXs += bau.x != std::floor(bau.x);
        const engine::Vec3 cua = Door(Cua::Cua).chips.At(c)->localPosition;
        EXPECT_EQ(cua.x, std::floor(cua.x)) << c;
        EXPECT_GE(cua.x, -250.f);
        EXPECT_LE(cua.x, -151.f);
    }
    EXPECT_GT(realXs, 30);
    // The 51st bet on a door reuses its first chip.
    Chips(Cua::Bau, 10);
    EXPECT_EQ(Door(Cua::Bau).chips.Chips().size(), 50u);
    EXPECT_EQ(board->SoLuotCuocTheoCua(Cua::Bau), 51);
    EXPECT_EQ(board->GetShownChipCount(Cua::Bau), 50);
}

TEST_F(BauCuaBoardTest, TheBettingWindowOpensToPlayersAndTheBankerLosesHisButtonsButNotHisChipLevels) {
    Joined(kMe);  // the own player banks: the join hid everything
    for (ui::Toggle* t : board->btnCuocx) t->node().SetActive(true);
    board->btnXinLamCai->SetActive(true);
    board->btnDatLai->SetActive(true);
    board->btnGapDoi->SetActive(true);
    Dispatch(48, {{28, int32_t{15}}, {8, std::vector<int32_t>{}}});
    EXPECT_EQ(ToastText(), Localization::Get("moidatcuoc"));
    EXPECT_FLOAT_EQ(Clock(), 15);
    EXPECT_FALSE(Shown(board->btnXinLamCai));
    EXPECT_FALSE(Shown(board->btnDatLai));
    EXPECT_FALSE(Shown(board->btnGapDoi));
    EXPECT_FALSE(AnyDoorOpen());
    EXPECT_TRUE(ChipLevelsShown());

    // A player: everything opens; the window does not reset the doors.
    Joined();
    Chips(Cua::Tom, 2);
    board->ActiveBetControls(false);
    Dispatch(48, {{28, int32_t{15}}, {8, std::vector<int32_t>{}}});
    EXPECT_TRUE(ChipLevelsShown());
    EXPECT_TRUE(Shown(board->btnDatLai));
    EXPECT_TRUE(Shown(board->btnGapDoi));
    for (size_t i = 0; i < 7; ++i) EXPECT_TRUE(DoorOpen(i)) << i;
    EXPECT_EQ(Door(Cua::Tom).chips.Shown(), 2);
    // Without key 8 the window is dropped.
    Dispatch(48, {{28, int32_t{3}}});
    EXPECT_FLOAT_EQ(Clock(), 15);
}

TEST_F(BauCuaBoardTest, TheRoundResetKeepsTheOwnTotalAndTheOwnStakesShown) {
    Joined();
    Answer(0, Cua::Ga, 1000, 1000, 9000);
    Chips(Cua::Ga, 3);
    for (const auto& d : board->doors) d.light->SetActive(true);
    board->ResetBatDauCuoc();
    EXPECT_EQ(board->flows->TongTienNCDatCua, 1000);
    EXPECT_EQ(Pots(), std::vector<std::string>(7, "0"));
    EXPECT_EQ(Parts(kGa).own->Text(), "0");
    EXPECT_TRUE(Shown(Parts(kGa).own));
    EXPECT_FALSE(Shown(Parts(kGa).light));
    EXPECT_EQ(Door(Cua::Ga).chips.Shown(), 0);
    EXPECT_FALSE(Shown(board->btnDatLai));
    EXPECT_TRUE(Shown(board->Bat));
    // The gate of the two buttons stays open into the next round.
    Tap(board->btnGapDoi);
    EXPECT_EQ(Sent(68).size(), 1u);
}

TEST_F(BauCuaBoardTest, AWithdrawalSendsTheLastShareOfTheShownChipsBackAndKeepsTheOwnLabelsShown) {
    Joined();
    Answer(0, Cua::Tom, 1000, 1000, 9000);
    Tap(board->btnDatLai);
    EXPECT_EQ(Sent(67).size(), 1u);
    // The own withdrawal from Tom (10 chips, 3000 of 10000 taken back): chips 7 to 9 go to the own seat.
    Chips(Cua::Tom, 9);
    Dispatch(67, {{31, kMe},
                  {44, Bytes{14, 18}},
                  {33, std::vector<int64_t>{7000, 0}},
                  {34, std::vector<int64_t>{3000, 500}},
                  {37, int64_t{12000}}});
    for (size_t i = 0; i < 7; ++i) {
        EXPECT_EQ(Parts(i).own->Text(), "0") << i;
        EXPECT_TRUE(Shown(Parts(i).own)) << i;
    }
    EXPECT_EQ(Parts(kTom).pot->Text(), "7,000");
    EXPECT_EQ(board->flows->TongTienNCDatCua, 0);
    EXPECT_EQ(core::InfoMain::SoTien, 12000);
    EXPECT_EQ(Seat(0).Gold, 12000);
    Run(0.55);
    for (int c = 0; c < 10; ++c) EXPECT_EQ(Door(Cua::Tom).chips.At(c)->ActiveSelf(), c < 7) << c;
    EXPECT_EQ(Door(Cua::Tom).chips.At(9)->localPosition, Seat(0).node().localPosition);
    EXPECT_EQ(Door(Cua::Tom).chips.Counter(), 10);

    // A seatless withdrawer's chips fly to the board's fixed point; with the cap 50 and 80 bets, half of
    // the total takes chips 25 to 49 and the counter stays.
    Chips(Cua::Huou, 80);
    ASSERT_EQ(board->GetShownChipCount(Cua::Huou), 50);
    Dispatch(67, {{31, kStranger},
                  {44, Bytes{17}},
                  {33, std::vector<int64_t>{4000}},
                  {34, std::vector<int64_t>{4000}},
                  {37, int64_t{1}}});
    Run(0.55);
    for (int c = 0; c < 50; ++c) EXPECT_EQ(Door(Cua::Huou).chips.At(c)->ActiveSelf(), c < 25) << c;
    EXPECT_EQ(Door(Cua::Huou).chips.At(30)->localPosition, (engine::Vec3{580, 180, 0}));
    EXPECT_EQ(Door(Cua::Huou).chips.Counter(), 80);
    EXPECT_EQ(board->GetDoorChipList(Cua::Huou).size(), 50u);
}

TEST_F(BauCuaBoardTest, ABoardThatShowsMoreThanFiftyChipsLowersItsCounterAsChipsLeave) {
    Make();
    board->SLChipCua = 80;
    board->flows = std::make_unique<table::betting::BetFlows>(
        *board, baucua::DescribeBoardBets(80), *board->ListChipCuoc, *board->prefabChip, board->random);
    Join(JoinOf());
    Chips(Cua::Ca, 70);
    // Half of the total takes 35 chips from 35 on; each lowers the counter, which ends the run once the
    // shrinking number shown reaches the next chip.
    Dispatch(67, {{31, kOther},
                  {44, Bytes{15}},
                  {33, std::vector<int64_t>{35000}},
                  {34, std::vector<int64_t>{35000}},
                  {37, int64_t{1}}});
    EXPECT_EQ(Door(Cua::Ca).chips.Counter(), 52);
    Run(0.55);
    for (int c = 0; c < 70; ++c) EXPECT_EQ(Door(Cua::Ca).chips.At(c)->ActiveSelf(), c < 35 || c >= 53) << c;
}

TEST_F(BauCuaBoardTest, ADoubleWritesTotalsByDoorForItsOwnerAndByListPositionForTheTable) {
    shell_test::ScopedAudio audio;
    core::SoundController::SetEnableFlag(true);
    Joined();
    // The table's view: the totals in the order of the door records.
    Dispatch(68, {{31, kOther}, {33, std::vector<int64_t>{10, 20, 30, 40, 50, 60, 70}}, {37, int64_t{12}}});
    EXPECT_EQ(Pots(), (std::vector<std::string>{"10", "20", "30", "40", "50", "60", "70"}));
    EXPECT_EQ(Seat(1).Gold, 12);
    for (const auto& d : board->flows->Doors()) EXPECT_EQ(d.chips.Counter(), 0);

    // A refusal only tells why.
    Respond(
        68, -1,
        {{44, Bytes{14}}, {33, std::vector<int64_t>{9}}, {34, std::vector<int64_t>{9}}, {37, int64_t{1}}});
    EXPECT_EQ(screen.banners.back(), Localization::Get("tiendatkhongdu"));
    EXPECT_EQ(Parts(kTom).pot->Text(), "30");

    // The own double on Tom and the pair door: only Tom changes, with 1 to 4 chips from the own seat and
    // one bet sound.
    board->prefabChip->localScale = {0.5f, 0.5f, 0.5f};
    audio.audio->voices.clear();
    Respond(68, 0,
            {{44, Bytes{14, 18}},
             {33, std::vector<int64_t>{500, 200}},
             {34, std::vector<int64_t>{400, 100}},
             {37, int64_t{3000}}});
    EXPECT_EQ(Pots(), (std::vector<std::string>{"10", "20", "500", "40", "50", "60", "70"}));
    EXPECT_EQ(Parts(kTom).own->Text(), "400");
    EXPECT_EQ(core::InfoMain::SoTien, 3000);
    EXPECT_EQ(Seat(0).Gold, 3000);
    const int added = Door(Cua::Tom).chips.Counter();
    EXPECT_GE(added, 1);
    EXPECT_LE(added, 4);
    EXPECT_EQ(audio.audio->Clips(), std::vector<std::string>{"cuoc"});
    engine::Node* chip = Door(Cua::Tom).chips.At(0);
    EXPECT_EQ(chip->localPosition, Seat(0).node().localPosition);
    EXPECT_FLOAT_EQ(chip->localScale.x, 1.f);
    Run(0.35);
    EXPECT_GE(chip->localPosition.x, 250.f);
    EXPECT_LE(chip->localPosition.x, 350.f);
    core::SoundController::SetEnableFlag(false);

    // Without an own seat the new chips start at the board's fixed point.
    Dispatch(37, {{1, kMe}, {2, int32_t{12}}});
    ASSERT_EQ(board->FindPlayerById(kMe), nullptr);
    Respond(68, 0,
            {{44, Bytes{12}},
             {33, std::vector<int64_t>{800}},
             {34, std::vector<int64_t>{800}},
             {37, int64_t{5}}});
    EXPECT_EQ(Parts(kBau).pot->Text(), "800");
    EXPECT_EQ(core::InfoMain::SoTien, 5);
    EXPECT_EQ(Door(Cua::Bau).chips.At(0)->localPosition, (engine::Vec3{580, 180, 0}));
}

TEST_F(BauCuaBoardTest, SeatsCountPeopleAgainstTheBoardAndLeaveNoInviteSignOnAFreedSeat) {
    Joined(-1, 2, 3);
    auto arrive = [&](int32_t uid, int32_t people, std::optional<uint8_t> countKey) {
        Params p{{1, uid},        {2, std::string("P")}, {3, int64_t{800}}, {4, int32_t{2}},
                 {5, uint8_t{1}}, {6, std::string("3")}, {7, int32_t{1}}};
        if (countKey) p.Set(*countKey, people);
        Dispatch(9, std::move(p));
    };
    // Up to MaxPlayer people the label says "0"; beyond, the number over it.
    arrive(60, 9, 23);
    EXPECT_EQ(board->lblTongSoNguoiChoi->Text(), "0");
    EXPECT_EQ(Seat(2).Uid, 60);
    arrive(61, 11, 23);
    EXPECT_EQ(board->lblTongSoNguoiChoi->Text(), "2");
    // An arrival without key 23 takes its count from key 9.
    arrive(62, 12, 9);
    EXPECT_EQ(Seat(4).Uid, 62);
    EXPECT_EQ(board->lblTongSoNguoiChoi->Text(), "3");
    // A departure writes N - 9; the seated leaver leaves a plain seat while the own player sits.
    Dispatch(28, {{1, int32_t{60}}, {2, int32_t{11}}});
    EXPECT_EQ(board->lblTongSoNguoiChoi->Text(), "2");
    EXPECT_EQ(Seat(2).Uid, -1);
    EXPECT_FALSE(Shown(Seat(2).goMoiChoi));
    EXPECT_TRUE(Shown(board->btnMoiChoi));
    EXPECT_FALSE(Shown(board->btnNgoiXuong));

    // The own stand-up: the bowl resets, the seat is parked, the controls go.
    board->XocBat->Stop();
    const engine::Vec3 before = Seat(0).node().localPosition;
    Dispatch(37, {{1, kMe}, {2, int32_t{10}}});
    EXPECT_EQ(board->XocBat->ClipName(), "ResetBat");
    EXPECT_TRUE(board->XocBat->IsPlaying());
    EXPECT_NE(Seat(0).node().localPosition, before);
    EXPECT_EQ(Seat(0).Uid, -1);
    EXPECT_FALSE(Shown(Seat(0).goMoiChoi));
    EXPECT_FALSE(ChipLevelsShown());
    EXPECT_FALSE(Shown(board->btnGapDoi));
    EXPECT_FALSE(AnyDoorOpen());
    EXPECT_FALSE(Shown(board->btnXinLamCai));
    EXPECT_EQ(core::InfoMain::trangThaiNguoiChoi, State::DungXem);
    EXPECT_EQ(board->lblTongSoNguoiChoi->Text(), "1");
}

}  // namespace
