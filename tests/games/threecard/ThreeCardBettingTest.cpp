// Betting and the side pot of the three-card table through the real dispatch: the start of a round, the
// bet area's states, the slider and the quick stakes as the server receives them, the answers to a bet and
// a contribution, the stake event, the side pot's chips and its automatic contribution; the stake chips.
#include "core/format/ToolFormat.h"
#include "games/threecard/ThreeCardChips.h"
#include "games/threecard/ThreeCardFixture.h"
#include "platform/ui/Localization.h"
#include "table/RoundToMultiple.h"

namespace {

using namespace threecard_test;
using ui::Localization;

class ThreeCardBettingTest : public ThreeCardFixture {
  protected:
    // The player seated at a table of bet 500 and multiplier `factor` with `gold`, the banker 7 in seat 4.
    void SeatMe(int64_t gold = 100000, int32_t factor = 10, EnumGameId game = EnumGameId::GBaCay) {
        core::SaveData::GameIDCurrent = game;
        Params p = JoinAnswer(game, 9, {{kMe, "Me", 0, State::NgoiCho, gold}, {7, "Binh", 4}}, 0, 7);
        p.Set(29, factor);
        Join(p);
    }
    void StartRound(int64_t stake = 500, int64_t gold = 99500) {
        Start({kMe, 7}, 7, {stake, 0}, {gold, 5000});
    }
    int64_t LastStake() {
        const auto sent = Sent(48);
        if (sent.empty()) return -1;
        return sent.back().parameters.GetLong(2);
    }
    ui::Slider& Slider() { return *Board().BetSlider; }
    ui::Toggle& Toggle() { return *Board().togTuGopGa; }
    // Another player of the round sits down at server seat 2.
    void SeatChi() {
        Dispatch(9, {{1, int32_t{8}},
                     {2, std::string("Chi")},
                     {3, int64_t{4000}},
                     {4, int32_t{2}},
                     {5, uint8_t{2}},
                     {6, std::string("")},
                     {7, int32_t{0}}});
    }
    bool ToastShowing() { return core::GlobalController::instance->panelPopupToast->Showing(); }
};

TEST_F(ThreeCardBettingTest, TheStartStakesEveryoneButTheBankerAndClosesTheBetArea) {
    SeatMe();
    Start({kMe, 7, 8}, 7, {500, 900, 0}, {99500, 4100, 0});
    EXPECT_EQ(Board().IDChuong, 7);
    EXPECT_TRUE(Shown(TSeat(4).iconOwner));
    EXPECT_FALSE(Shown(TSeat(0).iconOwner));
    EXPECT_EQ(TSeat(0).GetBetRound(), 500);
    EXPECT_EQ(TSeat(0).Gold, 99500);
    EXPECT_EQ(TSeat(4).GetBetRound(), 0);  // the banker stakes nothing
    EXPECT_TRUE(Board().listChipsNC[4].empty());
    EXPECT_GE(Board().listChipsNC[0].size(), 3u);
    EXPECT_EQ(Board().lblThongBao->Text(), Localization::Get("moidatcuoc"));
    EXPECT_EQ(Board().lblTienGa->Text(), Localization::Get("ga") + " 0");
    EXPECT_TRUE(Shown(Board().aniGopGa));
    EXPECT_EQ(Board().aniGopGa->node().localPosition, ThreeCardController::kSidePot);
    EXPECT_EQ(core::InfoMain::trangThaiNguoiChoi, State::DangChoi);
    // Closed, with the change-bet button and the side-pot button.
    EXPECT_FALSE(Shown(Board().goDatCuoc));
    EXPECT_FALSE(Shown(Board().BetSlider));
    EXPECT_TRUE(Shown(Board().btnCuocLai));
    EXPECT_TRUE(Shown(Board().btnGopGa));
    EXPECT_TRUE(Shown(&Toggle().node()));
    EXPECT_EQ(Toggle().node().localPosition, ThreeCardController::kTogglePlace);

    // The banker of a round with the side pot sees the side-pot button but no bet controls.
    core::SaveData::GetInstance().ChuaDuocVaoBan = true;
    SeatMe();
    Start({kMe, 7}, kMe, {0, 500}, {100000, 4500});
    EXPECT_TRUE(Shown(TSeat(0).iconOwner));
    EXPECT_TRUE(Shown(Board().btnGopGa));
    EXPECT_FALSE(Shown(Board().btnCuocLai));
    EXPECT_FALSE(Shown(Board().goDatCuoc));
    EXPECT_FALSE(Board().clicked);

    // The game without the side pot shows none of it.
    core::SaveData::GetInstance().ChuaDuocVaoBan = true;
    SeatMe(100000, 10, EnumGameId::GBaiCao);
    Board().GameId = EnumGameId::GBaiCao;
    Start({kMe, 7}, 7, {500, 0}, {99500, 5000});
    EXPECT_FALSE(Shown(Board().btnGopGa));
    EXPECT_TRUE(Shown(Board().btnCuocLai));
}

TEST_F(ThreeCardBettingTest, TheBetAreaOpensChangesAndCancels) {
    SeatMe();
    StartRound();
    Click(Board().btnCuocLai);  // open: the slider live, the cancel button
    EXPECT_TRUE(Shown(Board().BetSlider));
    EXPECT_TRUE(Shown(Board().goDatCuoc));
    EXPECT_TRUE(Board().clicked);
    EXPECT_TRUE(Shown(Board().btnHuyCuoc));
    EXPECT_FALSE(Shown(Board().btnCuocLai));
    Click(Board().btnHuyCuoc);  // closed again
    EXPECT_FALSE(Shown(Board().BetSlider));
    EXPECT_FALSE(Shown(Board().goDatCuoc));
    EXPECT_FALSE(Board().clicked);
    EXPECT_TRUE(Shown(Board().btnCuocLai));
    EXPECT_FALSE(Shown(Board().btnHuyCuoc));

    // The bet area's own button opens the slider at its start.
    Board().goDatCuoc->SetActive(true);
    Click(Board().goDatCuoc);
    EXPECT_TRUE(Shown(Board().BetSlider));
    EXPECT_TRUE(Board().clicked);
    EXPECT_FALSE(Shown(Board().goDatCuoc));
}

TEST_F(ThreeCardBettingTest, TheSliderStakesWholeBetsWithinTheCap) {
    SeatMe(100000, 10);  // cap 5,000: ten steps of 500
    StartRound(500, 99500);
    Click(Board().btnCuocLai);
    Step();
    EXPECT_EQ(Slider().Steps(), 10);
    Slider().SetValue(0.5f);  // the toolkit's step 5 of 9 (0.556): 5.56 bets, the nearest whole is 6
    Step();
    EXPECT_EQ(Board().updateValue, 3000);
    EXPECT_EQ(Board().lblBetValue->Text(), core::ToolFormat::Format_MoneyKMB(3000));
    EXPECT_TRUE(Shown(Board().btnOkCuoc));
    Click(Board().btnOkCuoc);
    const auto sent = Sent(48);
    ASSERT_EQ(sent.size(), 1u);
    // {0:48, 1:1 (the bet), 2:stake}
    EXPECT_EQ(sent[0].parameters.TryGet<uint8_t>(1), uint8_t{1});
    EXPECT_EQ(sent[0].parameters.TryGetLong(2), int64_t{3000});
    EXPECT_EQ(sent[0].parameters.Size(), 3u);
    EXPECT_FALSE(Shown(Board().BetSlider));

    // Gold and round bet short of the cap lower it: 1,800 + 500 is four whole bets.
    core::SaveData::GetInstance().ChuaDuocVaoBan = true;
    SeatMe(2300, 10);
    StartRound(500, 1800);
    Click(Board().btnCuocLai);
    Step();
    EXPECT_EQ(Slider().Steps(), 4);
    EXPECT_EQ(Board().SliderCap(), 2300);
}

TEST_F(ThreeCardBettingTest, AShortPurseGivesNoStepsAndALiveSliderKeepsItsFloor) {
    // Gold plus round bet below the bet: no step, a stake of 0.
    SeatMe(300, 10);
    StartRound(0, 300);
    Click(Board().btnCuocLai);
    Step();
    EXPECT_EQ(Slider().Steps(), 0);
    EXPECT_EQ(Board().updateValue, 0);
    // Confirming the slider then stakes nothing: the first stake the server sees is the quick stake
    // after it, never one of 0.
    Click(Board().btnOkCuoc);
    Click(Board().node().FindDeep("btnCuoc1Phan5"));
    const auto stakes = Sent(48);
    ASSERT_FALSE(stakes.empty());
    EXPECT_EQ(stakes.front().parameters.GetLong(2), Board().Bet);

    struct Case {
        int64_t gold;
        int32_t factor;
        float floor;
    };
    const Case cases[] = {{100000, 3, 1.0f / 3},
                          {100000, 40, 0.05f},
                          {100000, 10, 0.1f},
                          {2300, 10, 0.1f},
                          {7000, 7, 1.0f / 7}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.factor);
        core::SaveData::GetInstance().ChuaDuocVaoBan = true;
        SeatMe(c.gold, c.factor);
        StartRound(500, c.gold - 500);
        Click(Board().btnCuocLai);
        for (float pushed : {0.0f, 0.01f, 0.04f}) {
            Slider().SetValue(pushed);
            Step();
            EXPECT_GE(Slider().Value() + 1e-6f, c.floor) << pushed;
            EXPECT_GE(Slider().Value(), 0.05f) << pushed;
        }
    }
}

TEST_F(ThreeCardBettingTest, ANonPositiveBetOrMultiplierOffersNoSlider) {
    for (int32_t factor : {0, -2}) {
        SCOPED_TRACE(factor);
        core::SaveData::GetInstance().ChuaDuocVaoBan = true;
        SeatMe(100000, factor);
        StartRound();
        Click(Board().btnCuocLai);
        Step();
        EXPECT_FALSE(Shown(Board().BetSlider));
        EXPECT_FALSE(Board().clicked);
        EXPECT_EQ(Board().updateValue, 0);
        EXPECT_EQ(Board().QuickStake(2), 0);
    }
    core::SaveData::GetInstance().ChuaDuocVaoBan = true;
    Params p = JoinAnswer(EnumGameId::GBaCay, 9, {{kMe, "Me", 0}, {7, "Binh", 4}}, 0, 7);
    p.Set(7, int64_t{0});
    p.Set(29, int32_t{10});
    Join(p);
    StartRound();
    Click(Board().btnCuocLai);
    Step();
    EXPECT_FALSE(Shown(Board().BetSlider));
    EXPECT_EQ(Board().updateValue, 0);
    Click(Board().node().FindDeep("btnCuoc2Phan5"));
    EXPECT_EQ(Holds(48), 0u);
}

TEST_F(ThreeCardBettingTest, QuickStakesAreFifthsOfTheCapInWholeBets) {
    SeatMe(100000, 10);  // cap 5,000
    StartRound();
    const std::pair<int, int64_t> full[] = {{1, 1000}, {2, 2000}, {3, 3000}, {4, 4000}};
    for (const auto& [k, stake] : full) EXPECT_EQ(Board().QuickStake(k), stake) << k;
    Click(Board().node().FindDeep("btnCuoc3Phan5"));
    EXPECT_EQ(LastStake(), 3000);

    core::SaveData::GetInstance().ChuaDuocVaoBan = true;
    SeatMe(2300, 10);  // cap 2,300: 460, 920, 1,380, 1,840 rounded to bets, never below one bet
    StartRound(500, 1800);
    const std::pair<int, int64_t> short_[] = {{1, 500}, {2, 1000}, {3, 1500}, {4, 2000}};
    for (const auto& [k, stake] : short_) EXPECT_EQ(Board().QuickStake(k), stake) << k;
}

TEST_F(ThreeCardBettingTest, TheServersAnswersToABetAndAContribution) {
    SeatMe();
    StartRound();
    Click(Board().btnCuocLai);
    // Too late to stake: a message for a second, the bet area as it was.
    net::ReciveFromServer::parse(Response(48, 2));
    EXPECT_EQ(ToastText(), Localization::Get("hetthoigiandattien"));
    EXPECT_TRUE(Shown(Board().BetSlider));
    Run(0.9);
    EXPECT_TRUE(ToastShowing());
    Run(0.3);
    EXPECT_FALSE(ToastShowing());
    // A stake the server will not take: the bet area closes to its change-bet button.
    net::ReciveFromServer::parse(Response(48, 1));
    EXPECT_EQ(ToastText(), Localization::Get("soxucuockhongphuhop"));
    EXPECT_FALSE(Shown(Board().BetSlider));
    EXPECT_FALSE(Shown(Board().goDatCuoc));
    EXPECT_TRUE(Shown(Board().btnCuocLai));
    Run(1.2);

    const std::pair<int16_t, const char*> refusals[] = {
        {1, "khongduxugopga"}, {2, "hetthoigiangopga"}, {3, "gopgaroi"}};
    for (const auto& [code, key] : refusals) {
        SCOPED_TRACE(code);
        net::ReciveFromServer::parse(Response(117, code));
        EXPECT_EQ(ToastText(), Localization::Get(key));
        Run(1.2);
    }
}

TEST_F(ThreeCardBettingTest, TheOwnStakeEventClosesTheBetAreaAndKeepsTheSidePotButtonForAPlayer) {
    SeatMe();
    StartRound();
    Click(Board().btnCuocLai);
    Dispatch(48, {{8, kMe}, {9, int64_t{97000}}, {10, int64_t{3000}}});
    EXPECT_EQ(TSeat(0).GetBetRound(), 3000);
    EXPECT_EQ(TSeat(0).Gold, 97000);
    EXPECT_FALSE(Shown(Board().BetSlider));
    EXPECT_TRUE(Shown(Board().btnCuocLai));
    EXPECT_TRUE(Shown(Board().btnGopGa));

    // Once the player has put into the side pot the button does not come back.
    Dispatch(117, {{1, kMe}, {2, int64_t{500}}, {3, int32_t{0}}, {4, int64_t{96500}}});
    EXPECT_FALSE(Shown(Board().btnGopGa));
    Dispatch(48, {{8, kMe}, {9, int64_t{96000}}, {10, int64_t{3500}}});
    EXPECT_FALSE(Shown(Board().btnGopGa));

    // Another player's stake changes only his seat.
    SeatChi();
    Dispatch(48, {{8, int32_t{8}}, {9, int64_t{3000}}, {10, int64_t{1000}}});
    EXPECT_EQ(TSeat(2).GetBetRound(), 1000);
    EXPECT_GE(Board().listChipsNC[2].size(), 3u);
    EXPECT_TRUE(Shown(Board().btnCuocLai));
}

TEST_F(ThreeCardBettingTest, TheAutomaticContributionWaitsThreeSecondsAndTheToggleCancelsIt) {
    SeatMe();
    Toggle().Set(true);
    StartRound();
    Run(2.8);
    EXPECT_EQ(Holds(117), 0u);
    Run(0.3);
    EXPECT_EQ(Sent(117).size(), 1u);
    EXPECT_EQ(Sent(117)[0].parameters.Size(), 1u);  // {0:117}

    // Turned off before the three seconds: nothing goes.
    StartRound();
    Run(1);
    Toggle().Set(false);
    Run(2.5);
    EXPECT_EQ(Holds(117), 1u);

    // Turned on while the button shows: at once.
    Toggle().Set(true);
    EXPECT_EQ(Sent(117, 2).size(), 2u);
    Run(3.5);  // and no second one from a delayed call
    EXPECT_EQ(Holds(117), 2u);

    // Off at the start: nothing at all.
    Toggle().Set(false);
    StartRound();
    Run(3.5);
    EXPECT_EQ(Holds(117), 2u);
}

TEST_F(ThreeCardBettingTest, AContributionFliesOneChipThenShowsThePotThenTheRest) {
    SeatMe();
    StartRound();
    SeatChi();
    Run(1.5);  // the stake chips have landed
    const size_t before = ChipsOnTable();

    Dispatch(117, {{1, kMe}, {2, int64_t{1234500}}, {3, int32_t{0}}, {4, int64_t{98000}}});
    EXPECT_EQ(ChipsOnTable(), before + 7);  // the first chip and six more for the player's own
    EXPECT_TRUE(Shown(TSeat(0).goGopGa));
    EXPECT_EQ(TSeat(0).Gold, 98000);
    EXPECT_FALSE(Shown(Board().btnGopGa));
    bool firstIsChip1 = false;
    for (const auto& child : Board().ListChipCuoc->Children())
        if (!child->PendingDestroy() && child->GetComponent<ui::Sprite>()->SpriteName() == "Chip1")
            firstIsChip1 = true;
    EXPECT_TRUE(firstIsChip1);
    EXPECT_EQ(Board().lblTienGa->Text(), Localization::Get("ga") + " 0");
    Run(0.25);
    EXPECT_EQ(Board().lblTienGa->Text(), Localization::Get("ga") + " 0");
    Run(0.1);
    EXPECT_EQ(Board().lblTienGa->Text(), "1,234,500");
    Run(1.2);
    EXPECT_EQ(ChipsOnTable(), before);

    Dispatch(117, {{1, int32_t{8}}, {2, int64_t{1235000}}, {3, int32_t{0}}, {4, int64_t{3500}}});
    EXPECT_EQ(ChipsOnTable(), before + 4);  // the first chip and three more for another's
    EXPECT_TRUE(Shown(TSeat(2).goGopGa));
    Run(1);
    EXPECT_EQ(ChipsOnTable(), before);
    EXPECT_EQ(Board().lblTienGa->Text(), "1,235,000");
}

TEST(ThreeCardChipsTest, TheCountGrowsWithTheStakeBand) {
    struct Band {
        int64_t amount;
        int low, high;
    };
    const Band bands[] = {
        {0, 0, 0},
        {-5, 0, 0},
        {1, 3, 5},
        {900'000, 3, 5},
        {900'001, 5, 7},
        {9'000'000, 5, 7},
        {9'000'001, 6, 8},
        {999'999'999, 6, 8},
        {9'000'000'000, 5, 7},  // billions count in thousands
        {500'000'000'000, 6, 8},
        {2'000'000'000'000'000, 7, 9},  // trillions in millions
    };
    table::EffectRandom random(3);
    for (const auto& b : bands) {
        SCOPED_TRACE(b.amount);
        int seenLow = 99, seenHigh = -1;
        for (int i = 0; i < 200; ++i) {
            const int n = threecard::DrawChipCount(b.amount, random);
            seenLow = std::min(seenLow, n);
            seenHigh = std::max(seenHigh, n);
        }
        EXPECT_EQ(seenLow, b.low);
        EXPECT_EQ(seenHigh, b.high);
    }
    // The same seed draws the same chips.
    table::EffectRandom a(11), b(11);
    for (int i = 0; i < 20; ++i) EXPECT_EQ(threecard::RandomChipFace(a), threecard::RandomChipFace(b));
}

TEST(RoundToMultipleTest, RoundsToTheNearestMultipleHalvesUp) {
    struct Case {
        int64_t amount, step, expected;
    };
    constexpr int64_t kMax = std::numeric_limits<int64_t>::max();
    const Case cases[] = {
        {1240, 500, 1000}, {1250, 500, 1500},  {1749, 500, 1500},
        {0, 500, 0},       {7, 1, 7},          {7, 0, 7},
        {7, -3, 7},        {1999, 1000, 2000}, {kMax, 1000, kMax - kMax % 1000},
    };
    for (const auto& c : cases)
        EXPECT_EQ(table::RoundToMultiple(c.amount, c.step), c.expected) << c.amount << " by " << c.step;
}

}  // namespace
