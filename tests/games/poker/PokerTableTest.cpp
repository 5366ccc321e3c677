// The poker table's frame through the real dispatch: ready when shown, gone with all it made when hidden,
// the layout of each table size, the rebuild of a hand in play from the join answer, players leaving and
// standing up, the seat's layout and labels, and the buy-in of an empty seat as the server receives it.
#include <algorithm>

#include "PokerTableFixture.h"
#include "games/poker/PokerLayout.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Resources.h"
#include "platform/ui/Localization.h"
#include "support/NodeBox.h"

namespace {

using namespace poker_test;
using engine::Vec3;
using ui::Localization;

constexpr int64_t kStake = 500;  // key 7 and key 24 of every join answer here

class PokerTableTest : public PokerTableFixture {
  protected:
    static void ExpectAt(const Vec3& got, float x, float y) {
        EXPECT_FLOAT_EQ(got.x, x);
        EXPECT_FLOAT_EQ(got.y, y);
        EXPECT_FLOAT_EQ(got.z, 0);
    }
    static std::string Name(PokerPlayer& seat) { return seat.lblName->Text(); }
    static bool PanelShown(PokerPlayer& seat) { return Shown(&seat.BetPanel->node()); }
    // The join answer of a nine-seat hand in play: the own player at server seat 0 and three others.
    static Params Hand() {
        Params p = InPlay(9, {{kMe, "Me", 0, State::DangChoi},
                              {7, "Binh", 1, State::DangChoi},
                              {8, "Chi", 2, State::DangChoi},
                              {9, "Dan", 3, State::DangChoi}});
        p.Set(24, kStake);
        p.Set(25, int32_t{7});  // dealer
        p.Set(26, int32_t{8});  // big blind
        p.Set(27, int32_t{9});  // small blind
        return p;
    }
    // The same hand after the flop: Binh called 300 (three chips of 100), the others checked.
    static Params BinhCalledAfterTheFlop() {
        Params p = Hand();
        p.Set(23, std::vector<int32_t>{4, 20, 33, -1, -1});
        p.Set(29, std::vector<int64_t>{0, 300, 0, 0});
        p.Set(30, std::vector<int32_t>{1, 2, 1, 1});
        return p;
    }
};

TEST_F(PokerTableTest, ShowingSaysReadyOnceAndHidingDestroysTheTableWithAllItMade) {
    EXPECT_TRUE(PumpUntil([&] { return Sent(16).size() == readySentBefore + 1; }));
    PumpFor(0.5);
    EXPECT_EQ(Sent(16).size(), readySentBefore + 1);  // once, not once per part

    Params p = Hand();
    p.Set(23, std::vector<int32_t>{4, 20, 33, -1, -1});
    p.Set(28, std::vector<int64_t>{1500, 200});
    p.Set(29, std::vector<int64_t>{0, 300, 100, 0});
    p.Set(30, std::vector<int32_t>{1, 2, 3, 1});
    Join(p);
    ASSERT_GT(ChipsOnTable(), 0u);
    std::vector<engine::Ref<engine::Node>> made;
    for (const auto& child : Board().ListChipCuoc->Children()) made.emplace_back(child.get());
    for (table::CardScript* card : Board().BoardCardItems) made.emplace_back(&card->node());
    ASSERT_EQ(Board().listpot.size(), 2u);
    ASSERT_EQ(Board().BoardCardItems.size(), 5u);

    // A chip flight, a fold on its way and a result waiting for its reset are all cut short.
    Dispatch(28, {{1, int32_t{8}}});
    Board().ShowWin(true);
    Board().ShowBoardCards({4, 20, 33, 41, -1});  // the turn card on its way
    Step(0.05);
    boardNode->SetActive(false);
    Step();
    EXPECT_EQ(board.Get(), nullptr);
    EXPECT_EQ(poker.BanHienTai(), nullptr);  // the game screen no longer finds it
    for (const auto& object : made) EXPECT_EQ(object.Get(), nullptr);
    EXPECT_EQ(engine.tweens().Count(), 0u);
    PumpFor(6);  // nothing calls back into what is gone
}

TEST_F(PokerTableTest, EachTableSizeUsesItsOwnRows) {
    struct Case {
        int32_t seats;
        size_t seat;
        Vec3 anchor;
        size_t pot;
        Vec3 potAt;
    };
    const Case cases[] = {
        {9, 4, {-270, 225, 0}, 8, {90, 190, 0}},
        {9, 1, {-345, -185, 0}, 0, {0, 130, 0}},
        {5, 3, {510, 100, 0}, 4, {-90, 190, 0}},
        {5, 1, {-530, -100, 0}, 2, {120, 135, 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.seats * 10 + static_cast<int>(c.seat));
        core::SaveData::GetInstance().ChuaDuocVaoBan = true;
        Params p = InPlay(c.seats, {{kMe, "Me", 0, State::DangChoi}, {7, "Binh", 1, State::DangChoi}});
        std::vector<int64_t> pots(c.pot + 1, 0);
        pots[c.pot] = 2000;
        p.Set(28, pots);
        Join(p);
        ASSERT_EQ(Board().Seats().size(), static_cast<size_t>(c.seats));
        ExpectAt(PSeat(c.seat).node().localPosition, c.anchor.x, c.anchor.y);
        ExpectAt(PSeat(0).node().localPosition, -65, -170);
        ExpectAt(Board().localPos[9], 0, 0);  // the tenth anchor is never used
        // The plate is kept at its pot's index; the empty pots before it have none.
        ASSERT_EQ(Board().listpot.size(), c.pot + 1);
        for (size_t b = 0; b < c.pot; ++b) EXPECT_EQ(Board().listpot[b].Get(), nullptr);
        ASSERT_NE(Board().listpot[c.pot].Get(), nullptr);
        ExpectAt(Board().listpot[c.pot]->localPosition, c.potAt.x,
                 c.potAt.y - 20);  // the plate under its pot
        EXPECT_EQ(Board().listpot[c.pot]->GetComponentInChildren<ui::Label>(true)->Text(), "2,000");
        PumpFor(0.3);
    }
}

TEST_F(PokerTableTest, ABlindShowsItsBlindOnlyBeforeTheFlop) {
    struct Case {
        const char* name;
        std::optional<std::vector<int32_t>> board;
        bool blinds;
    };
    const Case cases[] = {
        {"no board key", std::nullopt, true},
        {"nothing dealt", std::vector<int32_t>{-1, -1, -1, -1, -1}, true},
        {"after the flop", std::vector<int32_t>{4, 20, 33, -1, -1}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        core::SaveData::GetInstance().ChuaDuocVaoBan = true;
        Params p = Hand();
        if (c.board) p.Set(23, *c.board);
        Join(p);
        PokerPlayer& big = PSeat(2);
        PokerPlayer& small = PSeat(3);
        EXPECT_EQ(Name(big), c.blinds ? "Big Blind" : "Chi");
        EXPECT_EQ(Name(small), c.blinds ? "Small Blind" : "Dan");
        EXPECT_EQ(PanelShown(big), c.blinds);
        EXPECT_EQ(big.GetBetRound(), c.blinds ? 2 * kStake : 0);
        EXPECT_EQ(small.GetBetRound(), c.blinds ? kStake : 0);
        EXPECT_EQ(Board().listChipsNC[2].size(), c.blinds ? 1u : 0u);  // one chip of 1000
        EXPECT_EQ(Board().listChipsNC[3].size(), c.blinds ? 1u : 0u);  // one of 500
        EXPECT_EQ(big.lblName->GetColor().b, c.blinds ? PokerPlayer::kYellow.b : 1.0f);
        const size_t dealt = c.board ? static_cast<size_t>(std::count_if(c.board->begin(), c.board->end(),
                                                                         [](int32_t v) { return v != -1; }))
                                     : 0;
        size_t shown = 0;
        for (auto* card : Board().BoardCardItems) shown += Shown(&card->node());
        EXPECT_EQ(shown, dealt);
        PumpFor(0.3);
    }
}

TEST_F(PokerTableTest, AHandInPlayShowsEachSeatsLastActionTheFoldsAndTheRunningTurn) {
    Params p = Hand();
    p.Set(23, std::vector<int32_t>{4, 20, 33, -1, -1});
    p.Set(16, int32_t{20});
    p.Set(17, int32_t{12});
    p.Set(19, int32_t{9});
    p.Set(31, std::vector<int32_t>{1, 3});
    p.Set(33, int64_t{300});
    // Me checked with nothing in, Binh called 300, Chi folded, Dan went all in with 1500.
    p.Set(29, std::vector<int64_t>{0, 300, 0, 1500});
    p.Set(30, std::vector<int32_t>{1, 2, 0, 4});
    Join(p);

    PokerPlayer& mine = PSeat(0);
    EXPECT_EQ(Name(mine), Localization::Get("XEMBAI"));
    EXPECT_FALSE(PanelShown(mine));  // a round bet of 0: the label, no panel
    EXPECT_TRUE(Board().listChipsNC[0].empty());

    PokerPlayer& called = PSeat(1);
    EXPECT_EQ(Name(called), Localization::Get("THEOCUOC"));
    EXPECT_TRUE(PanelShown(called));
    EXPECT_EQ(called.BetPanel->betValue, 300);
    EXPECT_EQ(Board().listChipsNC[1].size(), 3u);  // three chips of 100
    EXPECT_TRUE(Shown(called.labai));              // another player's two face-down cards

    PokerPlayer& folded = PSeat(2);
    EXPECT_TRUE(Shown(folded.sprBoBai));
    EXPECT_EQ(folded.trangThaiNguoiChoi, State::NgoiCho);
    EXPECT_EQ(Name(folded), "Chi");
    EXPECT_FALSE(PanelShown(folded));
    EXPECT_FALSE(Shown(folded.labai));

    PokerPlayer& allIn = PSeat(3);
    EXPECT_EQ(Name(allIn), "Dan");  // the running turn shows the name again
    EXPECT_TRUE(Shown(allIn.FillTimer));
    EXPECT_EQ(allIn.FillTimer->tongtimer, 20);
    EXPECT_EQ(allIn.FillTimer->count, 160);  // 12 s left: 160 steps of 0.075 s
    EXPECT_EQ(Board().tientheocuoc, 300);
    EXPECT_EQ(Board().lblMoneyTheoCuoc->Text(), "300");
    EXPECT_FALSE(Shown(called.FillTimer));

    // Another player's turn: the own pre-selected actions show, not the buttons.
    EXPECT_TRUE(Shown(&Board().togAutoXem->node()));
    EXPECT_FALSE(Shown(Board().btnFold));

    // The dealer figure walks to the dealer's seat.
    Run(0.8);
    EXPECT_TRUE(Shown(Board().sptDealer));
    ExpectAt(Board().sptDealer->localPosition, -320, -90);

    // The same hand with no turn running: no timer, nothing to pre-select.
    core::SaveData::GetInstance().ChuaDuocVaoBan = true;
    p.Set(17, int32_t{-1});
    Join(p);
    EXPECT_FALSE(Shown(PSeat(3).FillTimer));
    EXPECT_FALSE(Shown(&Board().togAutoXem->node()));
}

TEST_F(PokerTableTest, UnseatedIdsAndShortArraysAreSkippedOrDefaultedWithoutHalfApplying) {
    Params p = Hand();
    p.Set(17, int32_t{12});
    p.Set(19, int32_t{555});  // nobody's turn at this table
    p.Set(25, int32_t{556});
    p.Set(26, int32_t{557});
    p.Set(27, int32_t{9});
    p.Set(29, std::vector<int64_t>{0, 300});  // two round bets for four players
    p.Set(30, std::vector<int32_t>{1, 2});
    p.Set(32, std::vector<int32_t>{1, 2, 3, 4, 5, 6, 7});  // pairs for three players and a half
    p.Set(28, std::string("not pots"));
    Join(p);

    EXPECT_FALSE(core::SaveData::GetInstance().ChuaDuocVaoBan);
    EXPECT_EQ(Name(PSeat(1)), Localization::Get("THEOCUOC"));
    EXPECT_EQ(Board().listChipsNC[1].size(), 3u);
    EXPECT_EQ(Name(PSeat(2)), "Chi");          // no action, no label
    EXPECT_EQ(Name(PSeat(3)), "Small Blind");  // its blind all the same
    EXPECT_FALSE(Shown(Board().sptDealer));    // the dealer is not at the table
    for (size_t i = 0; i < 4; ++i) EXPECT_FALSE(Shown(PSeat(i).FillTimer)) << i;
    // The pairs in order: the own one is taken but not turned; Dan's lacks its second card.
    EXPECT_TRUE(PSeat(0).ListCards.empty());
    ASSERT_EQ(PSeat(1).ListCards.size(), 2u);
    EXPECT_EQ(PSeat(1).ListCards[0].Value, 3);
    ASSERT_EQ(PSeat(2).ListCards.size(), 2u);
    EXPECT_EQ(PSeat(2).ListCards[1].Value, 6);
    EXPECT_TRUE(PSeat(3).ListCards.empty());
    EXPECT_TRUE(Board().listpot.empty());

    // An answer the base cannot use changes nothing at the table either.
    core::SaveData::GetInstance().ChuaDuocVaoBan = true;
    Params broken = Hand();
    broken.Set(8, std::string("ids"));
    Join(broken);
    EXPECT_EQ(Name(PSeat(1)), Localization::Get("THEOCUOC"));
    EXPECT_EQ(Board().listChipsNC[1].size(), 3u);
}

TEST_F(PokerTableTest, ALeaverSendsItsChipsToTheMainPotOneByOneAndFreesItsSeat) {
    Join(BinhCalledAfterTheFlop());
    background->SetActiveThongBaoVanMoi(true);
    std::vector<engine::Ref<engine::Node>> chips(Board().listChipsNC[1].begin(),
                                                 Board().listChipsNC[1].end());
    ASSERT_EQ(chips.size(), 3u);
    Run(0.5);  // the chips are in their stack

    Dispatch(28, {{1, int32_t{7}}});
    EXPECT_TRUE(Board().listChipsNC[1].empty());
    EXPECT_FALSE(Shown(PSeat(1).labai));  // its cards go with it
    EXPECT_FALSE(PanelShown(PSeat(1)));
    EXPECT_EQ(PSeat(1).Uid, -1);
    EXPECT_EQ(PSeat(1).trangThaiNguoiChoi, State::TrongKhong);  // another empty seat invites already
    EXPECT_EQ(Board().ListPlayerIds, (std::vector<int32_t>{kMe, 8, 9}));
    Run(0.12);
    EXPECT_EQ(chips[0].Get(), nullptr);  // in the pot after 0.1 s
    EXPECT_NE(chips[1].Get(), nullptr);
    Run(0.1);
    EXPECT_EQ(chips[1].Get(), nullptr);  // after 0.2 s
    EXPECT_NE(chips[2].Get(), nullptr);
    Run(0.1);
    EXPECT_EQ(chips[2].Get(), nullptr);
    EXPECT_TRUE(Shown(background->lblthongbaovanmoi));

    Dispatch(28, {{1, int32_t{8}}});
    Dispatch(28, {{1, int32_t{777}}});  // nobody here: nothing
    EXPECT_TRUE(Shown(background->lblthongbaovanmoi));
    Dispatch(28, {{1, int32_t{9}}});  // the last other player
    EXPECT_FALSE(Shown(background->lblthongbaovanmoi));
}

TEST_F(PokerTableTest, TheOwnStandUpLeavesEveryEmptySeatPlainAndTheTableToWatch) {
    Join(EnumGameId::GPoker, 9, {{kMe, "Me", 0}, {7, "Binh", 1}});
    background->ShowLeaveButtons(true);  // a leave after this hand is registered
    ASSERT_TRUE(Shown(background->btnHuyDKThoat));
    ASSERT_TRUE(Shown(background->btnDungLen));
    ASSERT_EQ(PSeat(2).trangThaiNguoiChoi, State::MoiChoi);

    Dispatch(37, {{1, kMe}});
    for (size_t i = 0; i < 9; ++i) {
        if (i == 1) continue;
        EXPECT_EQ(PSeat(i).trangThaiNguoiChoi, State::DungXem) << i;
        EXPECT_TRUE(Shown(PSeat(i).goNgoiXuong)) << i;
    }
    EXPECT_EQ(core::InfoMain::trangThaiNguoiChoi, State::DungXem);
    EXPECT_TRUE(core::InfoMain::DaTungNgoi);
    EXPECT_TRUE(Shown(background->lblDangXem));
    EXPECT_FALSE(Shown(background->btnDungLen));
    EXPECT_FALSE(Shown(background->btnHuyDKThoat));
    EXPECT_TRUE(Shown(background->btnThoatNgay));
    EXPECT_EQ(background->diChuyenTTBan->localPosition, table::BackGroundBoard::kInfoWatching);
}

TEST_F(PokerTableTest, TheSeatLaysItselfOutForItsOwnerAndShowsItsCardsAndWinnings) {
    // A watcher: another player sits in the bottom seat.
    Join(EnumGameId::GPoker, 9, {{7, "Binh", 0}, {8, "Chi", 4}});
    PokerPlayer& bottom = PSeat(0);
    ExpectAt(bottom.node().localPosition, -65, -185);
    ExpectAt(bottom.BetPanel->node().localPosition, 123, 119);
    EXPECT_FLOAT_EQ(bottom.ScaleAva->localScale.x, 0.8f);

    core::SaveData::GetInstance().ChuaDuocVaoBan = true;
    Join(EnumGameId::GPoker, 9, {{kMe, "Me", 0}, {8, "Chi", 4}});
    PokerPlayer& mine = PSeat(0);
    ExpectAt(mine.node().localPosition, -65, -170);
    ExpectAt(mine.BetPanel->node().localPosition, 130, 95);
    EXPECT_FLOAT_EQ(mine.ScaleAva->localScale.x, 1);
    mine.SetStatusPlayer(State::DangChoi);
    ExpectAt(mine.BetPanel->node().localPosition, 124, 104);

    // The card views are made once however often the seat is laid out.
    const auto views = [&] { return mine.node().GetComponentsInChildren<table::CardScript>(true).size(); };
    EXPECT_EQ(views(), 2u);
    Board().InitPositions();
    EXPECT_EQ(views(), 2u);

    mine.SetCards({12, 51}, 0);
    ASSERT_EQ(mine.ListCards.size(), 2u);
    EXPECT_TRUE(Shown(&mine.ListCardItems[0]->node()));
    EXPECT_FLOAT_EQ(mine.ListCardItems[1]->node().localPosition.x,
                    mine.ListCardItems[0]->node().localPosition.x + 35);
    EXPECT_FLOAT_EQ(mine.ListCardItems[0]->node().localScale.x, 1.2f);
    mine.SetCards({}, 1);
    EXPECT_TRUE(mine.ListCards.empty());
    for (auto* view : mine.ListCardItems) EXPECT_FALSE(Shown(&view->node()));

    struct Win {
        int64_t amount;
        engine::Color color;
        const char* text;
    };
    const Win wins[] = {
        {0, PokerPlayer::kYellow, ""},
        {-200, PokerPlayer::kYellow, ""},
        {1500, PokerPlayer::kYellow, "+vang1vang,vang5vang0vang0vang"},
        {1500, engine::Color{0, 1, 0, 1}, "+xanh1xanh,xanh5xanh0xanh0xanh"},
        {1500, engine::Color{0.3f, 0.3f, 0.3f, 1}, ""},
    };
    for (const auto& w : wins) {
        mine.SetTextWinMoney(w.amount, w.color);
        EXPECT_EQ(mine.lblWinMoney->Text(), w.text) << w.amount;
    }
    // The winnings rise from the seat, then fade and hide.
    mine.ActiveWinMoney();
    Run(1.05);
    ExpectAt(mine.lblWinMoney->node().localPosition, 0, 115);
    Run(3.1);
    EXPECT_FALSE(Shown(mine.lblWinMoney));
}

// The own full-size cards stand right of the own seat's name and gold, whatever the seat writes there.
TEST_F(PokerTableTest, TheOwnCardsLeaveTheOwnNameAndGoldInSight) {
    Join(EnumGameId::GPoker, 9, {{kMe, "Me", 0}, {8, "Chi", 4}});
    PokerPlayer& mine = PSeat(0);
    mine.SetNameWhite("Guest1001");
    mine.lblBalance->SetText("995,000");
    mine.SetCards({12, 51}, 0);
    const engine::Node& first = mine.ListCardItems[0]->node();
    const auto card = engine::Resources::Instantiate("CardItem");
    ASSERT_TRUE(card && card->size.x > 0);
    const float cardsLeft = first.WorldPosition().x - card->size.x * first.localScale.x / 2;
    for (const ui::Label* label : {mine.lblName, mine.lblBalance}) {
        SCOPED_TRACE(label->Text());
        const float textRight = label->node().WorldPosition().x + label->PrintedSize().x / 2;
        EXPECT_GE(cardsLeft, textRight);
    }
}

TEST_F(PokerTableTest, TheBuyInOfAnEmptySeatAsksForTheSeatOnTheServersNumbering) {
    auto config = std::make_shared<core::ClientConfig>();
    config->pokerConfig = core::PokerConfig{10, 100};
    core::SaveData::GetInstance().clientConfig = config;
    core::InfoMain::SoTien = 1'000'000;
    Join(EnumGameId::GPoker, 9, {{7, "Binh", 0}});  // a watcher on a table of 500
    ASSERT_EQ(PSeat(2).trangThaiNguoiChoi, State::DungXem);
    core::InfoMain::ViTriServer = 3;  // the rotation of the last table where the player sat
    PSeat(2).goNgoiXuong->GetComponent<ui::Button>()->onClick.Invoke();
    ASSERT_EQ(poker.buyIns.size(), 1u);
    EXPECT_EQ(poker.buyIns[0], (std::vector<int64_t>{kStake, 10, 100, 5}));
    ASSERT_TRUE(poker.popup);
    poker.popup->node().Find("btnToiDa")->GetComponent<ui::Button>()->onClick.Invoke();
    poker.popup->node().Find("btnMuaVao")->GetComponent<ui::Button>()->onClick.Invoke();
    const auto sent = Sent(41);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].parameters.GetInt(1), 5);
    EXPECT_EQ(sent[0].parameters.GetLong(3), 50'000);
}

TEST_F(PokerTableTest, TheResultStaysFiveSecondsThenTheTableResets) {
    Params p = Hand();
    p.Set(29, std::vector<int64_t>{0, 300, 0, 0});
    p.Set(30, std::vector<int32_t>{1, 2, 1, 1});
    Join(p);
    Board().nenWin->SetActive(true);
    Board().thongbaowin->SetText("Binh wins");
    Board().ShowWin(true);
    Run(4.9);
    EXPECT_TRUE(Shown(Board().nenWin));
    EXPECT_EQ(Board().mBigBlind, 8);
    Run(0.2);
    EXPECT_FALSE(Shown(Board().nenWin));
    EXPECT_EQ(Board().thongbaowin->Text(), "");
    EXPECT_EQ(Board().mBigBlind, -1);
    EXPECT_EQ(ChipsOnTable(), 0u);
    EXPECT_EQ(Name(PSeat(1)), "Binh");
    EXPECT_FALSE(PanelShown(PSeat(1)));
}

TEST_F(PokerTableTest, TheTemplatesCarryEveryPartTheTableAndTheSeatUse) {
    engine::Node* made = engine::Resources::Instantiate("Poker_Board", *background->node().Parent());
    ASSERT_NE(made, nullptr);
    auto* table = made->GetComponent<GamePokerController>();
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(table->GameId, EnumGameId::GPoker);
    const engine::Node* nodes[] = {table->btnCall,        table->btnFold,       table->btnCheck,
                                   table->btnRaise,       table->btnAllIn,      table->btnOkCuoc,
                                   table->btnShowBai,     table->sptDealer,     table->nenWin,
                                   table->sptKQ,          table->ListChipCuoc,  table->goAuto,
                                   table->dongHoDemNguoc, table->pot,           table->chipTemplate,
                                   table->bainhogo,       table->ListCardsArea, table->ListCardChia};
    for (size_t i = 0; i < std::size(nodes); ++i) EXPECT_NE(nodes[i], nullptr) << i;
    EXPECT_NE(table->ListPlayerArea, made);
    for (const void* part :
         {static_cast<const void*>(table->togAutoXem), static_cast<const void*>(table->togAutoTheo),
          static_cast<const void*>(table->togAutoBo), static_cast<const void*>(table->BetSlider),
          static_cast<const void*>(table->lblBetValue), static_cast<const void*>(table->thongbaowin),
          static_cast<const void*>(table->lblKQ), static_cast<const void*>(table->lblMoneyTheoCuoc)})
        EXPECT_NE(part, nullptr);

    engine::Node* seatNode = engine::Resources::Instantiate("Poker_Player", *made);
    ASSERT_NE(seatNode, nullptr);
    auto* seat = seatNode->GetComponent<PokerPlayer>();
    ASSERT_NE(seat, nullptr);
    for (const void* part :
         {static_cast<const void*>(seat->ScaleAva), static_cast<const void*>(seat->ScaleTT),
          static_cast<const void*>(seat->BetPanel), static_cast<const void*>(seat->sprBoBai),
          static_cast<const void*>(seat->labai), static_cast<const void*>(seat->Bainho1),
          static_cast<const void*>(seat->Bainho2), static_cast<const void*>(seat->lblWinMoney),
          static_cast<const void*>(seat->lblName), static_cast<const void*>(seat->lblBalance),
          static_cast<const void*>(seat->Avatar), static_cast<const void*>(seat->FillTimer),
          static_cast<const void*>(seat->goNgoiXuong), static_cast<const void*>(seat->goMoiChoi),
          static_cast<const void*>(seat->quanlyHieuUng), static_cast<const void*>(seat->VatPham)})
        EXPECT_NE(part, nullptr);
    EXPECT_NE(seat->BetPanel->lblBet.Get(), nullptr);
}

// The raise slider's thumb once stood on a seat at the right of the table, and the crown of the table's
// owner on the start of the own name. The shipped templates, with a seat at every place of both table
// sizes: the thumb at either end and in the middle, the slider's amount, the caption of the amount to
// call and every seat's crown leave each seat and its name clear.
TEST_F(PokerTableTest, TheRaiseSliderAndTheOwnersCrownLeaveTheSeatsAndTheirNamesClear) {
    using testing_support::BoxOf;
    using testing_support::Overlap;
    engine::Node* made = engine::Resources::Instantiate("Poker_Board", *background->node().Parent());
    ASSERT_NE(made, nullptr);
    auto* table = made->GetComponent<GamePokerController>();
    ASSERT_TRUE(table && table->BetSlider && table->lblBetValue);
    engine::Node* thumb = table->BetSlider->node().Find("thumb");
    ASSERT_NE(thumb, nullptr);
    table->BetSlider->node().SetActive(true);
    // The amount to call says what it is, under it and clear of the buttons beside it.
    const engine::Node* callCaption = table->lblMoneyTheoCuoc->node().Find("lblTieuDe");
    ASSERT_NE(callCaption, nullptr);
    EXPECT_EQ(callCaption->GetComponent<ui::Label>()->Text(), "Call");
    EXPECT_FALSE(callCaption->ActiveInHierarchy()) << "a caption with nothing to call under it";
    for (const engine::Node* button : {table->btnOkCuoc, table->btnCall, table->btnRaise})
        EXPECT_FALSE(Overlap(BoxOf(*callCaption), BoxOf(*button))) << button->Name();
    for (const int size : {9, 5}) {
        const poker::PokerLayout* layout = poker::PokerLayoutFor(size);
        ASSERT_NE(layout, nullptr);
        for (size_t i = 0; i < layout->localPos.size(); ++i) {
            SCOPED_TRACE(testing::Message() << size << " seats, seat " << i);
            engine::Node* seat = engine::Resources::Instantiate("Poker_Player", *made);
            ASSERT_NE(seat, nullptr);
            seat->localPosition = layout->localPos[i];
            const auto seatBox = BoxOf(*seat);
            for (const float value : {0.0f, 0.5f, 1.0f}) {
                table->BetSlider->SetValue(value);
                EXPECT_FALSE(Overlap(BoxOf(*thumb), seatBox)) << "thumb at " << value;
            }
            EXPECT_FALSE(Overlap(BoxOf(table->lblBetValue->node()), seatBox));
            EXPECT_FALSE(Overlap(BoxOf(*callCaption), seatBox));
            const engine::Node* crown = seat->FindDeep("iconOwner");
            const engine::Node* name = seat->FindDeep("lblName");
            ASSERT_TRUE(crown && name);
            EXPECT_FALSE(Overlap(BoxOf(*crown), BoxOf(*name)));
            seat->Destroy();
        }
    }
}

}  // namespace

TEST_F(PokerTableTest, AnotherPlayerSitsDownAtTheTablesBetAndTheInvitationMovesOn) {
    Join(EnumGameId::GPoker, 9, {{kMe, "Me", 0}, {7, "Binh", 1}});
    ASSERT_EQ(PSeat(2).trangThaiNguoiChoi, State::MoiChoi);
    // id, name, gold, server seat, state, avatar, gift
    Dispatch(9, {{1, int32_t{10}},
                 {2, std::string("Hoa")},
                 {3, int64_t{7000}},
                 {4, int32_t{2}},
                 {5, static_cast<uint8_t>(State::NgoiCho)},
                 {6, std::string("3")},
                 {7, int32_t{0}}});
    PokerPlayer& joined = PSeat(2);
    EXPECT_EQ(joined.Uid, 10);
    EXPECT_EQ(joined.Gold, 7000);
    EXPECT_EQ(Name(joined), "Hoa");
    EXPECT_TRUE(joined.ListCards.empty());
    EXPECT_EQ(Board().ListPlayerIds, (std::vector<int32_t>{kMe, 7, 10}));
    EXPECT_EQ(PSeat(3).trangThaiNguoiChoi, State::MoiChoi);  // the next empty seat invites
    for (size_t i = 4; i < 9; ++i) EXPECT_EQ(PSeat(i).trangThaiNguoiChoi, State::TrongKhong) << i;

    // A seat the server names outside the table seats nobody.
    Dispatch(9, {{1, int32_t{11}}, {2, std::string("Lan")}, {3, int64_t{1}}, {4, int32_t{9}}});
    EXPECT_EQ(Board().ListPlayerIds, (std::vector<int32_t>{kMe, 7, 10}));
}

TEST_F(PokerTableTest, ASeatOfAnotherTableOfTheFrameUsesItsOwnPlacesAndBuyInFactors) {
    poker::PokerSeatStyle style;
    style.ownBetPanel = style.ownBetPanelPlaying = {90, 95, 0};
    style.watcherBetPanel = {90, 110, 0};
    style.otherScaleAva = {0.72f, 0.72f, 0};
    style.buyInFactors = &core::ClientConfig::liengConfig;
    core::SetupByGameId::SetTemplateLoader(
        [&](const std::string& name) { return MakePokerSeatTemplate(name, style); });
    auto config = std::make_shared<core::ClientConfig>();
    config->pokerConfig = core::PokerConfig{10, 100};
    config->liengConfig = core::PokerConfig{5, 50};
    core::SaveData::GetInstance().clientConfig = config;

    Join(EnumGameId::GPoker, 9, {{7, "Binh", 0}});  // a watcher
    PokerPlayer& bottom = PSeat(0);
    ExpectAt(bottom.node().localPosition, -65, -185);
    ExpectAt(bottom.BetPanel->node().localPosition, 90, 110);
    EXPECT_FLOAT_EQ(bottom.ScaleAva->localScale.x, 0.72f);
    core::InfoMain::ViTriServer = 0;
    PSeat(2).goNgoiXuong->GetComponent<ui::Button>()->onClick.Invoke();
    ASSERT_EQ(poker.buyIns.size(), 1u);
    EXPECT_EQ(poker.buyIns[0], (std::vector<int64_t>{kStake, 5, 50, 2}));

    core::SaveData::GetInstance().ChuaDuocVaoBan = true;
    Join(EnumGameId::GPoker, 9, {{kMe, "Me", 0}});
    PokerPlayer& mine = PSeat(0);
    ExpectAt(mine.BetPanel->node().localPosition, 90, 95);
    mine.SetStatusPlayer(State::DangChoi);
    ExpectAt(mine.BetPanel->node().localPosition, 90, 95);
    // The other tables' names of the seat's operations reach the same ones.
    mine.StringHanhDong("Theo");
    EXPECT_EQ(Name(mine), "Theo");
    EXPECT_EQ(mine.lblName->GetColor().b, PokerPlayer::kYellow.b);
    mine.HienThiBai({3, 40});
    EXPECT_EQ(mine.ListCards.size(), 2u);
}

TEST_F(PokerTableTest, AnotherPlayerStandingUpGivesBackItsChipsSlowerAndDoesNotFold) {
    Join(BinhCalledAfterTheFlop());
    std::vector<engine::Ref<engine::Node>> chips(Board().listChipsNC[1].begin(),
                                                 Board().listChipsNC[1].end());
    ASSERT_EQ(chips.size(), 3u);
    Run(0.5);

    Dispatch(37, {{1, int32_t{7}}});
    EXPECT_TRUE(Board().listChipsNC[1].empty());
    EXPECT_FALSE(Shown(PSeat(1).sprBoBai));  // standing up is no fold
    EXPECT_EQ(PSeat(1).Uid, -1);
    EXPECT_EQ(PSeat(1).trangThaiNguoiChoi, State::TrongKhong);
    EXPECT_EQ(core::InfoMain::trangThaiNguoiChoi, State::DangChoi);  // the own player still plays
    EXPECT_FALSE(Shown(background->lblDangXem));
    Run(0.12);
    EXPECT_NE(chips[0].Get(), nullptr);  // 0.15 s a chip
    Run(0.05);
    EXPECT_EQ(chips[0].Get(), nullptr);
    EXPECT_NE(chips[1].Get(), nullptr);
    Run(0.15);
    EXPECT_EQ(chips[1].Get(), nullptr);
    EXPECT_NE(chips[2].Get(), nullptr);
    Run(0.15);
    EXPECT_EQ(chips[2].Get(), nullptr);
}

TEST_F(PokerTableTest, TheSmallCardsFoldAwayOrTurnUpAndTheWinningsStartInsideTheFarSeats) {
    Join(BinhCalledAfterTheFlop());
    PokerPlayer& binh = PSeat(1);
    ASSERT_TRUE(Shown(binh.labai));
    binh.Fold();
    EXPECT_TRUE(Shown(binh.sprBoBai));
    EXPECT_TRUE(Shown(&binh.Bainho2->node()));  // the backs fly before they go
    Run(0.2);                                   // half way to the fold place
    EXPECT_GT(binh.labai->localPosition.x, binh.cardpos.x);
    EXPECT_LT(binh.labai->localPosition.x, binh.cardfold.x);
    Run(0.25);
    EXPECT_FALSE(Shown(&binh.Bainho1->node()));
    EXPECT_FALSE(Shown(&binh.Bainho2->node()));

    PokerPlayer& chi = PSeat(2);
    chi.Set2Cards({12, 51});
    EXPECT_EQ(chi.Bainho1->SpriteName(), core::Class_LaBai(chi.GameId, 12, 0).SpriteName());
    EXPECT_EQ(chi.Bainho2->SpriteName(), core::Class_LaBai(chi.GameId, 51, 1).SpriteName());
    EXPECT_NE(chi.Bainho2->SpriteName(), "Back");
    Run(0.45);
    EXPECT_TRUE(Shown(chi.labai));
    ExpectAt(chi.Bainho1->node().localPosition, chi.vitrishowbai.x, chi.vitrishowbai.y);
    ExpectAt(chi.Bainho2->node().localPosition, chi.vitrishowbai.x + 30, chi.vitrishowbai.y);

    EXPECT_FLOAT_EQ(PSeat(2).xtien, 30);   // at (-560, -80)
    EXPECT_FLOAT_EQ(PSeat(7).xtien, -30);  // at (560, -80)
    EXPECT_FLOAT_EQ(PSeat(1).xtien, 0);
}

TEST_F(PokerTableTest, AnotherTableOfTheFrameReadsItsOwnKeysLabelsAndChipDelays) {
    poker::PokerFrame frame = poker::PokerFrameData();
    frame.keys.roundBets = 40;
    frame.keys.actions = 41;
    frame.actionLabels = {{2, {"Theo", false}}};
    frame.exitChipStep = 0.3;
    boardNode->SetActive(false);  // the poker table goes
    Step();
    boardNode = &MakeBoard(*background->node().Parent(), &frame);
    Step();

    Params p = Hand();
    p.Set(23, std::vector<int32_t>{4, 20, 33, -1, -1});
    p.Set(29, std::vector<int64_t>{0, 900, 0, 0});  // the poker keys mean nothing here
    p.Set(30, std::vector<int32_t>{3, 3, 3, 3});
    p.Set(40, std::vector<int64_t>{0, 300, 0, 0});
    p.Set(41, std::vector<int32_t>{1, 2, 1, 1});
    Join(p);
    EXPECT_EQ(Name(PSeat(1)), "Theo");
    EXPECT_EQ(Name(PSeat(0)), "Me");  // this table labels no check
    EXPECT_EQ(PSeat(1).BetPanel->betValue, 300);
    std::vector<engine::Ref<engine::Node>> chips(Board().listChipsNC[1].begin(),
                                                 Board().listChipsNC[1].end());
    ASSERT_EQ(chips.size(), 3u);
    Run(0.5);

    Dispatch(28, {{1, int32_t{7}}});
    Run(0.25);
    EXPECT_NE(chips[0].Get(), nullptr);  // 0.3 s a chip on this table
    Run(0.1);
    EXPECT_EQ(chips[0].Get(), nullptr);
}
