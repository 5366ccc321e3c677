// The Lieng table through the real dispatch, on a loopback game link that records the requests, with the
// manual clock: a seat's kinds and cards, joining a hand in play, the three-round deal, the slider, the
// quick bets, a check, and the early win.
#include <limits>
#include <map>

#include "../poker/PokerTableFixture.h"
#include "core/widgets/Fill_Timer.h"
#include "games/lieng/GameLiengController.h"
#include "games/lieng/InstallLieng.h"
#include "games/lieng/LiengPlayer.h"
#include "platform/ui/Localization.h"
#include "table/RoundToMultiple.h"

namespace {

using namespace poker_test;
using core::InfoMain;
using lieng::GameLiengController;
using lieng::LiengPlayer;
using ui::Localization;

constexpr int64_t kBet = 100;
constexpr int64_t kGold = 10000;
constexpr int32_t kOther = 7;

// Builds a seat on a bare node. AddPokerSeatParts has to run before the lookup of labai, since the
// third card back is hung under that node and the pointer is used without a null check.
inline std::unique_ptr<engine::Node> MakeLiengSeat(const std::string& name) {
    auto seat = std::make_unique<engine::Node>(name);
    seat->AddComponent<LiengPlayer>();
    AddPokerSeatParts(*seat);
    engine::Node* cards = seat->FindDeep("labai");
    cards->CreateChild("Bainho3").AddComponent<ui::Sprite>();
    engine::Node& kind = seat->CreateChild("lblDiem");
    kind.AddComponent<ui::Label>();
    kind.CreateChild("nendiem").AddComponent<ui::Sprite>();
    return seat;
}

class LiengTableTest : public PokerTableFixture {
  protected:
    void SetUp() override {
        lieng::InstallLieng();
        PokerTableFixture::SetUp();
        core::SaveData::GameIDCurrent = EnumGameId::GLieng;
    }
    GamePokerController& AddController(engine::Node& n, const poker::PokerFrame*) override {
        // The quick-bet buttons the Lieng board adds to the poker board's parts.
        for (int k = 1; k <= 4; ++k)
            n.CreateChild("btnCuoc" + std::to_string(k) + "Phan5").AddComponent<ui::Button>();
        // Added after the four buttons, so they are already in the tree when the controller looks
        // for its children.
        return n.AddComponent<GameLiengController>();
    }
    std::unique_ptr<engine::Node> MakeGameSeat(const std::string& name) override {
        return MakeLiengSeat(name);
    }

    // A cast to a reference throws std::bad_cast when the board is of another type, so a wrong
    // controller fails the test at once.
    GameLiengController& Lieng() { return dynamic_cast<GameLiengController&>(Board()); }
    // Takes the client's seat index: in these tests 0 is the player and 1 is Binh. The seat must
    // exist, as the pointer is dereferenced directly.
    LiengPlayer& LSeat(size_t client) { return *Lieng().LiengSeat(client); }

    // The player and Binh at a nine-seat table of bet 100; `p` adds the keys of a hand in play.
    Params Answer(int64_t myGold = kGold) {
        Params p =
            JoinAnswer(EnumGameId::GLieng, 9,
                       {{kMe, "Me", 0, State::NgoiCho, myGold}, {kOther, "Binh", 1, State::NgoiCho, kGold}});
        p.Set(7, kBet);
        return p;
    }
    // Joins with both players waiting, then starts the hand with message 18: user ids and gold in
    // parallel lists, the ante in key 3. The gold is given before the ante and the seat takes the
    // ante off itself, so 10,000 becomes 9,900.
    void StartHand(int64_t myGold = kGold) {
        Join(Answer(myGold));
        Dispatch(
            18,
            {{1, std::vector<int32_t>{kMe, kOther}}, {2, std::vector<int64_t>{myGold, kGold}}, {3, kBet}});
    }
    // Hands the message straight to the parser, so a test can read its effect on the very next
    // line unless the table animates it.
    void Bet48(Params p) { net::ReciveFromServer::parse(Response(48, 0, std::move(p))); }
    static size_t CardsShown(const LiengPlayer& seat) {
        size_t n = 0;
        for (table::CardScript* view : seat.ListCardItems) n += view->node().ActiveSelf();
        return n;
    }
    // ActiveSelf tells only a node's own flag, so the parent labai is asked first: backs left
    // switched on under a hidden parent count as none.
    static size_t BacksShown(const LiengPlayer& seat) {
        if (!seat.labai || !seat.labai->ActiveSelf()) return 0;
        size_t n = 0;
        for (const ui::Sprite* back : {seat.Bainho1, seat.Bainho2, seat.Bainho3})
            n += back->node().ActiveSelf();
        return n;
    }
};

TEST(LiengRounding, RoundsToTheNearestMultipleHalvesUpAndAStepBelowOneLeavesTheAmount) {
    // 1025 lies exactly halfway between 1000 and 1050 and goes up; 1024 is one short of halfway
    // and goes down.
    EXPECT_EQ(table::RoundToMultiple(1025, 50), 1050);
    EXPECT_EQ(table::RoundToMultiple(1024, 50), 1000);
    EXPECT_EQ(table::RoundToMultiple(1234, 0), 1234);
}

TEST_F(LiengTableTest, TheKindPlateTheCardsOfEachSeatAndAResetThatLeavesTheTimer) {
    Join(Answer());
    LiengPlayer& other = LSeat(1);
    struct Case {
        int32_t kind;
        bool shown;
        std::string text, plate;
    };
    // A plain number of points gets one plate and the named kinds another; -1 hides the label.
    const Case cases[] = {
        {9, true, Localization::FormatArgs(Localization::Get("Diem"), {"9"}), "nendiemdenksao"},
        {10, true, Localization::Get("Anh"), "nendiemvangksao"},
        {12, true, Localization::Get("Sap"), "nendiemvangksao"},
        {-1, false, "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        other.SetKieuBai(c.kind);
        EXPECT_EQ(Shown(other.lblDiem), c.shown);
        // With the label hidden, its text and plate may be left over from the case before, so they
        // are not compared.
        if (!c.shown) continue;
        EXPECT_EQ(other.lblDiem->Text(), c.text);
        EXPECT_EQ(other.nendiem->SpriteName(), c.plate);
    }
    // 13 is past the named kinds and falls back to the points text with its number.
    EXPECT_EQ(LiengPlayer::StringKieuBaiLieng(13),
              Localization::FormatArgs(Localization::Get("Diem"), {"13"}));
    // If both keys gave the same text, the check of kind 10 above could not tell one kind from the
    // other.
    EXPECT_NE(Localization::Get("Anh"), Localization::Get("Lieng"));

    // Another player's cards start at this position and step 30 to the right at 0.8 of full size:
    // x is 100, 130 and 160, y stays 20.
    other.vitribaidautien = {100, 20, 0};
    other.HienThiBai({1, 2, 3});
    ASSERT_EQ(CardsShown(other), 3u);
    for (size_t i = 0; i < 3; ++i) {
        const engine::Node& card = other.ListCardItems[i]->node();
        EXPECT_FLOAT_EQ(card.localPosition.x, 100 + 30.0f * static_cast<float>(i));
        EXPECT_FLOAT_EQ(card.localPosition.y, 20);
        EXPECT_FLOAT_EQ(card.localScale.x, 0.8f);
    }
    LiengPlayer& mine = LSeat(0);
    mine.HienThiBai({1, 2, 3});
    // Position x, position y and rotation of each own card. The own hand is a fan at full size,
    // with fixed places instead of the even row of the other seats.
    const float fan[][3] = {{-115, 9, 20}, {-90, 17, 5}, {-65, 11, -14}};
    for (size_t i = 0; i < 3; ++i) {
        const engine::Node& card = mine.ListCardItems[i]->node();
        EXPECT_EQ((std::array{card.localPosition.x, card.localPosition.y, card.localRotation}),
                  (std::array{fan[i][0], fan[i][1], fan[i][2]}));
        EXPECT_FLOAT_EQ(card.localScale.x, 1);
    }

    other.PlayTimer(20, 20);
    // The last case above hid the label, so a kind is shown again first; otherwise the label check
    // after the reset would pass even if ResetAll did nothing to it.
    other.SetKieuBai(11);
    other.ResetAll();
    EXPECT_TRUE(other.FillTimer->activeTimer);
    EXPECT_FALSE(Shown(other.lblDiem));
}

TEST_F(LiengTableTest, TheDealShowsTheOwnCardsOneByOneWithTheKindOnTheThirdAndTheOthersSmallBacks) {
    StartHand();
    EXPECT_EQ(LSeat(0).GetBetRound(), kBet);  // the ante
    EXPECT_EQ(LSeat(0).Gold, kGold - kBet);
    // Key 2 holds only the player's own three cards and key 15 their kind, 10, which gives the
    // text checked at the end. Nothing is sent about Binh's cards, so his seat can show backs
    // only.
    Bet48({{1, int32_t{5}},
           {2, std::vector<int32_t>{4, 17, 30}},
           {3, kMe},
           {4, int32_t{15}},
           {5, int64_t{0}},
           {12, std::vector<int32_t>{1, 3}},
           {14, std::vector<int32_t>{kMe, kOther}},
           {15, int32_t{10}}});
    // Each card: 0.1 s on its way, then 0.1 s before the next; the player is dealt first.
    struct Step {
        size_t ownCards, otherBacks;
        bool kind;
    };
    const Step steps[] = {{1, 0, false}, {1, 1, false}, {2, 1, false},
                          {2, 2, false}, {3, 2, true},  {3, 3, true}};
    // Cards land at 0.1, 0.3, 0.5 s and so on. Starting at 0.15 and moving by 0.2 puts each check
    // 0.05 s after a landing, clear of the moment when the counts change.
    Run(0.15);
    for (size_t s = 0; s < std::size(steps); ++s) {
        SCOPED_TRACE(s);
        EXPECT_EQ(CardsShown(LSeat(0)), steps[s].ownCards);
        EXPECT_EQ(BacksShown(LSeat(1)), steps[s].otherBacks);
        EXPECT_EQ(BacksShown(LSeat(0)), 0u);
        EXPECT_EQ(Shown(LSeat(0).lblDiem), steps[s].kind);
        EXPECT_EQ(CardsShown(LSeat(1)), 0u);
        Run(0.2);
    }
    EXPECT_EQ(LSeat(0).lblDiem->Text(), Localization::Get("Anh"));
    EXPECT_TRUE(Shown(Board().btnRaise));  // the player's turn after the deal
}

TEST_F(LiengTableTest, TheAnteOnGoldAtTheEndsOf64BitsLeavesTheGoldAtTheEndInsteadOfWrapping) {
    constexpr int64_t kMax = std::numeric_limits<int64_t>::max();
    constexpr int64_t kMin = std::numeric_limits<int64_t>::min();
    struct Case {
        int64_t gold, ante, left;
    };
    // The true results of the first three cases do not fit: the lowest value minus 100 stays
    // lowest, 10,000 minus the lowest value stops at the highest, and the highest plus 1 stays
    // highest. The last case is ordinary subtraction, leaving 9,900.
    const Case cases[] = {
        {kMin, 100, kMin}, {kGold, kMin, kMax}, {kMax, -1, kMax}, {kGold, 100, kGold - 100}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.gold << " " << c.ante);
        Join(Answer());
        // Only Binh's seat gets the extreme gold; the player starts every case with 10,000.
        Dispatch(
            18,
            {{1, std::vector<int32_t>{kMe, kOther}}, {2, std::vector<int64_t>{kGold, c.gold}}, {3, c.ante}});
        EXPECT_EQ(LSeat(1).Gold, c.left);
    }
}

TEST_F(LiengTableTest, TheSliderRestsAtOrAboveItsFloorsAndTheConfirmSendsTheLastAmount) {
    StartHand(20000);
    InfoMain::trangThaiNguoiChoi = State::DangChoi;
    struct Case {
        int64_t toCall;
        float floor;  // the lowest value the slider may show
    };
    // The second floor matches a call of 5,000 plus the bet of 100, over the 20,000 of gold: 5,100
    // / 20,000 = 0.255. Taken over the 19,900 left after the ante it would be about 0.256, which
    // still passes.
    for (const Case c : {Case{0, 0.05f}, Case{5000, 0.255f}}) {
        SCOPED_TRACE(c.toCall);
        // On the second pass the slider is still open from the first, so it is closed to let the
        // next click open it for the new amount to call.
        Board().clickCancelSlider();
        Board().SetTienTheoCuoc("", c.toCall);
        Board().clickBtnCuoc();
        Step();
        EXPECT_GE(Board().BetSlider->Value(), c.floor);
    }
    // The amount worked out in the last frame. The confirm must send this one and not an amount
    // for the 0.6 set below, because no frame runs in between.
    const int64_t computed = Board().updateValue;
    Board().BetSlider->SetValue(0.6f);  // moved, and confirmed before the next frame
    // Counted before the click, so that the wait below is for one request more than were already
    // there.
    const size_t before = game.WithCode(48).size();
    Board().clickAcceptSlider();
    const auto bets = Bets(before + 1);
    EXPECT_EQ(bets.back(), (std::map<int, int64_t>{{0, 48}, {1, 3}, {2, computed}}));
}

TEST_F(LiengTableTest, QuickBetsAreFifthsOfTheGoldAtLeastACallAndABetAndTheWholeGoldIsAllIn) {
    StartHand(kGold + kBet);  // the ante leaves 10,000
    ASSERT_EQ(LSeat(0).Gold, kGold);
    // Goes through each button's onClick rather than the handlers, so the wiring of the buttons is
    // tested too.
    for (int k = 1; k <= 4; ++k)
        Lieng()
            .node()
            .FindDeep("btnCuoc" + std::to_string(k) + "Phan5")
            ->GetComponent<ui::Button>()
            ->onClick.Invoke();
    auto bets = Bets(4);
    ASSERT_EQ(bets.size(), 4u);
    // The amounts are 2,000, 4,000, 6,000 and 8,000 in click order. Each is a fifth of the same
    // 10,000, so sending a bet does not lower the seat's gold.
    for (int k = 1; k <= 4; ++k)
        EXPECT_EQ(bets[static_cast<size_t>(k - 1)], (std::map<int, int64_t>{{0, 48}, {1, 3}, {2, 2000 * k}}));
    Board().SetTienTheoCuoc("", 7000);
    Lieng().ClickCuoc1Phan5();  // 2,000 is less than a call and a bet: 7,100
    // 9,950 plus the bet of 100 is 10,050, more than the 10,000 held. The request then carries
    // action 4 and no amount.
    Board().SetTienTheoCuoc("", 9950);
    Lieng().ClickCuoc2Phan5();  // a call and a bet pass the gold: all in
    // The list still holds the first four bets, so the two new ones are at 4 and 5.
    bets = Bets(6);
    EXPECT_EQ(bets[4], (std::map<int, int64_t>{{0, 48}, {1, 3}, {2, 7100}}));
    EXPECT_EQ(bets[5], (std::map<int, int64_t>{{0, 48}, {1, 4}}));
}

TEST_F(LiengTableTest, ACallKeepsTheAmountToCallAndACheckOnlyNamesTheAction) {
    StartHand();
    // Binh calls. His 300 for the round includes the ante of 100, and key 8 is the 9,700 left of
    // his 10,000.
    Bet48({{1, int32_t{2}},
           {3, kMe},
           {5, int64_t{300}},
           {7, kOther},
           {8, int64_t{9700}},
           {10, int64_t{300}},
           {12, std::vector<int32_t>{2, 3}}});
    EXPECT_EQ(Board().tientheocuoc, 300);
    EXPECT_EQ(LSeat(1).GetBetRound(), 300);
    // The check carries neither key 8 nor key 10, so the 300 from the call must stay on the seat
    // and its bet panel must stay in view.
    Bet48({{1, int32_t{1}}, {3, kOther}, {5, int64_t{0}}, {7, kOther}, {12, std::vector<int32_t>{1, 3}}});
    EXPECT_EQ(LSeat(1).lblName->Text(), Localization::Get("XEMBAI"));
    EXPECT_EQ(LSeat(1).GetBetRound(), 300);
    EXPECT_TRUE(Shown(&LSeat(1).BetPanel->node()));
}

TEST_F(LiengTableTest, JoiningAHandWithoutCardsOnTheTableStillShowsTheOwnCardsAndKind) {
    Params p = Answer();
    p.Set(4, uint8_t{0});
    p.Set(8, std::vector<int32_t>{kMe, kOther});
    p.Set(17, int32_t{-1});
    p.Set(20, std::vector<int32_t>{5, 6, 7});
    p.Set(24, std::vector<int64_t>{0, 0});
    // One entry per player in the order of key 8. Both states below say playing, so this list is
    // what sets Binh, with 0, apart as folded.
    p.Set(25, std::vector<int32_t>{1, 0});
    // -1 stands for a card that is not given, in both hands. The player's own cards must therefore
    // come from key 20.
    p.Set(27, std::string(R"({"LaBaiNguoiChoi":[[-1,-1,-1],[-1,-1,-1]]})"));
    p.Set(29, int32_t{4});
    std::vector<uint8_t> states{static_cast<uint8_t>(State::DangChoi), static_cast<uint8_t>(State::DangChoi)};
    p.Set(12, linklib::Bytes(states.begin(), states.end()));
    Join(p);
    EXPECT_EQ(CardsShown(LSeat(0)), 3u);
    // -115 is the x of the first card in the own fan, not of a row that starts at vitribaidautien.
    EXPECT_FLOAT_EQ(LSeat(0).ListCardItems[0]->node().localPosition.x, -115);  // in the own fan
    EXPECT_TRUE(Shown(LSeat(0).lblDiem));
    EXPECT_EQ(CardsShown(LSeat(1)), 0u);
    EXPECT_EQ(BacksShown(LSeat(0)), 0u);
    // Binh folded: his name and the fold mark, no small cards.
    EXPECT_TRUE(Shown(LSeat(1).sprBoBai));
    EXPECT_EQ(BacksShown(LSeat(1)), 0u);
}

TEST_F(LiengTableTest, AnEarlyWinPaysTwoSecondsLaterAndShowingCardsMovesOnlyTheOwnFirstTwo) {
    StartHand();
    // Starting the hand deals no cards, so the own hand is laid out directly to have something to
    // move later.
    LSeat(0).HienThiBai({4, 17, 30});
    const engine::Vec3 third = LSeat(0).ListCardItems[2]->node().localPosition;
    // Binh has 9,900 after the ante and wins 200, which gives the 10,100 in key 8.
    Dispatch(47, {{6, kOther}, {5, kMe}, {7, int64_t{200}}, {8, int64_t{10100}}});
    // The two runs stop at 1.9 and 2.1 s, on either side of the two-second delay, so paying too
    // early fails as well as paying too late.
    Run(1.9);
    EXPECT_NE(LSeat(1).Gold, 10100);
    Run(0.2);
    EXPECT_EQ(LSeat(1).Gold, 10100);

    Dispatch(63, {{1, kMe}, {2, std::vector<int32_t>{4, 17, 30}}});
    // Long enough for the move to finish: the positions are compared exactly, so a card still on
    // its way would fail.
    Run(0.5);
    const engine::Vec3 shown[] = {{-47, 155, 0}, {45, 155, 0}};
    for (size_t i = 0; i < 2; ++i) {
        const engine::Vec3 at = LSeat(0).ListCardItems[i]->node().localPosition;
        EXPECT_EQ((std::array{at.x, at.y}), (std::array{shown[i].x, shown[i].y}));
    }
    const engine::Vec3 still = LSeat(0).ListCardItems[2]->node().localPosition;
    EXPECT_EQ((std::array{still.x, still.y}), (std::array{third.x, third.y}));
}

TEST_F(LiengTableTest, TheEndTurnsTheHandsUpWithTheirKindsAndAResultPaysTheChipsAtATenthOfASecondEach) {
    StartHand();
    // Hands and kinds follow the order of the ids in key 1: the player has 4, 17, 30 with kind 10,
    // Binh has 1, 2, 3 with 7 points.
    Dispatch(46, {{1, std::vector<int32_t>{kMe, kOther}},
                  {2, std::string(R"({"LaBaiNguoiChoi":[[4,17,30],[1,2,3]]})")},
                  {5, std::vector<int32_t>{10, 7}},
                  {6, kOther},
                  {7, int32_t{1}},
                  {8, int64_t{9900}},
                  {9, int64_t{0}},
                  {10, std::vector<int64_t>{5300}}});
    EXPECT_EQ(CardsShown(LSeat(0)), 3u);  // the own cards too, from the card record
    EXPECT_EQ(CardsShown(LSeat(1)), 3u);
    EXPECT_EQ(LSeat(1).lblDiem->Text(), Localization::FormatArgs(Localization::Get("Diem"), {"7"}));
    EXPECT_EQ(LSeat(0).lblDiem->Text(), Localization::Get("Anh"));
    Run(1);  // the seats' chips have reached the pot
    // Read from the table instead of written as a number, because how many chips make up the pot
    // is the board's choice. The time allowed at the end is worked out from it.
    const size_t chips = Board().listChipsPot.at(0).size();
    ASSERT_GE(chips, 3u);
    // The player's 9,900 after the ante plus the 5,300 won gives the 15,200 in key 3. Keys 6 and 7
    // name the winning and the losing seat.
    Dispatch(29, {{1, kMe},
                  {2, int64_t{5300}},
                  {3, int64_t{15200}},
                  {6, std::vector<int32_t>{0}},
                  {7, std::vector<int32_t>{1}}});
    // The winner keeps his name (no hand name at the result) and his cards turn white; the loser's grey.
    EXPECT_EQ(LSeat(0).lblName->Text(), "Me");
    EXPECT_FALSE(Shown(Board().nenWin));
    for (size_t i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        // Red alone is enough to tell the two apart: it is 1 in white and less in the grey tint.
        EXPECT_EQ(LSeat(0).ListCardItems[i]->Background->GetColor().r, 1);
        EXPECT_LT(LSeat(1).ListCardItems[i]->Background->GetColor().r, 1);
    }
    // One chip leaves every 0.1 s, with 0.02 s to spare: three chips get 0.32 s. A slower pace
    // would leave chips on the table.
    Run(0.1 * static_cast<double>(chips) + 0.02);
    EXPECT_EQ(ChipsOnTable(), 0u);
}

TEST_F(LiengTableTest, ATableOfMoreThanNineSeatsLaysOutNineAndHidesTheRest) {
    // Calls JoinAnswer directly because Answer always asks for nine seats.
    Join(JoinAnswer(EnumGameId::GLieng, 10, {{kMe, "Me", 0, State::NgoiCho, kGold}}));
    // All ten seat objects exist; the tenth, at index 9, is only switched off, so code that walks
    // the seats still meets it.
    ASSERT_EQ(Board().Seats().size(), 10u);
    EXPECT_TRUE(LSeat(8).node().ActiveSelf());
    EXPECT_FALSE(LSeat(9).node().ActiveSelf());
}

}  // namespace
