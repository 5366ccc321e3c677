// The golden Shan Koe Mee table through the real dispatch on the manual clock: the five fixed stakes and
// the slider of whole bets, the stakes the server placed at the start, joining in a phase, the deal with
// the dealer, the own reveal with its toggles, the dealer's hand at the draw, the check and the result.
#include <algorithm>

#include "core/app/InfoMain.h"
#include "core/widgets/ClockController.h"
#include "core/widgets/Fill_Timer.h"
#include "games/shankoemee/ShanKoeMeeChipLayers.h"
#include "games/shankoemee/ShanKoeMeeFixture.h"
#include "games/shankoemee/ShanKoeMeeStakeMath.h"
#include "platform/ui/Label.h"
#include "platform/ui/Localization.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Toggle.h"

namespace {

using namespace shankoemee_test;

// The two other players' ids; together with kMe they fill the parallel lists of the messages in
// the order own, other, third.
constexpr int32_t kOther = 8;
constexpr int32_t kThird = 9;

// Builds the messages for a fixed trio of players and reads back the dealer, chips and stake
// buttons. Chips are recorded by default; a test that looks at chip nodes calls UseRealChips
// before it joins.
class ShanKoeMeeGoldenTest : public ShanKoeMeeTableFixture<ShanKoeMeeGolden_Board> {
  protected:
    // Me (server seat 0), 8 (seat 3) and 9 (seat 5) at a table of `bet` whose top multiplier is `heso`.
    static Params GoldenJoin(std::vector<Listed> players, int64_t bet = 300, int32_t heso = 20,
                             uint8_t tableState = 1) {
        // The last argument, the banker's id, is -1: no seated player is the banker here, as the
        // dealer belongs to the table itself.
        Params p = JoinAnswer(kGame, 9, players, 0, -1);
        // 0 means a game is under way, in which case tests add the phase in field 30; the default
        // 1 is a table between games.
        p.Set(4, tableState);
        p.Set(7, bet);
        p.Set(36, heso);
        return p;
    }
    static std::vector<Listed> Three(State own = State::DangChoi, int64_t myGold = 2000) {
        return {{kMe, "Me", 0, own, myGold},
                {kOther, "Ann", 3, State::DangChoi},
                {kThird, "Bo", 5, State::DangChoi}};
    }
    void JoinThree(int64_t bet = 300, int32_t heso = 20, int64_t myGold = 2000) {
        Join(GoldenJoin(Three(State::DangChoi, myGold), bet, heso));
        // Drops the chip calls made by the join itself. After UseRealChips there is no recorder,
        // hence the null check.
        if (chips) chips->calls.clear();
    }
    // Ids, gold and stakes are parallel lists. `myGold` is the own gold after any stake already
    // placed, and a stake of 0 means the player has placed none.
    void StartGame(int64_t myGold, std::vector<int64_t> stakes = {0, 0, 0}) {
        Dispatch(18, Params{{1, std::vector<int32_t>{kMe, kOther, kThird}},
                            {3, int32_t{15}},
                            {4, std::vector<int64_t>{myGold, 900, 900}},
                            {7, std::move(stakes)}});
    }
    // Steps of 2 ms, because several tests check both sides of a moment only 10 to 30 ms apart and
    // a coarser step could jump over it.
    void RunFor(double seconds) { Run(seconds, 0.002); }
    // Both parts matter: a join into the betting phase shows the stake buttons without letting
    // them be used.
    bool Enabled(size_t i) const {
        return Shown(board->btnCuoc[i]) && board->btnCuoc[i]->GetComponent<ui::Button>()->Interactable();
    }
    std::vector<engine::Node*> LiveChips() const {
        std::vector<engine::Node*> out;
        // A destroyed chip may remain among the children for a while, marked for removal; counting
        // it would make a cleared stack look full.
        for (const auto& child : board->ListChipCuoc->Children())
            if (!child->PendingDestroy()) out.push_back(child.get());
        return out;
    }
    void UseRealChips() {
        // The board owns the recorder, so replacing it leaves `chips` pointing at nothing usable
        // and the pointer has to be cleared too. The fixed seed makes the chips' random choices
        // the same in every run.
        board->SetChips(nullptr);
        chips = nullptr;
        table::EffectRandom::Shared().Seed(11);
    }
    // Sent as a response, since it holds the own two cards, 10 and 20. A `kind` of 2 marks a
    // special hand, which leaves nothing to decide.
    void Deal(std::vector<int32_t> receivers, uint8_t kind = 0) {
        DispatchResponse(26, Params{{1, std::move(receivers)},
                                    {2, std::vector<int32_t>{10, 20}},
                                    {3, int32_t{5}},
                                    {4, kind},
                                    {5, int32_t{1}},
                                    {6, int32_t{15}}});
    }
    bool DealerShown(size_t i) const { return Shown(board->LaBaiBanker[i]); }
    float DealerX(size_t i) const { return board->LaBaiBanker[i]->node().localPosition.x; }
    bool DealerOpen(size_t i) const { return board->LaBaiBanker[i]->Opened; }
};

TEST_F(ShanKoeMeeGoldenTest, TheOwnHandLeavesEveryOtherSeatClear) {
    JoinThree();
    ExpectTheOwnHandLeavesTheOtherSeatsClear();
}

// ---- stakes

TEST_F(ShanKoeMeeGoldenTest, TheFiveStakesAreWholeBetsAndOnlyThoseTheStartingGoldCoversCanBeUsed) {
    JoinThree(300, 20);
    // The stakes are 1, 2, 5 and 10 bets, then the bet times the top multiplier: 300 x 20 = 6,000.
    const std::vector<std::string> labels{"300", "600", "1,500", "3,000", "6,000"};
    for (size_t i = 0; i < labels.size(); ++i) {
        EXPECT_EQ(board->lblTiencuoc[i]->Text(), labels[i]);
        EXPECT_FALSE(Shown(board->btnCuoc[i])) << "no stake before a game starts";
    }
    StartGame(2000);
    EXPECT_EQ(board->TienTruocKhiDat, 2000);
    // A starting gold of 2000 covers 300, 600 and 1,500 but not 3,000, so exactly the first three
    // are usable.
    for (size_t i = 0; i < 5; ++i) EXPECT_EQ(Enabled(i), i < 3) << i;
    EXPECT_TRUE(Shown(board->btnCuocLai));

    // Click invokes the handler directly and does not look at whether the button is usable, so all
    // five amounts can be read from the requests.
    for (size_t i = 0; i < 5; ++i) Click(board->btnCuoc[i]);
    const auto sent = Sent(48, 5);
    ASSERT_EQ(sent.size(), 5u);
    const std::vector<int64_t> stakes{300, 600, 1500, 3000, 6000};
    for (size_t i = 0; i < 5; ++i) EXPECT_EQ(sent[i].parameters, (Params{{0, int32_t{48}}, {2, stakes[i]}}));

    // The own stake lowers the gold; what the buttons offer was fixed at the start.
    Dispatch(48, Params{{1, kMe}, {2, int64_t{600}}, {3, int64_t{1400}}});
    EXPECT_EQ(core::InfoMain::SoTien, 1400) << "the own gold follows the server's";
    for (size_t i = 0; i < 5; ++i) EXPECT_EQ(Enabled(i), i < 3) << i;
    // 9000 would cover the 3,000 of button 3, but the choice rests on the gold kept in
    // TienTruocKhiDat at the start.
    Dispatch(48, Params{{1, kMe}, {2, int64_t{600}}, {3, int64_t{9000}}});
    EXPECT_FALSE(Enabled(3)) << "nor does more gold during the phase open them";

    // A top multiplier of 1: the fifth stake is the first.
    Join(GoldenJoin(Three(), 300, 1));
    EXPECT_EQ(board->tiencuoc[4], board->tiencuoc[0]);
}

TEST(ShanKoeMeeGoldenStakeMath, TheSliderOffersWholeBetsUpToTheTopAndNeverDividesByNothing) {
    struct Case {
        const char* what;
        float value;
        int64_t bet;
        int32_t heso;
        int64_t gold, roundBet;
        bool usable;
        int64_t steps, stake;
        float valueAfter;
    };
    // Steps are the whole bets in the smaller of bet x multiplier and gold + round bet. With gold
    // 1400 and round bet 600, 2000 / 300 gives 6 steps; half of them is 3, so the stake is 900. A
    // value below one step is lifted to it: 1 / 20 = 0.05. The slider's end is special: it gives
    // the top itself, or the whole gold if that is less, even when that is no whole number of
    // bets.
    const Case cases[] = {
        {"a middle value, whole bets", 0.5f, 300, 20, 100000, 0, true, 20, 3000, 0.5f},
        {"lifted to one bet", 0.0f, 300, 20, 100000, 0, true, 20, 300, 0.05f},
        {"the gold with the round's bet caps it", 0.5f, 300, 20, 1400, 600, true, 6, 900, 0.5f},
        {"the end is the top", 1.0f, 300, 20, 100000, 0, true, 20, 6000, 1.0f},
        {"the end is the gold when less than gold with round bet", 1.0f, 300, 20, 1000, 600, true, 5, 1000,
         1.0f},
        {"below one bet: 0 until the end", 0.6f, 300, 20, 200, 0, true, 0, 0, 0.6f},
        {"below one bet: the whole gold at the end", 1.0f, 300, 20, 200, 0, true, 0, 200, 1.0f},
        {"a multiplier of 1: the floor is the end", 0.1f, 300, 1, 100000, 0, true, 1, 300, 1.0f},
        {"no bet", 0.5f, 0, 20, 1000, 0, false, 0, 0, 0.5f},
        {"a multiplier below 1", 0.5f, 300, 0, 1000, 0, false, 0, 0, 0.5f},
        {"a negative multiplier", 0.5f, 300, -3, 1000, 0, false, 0, 0, 0.5f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // In the unusable cases the steps and stake are 0 and the value comes back as it went in,
        // so the slider does not jump.
        const auto s = shankoemee::TinhMucCuocGold(c.value, c.bet, c.heso, c.gold, c.roundBet);
        EXPECT_EQ(s.usable, c.usable);
        EXPECT_EQ(s.steps, c.steps);
        EXPECT_EQ(s.stake, c.stake);
        EXPECT_FLOAT_EQ(s.value, c.valueAfter);
    }
}

TEST_F(ShanKoeMeeGoldenTest, ATableWithoutABetOrMultiplierGivesNoSliderStake) {
    // Either zero makes the top stake 0, so there is no range to divide; each of the two inputs is
    // tried alone while the other is valid.
    for (const auto& [bet, heso] : {std::pair<int64_t, int32_t>{0, 20}, {300, 0}}) {
        SCOPED_TRACE(bet);
        JoinThree(bet, heso);
        StartGame(2000);
        Click(board->btnCuocLai);
        // Halfway on purpose: on a usable table this would give a stake, so the 0 and the hidden
        // button come from the missing bet or multiplier.
        board->Slider->SetValue(0.5f);
        Step();
        EXPECT_EQ(board->updateValue, 0);
        EXPECT_FALSE(Shown(board->btnOkCuoc));
    }
}

TEST_F(ShanKoeMeeGoldenTest, StakesStackUnfilteredChipsAndTheStartShowsThePlacedStakesAtOnce) {
    // Comes before the join, so no stack is ever drawn through the recorder.
    UseRealChips();
    JoinThree(300, 20);
    auto face = [](const engine::Node* chip) {
        return chip->GetComponentInChildren<ui::Sprite>(true)->SpriteName();
    };
    Dispatch(48, Params{{1, kOther}, {2, int64_t{7}}, {3, int64_t{800}}});
    auto stack = LiveChips();
    ASSERT_EQ(stack.size(), 1u) << "a 5 and what is left makes none, whatever the table's bet";
    EXPECT_EQ(face(stack[0]), "Chip1");
    // A new stake replaces the seat's stack. 4 is less than the smallest chip, so the old chip
    // goes and nothing takes its place.
    Dispatch(48, Params{{1, kOther}, {2, int64_t{4}}, {3, int64_t{800}}});
    EXPECT_TRUE(LiveChips().empty());

    // The server has already taken the own 300 from 2000, so 1700 is shown as it comes and must
    // not be lowered again.
    StartGame(1700, {300, 0, 1500});
    EXPECT_EQ(SeatK(0).GetBetRound(), 300);
    EXPECT_TRUE(Shown(SeatK(0).BetPanel));
    EXPECT_EQ(core::InfoMain::SoTien, 1700);
    EXPECT_EQ(SeatOf(kOther).GetBetRound(), 0);
    EXPECT_FALSE(Shown(SeatOf(kOther).BetPanel)) << "no stake placed, no panel";
    EXPECT_EQ(SeatOf(kThird).GetBetRound(), 1500);
    EXPECT_EQ(LiveChips().size(), 5u) << "the old stacks go; 100 x 3, then 1,000 and 500";
}

// ---- joining

TEST_F(ShanKoeMeeGoldenTest, JoiningAGameRestoresItsPhase) {
    // Betting, as a player: the panel and the clock, the stake buttons shown but not usable.
    Params p = GoldenJoin(Three(), 300, 20, 0);
    // Field 30 is the phase: 0 betting, 1 the deal, 3 the third cards. Field 16 holds the seconds
    // left for the clock.
    p.Set(30, uint8_t{0});
    p.Set(16, int32_t{9});
    Join(p);
    EXPECT_TRUE(Shown(board->goDatCuoc));
    EXPECT_TRUE(board->clicked);
    EXPECT_TRUE(Shown(board->dongHoDemNguoc));
    EXPECT_EQ(board->lblThongBao->Text(), ui::Localization::Get("moidatcuoc"));
    for (size_t i = 0; i < 5; ++i) {
        EXPECT_TRUE(Shown(board->btnCuoc[i]));
        // No start message has come, so no starting gold has been fixed to decide which stakes are
        // covered.
        EXPECT_FALSE(Enabled(i));
    }

    // As a watcher: the watching label and nothing to bet with.
    Params watch = GoldenJoin({{kOther, "Ann", 3, State::DangChoi}}, 300, 20, 0);
    watch.Set(30, uint8_t{0});
    watch.Set(16, int32_t{9});
    Join(watch);
    EXPECT_TRUE(Shown(background->lblDangXem));
    EXPECT_FALSE(Shown(board->goDatCuoc));
    EXPECT_FALSE(Shown(board->btnCuoc[0]));

    // The deal with hands unknown: the dealer's two backs, two small backs on every other playing seat.
    Params deal = GoldenJoin(Three(), 300, 20, 0);
    deal.Set(30, uint8_t{1});
    // A hand of [-1] is one whose cards the server does not tell; it is drawn as card backs on the
    // other seats.
    deal.Set(27, std::string(R"({"LaBaiNguoiChoi":[[-1],[-1],[-1]]})"));
    Join(deal);
    ASSERT_TRUE(DealerShown(0) && DealerShown(1));
    EXPECT_FALSE(DealerShown(2));
    EXPECT_EQ(DealerX(0), -25);
    EXPECT_EQ(DealerX(1), 25);
    EXPECT_FALSE(DealerOpen(0));
    for (int32_t uid : {kOther, kThird}) EXPECT_EQ(CardsShown(SeatOf(uid)), 2u) << uid;
    // The own seat gets no backs: without field 20 there is no own hand to show.
    EXPECT_EQ(CardsShown(SeatK(0)), 0u);

    // The third cards, own hand known: it is face up, with the toggles the player registered (a stand).
    Params draw = GoldenJoin(Three(), 300, 20, 0);
    draw.Set(30, uint8_t{3});
    draw.Set(20, std::vector<int32_t>{10, 20});
    // The flags add up to 22: draw, stand, and the wish to have them as toggles. Field 42 then
    // says which one was registered, here the stand.
    draw.Set(41, int32_t{2 | 4 | 16});
    draw.Set(42, int32_t{1});
    Join(draw);
    EXPECT_EQ(CardsShown(SeatK(0)), 2u);
    EXPECT_TRUE(Shown(board->ToggleRut) && Shown(board->ToggleDung));
    EXPECT_TRUE(board->ToggleDung->Value());
    EXPECT_FALSE(board->ToggleRut->Value());
}

// ---- the deal, the reveal and the actions

TEST_F(ShanKoeMeeGoldenTest, TheDealerIsDealtAfterThePlayersAndTheOwnClockComesAtTheEnd) {
    JoinThree();
    auto& mine = SeatK(0);
    Deal({kMe, kOther, kThird});
    // Each player's card takes 0.2 s, so the dealer's first one starts at 0.6 s, after all three
    // players and not before them.
    RunFor(0.65);  // three players' first cards (0.6 s), the dealer's first growing
    EXPECT_TRUE(DealerShown(0));
    EXPECT_FALSE(DealerShown(1));
    EXPECT_EQ(DealerX(0), -25);
    RunFor(0.745);  // 1.395 s
    EXPECT_TRUE(DealerShown(1));
    EXPECT_EQ(DealerX(1), 25);
    // At 1.395 s both dealer cards are out, yet the own clock must still wait; it comes with the
    // reveal area at 1.41 s.
    EXPECT_FALSE(Shown(mine.FillTimer));
    EXPECT_FALSE(Shown(mine.GoLatBai));
    RunFor(0.03);  // 1.425 s: past 1.41
    EXPECT_TRUE(Shown(mine.FillTimer));
    EXPECT_TRUE(Shown(mine.GoLatBai));
    EXPECT_FALSE(Shown(board->btnCuoc[0]));
}

TEST_F(ShanKoeMeeGoldenTest, TheRevealOffersButtonsOrOffTogglesAndALaterTurnFiresTheRegisteredDraw) {
    // Bits of the action field, combined with |: draw, stand, and show toggles instead of buttons.
    constexpr int32_t kBoc = 2, kDang = 4, kToogle = 16;
    JoinThree();
    // A special hand: nothing to decide.
    Deal({kMe, kOther}, 2);
    RunFor(1.2);
    DispatchResponse(118, Params{{1, kBoc | kDang}});
    EXPECT_FALSE(Shown(board->BtnThemLaBai));
    EXPECT_FALSE(Shown(board->BtnDungRutBai));

    Deal({kMe, kOther}, 0);
    RunFor(1.2);
    DispatchResponse(118, Params{{1, kBoc | kDang}});
    EXPECT_TRUE(Shown(board->BtnThemLaBai));
    EXPECT_TRUE(Shown(board->BtnDungRutBai));

    // Toggles come set off, however the player had them.
    board->ToggleRut->Set(true);
    board->ToggleDung->Set(true);
    // With the toggle bit added, toggles take the place of the buttons, so the draw button shown a
    // moment ago must go.
    DispatchResponse(118, Params{{1, kBoc | kDang | kToogle}});
    EXPECT_TRUE(Shown(board->ToggleRut));
    EXPECT_TRUE(Shown(board->ToggleDung));
    EXPECT_FALSE(board->ToggleRut->Value());
    EXPECT_FALSE(board->ToggleDung->Value());
    EXPECT_FALSE(Shown(board->BtnThemLaBai));

    // Both registered; the turn without toggles draws (not stands), then both go off.
    board->ToggleRut->Set(true);
    board->ToggleDung->Set(true);
    // Lets requests caused by setting the toggles go out first; otherwise they would be counted as
    // the turn's own.
    PumpFor(0.3);
    const size_t draws = game.WithCode(24).size(), stands = game.WithCode(151).size();
    // The turn comes without the toggle bit, and that is what makes the board act on the
    // registration: one request 24 for the draw and no further 151 for the stand.
    DispatchResponse(20, Params{{2, kBoc | kDang}});
    PumpFor(0.3);
    EXPECT_EQ(game.WithCode(24).size(), draws + 1);
    EXPECT_EQ(game.WithCode(151).size(), stands);
    EXPECT_FALSE(board->ToggleRut->Value());
    EXPECT_FALSE(board->ToggleDung->Value());
}

TEST_F(ShanKoeMeeGoldenTest, TheRegistrationTogglesSayWhatTheyRegister) {
    // Created before the join so that texts set at any point of the test come from the English
    // table; its destructor clears the table again for later tests.
    EnglishTexts english;
    JoinThree();
    Deal({kMe, kOther}, 0);
    RunFor(1.2);
    DispatchResponse(118, Params{{1, int32_t{2 | 4 | 16}}});
    EXPECT_EQ(ToggleCaption(board->ToggleRut), "Draw");
    EXPECT_EQ(ToggleCaption(board->ToggleDung), "Stop");
}

// ---- the dealer's hand

TEST_F(ShanKoeMeeGoldenTest, TheDealersHandSpreadsForItsThirdCardAndShowsItsMultiplierFromTwo) {
    JoinThree();
    // Starts from two closed cards, at -25 and 25, so the new positions show that the third card
    // moves the first two as well.
    board->SetCardsBanker(std::vector<int32_t>{1, 2}, false);
    // The id -1 stands for the dealer. Empty seats must not be taken for him, which is why every
    // seat is checked for cards after the draw has had time to run.
    Dispatch(24, Params{{1, std::vector<int32_t>{-1}}});
    EXPECT_EQ(DealerX(0), -50);
    EXPECT_EQ(DealerX(1), 0);
    EXPECT_EQ(DealerX(2), 50);
    EXPECT_TRUE(DealerShown(2));
    EXPECT_FALSE(DealerOpen(2));
    RunFor(0.4);
    for (table::BasePlayer* seat : board->Seats())
        EXPECT_EQ(CardsShown(*dynamic_cast<ShanKoeMee_Player*>(seat)), 0u)
            << "no seat draws for -1, not an empty one";

    // A multiplier of 1 changes nothing and gets no label; the label begins at 2. For an automatic
    // 9 the points give way to the animation and the hand's name.
    board->SetPointBanker(5, KieuShanKoeMee::None, 1);
    EXPECT_FALSE(Shown(board->LabelHeSoBanker));
    EXPECT_TRUE(Shown(board->LabelDiemBanker->node().Parent()));
    board->SetPointBanker(5, KieuShanKoeMee::None, 2);
    EXPECT_TRUE(Shown(board->LabelHeSoBanker));
    EXPECT_EQ(board->LabelHeSoBanker->Text(), "x2");
    board->SetPointBanker(9, KieuShanKoeMee::Auto9, 3);
    EXPECT_FALSE(Shown(board->LabelDiemBanker->node().Parent()));
    EXPECT_TRUE(Shown(board->SpineAuto9Banker));
    EXPECT_EQ(board->LabelKieuBaiBanker->Text(), "SHAN 9");
}

TEST_F(ShanKoeMeeGoldenTest, TheCheckOpensTheDealersHandToTheOwnPlayerOnlyWhenChecked) {
    JoinThree();
    // The lists have one entry for each player checked, in the order they are checked. Fields 9 to
    // 12 carry the dealer's hand, which is sent whoever is checked, so the board has to decide
    // whether to show it.
    auto check = [&](std::vector<int32_t> ids) {
        const size_t n = ids.size();
        Dispatch(153, Params{{1, std::move(ids)},
                             {2, std::vector<int32_t>(n, 5)},
                             {3, linklib::Bytes(n, 0)},
                             {4, std::vector<int32_t>(n, 1)},
                             {6, std::string(R"({"LaBaiNguoiChoi":[[1,2],[3,4]]})")},
                             {7, std::vector<int32_t>(n, 1)},
                             {8, int32_t{-1}},
                             {9, std::vector<int32_t>{5, 6}},
                             {10, int32_t{4}},
                             {11, uint8_t{0}},
                             {12, int32_t{1}}});
    };
    check({kOther, kThird});
    // Players are checked about 2 s apart, so 4.1 s takes in both.
    RunFor(4.1);
    EXPECT_FALSE(DealerShown(0)) << "others' checks do not show the dealer to me";
    EXPECT_EQ(CardsShown(SeatOf(kOther)), 2u);

    // The own player comes second on purpose: the dealer's cards must stay hidden during the
    // other's check and appear only at the own turn, about 2 s in.
    check({kOther, kMe});
    RunFor(0.1);
    EXPECT_FALSE(DealerShown(0));
    RunFor(2.0);
    ASSERT_TRUE(DealerShown(0));
    EXPECT_EQ(board->DSDaXet, (std::vector<int32_t>{kMe}));
    // The dealer's cards appear first and are turned afterwards, so being open is checked half a
    // second later.
    RunFor(0.5);
    EXPECT_TRUE(DealerOpen(0) && DealerOpen(1));
}

// ---- the result

TEST_F(ShanKoeMeeGoldenTest, TheResultSettlesWithTheDealerStepByStep) {
    UseRealChips();
    JoinThree();
    // Only the loser has a chip on the table; the winners staked nothing here, so the chips flying
    // to them later cannot be their own stakes.
    Dispatch(48, Params{{1, kOther}, {2, int64_t{500}}, {3, int64_t{800}}});
    ASSERT_EQ(LiveChips().size(), 1u);
    // Three sets of parallel lists: everyone with the gold after the round, the winners in 9 to 11
    // and the losers in 13 to 15. Fields 11 and 15 are the gold shown at the payment, before the
    // final amount: the own player passes through 2600 to 3000, and kOther through 750 to 700.
    auto result = [&] {
        Dispatch(29, Params{{1, std::vector<int32_t>{kMe, kOther, kThird}},
                            {2, std::vector<int32_t>{1, 0, 1}},
                            {4, std::vector<int64_t>{3000, 700, 1800}},
                            {5, std::string(R"({"LaBaiNguoiChoi":[[1,2],[3,4],[5,6]]})")},
                            {6, std::vector<int32_t>{8, 2, 7}},
                            {7, linklib::Bytes{0, 0, 0}},
                            {8, std::vector<int32_t>{1, 1, 1}},
                            {9, std::vector<int32_t>{kMe, kThird}},
                            {10, std::vector<int64_t>{600, 300}},
                            {11, std::vector<int64_t>{2600, 1200}},
                            {13, std::vector<int32_t>{kOther}},
                            {14, std::vector<int64_t>{-500}},
                            {15, std::vector<int64_t>{750}},
                            {20, std::vector<int32_t>{9, 10}},
                            {21, int32_t{3}},
                            {22, uint8_t{0}},
                            {23, int32_t{1}}});
    };
    result();
    // The game counts as over as soon as the message arrives, while the steps that show it run on
    // for about six seconds.
    EXPECT_EQ(board->Status, table::TrangThaiBanChoi::ChuaChoi);
    EXPECT_EQ(core::InfoMain::trangThaiNguoiChoi, State::NgoiCho);
    RunFor(0.99);
    EXPECT_FALSE(DealerShown(0)) << "step 2 waits a second";
    RunFor(0.02);
    EXPECT_TRUE(DealerShown(0));
    EXPECT_EQ(CardsShown(SeatOf(kOther)), 2u);
    EXPECT_NE(SeatOf(kOther).Gold, 750);
    RunFor(1.0);  // 2.01: the loser pays the dealer
    EXPECT_EQ(SeatOf(kOther).Gold, 750);
    EXPECT_FALSE(Shown(SeatOf(kOther).BetPanel));
    EXPECT_NE(SeatK(0).Gold, 2600);
    RunFor(0.7);  // the loser's chip is at the dealer and gone
    EXPECT_TRUE(LiveChips().empty());
    RunFor(1.3);  // 4.01: the winners, with no chip of their own, still get 3 to 9 each
    EXPECT_EQ(SeatK(0).Gold, 2600);
    EXPECT_EQ(core::InfoMain::SoTien, 2600);
    // Two winners with 3 to 9 chips each give between 6 and 18, and the seeded random picks the
    // number.
    const size_t flying = LiveChips().size();
    EXPECT_GE(flying, 6u);
    EXPECT_LE(flying, 18u);
    RunFor(2.0);  // 6.01: the table is cleared
    EXPECT_TRUE(LiveChips().empty());
    EXPECT_FALSE(DealerShown(0));
    // Clearing the table and showing the final gold are separate steps, about 0.2 s apart, so the
    // gold still has its payment value here.
    EXPECT_NE(SeatK(0).Gold, 3000);
    RunFor(0.2);  // 6.21: the gold after the round
    EXPECT_EQ(SeatK(0).Gold, 3000);
    EXPECT_EQ(SeatOf(kThird).Gold, 1800);

    // A second result stops the first: its steps never run twice.
    result();
    // Stops before the payment step at 2 s. Another 0.8 s after the second result makes 2.3 s
    // since the first, so a step left running would have set the gold to 750 by then.
    RunFor(1.5);
    result();
    RunFor(0.8);
    EXPECT_FALSE(Shown(SeatOf(kOther).BetPanel));
    EXPECT_NE(SeatOf(kOther).Gold, 750) << "the first result's payment step never came";

    // The countdown to the next game stops a result under way too.
    result();
    RunFor(1.5);
    // The countdown comes at 1.5 s and the check at 2.5 s, past the moment when the loser would
    // have paid.
    Dispatch(49, Params{{1, int32_t{5}}});
    RunFor(1.0);
    EXPECT_NE(SeatOf(kOther).Gold, 750);
    EXPECT_EQ(board->lblThongBao->Text(), ui::Localization::Get("demnguocvaovanmoi"));
}

// ---- leaving

TEST_F(ShanKoeMeeGoldenTest, APlayerLeavingEmptiesHisSeatOnlyAndTheOwnLeaveClosesTheTable) {
    Join(GoldenJoin({{kMe, "Me", 0, State::DangChoi}, {kOther, "Ann", 3, State::DangChoi}}));
    // Another player's leave removes his id and his seat's binding but must not end the own
    // player's game, though he is now alone.
    Dispatch(28, Params{{1, kOther}});
    EXPECT_EQ(board->ListPlayerIds, (std::vector<int32_t>{kMe}));
    EXPECT_EQ(board->SeatOf(kOther), nullptr);
    EXPECT_EQ(SeatK(0).trangThaiNguoiChoi, State::DangChoi) << "the one left is not sent back to waiting";

    // The same message with the own id closes the whole board and sets the shared flag that the
    // table was left.
    Dispatch(28, Params{{1, kMe}});
    EXPECT_FALSE(board->node().ActiveSelf());
    EXPECT_TRUE(core::SaveData::GetInstance().ThoatBan);
}

}  // namespace
