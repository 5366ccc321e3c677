// The High/Low table made from its template, through the real dispatch on a recording game link, on
// the manual clock: the join, the door clicks and the answers, the chip caps, the round's start, deal,
// result routine and countdown, and the history board.
#include <gtest/gtest.h>

#include <algorithm>

#include "core/app/GlobalController.h"
#include "core/popups/PopupMessageCenter.h"
#include "core/widgets/ClockController.h"
#include "games/quick/HighLowController.h"
#include "games/quick/QuickTableFixture.h"
#include "platform/services/Doubles.h"
#include "platform/services/Services.h"
#include "platform/ui/Button.h"
#include "platform/ui/DrawOrder.h"
#include "platform/ui/Label.h"
#include "platform/ui/Localization.h"
#include "table/betting/ExtremeChipLevels.h"
#include "table/effects/TweenMoney.h"

namespace {

using namespace quick_test;
using core::CuaCaoThap;
using linklib::Bytes;
using quick::HighLowController;
using ui::Localization;

class HighLowTest : public QuickTableFixture<HighLowController, CuaCaoThap> {
  protected:
    void Make() { MakeFrom(EnumGameId::GCaoThap, "PanelGameCaoThap"); }
    // A join of stake 100 on nine seats: the own player (gold 5000) and two others seated, 12 people,
    // Small's odds 0.5, Big's total 0, the betting phase.
    static Params JoinOf(uint8_t phase = 1, int32_t people = 12, State mine = State::NgoiCho,
                         int32_t card = -1, uint8_t tableState = 0) {
        Params p = JoinAnswer(EnumGameId::GCaoThap, 9,
                              {{kMe, "Me", 0, mine, 5000},
                               {kOther, "B", 1, State::NgoiCho, 5000},
                               {kThird, "C", 2, State::NgoiCho, 5000}});
        p.Set(4, tableState);
        p.Set(7, int64_t{100});
        p.Set(20, card);
        p.Set(23, Bytes{0, 1, 2});
        p.Set(24, Bytes{D(CuaCaoThap::Small), D(CuaCaoThap::Bay)});
        p.Set(25, std::vector<float>{0.5f, 1.95f});
        std::vector<int64_t> totals(15, 0);
        totals[0] = 2500;
        p.Set(26, totals);
        p.Set(27, std::vector<int64_t>{300, 0});
        p.Set(28, Bytes{D(CuaCaoThap::Small), D(CuaCaoThap::K)});
        p.Set(29, people);
        p.Set(30, phase);
        p.Set(31, int32_t{20});
        p.Set(32, std::string("https://hall.example/rules/42"));
        return p;
    }
    void Joined(uint8_t phase = 1, int32_t people = 12, State mine = State::NgoiCho, int32_t card = -1,
                uint8_t tableState = 0) {
        Make();
        core::InfoMain::trangThaiNguoiChoi = mine;
        Join(JoinOf(phase, people, mine, card, tableState));
        core::InfoMain::SoTien = 5000;
    }
    void Result(int32_t card, Bytes won, std::string winners, Bytes lost, std::vector<int32_t> ids,
                std::vector<int64_t> gains, std::vector<int64_t> golds, std::string refunds = "[]") {
        const bool refund = refunds != "[]";
        Dispatch(29, {{1, card},
                      {2, std::move(won)},
                      {3, std::move(ids)},
                      {4, std::move(gains)},
                      {5, std::move(golds)},
                      {6, std::move(winners)},
                      {7, std::move(refunds)},
                      {8, std::move(lost)},
                      {9, refund}});
    }
};

// A seat's won amount rises over the rank doors above it; drawn under them, a player saw only a stray "0"
// between two doors. Every door is drawn before the amount.
TEST_F(HighLowTest, ASeatsRisingAmountIsDrawnOverTheDoorsItPasses) {
    Joined();
    engine::Node* money = Seat(0).hieuUngTraTien;
    ASSERT_NE(money, nullptr);
    money->SetActive(true);
    const engine::Node* amount = money->FindDeep("lblValue");
    ASSERT_NE(amount, nullptr);
    const auto order = ui::NodesInDrawOrder(engine);
    const auto at = [&](const engine::Node* n) {
        return std::find(order.begin(), order.end(), n) - order.begin();
    };
    ASSERT_LT(at(amount), static_cast<std::ptrdiff_t>(order.size()));
    size_t doors = 0;
    for (const engine::Node* n : order) {
        if (!n->GetComponent<ui::Button>() || !n->Name().starts_with("door")) continue;
        ++doors;
        EXPECT_LT(at(n), at(amount)) << n->Name();
    }
    EXPECT_GT(doors, 10u);
}

TEST_F(HighLowTest, TheJoinFillsTheCounterOddsTotalsChipLevelsAndTheOwnStakes) {
    Make();
    EXPECT_EQ(board->GameId, EnumGameId::GCaoThap);
    EXPECT_EQ(Sent(16, enteredBefore + 1).size(), enteredBefore + 1);  // {0:16} once shown
    Joined();
    ASSERT_EQ(board->doors.size(), 15u);
    EXPECT_EQ(board->LblTongSoNguoi->Text(), "3");
    EXPECT_EQ(Parts(CuaCaoThap::Small).LblTiLe->Text(), "(1 : 0.5)");
    EXPECT_EQ(Parts(CuaCaoThap::Bay).LblTiLe->Text(), "(1 : 1.95)");
    EXPECT_EQ(Parts(CuaCaoThap::A).LblTiLe->Text(), "");
    // Every door's total label is shown, an empty text for nothing staked.
    EXPECT_EQ(Parts(CuaCaoThap::Small).LblTongCuoc->Text(), "2,500");
    EXPECT_EQ(Parts(CuaCaoThap::Big).LblTongCuoc->Text(), "");
    EXPECT_TRUE(Shown(Parts(CuaCaoThap::Big).LblTongCuoc));
    // The own stakes above 0 show; the own total is not restored from them.
    EXPECT_EQ(Parts(CuaCaoThap::Small).LblCuoc->Text(), "300");
    EXPECT_TRUE(Shown(Parts(CuaCaoThap::Small).LblCuoc));
    EXPECT_FALSE(Shown(Parts(CuaCaoThap::K).LblCuoc));
    EXPECT_EQ(board->flows->TongTienNCDatCua, 0);
    const std::vector<std::string> chips{"100", "200", "500", "1,000", "2,000"};
    for (size_t i = 0; i < chips.size(); ++i) EXPECT_EQ(board->LblTienCuoc[i]->Text(), chips[i]);
    EXPECT_FLOAT_EQ(board->DongHo->timeDH, 20);
    EXPECT_TRUE(Shown(board->btnLuatChoi));

    // Nobody beyond the seats: an empty counter.
    Joined(1, 9);
    EXPECT_EQ(board->LblTongSoNguoi->Text(), "");
}

TEST_F(HighLowTest, TheChipLevelsOfABetAtTheEndsOf64BitsStopThereInsteadOfWrapping) {
    for (const auto& c : betting_test::kExtremeChipLevels) {
        SCOPED_TRACE(c.bet);
        Make();
        Params p = JoinOf();
        p.Set(7, c.bet);
        Join(p);
        betting_test::ExpectChipLevels(c, board->flows->tiencuoc, board->LblTienCuoc, 5);
    }
}

TEST_F(HighLowTest, TheJoinShowsOneSeatButtonUpTo29PeopleAndTheRulesOnlyToASeatedPlayer) {
    struct Case {
        int32_t people;
        State mine;
        bool sitDown, invite, rules;
    };
    for (const Case& c :
         {Case{29, State::NgoiCho, false, true, true}, Case{29, State::DungXem, true, false, false},
          Case{30, State::NgoiCho, false, false, true}, Case{30, State::DungXem, false, false, false}}) {
        SCOPED_TRACE(testing::Message() << c.people << " people, state " << static_cast<int>(c.mine));
        Joined(1, c.people, c.mine);
        EXPECT_EQ(Shown(board->BtnNgoiXuong), c.sitDown);
        EXPECT_EQ(Shown(board->BtnMoiChoi), c.invite);
        EXPECT_EQ(Shown(board->btnLuatChoi), c.rules);
    }
}

TEST_F(HighLowTest, TheJoinRestoresTheRoundsPhaseTheControlsAndTheCard) {
    struct Case {
        uint8_t tableState, phase;
        State mine;
        int32_t card;
        bool controls, cardShown;
        const char* face;
    };
    for (const Case& c :
         {Case{0, 1, State::NgoiCho, -1, true, false, ""}, Case{0, 1, State::DungXem, -1, false, false, ""},
          Case{0, 2, State::NgoiCho, -1, false, false, ""},
          Case{0, 3, State::NgoiCho, 13, false, true, "5_chuon"},
          Case{0, 3, State::NgoiCho, 60, false, true, "Back"},
          Case{1, 1, State::NgoiCho, -1, false, false, ""}}) {
        SCOPED_TRACE(testing::Message()
                     << "state " << int{c.tableState} << " phase " << int{c.phase} << " card " << c.card);
        Joined(c.phase, 12, c.mine, c.card, c.tableState);
        EXPECT_TRUE(c.controls ? ControlsOn() : ControlsOff());
        EXPECT_EQ(Shown(board->LaBai), c.cardShown);
        if (c.cardShown) {
            EXPECT_EQ(CardFace(), c.face);
            EXPECT_FLOAT_EQ(board->LaBai->node().localScale.x, 1.f);
        }
    }
}

TEST_F(HighLowTest, ADoorClickSendsTheChosenStakeAndTheAnswerTellsEachRefusal) {
    Joined();
    board->BtnCuocx[2]->Set(true);
    EXPECT_EQ(board->flows->indexmuccuoc, 3);
    Parts(CuaCaoThap::Bay).button->GetComponent<ui::Button>()->onClick.Invoke();
    const auto sent = Sent(59);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].parameters.TryGet<int64_t>(2), 500);
    EXPECT_EQ(sent[0].parameters.TryGet<uint8_t>(1), D(CuaCaoThap::Bay));

    const std::pair<uint8_t, const char*> refusals[] = {{1, "tiendatkhongdu"},
                                                        {2, "kphaithoigiandatcuoc"},
                                                        {3, "hetthoigiandattien"},
                                                        {4, "lamcaikdcdatcua"},
                                                        {5, "kphaithoigiandatcuoc"}};
    for (const auto& [code, key] : refusals) {
        Answer({{3, code}});
        EXPECT_EQ(screen.banners.back(), Localization::Get(key)) << int{code};
    }
    EXPECT_EQ(Door(CuaCaoThap::Bay).chips.Counter(), 0);

    // The own answer: the own stake and the door's total, one chip of the stake's face.
    OwnBet(CuaCaoThap::Bay, 500, 1500);
    EXPECT_EQ(Parts(CuaCaoThap::Bay).LblCuoc->Text(), "500");
    EXPECT_EQ(Parts(CuaCaoThap::Bay).LblTongCuoc->Text(), "1,500");
    EXPECT_EQ(Door(CuaCaoThap::Bay).chips.At(0)->GetComponent<ui::Sprite>()->SpriteName(), "icon_Datchip3");
    EXPECT_EQ(Door(CuaCaoThap::Bay).chips.At(0)->Name(), "chipdatBay");
    EXPECT_EQ(board->flows->TongTienNCDatCua, 500);
    // The fifth level's face.
    BetEvent(kOther, CuaCaoThap::Big, 2000, 2000);
    EXPECT_EQ(Door(CuaCaoThap::Big).chips.At(0)->GetComponent<ui::Sprite>()->SpriteName(), "icon_Datchip5");

    // Too little gold on the own seat: the notice, no request.
    board->BtnCuocx[4]->Set(true);
    Seat(0).Gold = 1999;
    Parts(CuaCaoThap::Bay).button->GetComponent<ui::Button>()->onClick.Invoke();
    EXPECT_EQ(screen.banners.back(), Localization::Get("tiendatkhongdu"));
    board->BtnCuocx[0]->Set(true);
    Parts(CuaCaoThap::A).button->GetComponent<ui::Button>()->onClick.Invoke();
    const auto after = Sent(59, 2);
    ASSERT_EQ(after.size(), 2u);
    EXPECT_EQ(after[1].parameters.TryGet<uint8_t>(1), D(CuaCaoThap::A));
}

TEST_F(HighLowTest, DoorsShowAtMostTheirCapAndADoubleOrWithdrawNeedsABetOfThisRound) {
    Joined();
    for (int i = 0; i < 25; ++i) BetEvent(kStranger, CuaCaoThap::Q, 100, 100 * (i + 1));
    for (int i = 0; i < 150; ++i) BetEvent(kOther, CuaCaoThap::Small, 100, 100 * (i + 1));
    EXPECT_EQ(Door(CuaCaoThap::Q).chips.Shown(), 10);
    EXPECT_EQ(Door(CuaCaoThap::Q).chips.Chips().size(), 10u);
    EXPECT_EQ(Door(CuaCaoThap::Small).chips.Shown(), 100);
    EXPECT_EQ(Door(CuaCaoThap::Small).chips.Chips().size(), 100u);
    // Chips land inside their door's area, the rank doors' y bounds given larger first.
    for (engine::Node* chip : Door(CuaCaoThap::Q).chips.Chips()) {
        Run(0.35);
        EXPECT_GE(chip->localPosition.x, 345);
        EXPECT_LT(chip->localPosition.x, 380);
        EXPECT_GE(chip->localPosition.y, -90);
        EXPECT_LE(chip->localPosition.y, -60);
    }

    // A double answer: a door with own stake 0 gets its label and no chip; one above 0 gets 1 to 4.
    OwnBet(CuaCaoThap::K, 100, 100);
    const int kBefore = Door(CuaCaoThap::K).chips.Counter();
    net::ReciveFromServer::parse(Response(68, 0,
                                          {{2, Bytes{D(CuaCaoThap::J), D(CuaCaoThap::K)}},
                                           {3, std::vector<int64_t>{0, 400}},
                                           {4, std::vector<int64_t>{0, 200}},
                                           {5, int64_t{4700}}}));
    EXPECT_EQ(Parts(CuaCaoThap::J).LblCuoc->Text(), "0");
    EXPECT_EQ(Door(CuaCaoThap::J).chips.Counter(), 0);
    EXPECT_EQ(Parts(CuaCaoThap::K).LblCuoc->Text(), "200");
    EXPECT_EQ(Parts(CuaCaoThap::K).LblTongCuoc->Text(), "400");
    EXPECT_GE(Door(CuaCaoThap::K).chips.Counter() - kBefore, 1);
    EXPECT_LE(Door(CuaCaoThap::K).chips.Counter() - kBefore, 4);
    EXPECT_EQ(core::InfoMain::SoTien, 4700);

    // The withdraw is sent while the round holds an own bet; the server's refund takes the chips back
    // and leaves an empty total where nothing is left; after the round's reset both buttons refuse.
    board->BtnDatLai->GetComponent<ui::Button>()->onClick.Invoke();
    EXPECT_EQ(Sent(67).size(), 1u);
    Dispatch(67, {{1, kMe},
                  {2, Bytes{D(CuaCaoThap::K)}},
                  {3, std::vector<int64_t>{0}},
                  {4, std::vector<int64_t>{400}},
                  {5, int64_t{5100}}});
    EXPECT_EQ(Parts(CuaCaoThap::K).LblTongCuoc->Text(), "");
    EXPECT_FALSE(Shown(Parts(CuaCaoThap::K).LblCuoc));
    EXPECT_EQ(core::InfoMain::SoTien, 5100);
    Run(0.6);
    for (engine::Node* chip : Door(CuaCaoThap::K).chips.Chips()) EXPECT_FALSE(chip->ActiveSelf());
    OwnBet(CuaCaoThap::K, 100, 100);
    Dispatch(49, {{1, int32_t{5}}});
    for (engine::Node* button : {board->BtnDatLai, board->BtnGapDoi}) {
        button->GetComponent<ui::Button>()->onClick.Invoke();
        EXPECT_EQ(screen.banners.back(), Localization::Get("datcuoctruoc"));
    }
    OwnBet(CuaCaoThap::K, 100, 100);
    board->BtnGapDoi->GetComponent<ui::Button>()->onClick.Invoke();
    EXPECT_EQ(Sent(68).size(), 1u);
    EXPECT_EQ(game.WithCode(67).size(), 1u);
}

TEST_F(HighLowTest, TheRoundStartsWithTheBannerTheClockTheGrowingBackAndTheStatistics) {
    Joined(3);
    auto* analytics = dynamic_cast<services::RecordingAnalytics*>(&services::Registry::Get().analytics());
    ASSERT_NE(analytics, nullptr);
    analytics->events.clear();
    BetEvent(kOther, CuaCaoThap::Small, 100, 700);
    Dispatch(
        18, {{1, std::vector<int32_t>{kMe, kOther}}, {2, int32_t{15}}, {3, std::vector<int64_t>{4800, 900}}});
    EXPECT_EQ(Door(CuaCaoThap::Small).chips.Shown(), 0);
    EXPECT_EQ(Parts(CuaCaoThap::Small).LblTongCuoc->Text(), "");
    EXPECT_FALSE(Shown(Parts(CuaCaoThap::Small).LblTongCuoc));
    EXPECT_EQ(ToastText(), Localization::Get("moidatcuoc"));
    EXPECT_TRUE(ControlsOn());
    EXPECT_EQ(Seat(0).Gold, 4800);
    EXPECT_EQ(Seat(1).Gold, 900);
    EXPECT_FLOAT_EQ(board->DongHo->timeDH, 15);
    // The hidden total shows again with the round's first bet.
    BetEvent(kOther, CuaCaoThap::Small, 100, 100);
    EXPECT_TRUE(Shown(Parts(CuaCaoThap::Small).LblTongCuoc));
    ASSERT_TRUE(Shown(board->LaBai));
    EXPECT_EQ(CardFace(), "Back");
    EXPECT_FLOAT_EQ(board->LaBai->node().localScale.x, 0.f);
    Run(0.25);
    EXPECT_GT(board->LaBai->node().localScale.x, 0.2f);
    EXPECT_LT(board->LaBai->node().localScale.x, 0.8f);
    Run(0.3);
    EXPECT_FLOAT_EQ(board->LaBai->node().localScale.x, 1.f);
    ASSERT_EQ(analytics->events.size(), 1u);
    EXPECT_EQ(analytics->events[0].name, "STARTGAME");
    EXPECT_EQ(analytics->events[0].parameters.at("Game"), "GCaoThap");
    EXPECT_EQ(analytics->events[0].parameters.at("Bet"), "100");

    // A watcher's controls stay off.
    core::InfoMain::trangThaiNguoiChoi = State::DungXem;
    Dispatch(18, {{1, std::vector<int32_t>{}}, {2, int32_t{15}}, {3, std::vector<int64_t>{}}});
    EXPECT_TRUE(ControlsOff());

    // The deal turns the card face up, 0.1 s a half, and ends the betting.
    core::InfoMain::trangThaiNguoiChoi = State::NgoiCho;
    Dispatch(18, {{1, std::vector<int32_t>{}}, {2, int32_t{15}}, {3, std::vector<int64_t>{}}});
    Run(0.6);
    Dispatch(26, {{1, int32_t{13}}});
    EXPECT_TRUE(ControlsOff());
    EXPECT_EQ(CardFace(), "Back");
    Run(0.25);
    EXPECT_EQ(CardFace(), "5_chuon");
}

TEST_F(HighLowTest, TheResultRoutineCollectsPaysSharesAndSettlesTheGold) {
    Joined();
    // Seven chips on Big for three winners (two seated, one without a seat); Small lost three chips;
    // nothing on the rank door that lost.
    for (int i = 0; i < 7; ++i) BetEvent(kOther, CuaCaoThap::Big, 100, 100 * (i + 1));
    for (int i = 0; i < 3; ++i) BetEvent(kThird, CuaCaoThap::Small, 100, 100 * (i + 1));
    Run(0.35);
    audio.audio->voices.clear();
    Result(40, Bytes{D(CuaCaoThap::Big), D(CuaCaoThap::K)}, Winners({{1, {kOther, kThird, kStranger}}}),
           Bytes{D(CuaCaoThap::Small), D(CuaCaoThap::Q)}, {kMe, kOther, kThird}, {0, 700, -300},
           {5000, 5700, 4700});
    EXPECT_TRUE(Shown(Parts(CuaCaoThap::Big).GoSang));
    EXPECT_TRUE(Shown(Parts(CuaCaoThap::K).Light));
    EXPECT_FALSE(Shown(Parts(CuaCaoThap::Small).GoSang));
    EXPECT_EQ(CardFace(), board->CardSprite(40));

    Run(1.05);  // the lost chips fly to the bank
    EXPECT_EQ(Plays("allin"), 1u);
    Run(0.6);
    for (engine::Node* chip : Door(CuaCaoThap::Small).chips.Chips()) EXPECT_FALSE(chip->ActiveSelf());
    Run(0.5);  // the bank pays Big from Small's chips, made up to Big's seven
    EXPECT_EQ(Door(CuaCaoThap::Small).chips.Chips().size(), 7u);
    EXPECT_EQ(Door(CuaCaoThap::Small).chips.Chips().back()->Name(), "chipclone");  // made for the payout
    EXPECT_EQ(Plays("allin"), 2u);
    Run(2.0);  // the winners collect: 3, 3 and the last 1
    Run(0.6);
    const auto& big = Door(CuaCaoThap::Big).chips;
    const engine::Vec3 second = Seat(1).node().localPosition, third = Seat(2).node().localPosition;
    const engine::Vec3 nobody = board->GoTongSoNguoi->localPosition;
    for (int i = 0; i < 7; ++i) {
        const engine::Vec3 at = big.At(i)->localPosition;
        EXPECT_EQ(at, i < 3 ? second : i < 6 ? third : nobody) << i;
        EXPECT_EQ(Door(CuaCaoThap::Small).chips.At(i)->localPosition, at) << i;
    }
    // The own gain of 0 hears the loss and shows nothing; the winner's seat glows in yellow.
    EXPECT_EQ(Plays("Thua"), 1u);
    EXPECT_EQ(Plays("Thang"), 0u);
    EXPECT_FALSE(Shown(Seat(0).hieuUngTraTien));
    ASSERT_TRUE(Shown(Seat(1).hieuUngTraTien));
    auto* value = Seat(1).hieuUngTraTien->FindDeep("lblValue")->GetComponent<ui::Label>();
    EXPECT_FLOAT_EQ(value->GetColor().g, 0.92f);
    EXPECT_FLOAT_EQ(value->GetColor().b, 0.016f);
    EXPECT_EQ(value->PlainText(), "+700");
    EXPECT_EQ(Seat(2).hieuUngTraTien->FindDeep("lblValue")->GetComponent<ui::Label>()->PlainText(), "-300");
    EXPECT_TRUE(Shown(Seat(1).winLight));
    EXPECT_TRUE(Shown(Seat(2).hieuUngTraTien));
    EXPECT_FALSE(Shown(Seat(2).winLight));
    EXPECT_EQ(Seat(1).Gold, 5700);
    EXPECT_EQ(board->history->Size(), 4u);  // three from the join, Big now

    // Six seconds after the event the doors are reset.
    EXPECT_TRUE(Shown(Parts(CuaCaoThap::Big).GoSang));
    Run(1.1);
    EXPECT_TRUE(Shown(Parts(CuaCaoThap::Big).GoSang));
    Run(0.2);
    EXPECT_FALSE(Shown(Parts(CuaCaoThap::Big).GoSang));
    EXPECT_EQ(Door(CuaCaoThap::Big).chips.Counter(), 0);
    EXPECT_TRUE(Shown(board->LaBai));  // the card stays until the countdown
    // The amounts fade on their own clock: four seconds after they were paid.
    EXPECT_TRUE(Shown(Seat(1).hieuUngTraTien));
    Run(2.8);
    EXPECT_FALSE(Shown(Seat(1).hieuUngTraTien));

    // A win of the own player hears Thang.
    audio.audio->voices.clear();
    Result(40, Bytes{D(CuaCaoThap::Big)}, Winners({{1, {kMe}}}), Bytes{D(CuaCaoThap::Q)}, {kMe}, {100},
           {5100});
    Run(4.5);
    EXPECT_EQ(Plays("Thang"), 1u);
    EXPECT_EQ(Plays("allin"), 0u);  // nothing on the losing or the winning door
    EXPECT_TRUE(Shown(Seat(0).winLight));
}

TEST_F(HighLowTest, ACountdownOrANewResultSettlesTheRunningOneAtOnce) {
    Joined();
    for (int i = 0; i < 3; ++i) BetEvent(kOther, CuaCaoThap::Big, 100, 100 * (i + 1));
    Run(0.35);
    Result(40, Bytes{D(CuaCaoThap::Big)}, Winners({{1, {kOther}}}), Bytes{D(CuaCaoThap::Small)},
           {kMe, kOther}, {-100, 300}, {4900, 5300});
    Run(3.0);
    Dispatch(49, {{1, int32_t{8}}});
    EXPECT_EQ(core::InfoMain::SoTien, 4900);
    EXPECT_EQ(Seat(0).Gold, 4900);
    EXPECT_EQ(Seat(1).Gold, 5300);
    EXPECT_EQ(board->history->Size(), 4u);
    EXPECT_EQ(board->history->Values().back(), 1);
    EXPECT_FALSE(Shown(Parts(CuaCaoThap::Big).GoSang));
    for (engine::Node* chip : Door(CuaCaoThap::Big).chips.Chips()) EXPECT_FALSE(chip->ActiveSelf());
    EXPECT_FALSE(Shown(board->LaBai));
    EXPECT_EQ(ToastText(), Localization::Get("demnguocvaovanmoi"));
    EXPECT_FLOAT_EQ(board->DongHo->timeDH, 8);
    // Nothing of it comes later.
    Run(5.0);
    EXPECT_EQ(board->history->Size(), 4u);

    // A result while one runs: the first one's history and gold are there before the second starts.
    Result(40, Bytes{D(CuaCaoThap::Bay)}, "[]", Bytes{}, {kOther}, {0}, {6000});
    Run(1.0);
    Result(40, Bytes{D(CuaCaoThap::Small)}, "[]", Bytes{}, {kOther}, {0}, {6100});
    EXPECT_EQ(Seat(1).Gold, 6000);
    EXPECT_EQ(board->history->Values().back(), 2);
    Run(6.0);
    EXPECT_EQ(Seat(1).Gold, 6100);
    EXPECT_EQ(board->history->Values().back(), 0);
    EXPECT_EQ(board->history->Size(), 6u);
}

// The round counters carry no caption: they stand only beside a history that has a round.
TEST_F(HighLowTest, TheRoundCountersShowOnlyOnceTheHistoryHasARound) {
    Make();
    Params join = JoinOf();
    join.Set(23, Bytes{});
    Join(join);
    const ui::Label* counters[] = {board->LblSoVanSmall, board->LblSoVanBig, board->LblSoVanTie};
    for (const ui::Label* counter : counters) EXPECT_FALSE(Shown(counter)) << counter->Text();
    board->AppendHistory(D(CuaCaoThap::Big));
    for (const ui::Label* counter : counters) EXPECT_TRUE(Shown(counter));
    EXPECT_EQ(board->LblSoVanSmall->Text(), "0");
    EXPECT_EQ(board->LblSoVanBig->Text(), "1");
}

TEST_F(HighLowTest, TheHistoryBoardKeeps48OnAppendButEveryEntryOfTheJoin) {
    Make();
    Params join = JoinOf();
    join.Set(23, Bytes(48, 1));
    Join(join);
    EXPECT_EQ(board->LblSoVanBig->Text(), "48");
    board->AppendHistory(D(CuaCaoThap::Small));
    EXPECT_EQ(board->history->Size(), 48u);
    EXPECT_EQ(HistoryFaces().back(), "iconlsplayer");
    EXPECT_EQ(board->LblSoVanSmall->Text(), "1");
    EXPECT_EQ(board->LblSoVanBig->Text(), "47");
    board->AppendHistory(D(CuaCaoThap::Q));
    EXPECT_EQ(board->history->Size(), 48u);
    board->AppendHistory(D(CuaCaoThap::Bay));
    EXPECT_EQ(HistoryFaces().back(), "icon_xu1");
    EXPECT_EQ(board->LblSoVanTie->Text(), "1");
    // Only the newest item carries the mark.
    EXPECT_TRUE(board->history->Item(47)->Children()[1]->ActiveSelf());
    EXPECT_FALSE(board->history->Item(46)->Children()[1]->ActiveSelf());

    // The join shows all of a longer history and keeps that size; an unknown entry has no picture.
    Bytes longer(50, 0);
    longer[0] = 7;
    join.Set(23, longer);
    Join(join);
    EXPECT_EQ(board->history->Size(), 50u);
    EXPECT_EQ(HistoryFaces().front(), "");
    board->AppendHistory(D(CuaCaoThap::Big));
    EXPECT_EQ(board->history->Size(), 50u);
    EXPECT_EQ(board->LblSoVanSmall->Text(), "49");
}

}  // namespace
