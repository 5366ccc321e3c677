// The Dragon Tiger table made from its template, through the real dispatch on a recording game link, on
// the manual clock: the doors' names, requests, refusals, caps and landing areas, the two cards from the
// round's start to the deal, the result paying each door from its paired list, the countdown and a
// second result settling a running one, the history board and the join's phases.
#include <gtest/gtest.h>

#include "core/widgets/ClockController.h"
#include "games/quick/DragonTigerController.h"
#include "games/quick/QuickCard.h"
#include "games/quick/QuickTableFixture.h"
#include "platform/services/Doubles.h"
#include "platform/services/Services.h"
#include "platform/ui/Label.h"
#include "platform/ui/Localization.h"
#include "support/NodeBox.h"

namespace {

using namespace quick_test;
using core::CuaLongHo;
using linklib::Bytes;
using quick::DragonTigerController;
using ui::Localization;
using C = CuaLongHo;

// The bank's point: lost chips come to rest here, and the payment to a winning door starts from
// here.
const engine::Vec3 kBank{0, 256, 0};
const engine::Vec3 kNoSeat{588, 236, 0};

// A history text: the entries oldest first and the seven counts.
std::string HistoryText(const std::vector<int>& entries, std::array<int, 7> counts = {}) {
    // Builds the JSON by hand, with a comma before each entry but the first, so an empty list
    // gives [] and {0, 1} gives [0,1]. The counts stand in the order of the door values, so the
    // tests can index them with a CuaLongHo cast to size_t.
    std::string list;
    for (size_t i = 0; i < entries.size(); ++i) list += (i ? "," : "") + std::to_string(entries[i]);
    return "{\"LichSuCua\":[" + list + "],\"SoLanVeRong\":" + std::to_string(counts[0]) +
           ",\"SoLanVeHo\":" + std::to_string(counts[1]) + ",\"SoLanVeHoa\":" + std::to_string(counts[2]) +
           ",\"SoLanVeRongDo\":" + std::to_string(counts[3]) +
           ",\"SoLanVeHoDo\":" + std::to_string(counts[4]) +
           ",\"SoLanVeRongDen\":" + std::to_string(counts[5]) +
           ",\"SoLanVeHoDen\":" + std::to_string(counts[6]) + "}";
}

// Tests work in steps: a join builds the table, events go through Dispatch, and Run or Step moves
// the clock. What is checked before the next Run is what the event did at once; what is checked
// after it is the result of an animation or a delayed step.
class DragonTigerTest : public QuickTableFixture<DragonTigerController, CuaLongHo> {
  protected:
    void Make() { MakeFrom(EnumGameId::GLongHo, "LongHo_Board"); }
    // A join of stake 100: the own player (gold 5000) and two others seated, a history of five rounds.
    static Params JoinOf(uint8_t phase = 1, int32_t dragon = -1, int32_t tiger = -1,
                         std::string history = HistoryText({0, 1, 2, 1, 0}, {2, 2, 1, 1, 1, 1, 1})) {
        // The seats are fixed here and the tests rely on them: the own player is at seat 0, kOther
        // at Seat(1) and kThird at Seat(2), while kStranger is left out. The default counts agree
        // with the default entries: two 0s, two 1s and one 2.
        Params p = JoinAnswer(EnumGameId::GLongHo, 7,
                              {{kMe, "Me", 0, State::NgoiCho, 5000},
                               {kOther, "B", 1, State::NgoiCho, 5000},
                               {kThird, "C", 2, State::NgoiCho, 5000}});
        p.Set(4, uint8_t{0});
        p.Set(7, int64_t{100});
        p.Set(23, std::move(history));
        p.Set(24, Bytes{D(C::Tiger)});
        p.Set(25, std::vector<float>{1.0f});
        p.Set(26, std::vector<int64_t>(7, 0));
        p.Set(27, std::vector<int64_t>{});
        p.Set(28, Bytes{});
        p.Set(29, int32_t{9});
        p.Set(30, phase);
        p.Set(31, int32_t{20});
        // Keys 32 and 33 carry the Dragon's and the Tiger's card, with -1 for no card. What the
        // table then shows depends on the phase under key 30 as well.
        p.Set(32, dragon);
        p.Set(33, tiger);
        p.Set(34, std::string("https://hall.example/rules/43"));
        return p;
    }
    void Joined(uint8_t phase = 1, int32_t dragon = -1, int32_t tiger = -1) {
        Make();
        // The own player's state and gold are static, so they outlive a test. The state is set
        // before the join is handled and the gold after it, so every test starts from 5000
        // whatever ran earlier.
        core::InfoMain::trangThaiNguoiChoi = State::NgoiCho;
        Join(JoinOf(phase, dragon, tiger));
        core::InfoMain::SoTien = 5000;
    }
    // The ids, gains and golds run in parallel: entry i of each belongs to the same player. With
    // {kMe, kOther}, {0, 900} and {5000, 6900}, kOther gains 900 and ends at 6900.
    void Result(std::vector<C> won, std::string winners, std::vector<int32_t> ids, std::vector<int64_t> gains,
                std::vector<int64_t> golds, std::string history = HistoryText({0, 1, 2, 1, 0, 1})) {
        Bytes wonDoors, lostDoors;
        // Puts every door in exactly one of the two lists, in the order of the door values. For
        // {Tiger, RedTiger} those two go under key 3 and the other five under key 9.
        for (int d = 0; d <= D(C::BlackTiger); ++d)
            (std::find(won.begin(), won.end(), static_cast<C>(d)) != won.end() ? wonDoors : lostDoors)
                .push_back(static_cast<uint8_t>(d));
        // Key 8, the give-backs, is always empty here and key 10 is false, so a test about
        // give-backs has to dispatch its own result.
        Dispatch(29, {{1, int32_t{3}},
                      {2, int32_t{40}},
                      {3, std::move(wonDoors)},
                      {4, std::move(ids)},
                      {5, std::move(gains)},
                      {6, std::move(golds)},
                      {7, std::move(winners)},
                      {8, std::string("[]")},
                      {9, std::move(lostDoors)},
                      {10, false},
                      {11, std::move(history)}});
    }
    static int W(C door) { return static_cast<int>(door); }
    // The sprite's name tells which side of a card is up: "Back" until it is turned, then the name
    // of its face.
    std::string Face(table::CardScript* card) {
        return card->node().GetComponent<ui::Sprite>()->SpriteName();
    }
    // The last argument is a running total that starts afresh with each call: Bets(Tiger, 3, 200)
    // sends three bets of 200 with totals 200, 400 and 600.
    void Bets(C door, int n, int64_t stake = 100, int32_t who = kOther) {
        for (int i = 0; i < n; ++i) BetEvent(who, door, stake, stake * (i + 1));
    }
    // The mark is the second child of a history item, so this depends on the order of the children
    // in the item's template.
    bool Marked(size_t item) { return board->history->Item(item)->Children()[1]->ActiveSelf(); }
    std::string Count(C door) { return board->doorLabels[static_cast<size_t>(door)].LblSoVan->Text(); }
};

TEST_F(DragonTigerTest, DoorsAreNamedAndBetOnByTheirExactNameWithTheTablesRefusals) {
    Joined();
    const std::pair<C, const char*> names[] = {
        {C::Dragon, "DRAGON"},         {C::Tiger, "TIGER"},        {C::Draw, "DRAW"},
        {C::RedDragon, "RED DRAGON"},  {C::RedTiger, "RED TIGER"}, {C::BlackDragon, "BLACK DRAGON"},
        {C::BlackTiger, "BLACK TIGER"}};
    for (const auto& [door, name] : names)
        EXPECT_EQ(board->doorLabels[static_cast<size_t>(door)].LblName->Text(), name);

    // The button's text picks the door; a text differing in case or length bets nothing.
    board->BtnCuocx[2]->Set(true);
    // Two requests are expected: this tap on Tiger and the last text, "Dragon". The four texts
    // before it must send nothing, not even "DRAGON", which is how the label spells the door. Both
    // requests carry 500, the stake of the button switched on above.
    Tap(C::Tiger);
    for (const char* text : {"dragon", "DRAGON", "Dragon ", "", "Dragon"}) board->clickCuaTheoThamSo(text);
    const auto sent = Sent(59);
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(sent[0].parameters.TryGet<uint8_t>(1), D(C::Tiger));
    EXPECT_EQ(sent[0].parameters.TryGet<int64_t>(2), 500);
    EXPECT_EQ(sent[1].parameters.TryGet<uint8_t>(1), D(C::Dragon));

    // Codes 1 and 3 each have a text of their own, while 2, 4 and 9 share one. The newest banner
    // is compared after each answer, so the refusals can follow one another on the same table.
    for (const auto& [code, text] :
         {std::pair{1, "tiendatkhongdu"}, std::pair{3, "hetthoigiandattien"},
          std::pair{4, "kphaithoigiandatcuoc"}, std::pair{2, "kphaithoigiandatcuoc"},
          std::pair{9, "kphaithoigiandatcuoc"}}) {
        SCOPED_TRACE(code);
        Answer({{3, static_cast<uint8_t>(code)}});
        EXPECT_EQ(screen.banners.back(), Localization::Get(text));
    }
}

TEST_F(DragonTigerTest, ChipsLandInTheirDoorsAreaFromTheBettorAndEveryDoorShowsAtMostFifty) {
    Joined();
    // The stranger bets first, so its chip is number 0 in the door's list, and it is read before
    // the clock moves, while it still lies where its flight starts.
    BetEvent(kStranger, C::Tiger, 100, 100);
    engine::Node* first = Door(C::Tiger).chips.At(0);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->localPosition, kNoSeat);  // a bettor without a seat flies from the side point
    // With the stranger's bet this makes 60 on the door. The drawn chips stop at 50, but
    // DoorBetCount goes on to 60, so the two numbers must not be taken for each other.
    Bets(C::Tiger, 59);
    Run(0.6);
    EXPECT_EQ(Door(C::Tiger).chips.Shown(), 50);
    EXPECT_EQ(Door(C::Tiger).chips.Chips().size(), 50u);
    EXPECT_EQ(board->GetChipDaDat(W(C::Tiger)), 50);
    EXPECT_EQ(board->DoorBetCount(W(C::Tiger)), 60);
    // Each chip lands at its own spot, so the test checks the edges of the area and not exact
    // points. Tiger's area is 219 wide and 59 high.
    for (engine::Node* chip : Door(C::Tiger).chips.Chips()) {
        EXPECT_GE(chip->localPosition.x, 180);
        EXPECT_LE(chip->localPosition.x, 399);
        EXPECT_GE(chip->localPosition.y, -145);
        EXPECT_LE(chip->localPosition.y, -86);
    }
    // A small door has a smaller area, 124 by 29, and 20 chips stay below the cap.
    Bets(C::RedDragon, 20);
    Run(0.6);
    for (engine::Node* chip : Door(C::RedDragon).chips.Chips()) {
        EXPECT_GE(chip->localPosition.x, -430);
        EXPECT_LE(chip->localPosition.x, -306);
        EXPECT_GE(chip->localPosition.y, 25);
        EXPECT_LE(chip->localPosition.y, 54);
    }

    // A double listing a door with own stake 0 writes its label and draws nothing there.
    OwnBet(C::Draw, 100, 100);
    // The own bet just before has already drawn on this door, so only the growth of the counter
    // shows what the double added.
    const int drawBefore = Door(C::Draw).chips.Counter();
    // The lists under keys 2, 3 and 4 are parallel: Dragon has 0 and 0, Draw has 400 and 200. The
    // 400 from key 3 is what Draw's LblTongCuoc shows.
    net::ReciveFromServer::parse(Response(68, 0,
                                          {{2, Bytes{D(C::Dragon), D(C::Draw)}},
                                           {3, std::vector<int64_t>{0, 400}},
                                           {4, std::vector<int64_t>{0, 200}},
                                           {5, int64_t{4700}}}));
    EXPECT_EQ(Parts(C::Dragon).LblCuoc->Text(), "0");
    EXPECT_EQ(Door(C::Dragon).chips.Counter(), 0);
    EXPECT_GE(Door(C::Draw).chips.Counter() - drawBefore, 1);
    EXPECT_EQ(Parts(C::Draw).LblTongCuoc->Text(), "400");
}

TEST_F(DragonTigerTest, TheRoundsStartGrowsBothBacksAndTheDealTurnsEachCardOpen) {
    // Phase 0 joins with both cards hidden, so the backs seen later come from the round's start
    // and not from the join.
    Joined(0);
    // The registry hands out the general analytics interface, and the cast reaches the recording
    // double behind it. It gives null for any other implementation, which ends the test here.
    // Clearing the events leaves only what the round's start reports.
    auto* analytics = dynamic_cast<services::RecordingAnalytics*>(&services::Registry::Get().analytics());
    ASSERT_NE(analytics, nullptr);
    analytics->events.clear();
    Dispatch(18, {{1, std::vector<int32_t>{}}, {2, int32_t{15}}, {3, std::vector<int64_t>{}}});
    ASSERT_EQ(analytics->events.size(), 1u);
    EXPECT_EQ(analytics->events[0].parameters.at("Game"), "GLongHo");
    EXPECT_TRUE(ControlsOn());
    for (table::CardScript* card : {board->LaBaiDragons, board->LaBaiTigers}) {
        ASSERT_TRUE(Shown(card));
        EXPECT_EQ(Face(card), "Back");
        EXPECT_FLOAT_EQ(card->node().localScale.x, 0.f);
    }
    // The backs grow from scale 0: part way after 0.25 s, full size by 0.55 s.
    Run(0.25);
    EXPECT_GT(board->LaBaiTigers->node().localScale.x, 0.1f);
    EXPECT_LT(board->LaBaiTigers->node().localScale.x, 0.9f);
    Run(0.3);
    EXPECT_FLOAT_EQ(board->LaBaiDragons->node().localScale.x, 1.f);

    // Key 1 is the Dragon's card and key 2 the Tiger's: 44 turns up as k_bich and 1 as 2_chuon.
    Dispatch(26, {{1, int32_t{44}}, {2, int32_t{1}}});
    EXPECT_TRUE(ControlsOff());
    // A single step shows where the deal begins: the cards drop from full size to about half and
    // are rotated by more than 60, still face down.
    Step();
    EXPECT_GT(board->LaBaiDragons->node().localRotation, 60.f);
    EXPECT_LT(board->LaBaiTigers->node().localScale.x, 0.6f);
    EXPECT_GE(board->LaBaiTigers->node().localScale.x, 0.5f);
    EXPECT_EQ(Face(board->LaBaiDragons), "Back");
    // By now the cards lie straight but still show their backs; the face appears within the next
    // 0.25 s. The whole deal thus fits in the 0.8 s that other tests run before they send a
    // result.
    Run(0.5);
    EXPECT_FLOAT_EQ(board->LaBaiTigers->node().localRotation, 0.f);
    EXPECT_EQ(Face(board->LaBaiDragons), "Back");  // the first half of the turn
    Run(0.25);
    EXPECT_EQ(Face(board->LaBaiDragons), "k_bich");
    EXPECT_EQ(Face(board->LaBaiTigers), "2_chuon");
}

TEST_F(DragonTigerTest, EachWinningDoorIsPaidFromItsPairedListAndTheCardsLeaveBeforeTheReset) {
    Joined();
    // The lists differ in length and stake, so a door paid from the wrong list would show. Tiger
    // is paid with the Dragon's chips and RedTiger with BlackTiger's.
    Bets(C::Dragon, 4);
    Bets(C::BlackTiger, 3, 500);
    Bets(C::Tiger, 3, 200);
    Bets(C::RedTiger, 2, 1000);
    Bets(C::Draw, 2);
    Dispatch(26, {{1, int32_t{44}}, {2, int32_t{1}}});
    Run(0.8);
    // The sounds of the bets and the deal are dropped, so the single "allin" counted below belongs
    // to the result.
    audio.audio->voices.clear();
    Result({C::Tiger, C::RedTiger}, Winners({{W(C::Tiger), {kOther}}, {W(C::RedTiger), {kOther}}}),
           {kMe, kOther}, {0, 900}, {5000, 6900});
    EXPECT_TRUE(Shown(board->viensangHo));
    EXPECT_FALSE(Shown(board->viensangLong));
    for (C door : {C::Tiger, C::RedTiger}) {
        EXPECT_TRUE(Shown(Parts(door).GoSang));
        EXPECT_TRUE(Shown(Parts(door).Light));
    }
    EXPECT_FALSE(Shown(Parts(C::Dragon).GoSang));

    Run(1.6);  // the lost chips are in the bank
    EXPECT_EQ(Plays("allin"), 1u);
    for (engine::Node* chip : Door(C::Dragon).chips.Chips()) EXPECT_EQ(chip->localPosition, kBank);
    Run(1.0);  // the bank has paid each winning door from its paired list
    const std::pair<C, C> pairs[] = {{C::Tiger, C::Dragon}, {C::RedTiger, C::BlackTiger}};
    for (const auto& [won, paired] : pairs) {
        SCOPED_TRACE(W(won));
        ExpectPaidFrom(won, Door(paired).chips.Chips(), kBank);
    }
    // At 2.6 s the chips have reached the winning doors but not the winners, so the seat still
    // shows its gold from before the result.
    EXPECT_EQ(Seat(1).Gold, 4000);
    Run(1.15);  // 3.75 s: the winners are paid, the cards on their way back
    EXPECT_EQ(Seat(1).Gold, 6900);
    // The result's text lists six rounds, yet the board grows only from five to six: an append
    // adds one entry, not the whole list.
    EXPECT_EQ(board->history->Size(), 6u);
    Run(0.3);  // 4.05 s: the cards have gone back at half size, then the doors reset and the cards hide
    EXPECT_FALSE(Shown(board->LaBaiDragons));
    EXPECT_FALSE(Shown(Parts(C::Tiger).GoSang));
    EXPECT_FALSE(Shown(board->viensangHo));
    EXPECT_EQ(Door(C::Tiger).chips.Counter(), 0);
    // The reset leaves the card at the origin and at half size, the size at which a deal starts.
    EXPECT_EQ(board->LaBaiTigers->node().localPosition, (engine::Vec3{0, 0, 0}));
    EXPECT_FLOAT_EQ(board->LaBaiTigers->node().localScale.x, 0.5f);
}

TEST_F(DragonTigerTest, TheCardsLeaveAtThreePointSevenAndADrawIsPaidFromItsSpareList) {
    Joined();
    Bets(C::Draw, 5);
    Bets(C::Dragon, 2);
    Dispatch(26, {{1, int32_t{44}}, {2, int32_t{1}}});
    Run(0.8);
    // The card is moved off the origin, the place it returns to, because otherwise a card that has
    // left and one that has not would have the same position.
    board->LaBaiDragons->node().localPosition = {30, 40, 0};
    Result({C::Draw}, Winners({{W(C::Draw), {kOther, kThird}}}), {kOther, kThird}, {300, 200}, {5300, 5200});
    EXPECT_TRUE(Shown(board->viensangLong));
    EXPECT_TRUE(Shown(board->viensangHo));
    // Just before 3.7 s the card is untouched and the doors are still lit, while the chips have
    // already been paid out.
    Run(3.65);
    EXPECT_EQ(board->LaBaiDragons->node().localPosition, (engine::Vec3{30, 40, 0}));
    EXPECT_FLOAT_EQ(board->LaBaiDragons->node().localScale.x, 1.f);
    EXPECT_TRUE(Shown(Parts(C::Draw).GoSang));
    // The bank paid the draw with chips of its own list, which went to the two winners with the draw's.
    ASSERT_EQ(board->ListchipThuaDraw.size(), 5u);
    // Chips are shared in the order of the winners, and the earlier one gets the odd chip: five
    // between two is three for Seat(1) and two for Seat(2).
    const engine::Vec3 second = Seat(1).node().localPosition, third = Seat(2).node().localPosition;
    for (size_t i = 0; i < 5; ++i) {
        EXPECT_EQ(board->ListchipThuaDraw[i]->localPosition, i < 3 ? second : third) << i;
        EXPECT_FALSE(board->ListchipThuaDraw[i]->ActiveSelf()) << i;
    }
    EXPECT_TRUE(Door(C::Dragon).chips.Chips().size() == 2u);  // the Dragon's list paid nothing
    // At 3.85 s the card is on its way from full size to half, so its scale lies between 1 and
    // 0.5.
    Run(0.2);
    EXPECT_NEAR(board->LaBaiDragons->node().localScale.x, 0.67f, 0.05f);
}

TEST_F(DragonTigerTest, GiveBacksReturnTheDoorsOwnChipsOnlyWhenTheResultSaysThereAreSome) {
    // Both passes send the same give-back list and differ only in key 10, which shows that the
    // flag decides and not the list. Joined builds a new table for each pass, so no chips carry
    // over.
    for (const bool given : {true, false}) {
        SCOPED_TRACE(given);
        Joined();
        Bets(C::BlackDragon, 5, 100, kThird);
        Run(0.6);
        // The landing spots are kept because, without a give-back, each chip must still lie
        // exactly there and be visible.
        std::vector<engine::Vec3> landed;
        for (engine::Node* chip : Door(C::BlackDragon).chips.Chips()) landed.push_back(chip->localPosition);
        // Sent directly because Result has no way to fill keys 8 and 10.
        Dispatch(29, {{3, Bytes{D(C::Tiger)}},
                      {4, std::vector<int32_t>{kThird}},
                      {5, std::vector<int64_t>{0}},
                      {6, std::vector<int64_t>{5000}},
                      {7, std::string("[]")},
                      {8, Winners({{W(C::BlackDragon), {kThird, kOther}}})},
                      {9, Bytes{D(C::Dragon)}},
                      {10, given},
                      {11, HistoryText({1})}});
        Run(3.6);
        const engine::Vec3 third = Seat(2).node().localPosition, other = Seat(1).node().localPosition;
        const auto& chips = Door(C::BlackDragon).chips;
        // With the flag set, the five chips split three to kThird, named first, and two to kOther,
        // and are hidden on arrival. Here the door's own chips move, unlike a win, which is paid
        // from another list.
        for (int i = 0; i < 5; ++i) {
            const size_t at = static_cast<size_t>(i);
            EXPECT_EQ(chips.At(i)->localPosition, given ? (i < 3 ? third : other) : landed[at]) << i;
            EXPECT_EQ(chips.At(i)->ActiveSelf(), !given) << i;
        }
        EXPECT_TRUE(Door(C::RedDragon).chips.Chips().empty());  // a give-back takes nothing from a pair
    }
}

TEST_F(DragonTigerTest, ACountdownOrASecondResultSettlesTheRunningResultAtOnce) {
    Joined();
    Bets(C::Tiger, 3);
    Dispatch(26, {{1, int32_t{44}}, {2, int32_t{1}}});
    Run(0.8);
    Result({C::Tiger}, Winners({{W(C::Tiger), {kOther}}}), {kMe, kOther}, {-100, 300}, {4900, 5300});
    // At 2.0 s the result is half done: lost chips are in the bank, but no winner has been paid
    // and no history entry added. The countdown must therefore do all of that at once, with no Run
    // before the checks.
    Run(2.0);
    Dispatch(49, {{1, int32_t{8}}});
    EXPECT_EQ(Seat(1).Gold, 5300);
    // The own player's gold comes from the same result: the entry for kMe replaces the 5000 set by
    // Joined with 4900.
    EXPECT_EQ(core::InfoMain::SoTien, 4900);
    EXPECT_EQ(board->history->Size(), 6u);
    EXPECT_FALSE(Shown(Parts(C::Tiger).GoSang));
    EXPECT_FALSE(Shown(board->LaBaiDragons));
    EXPECT_FALSE(Shown(board->LaBaiTigers));
    for (engine::Node* chip : Door(C::Tiger).chips.Chips()) EXPECT_FALSE(chip->ActiveSelf());
    // Runs well past the end of a normal result. A step left over from the settled one would add a
    // seventh entry here.
    Run(5.0);
    EXPECT_EQ(board->history->Size(), 6u);

    // A countdown while the cards are being dealt stops the deal: they stay hidden.
    Dispatch(26, {{1, int32_t{44}}, {2, int32_t{1}}});
    // 0.2 s is in the middle of the deal, and the 1.0 s after the countdown is longer than the
    // rest of it, so a deal still running would bring the cards back.
    Run(0.2);
    Dispatch(49, {{1, int32_t{8}}});
    Run(1.0);
    EXPECT_FALSE(Shown(board->LaBaiDragons));

    // A result while one runs settles the first before the second starts.
    Result({C::Dragon}, "[]", {kOther}, {0}, {6000}, HistoryText({0, 1, 2, 1, 0, 1, 0}));
    Run(1.0);
    // The clock does not move between this call and the two checks after it, so the 6000 and the
    // entry 0 come from the first result settled on the spot. The second result's 6100 and its
    // entry 2 appear only after the next Run.
    Result({C::Draw}, "[]", {kOther}, {0}, {6100}, HistoryText({0, 1, 2, 1, 0, 1, 0, 2}));
    EXPECT_EQ(Seat(1).Gold, 6000);
    EXPECT_EQ(HistoryFaces().back(), "icon-xanhduong");
    Run(5.0);
    EXPECT_EQ(HistoryFaces().back(), "iconlsplayer");
    EXPECT_EQ(Seat(1).Gold, 6100);
}

TEST_F(DragonTigerTest, TheBoardShowsTheNewestEntriesMarksTheLastAndCountsFromTheRecord) {
    Joined();
    // The faces follow the entries 0, 1, 2, 1, 0: 0 is icon-xanhduong, 1 is icon_xu2 and 2 is
    // iconlsplayer.
    EXPECT_EQ(HistoryFaces(), (std::vector<std::string>{"icon-xanhduong", "icon_xu2", "iconlsplayer",
                                                        "icon_xu2", "icon-xanhduong"}));
    for (size_t i = 0; i < 5; ++i) EXPECT_EQ(Marked(i), i == 4) << i;
    const std::pair<C, const char*> counts[] = {
        {C::Dragon, "LsuDragon"},        {C::Tiger, "LsuTiger"},       {C::Draw, "LsuDrawLH"},
        {C::RedDragon, "LsuRedDragon"},  {C::RedTiger, "LsuRedTiger"}, {C::BlackDragon, "LsuBlackDragon"},
        {C::BlackTiger, "LsuBlackTiger"}};
    const std::array<int, 7> expected{2, 2, 1, 1, 1, 1, 1};
    for (const auto& [door, key] : counts)
        EXPECT_EQ(Count(door), Localization::Format(Localization::Get(key),
                                                    std::to_string(expected[static_cast<size_t>(door)])));
    // The 5 equals both the number of entries and the sum of the first three counts, 2 + 2 + 1;
    // the four red and black counts are not part of it.
    EXPECT_EQ(board->LblTongSoVan->Text(), Localization::Format(Localization::Get("LsuAll"), "5"));

    // A longer history: its newest 76, the last marked; an unknown entry keeps the one before's face.
    std::vector<int> eighty(80, 1);
    // Of 80 entries the four oldest fall off, so this lone 0 must be gone and the board start with
    // a 1. The last entry, 7, has no face of its own and takes that of the 2 before it.
    eighty[0] = 0;
    eighty[78] = 2;
    eighty[79] = 7;
    Join(JoinOf(1, -1, -1, HistoryText(eighty, {1, 2500000, 79, 0, 0, 0, 0})));
    ASSERT_EQ(board->history->Size(), 76u);
    EXPECT_EQ(HistoryFaces().front(), "icon_xu2");
    EXPECT_EQ(HistoryFaces().back(), "iconlsplayer");
    EXPECT_TRUE(Marked(75));
    EXPECT_FALSE(Marked(74));
    // The counts come from the record and not from the entries on the board: 2500000 is shown,
    // shortened to 2,500K.
    EXPECT_EQ(Count(C::Tiger), Localization::Format(Localization::Get("LsuTiger"), "2,500K"));

    // A full board drops its oldest on an append; a text that does not read changes nothing.
    board->AppendHistoryText(HistoryText({0}, {9, 9, 9, 0, 0, 0, 0}));
    ASSERT_EQ(board->history->Size(), 76u);
    // The mark has to move with the append: the new last item carries it, and the one that was
    // last before, now at 74, must have lost it.
    EXPECT_EQ(HistoryFaces().back(), "icon-xanhduong");
    EXPECT_TRUE(Marked(75));
    EXPECT_FALSE(Marked(74));
    const std::string before = Count(C::Dragon);
    // In turn an empty text, one cut short, an array in place of an object, and a string where the
    // list of entries belongs. Each goes through both ways in, the append and the join, and
    // neither may clear the board.
    for (const char* bad : {"", "{", "[1,2]", "{\"LichSuCua\":\"x\"}"}) {
        board->AppendHistoryText(bad);
        Join(JoinOf(1, -1, -1, bad));
    }
    EXPECT_EQ(board->history->Size(), 76u);
    EXPECT_EQ(HistoryFaces().back(), "icon-xanhduong");
    EXPECT_EQ(Count(C::Dragon), before);
}

TEST_F(DragonTigerTest, TheJoinRestoresTheRoundsPhaseAndItsCards) {
    struct Case {
        uint8_t phase;
        int32_t dragon, tiger;
        bool controls, dragonShown, tigerShown;
        const char* dragonFace;
    };
    // Phase 1 shows two backs without knowing the cards, and phase 0 hides both even when the
    // cards are given. Phase 2 shows the Dragon open and hides the Tiger, whose card is -1. In
    // phase 3 the code 60 has no face, so that card is shown as a back.
    for (const Case& c :
         {Case{1, -1, -1, true, true, true, "Back"}, Case{0, 44, 1, true, false, false, ""},
          Case{2, 44, -1, false, true, false, "k_bich"}, Case{3, 60, 1, false, true, true, "Back"}}) {
        SCOPED_TRACE(static_cast<int>(c.phase));
        Joined(c.phase, c.dragon, c.tiger);
        // For phase 0 only the cards are checked, not the controls.
        if (c.phase != 0) {
            EXPECT_TRUE(c.controls ? ControlsOn() : ControlsOff());
        }
        EXPECT_EQ(Shown(board->LaBaiDragons), c.dragonShown);
        EXPECT_EQ(Shown(board->LaBaiTigers), c.tigerShown);
        if (c.dragonShown) {
            EXPECT_EQ(Face(board->LaBaiDragons), c.dragonFace);
        }
    }
    // This reads the table left by the last case, whose Tiger card is 1, so a case added at the
    // end of the list changes what is checked here.
    EXPECT_EQ(Face(board->LaBaiTigers), "2_chuon");
}

// Each door's word, pot total, odds and own stake each keep a line of their own, on the small doors too.
TEST_F(DragonTigerTest, EveryDoorsWordTotalOddsAndOwnStakeLieOnLinesOfTheirOwn) {
    // The table is made but not joined, so the boxes are those of the template's own layout.
    Make();
    const char* parts[] = {"LblName", "LblTongCuoc", "LblTiLe", "LblCuoc"};
    for (const char* door : {"doorDragon", "doorTiger", "doorDraw", "doorRedDragon", "doorRedTiger",
                             "doorBlackDragon", "doorBlackTiger"}) {
        const engine::Node* button = board->node().Find(door);
        ASSERT_NE(button, nullptr) << door;
        for (size_t a = 0; a < std::size(parts); ++a) {
            // Starting at a + 1 compares each pair once and never a part with itself: six pairs
            // for each door.
            for (size_t b = a + 1; b < std::size(parts); ++b) {
                const engine::Node* first = button->Find(parts[a]);
                const engine::Node* second = button->Find(parts[b]);
                ASSERT_TRUE(first && second) << door;
                EXPECT_FALSE(
                    testing_support::Overlap(testing_support::BoxOf(*first), testing_support::BoxOf(*second)))
                    << door << ": " << parts[a] << " on " << parts[b];
            }
        }
    }
}

}  // namespace
