// The Baccarat table made from its template (the seats from the betting seat's template), through the real
// dispatch on a loopback game link that records the requests, on the manual clock: creating the table,
// the join answer for a player and a watcher in each round step, the road, the door clicks with the
// Player/Banker rule, the own bets' answers, bets at the table, withdrawals and doubles, and the card
// callbacks of the deal.
#include "BaccaratFixture.h"
#include "table/betting/ExtremeChipLevels.h"

namespace {

using namespace baccarat_test;

TEST_F(BaccaratTableTest, CreatingTheTableSaysItEnteredHidesTheFramesButtonsAndWaitsForTheJoin) {
    background->btnReady->SetActive(true);
    background->btnStart->SetActive(true);
    core::SaveData::GetInstance().ChuaDuocVaoBan = true;
    Make();
    EXPECT_EQ(board->GameId, kGame);
    EXPECT_EQ(Sent(16, enteredBefore + 1).size(), enteredBefore + 1);
    const auto entered = Sent(16, enteredBefore + 1).back();
    EXPECT_EQ(entered.parameters.Size(), 1u);  // only the message code
    EXPECT_FALSE(Shown(background->btnReady));
    EXPECT_FALSE(Shown(background->btnStart));
    // The five records in door order; every total and own stake blank and hidden.
    ASSERT_EQ(board->DanhSachCuaBaccarat.size(), 5u);
    for (size_t i = 0; i < 5; ++i) {
        EXPECT_EQ(static_cast<size_t>(board->DanhSachCuaBaccarat[i].TenCua()), i);
        EXPECT_EQ(board->DanhSachCuaBaccarat[i].LblTheHien(), board->doors[i].own);
        EXPECT_FALSE(Shown(board->doors[i].total));
        EXPECT_EQ(board->doors[i].total->Text(), "");
        EXPECT_FALSE(Shown(board->doors[i].own));
    }
    EXPECT_EQ(board->_listpos.at(4), (engine::Vec3{-315, 135, 0}));
    EXPECT_EQ(board->flows->indexmuccuoc, 1);
    // A bet before the join is dropped by the dispatch.
    BetEvent(kOther, CuaBaccarat::Player, 500, 500, 100);
    EXPECT_EQ(Door(CuaBaccarat::Player).chips.Shown(), 0);
}

TEST_F(BaccaratTableTest, TheJoinOfASeatedPlayerWhileBetsAreTakenRebuildsTheScreenAndOpensTheBetting) {
    Joined();
    EXPECT_EQ(Parts(CuaBaccarat::Banker).odds->Text(), "(1 : 0.95)");
    EXPECT_EQ(Parts(CuaBaccarat::Tie).odds->Text(), "(1 : 8)");
    EXPECT_EQ(Parts(CuaBaccarat::Player).odds->Text(), "");  // not listed: as laid out
    for (const auto& d : board->doors) {
        const bool player = d.door == CuaBaccarat::Player;
        EXPECT_EQ(Shown(d.total), player) << static_cast<int>(d.door);
        EXPECT_EQ(Shown(d.own), player) << static_cast<int>(d.door);
    }
    EXPECT_EQ(Parts(CuaBaccarat::Player).total->Text(), "1,500");
    EXPECT_EQ(Parts(CuaBaccarat::Player).own->Text(), "1,000");
    const char* levels[] = {"500", "1,000", "2,500", "5,000"};
    for (size_t i = 0; i < 4; ++i) EXPECT_EQ(board->LblTiencuoc[i]->Text(), levels[i]);
    EXPECT_EQ(board->LblTongSoNguoiChoi->Text(), "3");
    EXPECT_TRUE(BettingIs(true));
    EXPECT_FLOAT_EQ(Clock(), 15);
    EXPECT_TRUE(Shown(board->BtnMoiChoi));
    EXPECT_FALSE(Shown(board->BtnNgoiXuong));
    for (table::BasePlayer* seat : board->Seats())
        EXPECT_FALSE(seat->Uid == -1 && Shown(seat->goMoiChoi)) << "seat " << seat->ViTriClient;
    EXPECT_FALSE(core::SaveData::GetInstance().ChuaDuocVaoBan);
    // The road: Banker, Player, Tie, one of each, the newest marked and no pair mark shown.
    EXPECT_EQ(board->LblSoVanBanker->Text(), "1");
    EXPECT_EQ(board->LblSoVanPlayer->Text(), "1");
    EXPECT_EQ(board->LblSoVanTie->Text(), "1");
    ASSERT_EQ(board->road->Size(), 3u);
    const char* pictures[] = {"icon_xu2", "iconlsplayer", "icon_xu1"};
    for (size_t i = 0; i < 3; ++i) {
        const auto& children = board->road->Item(i)->Children();
        ASSERT_EQ(children.size(), 4u);
        EXPECT_EQ(Face(children[0].get()), pictures[i]);
        EXPECT_EQ(children[1]->ActiveSelf(), i == 2) << "entry " << i;
        EXPECT_FALSE(children[2]->ActiveSelf());
        EXPECT_FALSE(children[3]->ActiveSelf());
    }
    // No card is on the table while bets are taken.
    for (int s = 0; s < 3; ++s) EXPECT_FALSE(Shown(board->PlayerCard(s)));
}

TEST_F(BaccaratTableTest, TheChipLevelsOfABetAtTheEndsOf64BitsStopThereInsteadOfWrapping) {
    for (const auto& c : betting_test::kExtremeChipLevels) {
        SCOPED_TRACE(c.bet);
        Make();
        Params p = JoinOf();
        p.Set(7, c.bet);
        Join(p);
        betting_test::ExpectChipLevels(c, board->flows->tiencuoc, board->LblTiencuoc, 4);
    }
}

TEST_F(BaccaratTableTest, TheJoinsPeopleWatchersRoundStepAndCardsEachChangeOnlyTheirPart) {
    // No more people than seats: an empty people label.
    Params fewer = JoinOf();
    fewer.Set(30, int32_t{9});
    Joined(fewer);
    EXPECT_EQ(board->LblTongSoNguoiChoi->Text(), "");

    // A watcher gets no bet control while bets are taken.
    Joined(JoinOf(9, {{kOther, "B", 1}}));
    EXPECT_TRUE(BettingIs(false));
    EXPECT_TRUE(Shown(board->BtnNgoiXuong));
    EXPECT_FALSE(Shown(board->BtnMoiChoi));

    // Step 0: the controls as laid out (chip levels shown, withdraw and double hidden).
    Params none = JoinOf();
    none.Set(33, uint8_t{0});
    Joined(none);
    for (ui::Toggle* t : board->BtnCuocx) EXPECT_TRUE(Shown(t));
    EXPECT_FALSE(Shown(board->BtnDatlai));

    // Cards on the table, two a side: four faces up at their places with both scores.
    Params dealt = JoinOf();
    dealt.Set(33, uint8_t{2});
    dealt.Set(35, std::vector<int32_t>{0, 13});
    dealt.Set(34, std::vector<int32_t>{51, 20});
    dealt.Set(37, int32_t{4});
    dealt.Set(36, int32_t{7});
    Joined(dealt);
    EXPECT_TRUE(BettingIs(false));
    struct Card {
        table::CardScript* card;
        int32_t value;
        size_t place;
    };
    const Card cards[] = {{board->PlayerCard(0), 0, 0},
                          {board->PlayerCard(1), 13, 2},
                          {board->BankerCard(0), 51, 1},
                          {board->BankerCard(1), 20, 3}};
    for (const Card& c : cards) {
        SCOPED_TRACE(c.value);
        ASSERT_NE(c.card, nullptr);
        EXPECT_TRUE(Shown(c.card));
        EXPECT_EQ(c.card->Background->SpriteName(), core::Class_LaBai(kGame, c.value, 0).SpriteName());
        EXPECT_NE(c.card->Background->SpriteName(), "Back");
        EXPECT_EQ(c.card->node().localPosition, board->_listpos[c.place]);
        EXPECT_FLOAT_EQ(c.card->node().localRotation, 0);
    }
    EXPECT_FALSE(Shown(board->PlayerCard(2)));
    EXPECT_EQ(board->LblDiemPlayer->Text(), "4");
    EXPECT_EQ(board->LblDiemBanker->Text(), "7");
    EXPECT_TRUE(Shown(board->LblDiemPlayer) && Shown(board->LblDiemBanker));

    // The table not in play (key 4 = 1): no card, betting off.
    Params idle = dealt;
    idle.Set(4, uint8_t{1});
    Joined(idle);
    EXPECT_TRUE(BettingIs(false));
    for (int s = 0; s < 3; ++s) EXPECT_FALSE(Shown(board->PlayerCard(s)) || Shown(board->BankerCard(s)));
    EXPECT_FALSE(Shown(board->LblDiemPlayer));
}

TEST_F(BaccaratTableTest, AJoinHandsTheCardsItHoldsToTheThreeSlotsAndToleratesShortKeys) {
    std::vector<std::string> lines;
    const int sink = engine::log::AddSink([&lines](engine::log::Level, std::string_view line) {
        if (line.find("baccarat:") != std::string_view::npos) lines.emplace_back(line);
    });
    // Four Player cards: the first three are drawn, the third at its place turned by 90 degrees; a card
    // code outside the deck shows its back.
    Params dealt = JoinOf();
    dealt.Set(33, uint8_t{2});
    dealt.Set(35, std::vector<int32_t>{1, 2, 3, 4});
    dealt.Set(34, std::vector<int32_t>{5, 52, 7});
    dealt.Set(37, int32_t{9});
    dealt.Set(36, int32_t{8});
    dealt.Set(27, std::vector<int64_t>{0, 700});  // two totals of five doors
    // Own stakes below 1 are not drawn; a later stake of a door overwrites an earlier one.
    dealt.Set(28, std::vector<int64_t>{1000, 0, 400});
    dealt.Set(29, Bytes{1, 2, 1});
    Joined(dealt);
    ASSERT_NE(board->PlayerCard(2), nullptr);
    EXPECT_EQ(board->PlayerCard(2)->node().localPosition, (engine::Vec3{-315, 135, 0}));
    EXPECT_FLOAT_EQ(board->PlayerCard(2)->node().localRotation, 90);
    EXPECT_EQ(board->PlayerCard(2)->Background->SpriteName(), core::Class_LaBai(kGame, 3, 2).SpriteName());
    EXPECT_EQ(board->BankerCard(2)->node().localPosition, (engine::Vec3{320, 135, 0}));
    EXPECT_FLOAT_EQ(board->BankerCard(2)->node().localRotation, -90);
    EXPECT_EQ(board->BankerCard(1)->Background->SpriteName(), "Back");
    EXPECT_EQ(Parts(CuaBaccarat::Player).total->Text(), "700");
    EXPECT_EQ(Parts(CuaBaccarat::Tie).total->Text(), "");
    EXPECT_EQ(lines.size(), 2u);  // the fourth card and the short totals, once each
    EXPECT_EQ(Parts(CuaBaccarat::Player).own->Text(), "400");
    EXPECT_FALSE(Shown(Parts(CuaBaccarat::Tie).own));

    // Cards on the table but none sent yet: no card and no complaint.
    lines.clear();
    Params noCards = JoinOf();
    noCards.Set(33, uint8_t{2});
    noCards.Set(37, int32_t{0});
    noCards.Set(36, int32_t{0});
    Joined(noCards);
    for (int s = 0; s < 3; ++s) EXPECT_FALSE(Shown(board->PlayerCard(s)) || Shown(board->BankerCard(s)));
    EXPECT_TRUE(lines.empty());

    // A missing key leaves out only its steps: without the odds doors the odds stay, the rest runs.
    Params noOdds = JoinOf();
    noOdds.Erase(24);
    Joined(noOdds);
    engine::log::RemoveSink(sink);
    EXPECT_EQ(Parts(CuaBaccarat::Banker).odds->Text(), "");
    EXPECT_EQ(lines.size(), 1u);
    EXPECT_EQ(board->LblTiencuoc[3]->Text(), "5,000");
    EXPECT_FALSE(core::SaveData::GetInstance().ChuaDuocVaoBan);
}

TEST_F(BaccaratTableTest, TheOddsReadInTheGeneralNumberFormat) {
    const struct {
        CuaBaccarat door;
        float odds;
        const char* text;
    } cases[] = {{CuaBaccarat::Banker, 0.95f, "(1 : 0.95)"},
                 {CuaBaccarat::Player, 1.f, "(1 : 1)"},
                 {CuaBaccarat::Tie, 1.12345678f, "(1 : 1.123457)"},
                 {CuaBaccarat::BankerPair, 11.f, "(1 : 11)"},
                 {CuaBaccarat::PlayerPair, 12345678.f, "(1 : 1.234568E+07)"}};
    Params p = JoinOf();
    Bytes doors;
    std::vector<float> odds;
    for (const auto& c : cases) {
        doors.push_back(static_cast<uint8_t>(c.door));
        odds.push_back(c.odds);
    }
    doors.push_back(9);  // a door of no record: nothing
    odds.push_back(3.f);
    p.Set(24, doors);
    p.Set(25, odds);
    Joined(p);
    for (const auto& c : cases) EXPECT_EQ(Parts(c.door).odds->Text(), c.text) << static_cast<int>(c.door);
}

TEST_F(BaccaratTableTest, TheRoadIsAPlateOfSixRowsAndEightColumnsThatCountsEveryRound) {
    Joined();
    // 50 rounds: the plate keeps the newest 48, filled down each column; the counters count all 50.
    std::vector<uint8_t> rounds(50, 1);
    rounds[0] = 0;   // dropped from the plate, still counted
    rounds[49] = 7;  // a value of no side: an empty picture, counted nowhere
    board->SetLichSu(rounds);
    ASSERT_EQ(board->road->Size(), 48u);
    const float cell = GameBaccaratController::kRoadCell;
    for (size_t j : {size_t{0}, size_t{5}, size_t{6}, size_t{47}}) {
        const engine::Vec3 expected{cell * static_cast<float>(j / 6), -cell * static_cast<float>(j % 6), 0};
        EXPECT_EQ(board->road->Item(j)->localPosition, expected) << "entry " << j;
    }
    EXPECT_EQ(Face(board->road->Item(47)->Children()[0].get()), "");
    EXPECT_EQ(board->LblSoVanBanker->Text(), "1");
    EXPECT_EQ(board->LblSoVanPlayer->Text(), "48");
    EXPECT_EQ(board->LblSoVanTie->Text(), "0");
    // An empty road: no entry, every counter 0.
    board->SetLichSu({});
    EXPECT_EQ(board->road->Size(), 0u);
    EXPECT_EQ(board->LblSoVanPlayer->Text(), "0");
}

TEST_F(BaccaratTableTest, ADoorClickStakesTheChosenChipWhenTheGoldCoversItAndKeepsPlayerAndBankerApart) {
    Joined();
    Seat(0).Gold = 500;
    Tap(Parts(CuaBaccarat::Banker).button);
    auto sent = Sent(59);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].parameters.Size(), 3u);
    EXPECT_EQ(sent[0].parameters.TryGet<int32_t>(0), 59);
    EXPECT_EQ(sent[0].parameters.TryGet<int64_t>(2), 500);
    EXPECT_EQ(sent[0].parameters.TryGet<uint8_t>(1), uint8_t{0});

    Seat(0).Gold = 499;
    board->ClickCuaBanker();
    EXPECT_EQ(screen.banners.back(), Localization::Get("tiendatkhongdu"));

    // A chip-level click chooses its level without touching the toggles.
    board->ClickCuoc2();
    EXPECT_EQ(board->flows->indexmuccuoc, 2);
    EXPECT_FLOAT_EQ(board->BtnCuocx[1]->node().localScale.x, 1.f);
    EXPECT_FLOAT_EQ(board->BtnCuocx[0]->node().localScale.x, 0.8f);
    EXPECT_TRUE(board->BtnCuocx[0]->Value());
    EXPECT_FALSE(board->BtnCuocx[1]->Value());

    // After an accepted Banker bet, Player is refused on the client for 1 s; Tie still goes out.
    Seat(0).Gold = 5000;
    AcceptedBet(CuaBaccarat::Banker, 1000, 1000, 9000);
    board->ClickCuaPlayer();
    auto* toast = core::GlobalController::instance->panelPopupToast;
    EXPECT_EQ(ToastText(), Localization::Get("dadatbanker"));
    EXPECT_NE(Localization::Get("dadatbanker"), "dadatbanker");
    Run(0.8);
    EXPECT_TRUE(toast->Showing());
    Run(0.4);
    EXPECT_FALSE(toast->Showing());
    board->ClickCuaTie();
    EXPECT_EQ(LastBetDoor(2), static_cast<uint8_t>(CuaBaccarat::Tie));

    // And the other way round.
    Joined();
    AcceptedBet(CuaBaccarat::Player, 500, 500, 9500);
    board->ClickCuaBanker();
    EXPECT_EQ(ToastText(), Localization::Get("dadatplayer"));
    board->ClickCuaPlayerPair();
    EXPECT_EQ(LastBetDoor(3), static_cast<uint8_t>(CuaBaccarat::PlayerPair));
}

TEST_F(BaccaratTableTest, TheOwnBetsAnswerDrawsTheStakeOrOnlyTellsWhyItWasRefused) {
    Joined();
    const struct {
        uint8_t result;
        const char* text;
    } refusals[] = {{1, "tiendatkhongdu"},
                    {3, "hetthoigiandattien"},
                    {2, "kphaithoigiandatcuoc"},
                    {4, "kphaithoigiandatcuoc"}};
    for (const auto& r : refusals) {
        SCOPED_TRACE(r.result);
        Answer({{3, r.result}});
        EXPECT_EQ(screen.banners.back(), Localization::Get(r.text));
        EXPECT_EQ(Door(CuaBaccarat::Tie).chips.Shown(), 0);
        EXPECT_EQ(core::InfoMain::SoTien, 10000);
    }

    // Accepted: both labels written and shown, the own total grows, the chip shows the level of the drop
    // in gold (1,000 is level 2) and flies from the own seat onto the door.
    AcceptedBet(CuaBaccarat::Tie, 2000, 4500, 9000);
    EXPECT_EQ(Parts(CuaBaccarat::Tie).total->Text(), "4,500");
    EXPECT_EQ(Parts(CuaBaccarat::Tie).own->Text(), "2,000");
    EXPECT_TRUE(Shown(Parts(CuaBaccarat::Tie).total) && Shown(Parts(CuaBaccarat::Tie).own));
    EXPECT_EQ(board->flows->TongTienNCDatCua, 2000);
    EXPECT_EQ(core::InfoMain::SoTien, 9000);
    EXPECT_EQ(Seat(0).Gold, 9000);
    EXPECT_EQ(core::InfoMain::trangThaiNguoiChoi, State::DangChoi);
    engine::Node* chip = Door(CuaBaccarat::Tie).chips.At(0);
    ASSERT_NE(chip, nullptr);
    EXPECT_EQ(Face(chip), "icon_Datchip2");
    EXPECT_EQ(chip->localPosition, Seat(0).node().localPosition);
    Run(0.35);
    EXPECT_TRUE(Inside(chip->localPosition, -80, 80, 60, 130));
    // A drop that is no chip value draws level 1.
    AcceptedBet(CuaBaccarat::Tie, 300, 4800, 8700);
    EXPECT_EQ(Face(Door(CuaBaccarat::Tie).chips.At(1)), "icon_Datchip1");
    // A door that is none of the five: only the gold.
    AcceptedBet(static_cast<CuaBaccarat>(9), 500, 500, 8200);
    EXPECT_EQ(core::InfoMain::SoTien, 8200);
    EXPECT_EQ(board->flows->TongTienNCDatCua, 2300);

    // The event of the own bet draws a chip of its own beside the answer's.
    BetEvent(kMe, CuaBaccarat::Tie, 1000, 5800, 7200);
    EXPECT_EQ(Door(CuaBaccarat::Tie).chips.Shown(), 3);
    EXPECT_EQ(board->flows->TongTienNCDatCua, 2300);
}

TEST_F(BaccaratTableTest, ABetAtTheTableFliesFromTheBettorAndADoorKeepsAtMostFiftyChips) {
    Joined();
    // A bettor without a seat: from (290, 290), onto Banker's area with its y bounds ordered.
    BetEvent(kStranger, CuaBaccarat::Banker, 2500, 2500, 1);
    EXPECT_EQ(Parts(CuaBaccarat::Banker).total->Text(), "2,500");
    EXPECT_TRUE(Shown(Parts(CuaBaccarat::Banker).total));
    engine::Node* chip = Door(CuaBaccarat::Banker).chips.At(0);
    ASSERT_NE(chip, nullptr);
    EXPECT_EQ(chip->localPosition, (engine::Vec3{290, 290, 0}));
    EXPECT_EQ(Face(chip), "icon_Datchip3");
    Run(0.35);
    EXPECT_TRUE(Inside(chip->localPosition, 260, 444, -100, 70));
    EXPECT_FALSE(Shown(Parts(CuaBaccarat::Banker).own));

    // 50 chips are made; the 51st move reuses the first, from the seated bettor, and 50 stay shown.
    for (int i = 0; i < 50; ++i) BetEvent(kStranger, CuaBaccarat::PlayerPair, 500, 500, 1);
    ASSERT_EQ(Door(CuaBaccarat::PlayerPair).chips.Chips().size(), 50u);
    Run(0.35);
    BetEvent(kOther, CuaBaccarat::PlayerPair, 5000, 5500, 100);
    EXPECT_EQ(Seat(1).Gold, 100);
    EXPECT_EQ(Door(CuaBaccarat::PlayerPair).chips.Chips().size(), 50u);
    EXPECT_EQ(board->GetShownChipCount(static_cast<int32_t>(CuaBaccarat::PlayerPair)), 50);
    engine::Node* first = Door(CuaBaccarat::PlayerPair).chips.At(0);
    EXPECT_EQ(first->localPosition, Seat(1).node().localPosition);
    EXPECT_EQ(Face(first), "icon_Datchip4");
    EXPECT_EQ(board->GetShownChipCount(9), 0);
}

TEST_F(BaccaratTableTest, AWithdrawalSendsTheLastShareOfTheChipsBackAndClearsTheOwnStakes) {
    Joined();
    board->ClickDatLai();
    EXPECT_EQ(screen.banners.back(), Localization::Get("datcuoctruoc"));
    EXPECT_NE(Localization::Get("datcuoctruoc"), "datcuoctruoc");

    AcceptedBet(CuaBaccarat::Banker, 500, 500, 9500);
    AcceptedBet(CuaBaccarat::Player, 500, 500, 9000);
    for (int i = 0; i < 9; ++i) BetEvent(kOther, CuaBaccarat::Player, 500, 1000, 100);
    ASSERT_EQ(Door(CuaBaccarat::Player).chips.Shown(), 10);
    board->ClickDatLai();
    EXPECT_EQ(Sent(67).size(), 1u);
    Run(0.35);

    Dispatch(67, {{1, kMe},
                  {2, Bytes{1}},
                  {3, std::vector<int64_t>{50}},
                  {4, std::vector<int64_t>{50}},
                  {5, int64_t{9000}}});
    Run(0.6);
    for (int c = 0; c < 10; ++c)
        EXPECT_EQ(Door(CuaBaccarat::Player).chips.At(c)->ActiveSelf(), c < 5) << "chip " << c;
    for (const auto& d : board->doors) {
        EXPECT_EQ(d.own->Text(), "");
        EXPECT_FALSE(Shown(d.own));
    }
    EXPECT_EQ(Parts(CuaBaccarat::Player).total->Text(), "50");
    EXPECT_EQ(board->flows->TongTienNCDatCua, 0);
    EXPECT_EQ(core::InfoMain::SoTien, 9000);
    EXPECT_FALSE(board->_dadatbanker);
    EXPECT_FALSE(board->_dadatplayer);

    // Another player's withdrawal leaving a door at 0 blanks its total and moves none of its chips.
    BetEvent(kOther, CuaBaccarat::Tie, 500, 500, 100);
    Dispatch(67, {{1, kOther},
                  {2, Bytes{2}},
                  {3, std::vector<int64_t>{0}},
                  {4, std::vector<int64_t>{0}},
                  {5, int64_t{600}}});
    EXPECT_EQ(Parts(CuaBaccarat::Tie).total->Text(), "");
    Run(0.6);
    EXPECT_TRUE(Door(CuaBaccarat::Tie).chips.At(0)->ActiveSelf());
    EXPECT_EQ(Seat(1).Gold, 600);
}

TEST_F(BaccaratTableTest, ADoubleWritesItsDoorsOneByOneAndARefusalChangesNothing) {
    Joined();
    AcceptedBet(CuaBaccarat::Banker, 1000, 1000, 9000);
    board->ClickGapDoi();
    EXPECT_EQ(Sent(68).size(), 1u);

    net::ReciveFromServer::parse(Response(68, -1));
    EXPECT_EQ(screen.banners.back(), Localization::Get("tiendatkhongdu"));
    EXPECT_EQ(core::InfoMain::SoTien, 9000);

    Parts(CuaBaccarat::Tie).total->SetText("333");
    net::ReciveFromServer::parse(Response(68, 0,
                                          {{2, Bytes{0, 2, 8}},
                                           {3, std::vector<int64_t>{3000, 900, 5}},
                                           {4, std::vector<int64_t>{2000, 0, 5}},
                                           {5, int64_t{8000}}}));
    EXPECT_EQ(Parts(CuaBaccarat::Banker).own->Text(), "2,000");
    EXPECT_EQ(Parts(CuaBaccarat::Banker).total->Text(), "3,000");
    const int added = Door(CuaBaccarat::Banker).chips.Shown() - 1;
    EXPECT_GE(added, 1);
    EXPECT_LE(added, 4);
    EXPECT_EQ(Parts(CuaBaccarat::Tie).own->Text(), "0");
    EXPECT_EQ(Parts(CuaBaccarat::Tie).total->Text(), "333");
    EXPECT_EQ(Door(CuaBaccarat::Tie).chips.Shown(), 0);
    EXPECT_EQ(core::InfoMain::SoTien, 8000);
    EXPECT_EQ(Seat(0).Gold, 8000);

    // Another player's double: his gold and the totals of his doors, no chip.
    Dispatch(68, {{1, kOther}, {2, Bytes{4}}, {3, std::vector<int64_t>{1200}}, {5, int64_t{4000}}});
    EXPECT_EQ(Parts(CuaBaccarat::PlayerPair).total->Text(), "1,200");
    EXPECT_EQ(Seat(1).Gold, 4000);
    EXPECT_EQ(Door(CuaBaccarat::PlayerPair).chips.Shown(), 0);
    EXPECT_EQ(core::InfoMain::SoTien, 8000);
}

TEST_F(BaccaratTableTest, TheRoundResetBlanksTheDoorsAndHidesEveryChipItHolds) {
    Joined();
    AcceptedBet(CuaBaccarat::Banker, 500, 2000, 9500);
    Parts(CuaBaccarat::Tie).highlight->SetActive(true);
    engine::Node& payout = board->ListChipCuoc->CreateChild("payout");
    board->ListChipThuaTie.push_back(&payout);
    board->ResetBatDauCuoc();
    for (const auto& d : board->doors) {
        EXPECT_EQ(d.total->Text(), "");
        EXPECT_FALSE(Shown(d.total) || Shown(d.own) || Shown(d.highlight) || Shown(d.win));
    }
    EXPECT_FALSE(Door(CuaBaccarat::Banker).chips.At(0)->ActiveSelf());
    EXPECT_EQ(Door(CuaBaccarat::Banker).chips.Counter(), 0);
    EXPECT_FALSE(payout.ActiveSelf());
    EXPECT_FALSE(board->_dadatbanker);
    EXPECT_EQ(board->flows->TongTienNCDatCua, 0);
    EXPECT_FALSE(Shown(board->BtnDatlai) || Shown(board->BtnGapDoi));
    // Player is open again.
    board->ClickCuaPlayer();
    EXPECT_EQ(LastBetDoor(1), static_cast<uint8_t>(CuaBaccarat::Player));
}

TEST_F(BaccaratTableTest, TheSeatsCountThePeopleBeyondThemAndTheOwnStandUpClosesTheBetting) {
    Joined();
    Dispatch(9, {{9, int32_t{4}},
                 {1, int32_t{55}},
                 {2, std::string("C")},
                 {3, int64_t{800}},
                 {4, int32_t{2}},
                 {5, uint8_t{1}},
                 {6, std::string("1")},
                 {7, int32_t{0}}});
    EXPECT_EQ(board->LblTongSoNguoiChoi->Text(), "1");  // four people, three seats taken
    ASSERT_TRUE(BettingIs(true));
    Dispatch(37, {{1, kMe}, {2, int32_t{4}}});
    EXPECT_TRUE(BettingIs(false));
    EXPECT_EQ(screen.banners.back(), Localization::Get("bandahettienchoi"));
    // A watcher never gets the controls back.
    board->SetBettingEnabled(true);
    EXPECT_TRUE(BettingIs(false));
}

TEST_F(BaccaratTableTest, TheDealsCardCallbacksTurnTheirCardAndWriteTheScores) {
    Joined();
    board->ResetBatDauCuoc();
    for (int s = 0; s < 3; ++s) {
        board->PlayerCard(s)->SetCard(core::Class_LaBai(kGame, s, s).SpriteName(), false, nullptr, {});
        board->BankerCard(s)->SetCard(core::Class_LaBai(kGame, 10 + s, s).SpriteName(), false, nullptr, {});
        board->PlayerCard(s)->currentScale = {0.5f, 0.5f, 0.5f};
    }
    board->HideCardsAndScores();
    const baccarat::ThirdCardClosure third{board, 6, 3};
    const baccarat::CardClosure second{1, third};
    second.ResetLastPlayerCardScale();
    EXPECT_EQ(board->PlayerCard(1)->currentScale, engine::Vec3::One());
    EXPECT_EQ(board->PlayerCard(0)->currentScale, (engine::Vec3{0.5f, 0.5f, 0.5f}));
    second.OpenLastPlayerCard();
    Run(0.3);
    EXPECT_EQ(board->PlayerCard(1)->Background->SpriteName(), core::Class_LaBai(kGame, 1, 1).SpriteName());
    EXPECT_TRUE(Shown(board->LblDiemPlayer));
    EXPECT_EQ(board->LblDiemPlayer->Text(), "3");
    // The third Banker card writes the score without showing the label.
    third.OpenThirdBankerCard();
    Run(0.3);
    EXPECT_EQ(board->BankerCard(2)->Background->SpriteName(), core::Class_LaBai(kGame, 12, 2).SpriteName());
    EXPECT_EQ(board->LblDiemBanker->Text(), "6");
    EXPECT_FALSE(Shown(board->LblDiemBanker));
    // A slot outside the hand names no card.
    const baccarat::CardClosure outside{3, third};
    outside.OpenBankerCard();
    outside.ResetPlayerCardScale();
}

}  // namespace
