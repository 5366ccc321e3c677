// The ABCD table made from its template, through the real dispatch on a recording game link, on the
// manual clock: the join (cards of the betting phase, counter, labels), the bets and their chips, the first
// deal and the deal event, the hands' points and kinds, the result with its payers and winners, the
// history grids, and the server values that lie outside the table's hands, doors and cards.
#include <gtest/gtest.h>

#include "core/app/InfoMain.h"
#include "core/records/Class_LaBai.h"
#include "core/widgets/ClockController.h"
#include "core/widgets/SkeletonAnimation.h"
#include "games/quick/AbcdController.h"
#include "games/quick/QuickTableFixture.h"
#include "platform/ui/Label.h"
#include "platform/ui/Localization.h"
#include "support/NodeBox.h"

namespace {

using namespace quick_test;
using core::CuaABCD;
using linklib::Bytes;
using quick::GameAbcdController;
using ui::Localization;
using Cards = std::vector<std::vector<int32_t>>;

constexpr float kFrame = 0.01f;
const engine::Vec3 kDealer{0, 300, 0};

class AbcdTest : public QuickTableFixture<GameAbcdController, CuaABCD> {
  protected:
    void Make() { MakeFrom(EnumGameId::GABCD, "ABCD_Board"); }
    // A join of stake 1,000 on six seats: the own player (gold 5000) and two others seated, the four
    // doors' totals and own stakes, each door's history, 20 s left.
    static Params JoinOf(uint8_t phase, int32_t people = 6, State mine = State::NgoiCho,
                         uint8_t tableState = 0) {
        Params p = JoinAnswer(EnumGameId::GABCD, 6,
                              {{kMe, "Me", 0, mine, 5000},
                               {kOther, "B", 1, State::NgoiCho, 5000},
                               {kThird, "C", 2, State::NgoiCho, 5000}});
        p.Set(4, tableState);
        p.Set(7, int64_t{1000});
        p.Set(23, std::vector<Bytes>{{0, 1}, {1}, {}, {0, 0, 0}, {1, 1}});
        p.Set(26, std::vector<int64_t>{0, 3000, 0, 1500});
        p.Set(27, std::vector<int64_t>{0, 1000, 0, 0});
        p.Set(29, people);
        p.Set(30, int32_t{20});
        p.Set(32, phase);
        // The hands of a dealt round: A of three cards, the banker of two, an entry of an unknown hand and
        // one without cards.
        p.Set(24, Bytes{0, 4, 9, 2});
        p.Set(20, Cards{{0, 5, 9}, {12, 13}, {1, 2}, {}});
        p.Set(33, std::vector<int32_t>{7, 4, 1, 3});
        p.Set(34, Bytes{0, 0, 0, 0});
        p.Set(35, std::vector<int32_t>{1, 2, 1, 1});
        return p;
    }
    void Joined(uint8_t phase = 1, int32_t people = 6, State mine = State::NgoiCho) {
        Make();
        core::InfoMain::trangThaiNguoiChoi = mine;
        Join(JoinOf(phase, people, mine));
        core::InfoMain::SoTien = 5000;
    }
    table::CardScript& Card(int hand, int i) {
        return *board->ListCard[static_cast<size_t>(hand)][static_cast<size_t>(i)];
    }
    std::string Face(table::CardScript& card) { return card.node().GetComponent<ui::Sprite>()->SpriteName(); }
    std::string Face(engine::Node* chip) { return chip->GetComponent<ui::Sprite>()->SpriteName(); }
    // Card i of the hand stands at the hand's place plus `dx`.
    void ExpectAt(int hand, int i, float dx) {
        const engine::Vec3 at = board->_poscard[static_cast<size_t>(hand)] + engine::Vec3{dx, 0, 0};
        EXPECT_EQ(Card(hand, i).node().localPosition, at) << "hand " << hand << " card " << i;
        EXPECT_FLOAT_EQ(Card(hand, i).node().localScale.y, hand == 4 ? 1.f : 0.8f);  // x narrows in a turn
    }
    void Bets(CuaABCD door, int n, int32_t who = kOther, int64_t stake = 1000) {
        for (int i = 0; i < n; ++i) BetEvent(who, door, stake, stake * (i + 1));
    }
    // A result: A and C won, B and D lost; the hands' cards and values are the same each time.
    void Result(const std::string& winners, const std::string& payers, std::vector<int32_t> ids,
                std::vector<int64_t> wins, std::vector<int64_t> golds, Bytes won = {0, 2},
                Bytes lost = {1, 3}, std::vector<Bytes> history = {{0}, {1}, {0}, {1}, {0}}) {
        Dispatch(29, {{1, Bytes{0, 1, 2, 3, 4}},
                      {2, std::move(history)},
                      {3, Cards{{0, 1, 2}, {3, 4}, {5, 6}, {7, 8, 9}, {10, 11}}},
                      {4, std::vector<int32_t>{9, 2, 8, 5, 6}},
                      {5, Bytes{0, 0, 0, 0, 0}},
                      {6, std::vector<int32_t>{1, 1, 1, 1, 1}},
                      {7, std::move(ids)},
                      {8, std::move(wins)},
                      {9, std::move(golds)},
                      {10, std::move(won)},
                      {11, std::move(lost)},
                      {12, winners},
                      {13, payers}});
    }
    size_t HistorySize(size_t door) { return board->history[door]->Size(); }
};

TEST_F(AbcdTest, AJoinInTheBettingPhaseLaysTenFaceDownCardsAtOnceAndOpensTheBets) {
    struct Case {
        int32_t people;
        State mine;
        const char* counter;
        bool controls;
    };
    for (const Case& c : {Case{6, State::NgoiCho, "0", true}, Case{5, State::DangChoi, "0", true},
                          Case{9, State::NgoiCho, "3", true}, Case{6, State::DungXem, "0", false}}) {
        SCOPED_TRACE(testing::Message() << c.people << " people, state " << static_cast<int>(c.mine));
        Joined(1, c.people, c.mine);
        EXPECT_EQ(board->GameId, EnumGameId::GABCD);
        EXPECT_EQ(board->LblTongSoNguoi->Text(), c.counter);
        EXPECT_TRUE(c.controls ? ControlsOn() : ControlsOff());
        EXPECT_EQ(ToastText(), Localization::Get("moidatcuoc"));
        EXPECT_FLOAT_EQ(board->DongHo->timeDH, 18);
        // Two face-down cards a hand, in the two-card row, without waiting.
        for (int hand = 0; hand < 5; ++hand)
            for (int i = 0; i < 2; ++i) {
                EXPECT_TRUE(Shown(&Card(hand, i)));
                EXPECT_EQ(Face(Card(hand, i)), "Back");
                ExpectAt(hand, i, hand == 4 ? -40.f + 90.f * i : -20.f + 40.f * i);
            }
        EXPECT_FALSE(Shown(&Card(0, 2)));
    }
    // The doors' labels read "0" for nothing, the own stakes by door, the four chip values.
    EXPECT_EQ(Parts(CuaABCD::A).LblTongCuoc->Text(), "0");
    EXPECT_TRUE(Shown(Parts(CuaABCD::A).LblTongCuoc));
    EXPECT_EQ(Parts(CuaABCD::B).LblTongCuoc->Text(), "3,000");
    EXPECT_EQ(Parts(CuaABCD::B).LblCuoc->Text(), "1,000");
    EXPECT_EQ(Parts(CuaABCD::C).LblCuoc->Text(), "0");
    EXPECT_TRUE(Shown(Parts(CuaABCD::C).LblCuoc));
    ASSERT_EQ(board->BtnCuocx.size(), 4u);
    const std::vector<std::string> chips{"1,000", "2,000", "5,000", "10,000"};
    for (size_t i = 0; i < chips.size(); ++i) EXPECT_EQ(board->LblTienCuoc[i]->Text(), chips[i]);
    // The door records, in door order.
    ASSERT_EQ(board->_dsCuaAbcd.size(), 4u);
    EXPECT_EQ(board->_dsCuaAbcd[3].TenCua, CuaABCD::D);
    EXPECT_EQ(board->_dsCuaAbcd[3].LblTheHien, Parts(CuaABCD::D).LblCuoc);
}

TEST_F(AbcdTest, AJoinIntoADealtRoundShowsTheHandsFaceUpWithTheirPoints) {
    Joined(2);
    EXPECT_TRUE(ControlsOff());
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(Face(Card(0, i)),
                  core::Class_LaBai(EnumGameId::GABCD, std::vector{0, 5, 9}[i], i).SpriteName());
        ExpectAt(0, i, -40.f + 40.f * i);
    }
    // The banker's entry is the second: its cards stand at the second place.
    EXPECT_TRUE(Shown(&Card(4, 1)));
    EXPECT_EQ(Card(4, 0).node().localPosition, (board->_poscard[1] + engine::Vec3{-40, 0, 0}));
    EXPECT_EQ(board->LblDiems[0]->Text(), Localization::FormatArgs(Localization::Get("Diem"), {"7"}));
    EXPECT_EQ(board->LblHeSoNhan[4]->Text(), "x2");
    // The unknown hand places nothing; the entry without cards shows no points.
    EXPECT_FALSE(Shown(&Card(2, 0)));
    EXPECT_FALSE(Shown(board->LblDiems[2]));
    // The join does not deal when the table waits.
    Make();
    Join(JoinOf(1, 6, State::NgoiCho, 1));
    EXPECT_FALSE(Shown(&Card(0, 0)));
    EXPECT_TRUE(ControlsOff());
}

TEST_F(AbcdTest, ADoorClickSendsTheChosenChipAndEachOwnChipLiesAboveTheLast) {
    Joined();
    board->BtnCuocx[2]->Set(true);
    Tap(CuaABCD::C);
    const auto sent = Sent(59);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].parameters.TryGet<int64_t>(2), 5000);
    EXPECT_EQ(sent[0].parameters.TryGet<uint8_t>(1), D(CuaABCD::C));
    Seat(0).Gold = 4999;
    Tap(CuaABCD::C);
    EXPECT_EQ(screen.banners.back(), Localization::Get("tiendatkhongdu"));
    EXPECT_EQ(Sent(59).size(), 1u);

    // An accepted bet turns the controls on again; the own chips are named by door and lie in order.
    board->SetBetControlsActive(false);
    OwnBet(CuaABCD::A, 1000, 1000);
    EXPECT_TRUE(ControlsOn());
    BetEvent(kOther, CuaABCD::A, 1000, 2000);
    OwnBet(CuaABCD::A, 1000, 3000);
    const auto& a = Door(CuaABCD::A).chips;
    EXPECT_EQ(a.At(0)->Name(), "chipA");
    EXPECT_EQ(a.At(0)->depth, 5);
    EXPECT_EQ(a.At(2)->depth, 6);
    EXPECT_EQ(Parts(CuaABCD::A).LblCuoc->Text(), "1,000");
    // A bet on the banker's hand (no door) only sets the gold.
    Answer({{3, uint8_t{0}}, {1, uint8_t{4}}, {2, int64_t{1000}}, {5, int64_t{1000}}, {6, int64_t{1234}}});
    EXPECT_EQ(core::InfoMain::SoTien, 1234);

    // The 51st chip of a door reuses the first; the door shows 50.
    Bets(CuaABCD::D, 51);
    EXPECT_EQ(Door(CuaABCD::D).chips.Chips().size(), 50u);
    EXPECT_EQ(board->GetChipDaDat(D(CuaABCD::D)), 50);
    EXPECT_EQ(board->DoorBetCount(D(CuaABCD::D)), 51);
    // A seatless bettor's chip comes from the corner.
    BetEvent(kStranger, CuaABCD::B, 1000, 1000);
    Step();
    EXPECT_NE(Door(CuaABCD::B).chips.At(0)->localPosition, (engine::Vec3{380, 325, 0}));
    EXPECT_EQ(board->flows->PlayerPoint(kStranger), (engine::Vec3{380, 325, 0}));
}

TEST_F(AbcdTest, ATakeBackFliesTheLastShareOfTheShownChipsAndTheOwnStakesRead0) {
    Joined();
    Bets(CuaABCD::B, 20, kOther, 50);
    Run(0.35);
    Dispatch(67, {{1, kOther},
                  {2, Bytes{D(CuaABCD::B)}},
                  {3, std::vector<int64_t>{700}},
                  {4, std::vector<int64_t>{300}},
                  {5, int64_t{4300}}});
    Run(0.6);
    const auto& b = Door(CuaABCD::B).chips;
    for (int i = 0; i < 20; ++i) EXPECT_EQ(b.At(i)->ActiveSelf(), i < 14) << i;
    EXPECT_EQ(Parts(CuaABCD::B).LblTongCuoc->Text(), "700");
    // The own take-back: the own stakes read "0" and stay shown; nothing left on a door reads "0" too.
    OwnBet(CuaABCD::C, 1000, 1000);
    Dispatch(67, {{1, kMe},
                  {2, Bytes{D(CuaABCD::C)}},
                  {3, std::vector<int64_t>{0}},
                  {4, std::vector<int64_t>{1000}},
                  {5, int64_t{5000}}});
    EXPECT_EQ(Parts(CuaABCD::C).LblCuoc->Text(), "0");
    EXPECT_TRUE(Shown(Parts(CuaABCD::C).LblCuoc));
    EXPECT_EQ(Parts(CuaABCD::C).LblTongCuoc->Text(), "0");
    EXPECT_EQ(board->flows->TongTienNCDatCua, 0);
}

TEST_F(AbcdTest, TheRoundStartDealsTenCardsAFifthOfASecondApartThenOpensTheBets) {
    Joined(0);
    EXPECT_TRUE(ControlsOff());
    Dispatch(18, {{1, std::vector<int32_t>{kMe}}, {2, int32_t{20}}, {3, std::vector<int64_t>{4000}}});
    EXPECT_NE(ToastText(), Localization::Get("moidatcuoc"));
    EXPECT_TRUE(ControlsOff());
    EXPECT_EQ(Seat(0).Gold, 4000);
    EXPECT_FALSE(Shown(&Card(0, 0)));
    Run(0.21, kFrame);  // the first card is on its way from the dealer
    EXPECT_TRUE(Shown(&Card(0, 0)));
    EXPECT_FALSE(Shown(&Card(1, 0)));
    Run(0.2, kFrame);
    EXPECT_TRUE(Shown(&Card(1, 0)));
    ExpectAt(0, 0, -20);
    // The second pass starts after a pause: A's second card comes at 1.4 s.
    Run(0.78, kFrame);  // 1.19 s
    EXPECT_FALSE(Shown(&Card(0, 1)));
    Run(0.2, kFrame);  // 1.39 s
    EXPECT_FALSE(Shown(&Card(0, 1)));
    Run(0.03, kFrame);
    EXPECT_TRUE(Shown(&Card(0, 1)));
    Run(0.9, kFrame);  // 2.32 s: the banker's second card is on its way, the last pause runs
    EXPECT_TRUE(ControlsOff());
    EXPECT_NE(ToastText(), Localization::Get("moidatcuoc"));
    Run(0.12, kFrame);  // 2.44 s
    ExpectAt(4, 1, 50);
    EXPECT_EQ(ToastText(), Localization::Get("moidatcuoc"));
    EXPECT_TRUE(ControlsOn());
    EXPECT_FLOAT_EQ(std::round(board->DongHo->timeDH), 18);
    // A watcher's controls stay off when the cards are out.
    core::InfoMain::trangThaiNguoiChoi = State::DungXem;
    Dispatch(18, {{1, std::vector<int32_t>{}}, {2, int32_t{20}}, {3, std::vector<int64_t>{}}});
    Run(2.5);
    EXPECT_TRUE(ControlsOff());
}

TEST_F(AbcdTest, TheDealEventCompletesTheHandsOneAfterAnother) {
    Joined();
    // A and D get a third card, B's and C's two cards turn, the banker gets a third: from 1 s on, one
    // hand each 0.4 s, its points or kind 0.4 s after it.
    Dispatch(26, {{1, Bytes{0, 1, 2, 3, 4}},
                  {2, Cards{{9}, {12, 13}, {20, 21}, {30}, {40}}},
                  {4, std::vector<int32_t>{5, 3, 6, 1, 0}},
                  {5, Bytes{0, 0, 0, 0, 3}},
                  {6, std::vector<int32_t>{1, 3, 1, 1, 1}}});
    EXPECT_TRUE(ControlsOff());
    Run(0.98, kFrame);
    ExpectAt(0, 0, -20);
    Run(0.04, kFrame);  // 1.02 s
    // A at once in its three-card row; the third card leaves the dealer face down.
    ExpectAt(0, 0, -40);
    ExpectAt(0, 1, 0);
    EXPECT_TRUE(Shown(&Card(0, 2)));
    EXPECT_EQ(Face(Card(0, 2)), "Back");
    EXPECT_LT(Card(0, 2).node().localScale.x, 0.8f);
    EXPECT_GT(Card(0, 2).node().localPosition.y, 200);
    Run(0.2, kFrame);  // 1.22 s: landed, turning
    EXPECT_EQ(Card(0, 2).node().localPosition, (board->_poscard[0] + engine::Vec3{40, 0, 0}));
    EXPECT_FALSE(Shown(board->LblDiems[0]));
    Run(0.2, kFrame);  // 1.42 s
    EXPECT_EQ(Face(Card(0, 2)), core::Class_LaBai(EnumGameId::GABCD, 9, 2).SpriteName());
    EXPECT_TRUE(Shown(board->LblDiems[0]));
    EXPECT_FALSE(Shown(board->LblDiems[1]));
    // B from 1.4 s: its cards turn where they lay, the first in 0.1 s a half, the second in 0.2 s.
    EXPECT_EQ(Face(Card(1, 0)), "Back");
    Run(0.12, kFrame);  // 1.54 s
    EXPECT_EQ(Face(Card(1, 0)), core::Class_LaBai(EnumGameId::GABCD, 12, 0).SpriteName());
    EXPECT_EQ(Face(Card(1, 1)), "Back");
    Run(0.1, kFrame);  // 1.64 s
    EXPECT_EQ(Face(Card(1, 1)), core::Class_LaBai(EnumGameId::GABCD, 13, 1).SpriteName());
    ExpectAt(1, 0, -20);
    ExpectAt(1, 1, 20);
    Run(0.2, kFrame);  // 1.84 s
    EXPECT_EQ(board->LblHeSoNhan[1]->Text(), "x3");
    // The banker from 2.6 s: its third card flies 90 to the right; its kind shows 0.4 s later.
    Run(1.0, kFrame);  // 2.84 s
    ExpectAt(4, 0, -90);
    ExpectAt(4, 1, 0);
    EXPECT_FALSE(Shown(board->LblKieuBai[4]));
    Run(0.2, kFrame);  // 3.04 s
    ExpectAt(4, 2, 90);
    EXPECT_EQ(board->LblKieuBai[4]->Text(), "AUTO 9");
}

TEST_F(AbcdTest, AHandShowsItsPointsOrItsKindAndItsMultiplier) {
    Joined();
    struct Case {
        int32_t hand, points, kind, multiplier;
        bool pointsShown, kindShown;
        std::string text, multiplierText;
        const char* animation;
    };
    const std::string diem7 = Localization::FormatArgs(Localization::Get("Diem"), {"7"});
    std::string bala = Localization::Get("BaLa");
    for (char& ch : bala) ch = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
    for (const Case& c : {Case{0, 7, 0, 1, true, false, diem7, "", nullptr},
                          Case{1, 7, 0, 3, true, false, diem7, "x3", nullptr},
                          Case{4, 9, 3, 1, false, true, "AUTO 9", "", "Auto9"},
                          Case{3, 8, 2, 2, false, true, "AUTO 8", "x2", "Auto8"},
                          Case{2, 0, 1, 1, false, true, bala, "", "BaLa"}}) {
        SCOPED_TRACE(testing::Message() << "hand " << c.hand << " kind " << c.kind);
        const auto h = static_cast<size_t>(c.hand);
        board->HideCardsAndWinLabels(false);
        board->ShowTypeCards(c.hand, c.points, c.kind, c.multiplier);
        EXPECT_EQ(Shown(board->LblDiems[h]), c.pointsShown);
        EXPECT_EQ(Shown(board->KieuBai[h]), c.kindShown);
        EXPECT_EQ(Shown(board->LblKieuBai[h]), c.kindShown);
        EXPECT_EQ((c.pointsShown ? board->LblDiems[h] : board->LblKieuBai[h])->Text(), c.text);
        EXPECT_EQ(Shown(board->LblHeSoNhan[h]), !c.multiplierText.empty());
        if (!c.multiplierText.empty()) {
            EXPECT_EQ(board->LblHeSoNhan[h]->Text(), c.multiplierText);
        }
        for (size_t k = 0; k < 3; ++k) {
            core::SkeletonAnimation* animation = board->AniKieuBai[k][h];
            const bool playing = c.animation && std::string(c.animation) == animation->AnimationName();
            EXPECT_EQ(Shown(animation) && animation->IsPlaying(), playing) << k;
        }
        if (c.pointsShown && c.hand < 4) {
            EXPECT_EQ(board->LblSpriteNenDiems[h]->SpriteName(), "nendiem-den");
            EXPECT_FLOAT_EQ(board->LblDiems[h]->GradientBottom().r, 0.5f);
        }
    }
    // The banker's points keep their colours; a kind outside the four shows nothing.
    board->LblDiems[4]->SetGradientBottom({0, 1, 0, 1});
    board->ShowTypeCards(4, 5, 0, 1);
    EXPECT_FLOAT_EQ(board->LblDiems[4]->GradientBottom().g, 1.f);
    board->HideCardsAndWinLabels(false);
    board->ShowTypeCards(0, 5, 7, 1);
    EXPECT_FALSE(Shown(board->LblDiems[0]));
    EXPECT_FALSE(Shown(board->KieuBai[0]));
}

TEST_F(AbcdTest, TheResultFlipsTheHandsMarksTheDoorsAndPaysThroughTheExtraChips) {
    Joined();
    // Ten chips on A for three winners (two seated, one without a seat); four on B, whose seated
    // bettor pays extra; nothing on D.
    Bets(CuaABCD::A, 10);
    Bets(CuaABCD::B, 4, kThird);
    Run(0.35);
    audio.audio->voices.clear();
    // C is named won and lost: it ends marked lost.
    Result(Winners({{0, {kOther, kMe, kStranger}}}), Winners({{1, {kThird}}}), {kMe, kOther, kThird},
           {1000, 9000, -8000}, {6000, 14000, -3000}, Bytes{0, 2}, Bytes{1, 3, 2});
    Run(1.02, kFrame);
    EXPECT_FALSE(Shown(board->ListWin[0]));
    Run(0.03, kFrame);  // 1.05 s: the flip is done
    EXPECT_EQ(Face(Card(3, 2)), core::Class_LaBai(EnumGameId::GABCD, 9, 2).SpriteName());
    ExpectAt(3, 2, 40);
    ExpectAt(4, 1, 50);
    EXPECT_TRUE(Shown(board->ListWin[0]));
    EXPECT_TRUE(Shown(board->LightCua[0]));
    EXPECT_EQ(board->LblSpriteNenDiems[0]->SpriteName(), "nendiem-do");
    EXPECT_FLOAT_EQ(board->LblDiems[0]->GradientBottom().g, 0.92f);
    EXPECT_TRUE(Shown(board->ListLose[2]));
    EXPECT_FALSE(Shown(board->ListWin[2]));
    EXPECT_EQ(board->LblSpriteNenDiems[2]->SpriteName(), "nendiem-den");

    // The payer's extra chips take B's faces and fly from his seat onto B.
    const auto& extrasB = board->ListchipThem[1];
    ASSERT_EQ(extrasB.size(), 4u);
    for (engine::Node* extra : extrasB) EXPECT_TRUE(extra->ActiveSelf());
    EXPECT_EQ(Face(extrasB[0]), Face(Door(CuaABCD::B).chips.At(0)));
    EXPECT_EQ(Plays("allin"), 1u);
    Run(1.5, kFrame);   // 2.55 s: B's chips and extras go to the bank
    Run(0.55, kFrame);  // 3.1 s
    for (int i = 0; i < 4; ++i) {
        EXPECT_FALSE(Door(CuaABCD::B).chips.At(i)->ActiveSelf());
        EXPECT_FALSE(extrasB[static_cast<size_t>(i)]->ActiveSelf());
        EXPECT_EQ(extrasB[static_cast<size_t>(i)]->localPosition, kDealer);
    }
    // 4 s: the bank pays A with as many extra chips as A shows.
    Run(1.0, kFrame);  // 4.1 s
    const auto& extrasA = board->ListchipThem[0];
    ASSERT_EQ(extrasA.size(), 10u);
    EXPECT_TRUE(extrasA[9]->ActiveSelf());
    // 5.5 s: three winners on ten chips take 4, 4 and 2.
    Run(2.05, kFrame);  // 6.15 s
    const engine::Vec3 other = Seat(1).node().localPosition, me = Seat(0).node().localPosition;
    for (size_t i = 0; i < 10; ++i) {
        const engine::Vec3 to = i < 4 ? other : i < 8 ? me : engine::Vec3{380, 325, 0};
        EXPECT_EQ(Door(CuaABCD::A).chips.At(static_cast<int>(i))->localPosition, to) << i;
        EXPECT_EQ(extrasA[i]->localPosition, to) << i;
    }
    EXPECT_EQ(core::InfoMain::SoTien, 6000);
    EXPECT_EQ(Plays("Thang"), 1u);
    EXPECT_TRUE(Shown(Seat(1).winLight));
    EXPECT_EQ(HistorySize(0), 3u);
    // 7 s: the cards go back to the dealer; 8.5 s: the doors reset.
    Run(0.8, kFrame);  // 6.95 s
    EXPECT_TRUE(Shown(&Card(0, 0)));
    Run(0.65, kFrame);  // 7.6 s
    EXPECT_TRUE(Shown(board->ListWin[0]));
    EXPECT_FALSE(Shown(&Card(0, 0)));
    EXPECT_EQ(Card(0, 0).node().localPosition, kDealer);
    Run(0.85, kFrame);  // 8.45 s
    EXPECT_TRUE(Shown(board->ListWin[0]));
    Run(0.1, kFrame);
    EXPECT_FALSE(Shown(board->ListWin[0]));
    EXPECT_EQ(board->DoorBetCount(0), 0);
    EXPECT_EQ(Parts(CuaABCD::A).LblTongCuoc->Text(), "0");
}

TEST_F(AbcdTest, EveryHandOfTheResultLiesWhollyOnTheScreenAndTheBankersMarksBesideItsCards) {
    Joined();
    Result("[]", "", {kOther}, {-3000}, {2000});
    Run(1.05, kFrame);
    int shown = 0;
    for (int hand = 0; hand < 5; ++hand) {
        for (int i = 0; i < 3; ++i) {
            if (!Shown(&Card(hand, i))) continue;
            ++shown;
            const auto box = testing_support::BoxOf(Card(hand, i).node());
            EXPECT_GE(box.left, -640.f) << "hand " << hand << " card " << i;
            EXPECT_LE(box.right, 640.f) << "hand " << hand << " card " << i;
            EXPECT_GE(box.bottom, -360.f) << "hand " << hand << " card " << i;
            EXPECT_LE(box.top, 360.f) << "hand " << hand << " card " << i;
        }
    }
    EXPECT_EQ(shown, 12);
    // A three-card banker hand is the widest: its kind and multiplier stay clear of it.
    const engine::Vec2 card = Card(4, 0).node().size;
    const testing_support::Box banker{-90 - card.x / 2, 300 - card.y / 2, 90 + card.x / 2, 300 + card.y / 2};
    for (const char* mark : {"KieuBaiBanker", "LblHeSoNhanBanker", "LblDiemBanker"}) {
        const engine::Node* node = board->node().Find(mark);
        ASSERT_NE(node, nullptr) << mark;
        EXPECT_FALSE(testing_support::Overlap(testing_support::BoxOf(*node), banker)) << mark;
    }
}

TEST_F(AbcdTest, EachDoorsPointsLieUnderItsHandAndClearOfTheOwnSeatsName) {
    Joined();
    Result("[]", "", {kOther}, {-3000}, {2000});
    Run(1.05, kFrame);
    const engine::Node* name = Seat(0).node().FindDeep("lblName");
    ASSERT_NE(name, nullptr);
    const auto nameBox = testing_support::BoxOf(*name);
    for (int hand = 0; hand < 4; ++hand) {
        ASSERT_TRUE(Shown(board->LblDiems[static_cast<size_t>(hand)])) << hand;
        const auto points = testing_support::BoxOf(board->LblDiems[static_cast<size_t>(hand)]->node());
        for (int i = 0; i < 3; ++i) {
            if (!Shown(&Card(hand, i))) continue;
            const auto card = testing_support::BoxOf(Card(hand, i).node());
            EXPECT_LE(points.top, card.bottom) << "hand " << hand << " card " << i;
        }
        EXPECT_FALSE(testing_support::Overlap(points, nameBox)) << "hand " << hand;
    }
}

TEST_F(AbcdTest, WithoutPayersTheLostChipsGoStraightToTheBankAndTheDoorsResetAt7Seconds) {
    Joined();
    Bets(CuaABCD::B, 3);
    Run(0.35);
    Result("[]", "", {kOther}, {-3000}, {2000});
    Run(1.05, kFrame);
    Run(0.55, kFrame);
    for (int i = 0; i < 3; ++i) EXPECT_FALSE(Door(CuaABCD::B).chips.At(i)->ActiveSelf());
    EXPECT_TRUE(board->ListchipThem[1].empty());
    Run(5.3, kFrame);  // 6.95 s
    EXPECT_TRUE(Shown(board->ListWin[0]));
    Run(0.1, kFrame);
    EXPECT_FALSE(Shown(board->ListWin[0]));
    EXPECT_EQ(Seat(1).Gold, 2000);
}

TEST_F(AbcdTest, ACountdownOrASecondResultSettlesTheRunningOneAtOnce) {
    Joined();
    Bets(CuaABCD::A, 2);
    Run(1.2);  // the join's banner is over
    Result(Winners({{0, {kOther}}}), "[]", {kMe, kOther}, {-1000, 2000}, {4000, 7000});
    Run(0.5);
    Dispatch(49, {{1, int32_t{8}}});
    EXPECT_EQ(core::InfoMain::SoTien, 4000);
    EXPECT_EQ(Seat(1).Gold, 7000);
    EXPECT_EQ(HistorySize(0), 3u);
    EXPECT_FALSE(Shown(&Card(0, 0)));
    EXPECT_EQ(ToastText(), Localization::Get("demnguocvaovanmoi"));
    EXPECT_FLOAT_EQ(board->DongHo->timeDH, 8);
    // Neither the flip nor the result comes back later.
    Run(9.0);
    EXPECT_FALSE(Shown(&Card(0, 0)));
    EXPECT_FALSE(Shown(board->ListWin[0]));
    EXPECT_EQ(HistorySize(0), 3u);

    // A second result completes the first one's gold and history before it starts.
    Result("[]", "", {kOther}, {0}, {8000});
    Run(1.0);
    Result("[]", "", {kOther}, {0}, {9000}, {0}, {1}, {{1}, {1}, {1}, {1}, {1}});
    EXPECT_EQ(Seat(1).Gold, 8000);
    EXPECT_EQ(HistorySize(0), 4u);
    Run(9.0);
    EXPECT_EQ(Seat(1).Gold, 9000);
    EXPECT_EQ(HistorySize(0), 5u);
}

TEST_F(AbcdTest, EachDoorsGridKeepsEightAndAnEntryMissingLeavesThemAll) {
    Joined();
    // The join's histories: A won then lost, C had none; the banker's is not shown.
    EXPECT_EQ(HistorySize(0), 2u);
    EXPECT_EQ(HistorySize(2), 0u);
    EXPECT_EQ(Face(board->history[0]->Item(0)->Children()[0].get()), "icon_xu2");
    EXPECT_EQ(Face(board->history[0]->Item(1)->Children()[0].get()), "icon_xu1");
    for (int i = 0; i < 6; ++i) board->AppendHistory(std::vector<int32_t>{1, 0, 0, 0});
    EXPECT_EQ(HistorySize(0), 8u);
    board->AppendHistory(std::vector<int32_t>{1, 0, 0, 0});
    EXPECT_EQ(HistorySize(0), 8u);
    EXPECT_EQ(Face(board->history[0]->Item(0)->Children()[0].get()), "icon_xu1");  // the first win left
    EXPECT_EQ(Face(board->history[1]->Item(7)->Children()[0].get()), "icon_xu2");
    // Three entries for four grids change nothing.
    board->AppendHistory(std::vector<int32_t>{0, 0, 0});
    EXPECT_EQ(HistorySize(0), 8u);
    EXPECT_EQ(Face(board->history[0]->Item(7)->Children()[0].get()), "icon_xu1");

    // A result whose history for B is empty gives three entries: no grid moves.
    const size_t before = HistorySize(2);
    Result("[]", "", {kOther}, {0}, {5000}, {0}, {1}, {{0}, {}, {0}, {1}, {0}});
    Run(9.0);
    EXPECT_EQ(HistorySize(2), before);
    EXPECT_EQ(Face(board->history[0]->Item(7)->Children()[0].get()), "icon_xu1");
}

TEST_F(AbcdTest, HandsDoorsAndCardsOutsideTheTableAreLeftOut) {
    Joined();
    // A deal with an unknown hand, a place beyond the five and a hand of four codes.
    Dispatch(26, {{1, Bytes{9, 0, 1, 2, 3, 4, 3}},
                  {2, Cards{{1}, {1, 2, 3, 4}, {5}, {6}, {7}, {8}, {9}}},
                  {4, std::vector<int32_t>{1}},
                  {5, Bytes{0}},
                  {6, std::vector<int32_t>{1}}});
    Run(4.0);
    EXPECT_FALSE(Shown(&Card(0, 2)));  // four codes: nothing
    EXPECT_EQ(Face(Card(1, 2)), core::Class_LaBai(EnumGameId::GABCD, 5, 2).SpriteName());
    EXPECT_EQ(Face(Card(3, 2)), core::Class_LaBai(EnumGameId::GABCD, 7, 2).SpriteName());  // the fifth place
    EXPECT_EQ(Card(3, 2).node().localPosition, (board->_poscard[4] + engine::Vec3{40, 0, 0}));
    EXPECT_FALSE(Shown(&Card(4, 2)));  // a sixth place: none
    // A result naming doors 4 and 9, a banker with four cards, a hand 7 and a door 250 in the JSON.
    Dispatch(29, {{1, Bytes{7, 4}},
                  {2, std::vector<Bytes>{{0}, {1}, {0}, {1}, {0}}},
                  {3, Cards{{1, 2}, {3, 4, 5, 6}}},
                  {4, std::vector<int32_t>{1}},
                  {5, Bytes{}},
                  {6, std::vector<int32_t>{}},
                  {7, std::vector<int32_t>{kOther}},
                  {8, std::vector<int64_t>{0}},
                  {9, std::vector<int64_t>{5000}},
                  {10, Bytes{4, 9}},
                  {11, Bytes{250}},
                  {12, Winners({{250, {kOther}}, {4, {kOther}}})},
                  {13, Winners({{9, {kOther}}})}});
    Run(9.0);
    EXPECT_EQ(Seat(1).Gold, 5000);
    EXPECT_EQ(HistorySize(0), 3u);
    board->ShowTypeCards(-1, 1, 0, 5);
    board->ShowTypeCards(5, 1, 0, 5);
    EXPECT_EQ(board->DoorChipList(4), nullptr);
    EXPECT_EQ(board->DoorExtraChips(-1), nullptr);
}

}  // namespace
