// The Red/Black table made from its template, through the real dispatch on a recording game link, on
// the manual clock: its game id and join, the doors' requests, caps, landing areas and take-backs, the
// result routine paying each door from its paired door's chips, and the suit history with its counts.
#include <gtest/gtest.h>

#include <cmath>

#include "core/widgets/ClockController.h"
#include "games/quick/QuickCard.h"
#include "games/quick/QuickTableFixture.h"
#include "games/quick/RedBlackController.h"
#include "platform/services/Doubles.h"
#include "platform/services/Services.h"
#include "platform/ui/Label.h"
#include "platform/ui/Localization.h"

namespace {

using namespace quick_test;
using core::CuaDoDen;
using linklib::Bytes;
using quick::RedBlackController;
using ui::Localization;
using C = CuaDoDen;

// Local position where the losing doors' chips must end and from which the winning doors' chips
// are paid.
const engine::Vec3 kBank{0, 256, 0};

class RedBlackTest : public QuickTableFixture<RedBlackController, CuaDoDen> {
  protected:
    void Make() { MakeFrom(EnumGameId::GDoDen, "PanelGameDoDen"); }
    // A join of stake 100: the own player (gold 5000) and two others seated, 12 people, Red's odds 2,
    // the own 300 on Red, a history of two red and three black suits, the betting phase.
    static Params JoinOf(uint8_t phase = 1, int32_t card = -1) {
        Params p = JoinAnswer(EnumGameId::GDoDen, 9,
                              {{kMe, "Me", 0, State::NgoiCho, 5000},
                               {kOther, "B", 1, State::NgoiCho, 5000},
                               {kThird, "C", 2, State::NgoiCho, 5000}});
        p.Set(4, uint8_t{0});
        p.Set(7, int64_t{100});
        // A card of -1 means no card is known yet; tests that join in phase 3 pass a real code
        // here.
        p.Set(20, card);
        // Suit codes run 0 Ro, 1 Co, 2 Bich, 3 Tep, so the first two entries count as red and the
        // other three as black.
        p.Set(23, Bytes{0, 1, 2, 3, 3});
        // Fields 24 and 25 are read side by side: Red pays 2 and Co pays 3.5. Fields 28 and 27
        // pair the same way, with 300 on Red and 0 on Tep, which lets a test see that a zero stake
        // shows no label.
        p.Set(24, Bytes{D(C::Red), D(C::Co)});
        p.Set(25, std::vector<float>{2.0f, 3.5f});
        // One total for each of the 11 doors, indexed by the door's value, so a shorter list would
        // not reach Co.
        std::vector<int64_t> totals(11, 0);
        totals[D(C::Red)] = 900;
        p.Set(26, totals);
        p.Set(27, std::vector<int64_t>{300, 0});
        p.Set(28, Bytes{D(C::Red), D(C::Tep)});
        p.Set(29, int32_t{12});
        p.Set(30, phase);
        p.Set(31, int32_t{20});
        p.Set(32, std::string("https://hall.example/rules/44"));
        return p;
    }
    void Joined(uint8_t phase = 1, int32_t card = -1) {
        Make();
        core::InfoMain::trangThaiNguoiChoi = State::NgoiCho;
        Join(JoinOf(phase, card));
        // Set after the join so that every test using this helper starts from the same own gold,
        // whatever the join answer left there.
        core::InfoMain::SoTien = 5000;
    }
    // Sends a result in which each door not listed in `won` counts as lost. `ids`, `gains` and
    // `golds` are parallel lists and must have equal length; the defaults name only the own player
    // with nothing gained, for tests that look at the chips alone.
    void Result(int32_t card, std::vector<C> won, std::string winners, std::vector<int32_t> ids = {kMe},
                std::vector<int64_t> gains = {0}, std::vector<int64_t> golds = {5000}) {
        Bytes wonDoors, lostDoors;
        // Co has the highest door value, so the loop covers all 11 doors. With Red, BayChin and Co
        // won, the other eight go into the lost list.
        for (int d = 0; d <= D(C::Co); ++d)
            (std::find(won.begin(), won.end(), static_cast<C>(d)) != won.end() ? wonDoors : lostDoors)
                .push_back(static_cast<uint8_t>(d));
        Dispatch(29, {{1, card},
                      {2, std::move(wonDoors)},
                      {3, std::move(ids)},
                      {4, std::move(gains)},
                      {5, std::move(golds)},
                      {6, std::move(winners)},
                      {8, std::move(lostDoors)}});
    }
    static int W(C door) { return static_cast<int>(door); }
    std::string Face(engine::Node* chip) { return chip->GetComponent<ui::Sprite>()->SpriteName(); }
    // The last argument of a bet event is the player's running total on the door, not the single
    // stake. Three bets of 100 therefore report 100, 200 and 300. The default bettor is another
    // player, which leaves the own stake out of it.
    void Bets(C door, int n, int64_t stake = 100, int32_t who = kOther) {
        for (int i = 0; i < n; ++i) BetEvent(who, door, stake, stake * (i + 1));
    }
};

TEST_F(RedBlackTest, TheTableIsGame44FromItsCreationAndItsRoundsSaySo) {
    Make();
    EXPECT_EQ(board->GameId, EnumGameId::GDoDen);
    Joined();
    ASSERT_EQ(board->doors.size(), 11u);
    auto* analytics = dynamic_cast<services::RecordingAnalytics*>(&services::Registry::Get().analytics());
    ASSERT_NE(analytics, nullptr);
    // Joining may record events of its own, so the list is emptied to make the single STARTGAME
    // below belong to the round's start.
    analytics->events.clear();
    Dispatch(18, {{1, std::vector<int32_t>{}}, {2, int32_t{15}}, {3, std::vector<int64_t>{}}});
    ASSERT_EQ(analytics->events.size(), 1u);
    EXPECT_EQ(analytics->events[0].name, "STARTGAME");
    EXPECT_EQ(analytics->events[0].parameters.at("Game"), "GDoDen");
    // The card's back grows in at the round's start.
    ASSERT_TRUE(Shown(board->LaBai));
    EXPECT_EQ(CardFace(), "Back");
    // Long enough for the growing to finish; the full scale is checked only afterwards.
    Run(0.6);
    EXPECT_FLOAT_EQ(board->LaBai->node().localScale.x, 1.f);
}

TEST_F(RedBlackTest, TheJoinShowsOddsAndOwnStakesWithoutChipsAndTheButtonsWaitForABet) {
    Joined();
    EXPECT_EQ(Parts(C::Red).LblTiLe->Text(), "(1 : 2)");
    EXPECT_EQ(Parts(C::Co).LblTiLe->Text(), "(1 : 3.5)");
    EXPECT_EQ(Parts(C::Red).LblTongCuoc->Text(), "900");
    EXPECT_EQ(Parts(C::Red).LblCuoc->Text(), "300");
    EXPECT_TRUE(Shown(Parts(C::Red).LblCuoc));
    EXPECT_FALSE(Shown(Parts(C::Tep).LblCuoc));
    // The 900 on Red from the join is only a label: no chip is made for stakes placed before the
    // player came.
    EXPECT_EQ(Door(C::Red).chips.Counter(), 0);
    // Repeat and double both need an own bet made at this table; the 300 reported by the join does
    // not count, so each tap gives the notice instead of a request.
    for (engine::Node* button : {board->BtnDatLai, board->BtnGapDoi}) {
        Tap(button);
        EXPECT_EQ(screen.banners.back(), Localization::Get("datcuoctruoc"));
    }
    OwnBet(C::Red, 100, 1000);
    Tap(board->BtnGapDoi);
    EXPECT_EQ(Sent(68).size(), 1u);  // only the tap after the bet was sent

    // A join into the result phase shows the card face up at once; a code outside the deck, its back.
    for (const auto& [code, face] : {std::pair{13, "5_chuon"}, std::pair{60, "Back"}}) {
        Joined(3, code);
        EXPECT_TRUE(ControlsOff());
        ASSERT_TRUE(Shown(board->LaBai));
        EXPECT_EQ(CardFace(), face);
    }
}

TEST_F(RedBlackTest, DoorsSendTheirValueCapTheirChipsAndLandInTheirArea) {
    Joined();
    // With a table stake of 100 the second stake button stands for 200, the amount the door's
    // request must carry.
    board->BtnCuocx[1]->Set(true);
    Tap(C::BayChin);
    const auto sent = Sent(59);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].parameters.TryGet<int64_t>(2), 200);
    EXPECT_EQ(sent[0].parameters.TryGet<uint8_t>(1), D(C::BayChin));

    // One bet more than JK may show, and ten more than Red may show. The surplus bets must neither
    // show nor, on JK, add a node to the pool: 21 bets leave 20 chips, and 60 leave 50.
    Bets(C::JK, 21);
    Bets(C::Red, 60);
    EXPECT_EQ(Door(C::JK).chips.Shown(), 20);
    EXPECT_EQ(Door(C::JK).chips.Chips().size(), 20u);
    EXPECT_EQ(Door(C::Red).chips.Shown(), 50);

    struct Area {
        C door;
        float x0, x1, y0, y1;  // inclusive
    };
    for (const Area& a : {Area{C::Black, -380, -91, 96, 144}, Area{C::Red, 90, 379, 96, 144},
                          Area{C::Muoi, -55, 49, -100, -1}, Area{C::MotBa, -435, -341, -5, 9},
                          Area{C::JK, 330, 429, -5, 9}, Area{C::Co, 330, 429, -100, -91}}) {
        SCOPED_TRACE(W(a.door));
        // Many chips per door sample the area widely, so a wrong edge is likely to be hit. JK and
        // Red are already at their caps here and are checked with the chips they have.
        Bets(a.door, 30);
        // Chips are still flying right after a bet; their positions mean something only once the
        // flight is over.
        Run(0.6);
        for (engine::Node* chip : Door(a.door).chips.Chips()) {
            EXPECT_GE(chip->localPosition.x, a.x0);
            EXPECT_LE(chip->localPosition.x, a.x1);
            EXPECT_GE(chip->localPosition.y, a.y0);
            EXPECT_LE(chip->localPosition.y, a.y1);
        }
    }
}

TEST_F(RedBlackTest, ATakeBackSendsTheLastShownChipsInProportionOrAllOfThem) {
    Joined();
    // Each chip taken back stands for a share of the door's money. Muoi keeps 900 and gives back
    // 300 of 1200, a quarter, so 2 of its 8 chips go and the first 6 stay. Bich gives back 500 of
    // 500, so all its chips go. The own gold becomes 5000 + 300 + 500 = 5800.
    Bets(C::Muoi, 8, 100, kMe);
    Bets(C::Bich, 5, 100, kMe);
    Run(0.6);
    const engine::Vec3 mine = Seat(0).node().localPosition;
    Dispatch(67, {{1, kMe},
                  {2, Bytes{D(C::Muoi), D(C::Bich)}},
                  {3, std::vector<int64_t>{900, 0}},
                  {4, std::vector<int64_t>{300, 500}},
                  {5, int64_t{5800}}});
    Run(0.6);
    const auto& muoi = Door(C::Muoi).chips;
    for (int i = 0; i < 8; ++i) {
        EXPECT_EQ(muoi.At(i)->ActiveSelf(), i < 6) << i;
        if (i >= 6) {
            // The chips taken back are hidden at the own seat, where their flight ended.
            EXPECT_EQ(muoi.At(i)->localPosition, mine) << i;
        }
    }
    EXPECT_EQ(Parts(C::Muoi).LblTongCuoc->Text(), "900");
    for (engine::Node* chip : Door(C::Bich).chips.Chips()) EXPECT_FALSE(chip->ActiveSelf());
    // A door's total of zero is shown as no text rather than "0".
    EXPECT_EQ(Parts(C::Bich).LblTongCuoc->Text(), "");
}

TEST_F(RedBlackTest, EachWinningDoorIsPaidWithItsPairedDoorsChipsAndTheSuitGoesOnTheBoard) {
    Joined();
    for (C lost : {C::Black, C::Muoi, C::MotBa, C::BonSau, C::JK, C::Tep, C::Bich, C::Ro}) Bets(lost, 2);
    // Three different stakes on Red, so its chips carry different faces; Black, its paired door,
    // holds only two chips and must be made up to three for the payout.
    BetEvent(kOther, C::Red, 100, 100);
    BetEvent(kOther, C::Red, 500, 600);
    BetEvent(kOther, C::Red, 1000, 1600);
    Bets(C::BayChin, 3, 200);
    Bets(C::Co, 1, 2000);
    Run(0.6);
    // The bets made sounds too; clearing them leaves only the result's own sounds to be counted.
    audio.audio->voices.clear();
    Result(28, {C::Red, C::BayChin, C::Co},
           Winners({{W(C::Red), {kOther}}, {W(C::BayChin), {kOther}}, {W(C::Co), {kOther}}}));
    EXPECT_TRUE(Shown(Parts(C::Co).GoSang));
    EXPECT_TRUE(Shown(Parts(C::Red).Light));
    EXPECT_FALSE(Shown(Parts(C::Black).GoSang));
    EXPECT_EQ(CardFace(), "Back");  // set face down, then turned
    Run(0.25);
    EXPECT_EQ(CardFace(), quick::card::Face(EnumGameId::GDoDen, 28));
    EXPECT_NE(CardFace(), "Back");

    Run(1.4);  // the losing doors' chips have reached the bank
    EXPECT_EQ(Plays("allin"), 1u);
    for (C lost : {C::Black, C::Muoi, C::MotBa, C::BonSau, C::JK, C::Tep, C::Bich, C::Ro})
        for (engine::Node* chip : Door(lost).chips.Chips()) {
            EXPECT_FALSE(chip->ActiveSelf()) << W(lost);
            EXPECT_EQ(chip->localPosition, kBank) << W(lost);
        }
    // 2.65 s into the result. The second sound belongs to the bank's payout, so the two flights
    // have one sound each, not one for every chip.
    Run(1.0);  // the bank has paid each winning door from its paired door's list
    EXPECT_EQ(Plays("allin"), 2u);
    const std::pair<C, C> pairs[] = {{C::Red, C::Black}, {C::BayChin, C::JK}, {C::Co, C::Ro}};
    for (const auto& [won, paired] : pairs) {
        SCOPED_TRACE(W(won));
        ExpectPaidFrom(won, Door(paired).chips.Chips(), kBank);
    }
    // Black had two bets, so index 2 exists only because the list was made up for Red's third
    // chip. Its face is checked because no bet on Black ever gave it one.
    EXPECT_EQ(Face(Door(C::Black).chips.Chips()[2]), "icon_Datchip4");

    Run(2.6);  // the winner has collected; then the chips are hidden, the suit and the gold settled
    // Five suits from the join and this one make six. Co is red, so red goes from 2 to 3 while
    // black stays at 3.
    EXPECT_EQ(board->history->Size(), 6u);
    EXPECT_EQ(HistoryFaces().back(), "Co");
    EXPECT_EQ(board->LabelSoVanDo->Text(), "3");
    EXPECT_EQ(board->LabelSoVanDen->Text(), "3");
    for (const auto& chip : board->ListChipCuoc->Children()) EXPECT_FALSE(chip->ActiveSelf());
}

TEST_F(RedBlackTest, WinnersShareTheShownChipsInRunsAndADoorWithoutStakePaysNothing) {
    Joined();
    Bets(C::Tep, 7);
    Bets(C::Bich, 2);
    Run(0.6);
    // Seven chips among three winners make runs of 3, 3 and 1, the share being rounded up and the
    // last winner taking what is left. The stranger has no seat, so his run goes to the people
    // counter. Ro wins with no stake on it.
    Result(3, {C::Tep, C::Ro}, Winners({{W(C::Tep), {kOther, kThird, kStranger}}, {W(C::Ro), {kOther}}}),
           {kOther, kThird}, {700, 100}, {5700, 5100});
    // The bank's payout is over by now, but the winners have not collected yet.
    Run(2.6);
    EXPECT_TRUE(Door(C::Co).chips.Chips().empty());  // nothing staked on Ro: no payout made of Co's list
    Run(2.5);
    const engine::Vec3 second = Seat(1).node().localPosition, third = Seat(2).node().localPosition;
    const engine::Vec3 nobody = board->GoTongSoNguoi->localPosition;
    const auto& tep = Door(C::Tep).chips;
    // Tep is paid from Bich's list, which grew from 2 chips to 7; every paid chip must end beside
    // the staked chip of the same index.
    const auto& paid = Door(C::Bich).chips.Chips();
    ASSERT_EQ(paid.size(), 7u);
    for (int i = 0; i < 7; ++i) {
        const engine::Vec3 at = tep.At(i)->localPosition;
        EXPECT_EQ(at, i < 3 ? second : i < 6 ? third : nobody) << i;
        EXPECT_EQ(paid[static_cast<size_t>(i)]->localPosition, at) << i;
    }
    EXPECT_EQ(Seat(1).Gold, 5700);
}

TEST_F(RedBlackTest, TheDoorsResetSixAndAHalfSecondsAfterTheResultOrAtOnceOnTheCountdown) {
    Joined();
    Bets(C::Red, 3);
    Run(0.6);
    Result(10, {C::Red, C::Ro}, Winners({{W(C::Red), {kOther}}}), {kMe, kOther}, {-100, 300}, {4900, 5300});
    // Checked just before and just after 6.5 s: at 6.4 s the door and the card still show, at 6.6
    // s they are gone.
    Run(6.4);
    EXPECT_TRUE(Shown(Parts(C::Red).GoSang));
    EXPECT_TRUE(Shown(board->LaBai));
    Run(0.2);
    EXPECT_FALSE(Shown(Parts(C::Red).GoSang));
    EXPECT_EQ(Door(C::Red).chips.Counter(), 0);
    EXPECT_FALSE(Shown(board->LaBai));  // the reset hides the card
    EXPECT_EQ(Seat(1).Gold, 5300);

    // A countdown while the result runs settles its gold and suit, then clears the doors at once.
    Bets(C::Red, 3);
    Run(0.6);
    Result(10, {C::Red, C::Ro}, Winners({{W(C::Red), {kOther}}}), {kMe, kOther}, {-100, 300}, {4800, 5600});
    // Stops in the middle of the second result, before its gold and suit are settled, so the count
    // read next is the one from before the countdown.
    Run(2.0);
    const size_t items = board->history->Size();
    Dispatch(49, {{1, int32_t{8}}});
    EXPECT_EQ(Seat(1).Gold, 5600);
    EXPECT_EQ(core::InfoMain::SoTien, 4800);
    EXPECT_EQ(board->history->Size(), items + 1);
    EXPECT_FALSE(Shown(Parts(C::Red).GoSang));
    EXPECT_FALSE(Shown(board->LaBai));
    for (engine::Node* chip : Door(C::Red).chips.Chips()) EXPECT_FALSE(chip->ActiveSelf());
    // The rest of the interrupted result would fall within this time; the size staying at one more
    // shows that the suit is not added twice.
    Run(6.0);
    EXPECT_EQ(board->history->Size(), items + 1);

    // A result while one runs settles the first before the second starts.
    Result(10, {C::Black, C::Bich}, "[]", {kOther}, {0}, {6000});
    Run(1.0);
    Result(10, {C::Red, C::Co}, "[]", {kOther}, {0}, {6100});
    EXPECT_EQ(Seat(1).Gold, 6000);
    EXPECT_EQ(HistoryFaces().back(), "bich");
    Run(7.0);
    EXPECT_EQ(HistoryFaces().back(), "Co");
    EXPECT_EQ(Seat(1).Gold, 6100);
}

TEST_F(RedBlackTest, TheBoardKeepsTheNewest32InARowAndCountsEverySuit) {
    Make();
    Params join = JoinOf();
    // The first ten alternate between 0 and 1 and count as red; the other thirty, 2s and a final
    // 3, are black.
    Bytes forty(40, 2);
    for (size_t i = 0; i < 10; ++i) forty[i] = static_cast<uint8_t>(i % 2);  // Ro, Co
    forty[39] = 3;
    join.Set(23, forty);
    Join(join);
    // A join's list is not cut to 32; the limit is checked below, where a result is appended.
    EXPECT_EQ(board->history->Size(), 40u);
    EXPECT_EQ(board->LabelSoVanDo->Text(), "10");
    EXPECT_EQ(board->LabelSoVanDen->Text(), "30");
    EXPECT_EQ(HistoryFaces().front(), "Ro");
    EXPECT_EQ(HistoryFaces().back(), "Tep");

    join.Set(23, Bytes(32, 0));
    // A second join replaces the items and restarts the counts, leaving 32 red and no black.
    Join(join);
    // One item a result, with its last suit; a result without a suit door has no picture.
    board->AppendResultHistory({W(C::Black), W(C::Bich), W(C::Tep)});
    // Three winning doors still make one item. Black is no suit and is not counted, while Bich and
    // Tep both are, which makes the black count 2.
    EXPECT_EQ(board->history->Size(), 32u);
    EXPECT_EQ(HistoryFaces().back(), "Tep");
    EXPECT_EQ(board->LabelSoVanDen->Text(), "2");
    board->AppendResultHistory({W(C::Muoi)});
    EXPECT_EQ(HistoryFaces().back(), "");
    board->AppendResultHistory({});
    EXPECT_EQ(board->history->Size(), 32u);
    EXPECT_EQ(board->LabelSoVanDo->Text(), "32");  // the counts go on past what the board shows
    for (size_t i = 0; i < 32; ++i) {
        engine::Node* item = board->history->Item(i);
        // Dropping the oldest items moves the rest back to the row's start: item 0 is at 0 and
        // item 31 at 992. Only the newest has its second child on.
        EXPECT_EQ(item->localPosition, (engine::Vec3{32.f * static_cast<float>(i), 0, 0})) << i;
        EXPECT_EQ(item->Children()[1]->ActiveSelf(), i == 31) << i;
    }
}

TEST_F(RedBlackTest, EveryDoorHasItsPairAndTheListIsMadeUpAllOrNothing) {
    // The pairing is not mutual everywhere: Muoi leads to MotBa, but MotBa leads to BonSau and
    // back. A payout therefore has to look up the winning door's entry and may not turn the table
    // around.
    const std::pair<C, C> pairs[] = {{C::Black, C::Red},    {C::Red, C::Black},    {C::Muoi, C::MotBa},
                                     {C::MotBa, C::BonSau}, {C::BonSau, C::MotBa}, {C::BayChin, C::JK},
                                     {C::JK, C::BayChin},   {C::Tep, C::Bich},     {C::Bich, C::Tep},
                                     {C::Ro, C::Co},        {C::Co, C::Ro}};
    for (const auto& [door, paired] : pairs) EXPECT_EQ(RedBlackController::PairedDoor(W(door)), paired);
    // Door values end at 10, so 11 is the first with no pair.
    EXPECT_EQ(RedBlackController::PairedDoor(11), std::nullopt);

    Joined();
    Bets(C::Muoi, 5);
    Bets(C::MotBa, 2);
    auto* list = board->PairedChipList(W(C::Muoi));
    ASSERT_NE(list, nullptr);
    // The paired door's own pool is handed out, not a copy, so what the payout does to these chips
    // happens to that door's nodes. It was made up from 2 chips to the 5 that Muoi shows.
    EXPECT_EQ(list, &Door(C::MotBa).chips.Pool());
    EXPECT_EQ(list->size(), 5u);
    EXPECT_EQ(Door(C::MotBa).chips.Counter(), 2);  // the paired door's bets are not changed
    EXPECT_EQ(board->PairedChipList(11), nullptr);
}

}  // namespace
