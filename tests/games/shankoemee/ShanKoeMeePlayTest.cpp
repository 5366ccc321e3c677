// A Shan Koe Mee game after the stakes, through the real dispatch on the manual clock: the deal, the
// reveals, the draws and the stand, the banker's check, the settlement and the bank's end, the early
// win, the offered actions with their toggles, and the hold after a bank's end.
#include <algorithm>

#include "core/widgets/ClockController.h"
#include "core/widgets/Fill_Timer.h"
#include "games/shankoemee/ShanKoeMeeFixture.h"
#include "games/shankoemee/ShanKoeMeeLayout.h"
#include "platform/ui/Label.h"
#include "platform/ui/Localization.h"
#include "platform/ui/PointerTarget.h"
#include "platform/ui/Toggle.h"
#include "support/NodeBox.h"

namespace {

using namespace shankoemee_test;

constexpr int32_t kBanker = 7;
constexpr int32_t kOther = 8;

// Drives one table through server messages and manual time. Messages go in with `Dispatch` for
// table-wide events or `DispatchResponse` for answers to the own player, then `RunFor` lets the
// started routines play. Results are read from the seats, the board, the recorded chip calls and
// the requests the server received. Timing checks come in pairs just before and just after a
// moment, so a changed wait breaks one of the two.
class ShanKoeMeePlayTest : public ShanKoeMeeFixture {
  protected:
    // Me (server seat 0), the banker 7 (server seat 3) and player 8 (server seat 5), all playing; the
    // banker `banker`.
    void JoinPlaying(int32_t banker = kBanker, std::vector<Listed> more = {}) {
        // The user ids 7 and 8 differ from the seat numbers 3 and 5, so code that takes one for
        // the other finds the wrong seat or none. `kMe` holds seat 0, which is why tests can use
        // both `SeatK(0)` and `SeatOf(kMe)` for the own seat.
        std::vector<Listed> players{{kMe, "Me", 0, State::DangChoi},
                                    {kBanker, "Banker", 3, State::DangChoi},
                                    {kOther, "Chi", 5, State::DangChoi}};
        players.insert(players.end(), more.begin(), more.end());
        Join(JoinAnswerOf(players, banker));
        // Joining may itself record chip calls. Dropping them here lets a test treat a later entry
        // as the effect of its own messages, and lets a loop that joins again start without the
        // calls of the previous case.
        chips->calls.clear();
    }
    // Frames of 2 ms: each wait of a routine overshoots by at most one frame.
    void RunFor(double seconds) { Run(seconds, 0.002); }
    // Key 1 lists who gets cards, key 2 holds the own two cards 10 and 20, keys 3 and 4 the own
    // point and hand kind, and key 6 the seconds of the turn. Later checks on `cardsMainPlayer`
    // rely on the 10 and 20.
    void Deal(std::vector<int32_t> receivers, uint8_t kind = 0, int32_t point = 5, int32_t seconds = 15) {
        DispatchResponse(26, Params{{1, std::move(receivers)},
                                    {2, std::vector<int32_t>{10, 20}},
                                    {3, point},
                                    {4, kind},
                                    {5, int32_t{1}},
                                    {6, seconds}});
    }
    // The deal to the three players, played out.
    void Dealt(uint8_t kind = 0, int32_t point = 5) {
        Deal({kMe, kBanker, kOther}, kind, point);
        // Three seated receivers with two cards each at 0.2 s a card take 1.2 s. Six waits that
        // overshoot by up to 2 ms add about 0.01 s, so 1.3 s ends after the deal but early in the
        // 15 s turn.
        RunFor(1.3);
    }
    static bool TimerRuns(const table::BasePlayer& seat) { return Shown(seat.FillTimer); }
    static size_t CardsOpen(const ShanKoeMee_Player& seat) {
        size_t n = 0;
        // Adds 1 for a card that is both active and opened. A card object that is hidden but still
        // marked open from an earlier hand is not counted, so this number can be compared directly
        // with `CardsShown`.
        for (auto* card : seat.ListCardItems) n += card->node().ActiveSelf() && card->Opened;
        return n;
    }
    // Player requests of `code` the server has had so far, once the link carried what was sent.
    size_t SentNow(int32_t code) {
        // The count is cumulative for the whole test, not just since the last call. A test that
        // expects 1 must therefore use a code once, or clear `game.requests` first.
        PumpFor(0.3);
        return game.WithCode(code).size();
    }
    // Plays a complete drag with one event, so `dx` alone decides the direction: positive is to
    // the right, negative to the left. The handlers are called directly on the seat's swipe
    // component, without any hit test.
    void Swipe(ShanKoeMee_Player& seat, float dx) {
        ui::PointerEvent e;
        e.delta = {dx, 0};
        seat.Swipe->OnDragStart(e);
        seat.Swipe->OnDrag(e);
        seat.Swipe->OnDragEnd(e);
    }
    // A result of the three players with the given winners and pot after each, no loser unless given.
    static Params Result(std::vector<int32_t> winners, std::vector<int64_t> potAfterEach, int64_t potAtEnd,
                         bool bankerWins = false, int64_t returned = 0,
                         std::vector<int32_t> players = {kMe, kBanker, kOther},
                         std::vector<int64_t> golds = {1200, 900, 1150}) {
        // Winner i gets 100 * (i + 1) and a gold of 2000 + i, so the second winner gets 200 and
        // shows 2001. These golds differ from the final ones in `golds`, which lets a test tell
        // the moment of payment from the settlement that follows.
        std::vector<int64_t> winnings, winnerGolds;
        for (size_t i = 0; i < winners.size(); ++i) {
            winnings.push_back(100 * static_cast<int64_t>(i + 1));
            winnerGolds.push_back(2000 + static_cast<int64_t>(i));
        }
        // Parallel lists: keys 1 to 8 run along the players, keys 9 to 12 along the winners, and
        // 13 to 15 belong to the losers and stay empty. Key 16 is the pot before payment and 17
        // the pot at the end. Key 19 is the banker's gold once the bank is over, 24 the amount
        // handed back, and 25 tells whether the banker takes the pot.
        return Params{{1, std::move(players)},
                      {2, std::vector<int32_t>{1, 0, 1}},
                      {4, std::move(golds)},
                      {5, Hands({{1, 2}, {3, 4}, {5, 6}})},
                      {6, std::vector<int32_t>{5, 3, 6}},
                      {7, linklib::Bytes{0, 0, 0}},
                      {8, std::vector<int32_t>{1, 1, 1}},
                      {9, std::move(winners)},
                      {10, std::move(winnings)},
                      {11, std::move(winnerGolds)},
                      {12, std::move(potAfterEach)},
                      {13, std::vector<int32_t>{}},
                      {14, std::vector<int64_t>{}},
                      {15, std::vector<int64_t>{}},
                      {16, int64_t{500}},
                      {17, potAtEnd},
                      {18, kBanker},
                      {19, int64_t{4321}},
                      {24, returned},
                      {25, bankerWins}};
    }
    static int32_t FirstCard(const ShanKoeMee_Player& seat) {
        // An empty hand gives -1, which is none of the card values dealt in these tests, so a
        // comparison with an expected card fails instead of reading past the end.
        return seat.ListCards.empty() ? -1 : seat.ListCards.front().Value;
    }
    bool Called(const std::string& call) const {
        // Compares the whole recorded text, arguments included, so "HienThiTienPot 0 true" and
        // "HienThiTienPot 0 false" are different calls. It finds a call made at any time since the
        // list was last cleared, not just in the last step.
        return std::find(chips->calls.begin(), chips->calls.end(), call) != chips->calls.end();
    }
};

// ---- the deal

TEST_F(ShanKoeMeePlayTest, TheDealCostsEveryReceiverItsTimeAndEndsWithTheOwnClockAndSwipe) {
    JoinPlaying();
    auto& mine = SeatK(0);
    auto& other = SeatOf(kOther);
    Deal({kMe, 99, kOther});  // 99 has no seat: 0.1 s a card instead of 0.2
    EXPECT_EQ(CardsShown(mine), 0u) << "the own cards wait for the deal";

    // The two seated receivers take 0.4 s each and the unseated one 0.2 s, together 1.0 s. At
    // 0.995 s the cards lie on the table but the turn has not begun; 0.04 s later the clock and
    // the swipe area are there.
    RunFor(0.995);
    EXPECT_EQ(CardsShown(other), 2u);
    EXPECT_EQ(CardsOpen(other), 0u);
    EXPECT_EQ(CardsShown(mine), 2u);
    EXPECT_EQ(CardsOpen(mine), 1u) << "the first own card is turned, the second waits for the swipe";
    EXPECT_FALSE(TimerRuns(mine));
    EXPECT_FALSE(Shown(mine.GoLatBai));
    RunFor(0.04);
    EXPECT_TRUE(TimerRuns(mine));
    EXPECT_TRUE(Shown(mine.GoLatBai));
    EXPECT_FALSE(TimerRuns(other));

    // A swipe to the right turns the cards over once, however often it is swiped.
    Swipe(mine, -30);
    Swipe(mine, 40);
    Swipe(mine, 40);
    EXPECT_EQ(SentNow(118), 1u);
    EXPECT_EQ(game.WithCode(118).front().parameters, (Params{{0, int32_t{118}}}));
}

// The swipe that turns the own cards over once had nothing to say it was there: while it waits, a hint and
// its arrow stand above the cards, clear of them, and they go with the reveal.
TEST_F(ShanKoeMeePlayTest, WhileTheRevealWaitsAHintAboveTheCardsSaysToSwipeThemOver) {
    EnglishTexts english;
    JoinPlaying();
    Dealt();
    auto& mine = SeatOf(kMe);
    ASSERT_TRUE(Shown(mine.GoLatBai));
    const engine::Node* hint = mine.GoLatBai->Find("HuongDanLatBai");
    const engine::Node* arrow = mine.GoLatBai->Find("MuiTenLatBai");
    ASSERT_TRUE(hint && arrow);
    EXPECT_TRUE(hint->ActiveInHierarchy());
    EXPECT_TRUE(arrow->ActiveInHierarchy());
    EXPECT_EQ(hint->GetComponent<ui::Label>()->Text(), "Swipe right to see your cards");
    using testing_support::BoxOf;
    // Inactive card objects are skipped because their boxes say nothing about what is on screen.
    // The test wants the lower edge of the hint and of the arrow above the upper edge of a visible
    // card, with y growing upwards.
    for (const table::CardScript* card : mine.ListCardItems) {
        if (!card->node().ActiveSelf()) continue;
        EXPECT_GT(BoxOf(*hint).bottom, BoxOf(card->node()).top);
        EXPECT_GT(BoxOf(*arrow).bottom, BoxOf(card->node()).top);
    }
    // The swipe area lies over the cards a player drags.
    EXPECT_FLOAT_EQ(mine.GoLatBai->WorldPosition().x, mine.labai->WorldPosition().x);

    // Flags 2 and 4 in the answer offer draw and stand. The following checks use
    // `ActiveInHierarchy`, so they hold whether the hint itself is switched off or the swipe area
    // around it.
    DispatchResponse(118, Params{{1, int32_t{2 | 4}}});
    EXPECT_FALSE(hint->ActiveInHierarchy());
    EXPECT_FALSE(arrow->ActiveInHierarchy());
}

TEST_F(ShanKoeMeePlayTest, AWatcherSeesOnlySmallBacksAndNoClock) {
    Join(JoinAnswerOf({{kBanker, "Banker", 3, State::DangChoi}, {kOther, "Chi", 5, State::DangChoi}},
                      kBanker));
    // The own player is not in the joined list, so this deal has no own hand. Two receivers at 0.4
    // s each finish after 0.8 s, inside the 1.0 s run, and the clock checks therefore look at a
    // finished deal.
    Deal({kBanker, kOther});
    RunFor(1.0);
    for (int32_t uid : {kBanker, kOther}) {
        SCOPED_TRACE(uid);
        EXPECT_EQ(CardsShown(SeatOf(uid)), 2u);
        EXPECT_EQ(CardsOpen(SeatOf(uid)), 0u);
    }
    for (auto* seat : board->Seats()) EXPECT_FALSE(TimerRuns(*seat));
}

TEST_F(ShanKoeMeePlayTest, ASecondDealReplacesTheOneUnderWay) {
    JoinPlaying();
    Deal({kMe, kBanker, kOther});
    RunFor(0.3);
    // The second deal comes 0.3 s into the first. At 1.3 s the first would already have started
    // the own clock, so a clock still hidden there shows that its routine was stopped. At 1.6 s
    // the second deal has ended and the clock runs.
    Deal({kMe, kBanker, kOther});
    RunFor(1.0);  // the first would have ended at 1.21 s, the second ends at 1.51 s
    EXPECT_FALSE(TimerRuns(SeatK(0)));
    RunFor(0.3);
    EXPECT_TRUE(TimerRuns(SeatK(0)));
}

// ---- reveals

TEST_F(ShanKoeMeePlayTest, TheOwnRevealShowsItsActionsUnlessTheHandIsSpecialAndItsPointAfterADelay) {
    const struct {
        const char* hand;
        uint8_t kind;
        int32_t point;
        bool actions;
        const char* sound;
    } cases[] = {{"plain", 0, 5, true, nullptr}, {"Shan 8", 2, 8, false, "shan8"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.hand);
        JoinPlaying();
        Dealt(c.kind, c.point);
        auto& mine = SeatK(0);
        // Dealing can leave sounds behind, so the list is emptied before the reveal and a clip
        // found afterwards belongs to the reveal.
        audio.audio->voices.clear();
        // Both cases get the same flags 2 | 4. The Shan 8 must still show no buttons, so the hand
        // kind from the deal overrules the actions offered in the answer.
        DispatchResponse(118, Params{{1, int32_t{2 | 4}}});
        EXPECT_EQ(Shown(board->BtnThemLaBai), c.actions);
        EXPECT_EQ(Shown(board->BtnDungRutBai), c.actions);
        EXPECT_FALSE(TimerRuns(mine));
        EXPECT_FALSE(Shown(mine.GoLatBai));
        // The point appears between 0.7 s and 0.9 s after the answer. Either the point plate or
        // the hand label may carry it, because a plain hand and a special one are shown
        // differently.
        RunFor(0.7);
        EXPECT_FALSE(Shown(mine.nendiem) || Shown(mine.LabelKieuBai));
        RunFor(0.2);
        EXPECT_EQ(CardsOpen(mine), 2u);
        EXPECT_TRUE(Shown(mine.nendiem) || Shown(mine.LabelKieuBai));
        const auto clips = audio.audio->Clips();
        if (c.sound) {
            EXPECT_NE(std::find(clips.begin(), clips.end(), c.sound), clips.end());
        }
    }
}

TEST_F(ShanKoeMeePlayTest, AnotherPlayersRevealShowsOnlyAnAutomaticEightOrNineAtOnceAndSilently) {
    const struct {
        const char* hand;
        bool shown;
        uint8_t kind;
        bool visible;
    } cases[] = {
        {"plain", true, 0, false}, {"Shan 9", true, 3, true}, {"Shan 9 kept hidden", false, 3, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.hand);
        JoinPlaying();
        Dealt();
        auto& other = SeatOf(kOther);
        audio.audio->voices.clear();
        // This is the event about another player, with his id in key 1, whether to show the hand
        // in key 2, the cards in key 3 and the kind in key 5. Kind 3 with key 2 true opens the
        // cards at once. With kind 0 or with key 2 false, the card 30 must not reach his seat.
        Dispatch(118, Params{{1, kOther},
                             {2, c.shown},
                             {3, std::vector<int32_t>{30, 40}},
                             {4, int32_t{9}},
                             {5, c.kind},
                             {6, int32_t{1}}});
        EXPECT_EQ(Shown(other.LabelKieuBai), c.visible);
        if (c.visible) {
            EXPECT_EQ(other.LabelKieuBai->Text(), "SHAN 9");
        }
        EXPECT_EQ(other.ListCards.size() == 2 && other.ListCards[0].Value == 30, c.visible);
        EXPECT_TRUE(audio.audio->Clips().empty());
    }
}

// ---- draws, the stand and the check requests

TEST_F(ShanKoeMeePlayTest, TheActionButtonsSendTheirRequests) {
    JoinPlaying();
    const struct {
        engine::Node* button;
        int32_t code;
        Params sent;
    } cases[] = {{board->BtnThemLaBai, 24, Params{{0, int32_t{24}}}},
                 {board->BtnDungRutBai, 151, Params{{0, int32_t{151}}, {1, true}}},
                 {board->BtnXet, 153, Params{{0, int32_t{153}}}}};
    // The table is joined once, so the request counts run on through the loop. Expecting exactly 1
    // works because the three buttons use three different codes.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code);
        Click(c.button);
        ASSERT_EQ(SentNow(c.code), 1u);
        EXPECT_EQ(game.WithCode(c.code).front().parameters, c.sent);
    }
}

TEST_F(ShanKoeMeePlayTest, TheOwnDrawLandsFaceUpWithItsPointOrFaceDownForTheSwipeAndARefusalOnlyHides) {
    const struct {
        const char* how;
        int16_t returnCode;
        bool faceUp;
    } cases[] = {{"face up", 0, true}, {"face down", 0, false}, {"refused", 1, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.how);
        JoinPlaying();
        Dealt();
        auto& mine = SeatK(0);
        DispatchResponse(118, Params{{1, int32_t{2 | 4}}});
        RunFor(1.0);
        ASSERT_TRUE(Shown(board->BtnThemLaBai));
        // The reveal has stopped the own clock, so it is started again by hand. Without this, the
        // check that an accepted draw stops the clock would pass on its own and the refused case
        // would have no clock to keep.
        mine.StartFillTimer(10, 10);
        DispatchResponse(
            24, Params{{2, int32_t{33}}, {3, uint8_t{0}}, {4, int32_t{7}}, {5, int32_t{2}}, {6, c.faceUp}},
            c.returnCode);
        EXPECT_FALSE(Shown(board->BtnThemLaBai));
        EXPECT_FALSE(Shown(board->BtnDungRutBai));
        // The drawn card has landed after 0.35 s, and 0.1 s later it has been turned if key 6 was
        // true. With key 6 false two cards stay open and the swipe area returns, so the third card
        // waits for the player. With 33 drawn, the own list reads 10, 20, 33.
        RunFor(0.35);
        if (c.returnCode != 0) {
            EXPECT_EQ(board->cardsMainPlayer.size(), 2u);
            EXPECT_EQ(CardsShown(mine), 2u);
            EXPECT_TRUE(TimerRuns(mine)) << "a refusal leaves the turn as it was";
            continue;
        }
        EXPECT_EQ(board->cardsMainPlayer, (std::vector<int32_t>{10, 20, 33}));
        EXPECT_EQ(CardsShown(mine), 3u);
        EXPECT_FALSE(TimerRuns(mine));
        RunFor(0.1);
        EXPECT_EQ(CardsOpen(mine), c.faceUp ? 3u : 2u);
        EXPECT_EQ(Shown(mine.GoLatBai), !c.faceUp);
        if (c.faceUp) {
            EXPECT_EQ(mine.lblDiem->Text(), ShanKoeMee_Player::ParsePoint(7));
        }
    }
}

TEST_F(ShanKoeMeePlayTest, OthersDrawingGetAThirdBackAfterItsFlight) {
    JoinPlaying();
    Dealt();
    auto& other = SeatOf(kOther);
    auto& mine = SeatK(0);
    // The list names both the other player and the own one, but the own entry must add nothing:
    // otherwise the own seat would get a card here and a second one with its own answer to code
    // 24. The other's card arrives between 0.25 s and 0.35 s.
    Dispatch(24, Params{{1, std::vector<int32_t>{kOther, kMe}}});
    RunFor(0.25);
    EXPECT_EQ(CardsShown(other), 2u);
    RunFor(0.1);
    EXPECT_EQ(CardsShown(other), 3u);
    EXPECT_EQ(CardsOpen(other), 0u);
    EXPECT_EQ(CardsShown(mine), 2u) << "the own card comes with the own answer";
}

// ---- the banker's check

TEST_F(ShanKoeMeePlayTest, TheCheckShowsTheBankerAndEachCheckedPlayerInTurn) {
    for (const bool iAmBanker : {false, true}) {
        SCOPED_TRACE(iAmBanker ? "the banker watches" : "a player is checked");
        const int32_t banker = iAmBanker ? kMe : kBanker;
        const int32_t checked2 = iAmBanker ? kBanker : kMe;
        JoinPlaying(banker);
        Dealt();
        auto& bankerSeat = SeatOf(banker);
        auto& first = SeatOf(kOther);
        auto& second = SeatOf(checked2);
        // Keys 1, 2 and 6 run in parallel: player 8 holds 1, 2 with point 5, and the second
        // checked player holds 3, 4, 5 with point 7. Key 8 names the banker and key 9 his three
        // cards, which is why his seat shows three backs even to players who may not see the
        // values.
        Dispatch(153, Params{{1, std::vector<int32_t>{kOther, checked2}},
                             {2, std::vector<int32_t>{5, 7}},
                             {3, linklib::Bytes{0, 0}},
                             {4, std::vector<int32_t>{1, 1}},
                             {6, Hands({{1, 2}, {3, 4, 5}})},
                             {7, std::vector<int32_t>{1, -1}},
                             {8, banker},
                             {9, std::vector<int32_t>{30, 31, 32}},
                             {10, int32_t{6}},
                             {11, uint8_t{0}},
                             {12, int32_t{1}}});
        // The first hand opens at about 1 s and the second at about 3 s. The checks fall at 0.98
        // and 1.02 s, then at 2.98 and 3.02 s, so the order of the checked players and the 2 s
        // between them are both fixed.
        RunFor(0.98);
        EXPECT_NE(FirstCard(first), 1);
        RunFor(0.04);
        EXPECT_EQ(FirstCard(first), 1);
        EXPECT_EQ(CardsShown(bankerSeat), 3u);
        if (iAmBanker) {
            EXPECT_EQ(FirstCard(bankerSeat), 30) << "the banker sees its own hand";
        } else {
            EXPECT_NE(FirstCard(bankerSeat), 30) << "the others see the banker's backs";
        }
        RunFor(1.96);
        EXPECT_NE(FirstCard(second), 3);
        RunFor(0.04);
        EXPECT_EQ(FirstCard(second), 3);
        // The own player checked sees the banker's hand he was checked against.
        EXPECT_EQ(FirstCard(bankerSeat), 30);
        // `DSDaXet` collects the own player once he has been checked. When he is the banker
        // himself nothing is entered, although two other players were checked.
        EXPECT_EQ(board->DSDaXet, iAmBanker ? std::vector<int32_t>{} : std::vector<int32_t>{kMe});
        RunFor(0.7);
        EXPECT_EQ(second.lblDiem->Text(), ShanKoeMee_Player::ParsePoint(7));
    }
}

// ---- the result

TEST_F(ShanKoeMeePlayTest, WinnersArePaidTwoSecondsApartAndTheBankCarriesOver) {
    JoinPlaying();
    // The pot goes 500, 300, 100: the first value is key 16, the others are what is left after
    // each payment. The own payment falls between 4.23 and 4.27 s, the one to player 8 between
    // 6.23 and 6.27 s.
    Dispatch(29, Result({kMe, kOther}, {300, 100}, 100));
    EXPECT_EQ(core::InfoMain::trangThaiNguoiChoi, State::NgoiCho);
    RunFor(2.28);
    EXPECT_TRUE(Called("HienThiTienPot 500 false")) << "without losers the pot is shown as it stands";
    RunFor(1.95);  // 4.23 s
    EXPECT_TRUE(chips->With("TraTienPotChoNguoiChoi").empty());
    RunFor(0.04);
    const int other = SeatOf(kOther).ViTriClient;
    EXPECT_EQ(chips->With("TraTienPotChoNguoiChoi"),
              (std::vector<std::string>{"TraTienPotChoNguoiChoi 0 100"}));
    EXPECT_EQ(chips->calls.back(), "RemoveChipPhinh");
    EXPECT_TRUE(Called("HienThiTienPot 300 true"));
    EXPECT_EQ(SeatK(0).Gold, 2000);
    EXPECT_EQ(core::InfoMain::SoTien, 2000) << "the own gold follows the own seat";
    RunFor(1.96);  // 6.23 s
    EXPECT_EQ(chips->With("TraTienPotChoNguoiChoi").size(), 1u);
    RunFor(0.04);
    EXPECT_EQ(chips->With("TraTienPotChoNguoiChoi").back(),
              "TraTienPotChoNguoiChoi " + std::to_string(other) + " 200");
    EXPECT_TRUE(Called("HienThiTienPot 100 true"));
    // Key 25 false and nothing handed back: the bank goes on, 0.2 s after the stakes are settled.
    RunFor(0.18);
    // At 6.45 s the banker still has his old gold, and at 6.51 s the final golds have replaced
    // those shown at payment. The own seat thus goes from 2000 to 1200, and `InfoMain::SoTien`
    // follows both times.
    EXPECT_EQ(SeatOf(kBanker).Gold, 1000);
    RunFor(0.06);
    EXPECT_EQ(chips->calls.back(), "HienThiTienPot 100 true");
    EXPECT_EQ(SeatK(0).Gold, 1200);
    EXPECT_EQ(SeatOf(kBanker).Gold, 900);
    EXPECT_EQ(SeatOf(kOther).Gold, 1150);
    EXPECT_EQ(core::InfoMain::SoTien, 1200);
    EXPECT_EQ(board->_tientrongpot, 100);
    EXPECT_TRUE(Shown(board->NenPotChotVan));
}

TEST_F(ShanKoeMeePlayTest, OnceThePotIsSpentTheLaterWinnersGetNoChipsAndNoWait) {
    JoinPlaying(kBanker, {{9, "Ba", 6, State::DangChoi}, {10, "Bon", 7, State::DangChoi}});
    // The second payment empties the pot, so just two chip payments are made. The third winner's
    // turn comes 2 s later with gold but no chips, and the fourth follows without a wait. The
    // final gold list names only the first three players, so seats 9 and 10 keep 2002 and 2003.
    Dispatch(29, Result({kMe, kOther, 9, 10}, {100, 0, 0, 0}, 0));
    RunFor(6.27);
    EXPECT_EQ(chips->With("TraTienPotChoNguoiChoi").size(), 2u);
    EXPECT_TRUE(Called("HienThiTienPot 0 true"));
    EXPECT_TRUE(chips->With("XoaChipPhinh").empty());
    RunFor(1.96);  // 8.23 s
    EXPECT_NE(SeatOf(9).Gold, 2002);
    RunFor(0.04);
    EXPECT_EQ(chips->With("TraTienPotChoNguoiChoi").size(), 2u);
    EXPECT_EQ(SeatOf(9).Gold, 2002);
    EXPECT_EQ(SeatOf(10).Gold, 2003) << "the fourth follows at once";
    EXPECT_FALSE(chips->With("XoaChipPhinh").empty());
    EXPECT_TRUE(Called("HienThiTienPot 0 false"));
}

TEST_F(ShanKoeMeePlayTest, ABankEndingInTheResultShowsEveryGoldAfterTheGameAndTheBankersOwn) {
    const struct {
        const char* how;
        bool bankerWins;
        double ended;  // when the bank is over
        bool hold;
    } cases[] = {{"the banker takes the pot", true, 6.27, true},
                 {"the bank is handed back", false, 5.27, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.how);
        JoinPlaying();
        // Sets the own gold to 1111, a value found nowhere in the result. The change to 1200 can
        // then only come from the end of the bank, and the check just before it can show that
        // nothing was updated too early.
        Dispatch(48, Params{{1, kMe}, {2, int64_t{100}}, {3, int64_t{1111}}});
        EXPECT_EQ(core::InfoMain::SoTien, 1111);
        // Nobody wins or loses against the banker here: no gold would change without the bank's end.
        Dispatch(29, Result({}, {}, 0, c.bankerWins, 1234567));
        // The checks sit 0.04 s before and after the expected end, 6.27 s or 5.27 s. Afterwards
        // the banker has 4321 from key 19 and not the 900 listed for him among the players' golds,
        // because the bank's money has been returned to him.
        RunFor(c.ended - 0.04);
        EXPECT_TRUE(Shown(board->NenPotChotVan) || !c.bankerWins);
        EXPECT_EQ(SeatK(0).Gold, 1111);
        if (c.bankerWins) {
            EXPECT_TRUE(Called("TraChip 3 3")) << "the banker takes its pot chips";
            EXPECT_EQ(board->LabelTienTraBanker->GetComponent<ui::Label>()->Text(), "1,234,567");
        }
        RunFor(0.08);
        EXPECT_FALSE(Shown(board->NenPotChotVan));
        EXPECT_EQ(board->LabelPot->Text(), "0");
        EXPECT_TRUE(Called("ResetSoPot"));
        EXPECT_TRUE(Called("HienThiTienPot 0 true"));
        EXPECT_EQ(SeatK(0).Gold, 1200);
        EXPECT_EQ(SeatOf(kOther).Gold, 1150);
        EXPECT_EQ(SeatOf(kBanker).Gold, 4321);
        EXPECT_EQ(core::InfoMain::SoTien, 1200);
        EXPECT_EQ(board->showwin, c.hold);
        // Brings the time to 4.94 s after the bank's end, still inside the hold, and the next step
        // to 5.04 s. Without a hold the table must not be cleared by this routine at all.
        RunFor(4.9);
        EXPECT_FALSE(Called("XoaTatCaChip"));
        RunFor(0.1);
        EXPECT_EQ(Called("XoaTatCaChip"), c.hold) << "the table is cleared 5 s after the bank ended";
    }
}

TEST_F(ShanKoeMeePlayTest, ASecondResultReplacesTheOneUnderWay) {
    JoinPlaying();
    Dispatch(29, Result({kMe}, {300}, 300));
    RunFor(1.5);
    // The first result would have paid the own seat about 4.25 s after its arrival, well within
    // the 9.5 s run here. A single payment, to player 8, shows that the old routine no longer runs
    // beside the new one.
    Dispatch(29, Result({kOther}, {200}, 200));
    RunFor(8);
    const int other = SeatOf(kOther).ViTriClient;
    EXPECT_EQ(chips->With("TraTienPotChoNguoiChoi"),
              (std::vector<std::string>{"TraTienPotChoNguoiChoi " + std::to_string(other) + " 100"}));
}

// ---- the early end of a bank

TEST_F(ShanKoeMeePlayTest, AnEarlyWinHandsThePotBackToASeatedBankerAndOnlySetsTheOwnStateOtherwise) {
    JoinPlaying(kMe);
    // Id 55 sits nowhere at the table, so there is no seat to hand the pot to. Three seconds are
    // longer than the full sequence of the seated case below, which makes the empty call list
    // meaningful.
    Dispatch(47, Params{{1, int32_t{55}}, {2, int64_t{900}}, {3, int64_t{5000}}});
    RunFor(3);
    EXPECT_TRUE(chips->calls.empty());
    EXPECT_TRUE(Shown(board->NenPotChotVan));
    EXPECT_FALSE(board->showwin);
    EXPECT_EQ(core::InfoMain::trangThaiNguoiChoi, State::NgoiCho);

    JoinPlaying(kMe);
    Dispatch(47, Params{{1, kMe}, {2, int64_t{900}}, {3, int64_t{5000}}});
    // The end has two steps. After about 1 s the chips and the amount of 900 go to the banker; a
    // second later the pot and the banker's mark disappear, the gold becomes 5000 and the hold
    // starts. `showwin` must still be false between the two.
    RunFor(1.02);
    EXPECT_TRUE(Called("TraChip 0 0"));
    EXPECT_TRUE(Called("HienThiTienPot 0 true"));
    EXPECT_EQ(board->LabelTienTraBanker->GetComponent<ui::Label>()->Text(), "900");
    EXPECT_FALSE(board->showwin);
    RunFor(1.0);
    EXPECT_TRUE(board->showwin);
    EXPECT_FALSE(Shown(board->NenPotChotVan));
    EXPECT_FALSE(Shown(board->sprbanker));
    EXPECT_EQ(board->lblTienPot->Text(), "0");
    EXPECT_EQ(SeatK(0).Gold, 5000);
    EXPECT_EQ(core::InfoMain::SoTien, 5000);
    EXPECT_EQ(SeatK(0).Avatar->GetColor(), ShanKoeMee_Player::kGrey);
}

// ---- offered actions, toggles and the automatic action

TEST_F(ShanKoeMeePlayTest, OfferedActionsShowAsButtonsOrAsToggles) {
    JoinPlaying();
    // Flag 2 stands for draw, 4 for stand and 8 for check, while 16 turns what is offered into
    // toggles. So 2 | 4 | 16 shows two toggles and 2 | 4 two buttons. The cases share one table,
    // so each also proves that the controls of the one before are gone.
    const struct {
        int32_t flags;
        bool draw, stand, check, drawToggle, standToggle, checkToggle;
    } cases[] = {{2 | 4 | 16, false, false, false, true, true, false},
                 {2 | 4, true, true, false, false, false, false},
                 {8 | 16, false, false, false, false, false, true},
                 {8, false, false, true, false, false, false},
                 {0, false, false, false, false, false, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.flags);
        DispatchResponse(20, Params{{2, c.flags}, {3, int32_t{0}}});
        EXPECT_EQ(Shown(board->BtnThemLaBai), c.draw);
        EXPECT_EQ(Shown(board->BtnDungRutBai), c.stand);
        EXPECT_EQ(Shown(board->BtnXet), c.check);
        EXPECT_EQ(Shown(board->ToggleRut), c.drawToggle);
        EXPECT_EQ(Shown(board->ToggleDung), c.standToggle);
        EXPECT_EQ(Shown(board->ToggleXet), c.checkToggle);
    }
}

TEST_F(ShanKoeMeePlayTest, OfferedActionsTakeTheCallToStakeOffTheTable) {
    JoinPlaying();
    const struct {
        const char* notice;
        int32_t flags;
        bool kept;
    } cases[] = {{"moidatcuoc", 2 | 4, false},  // Draw and Stop offered: staking is over
                 {"moidatcuoc", 8, false},
                 {"moidatcuoc", 0, true},  // nothing offered: nothing has changed
                 {"demnguocvaovanmoi", 2 | 4, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.notice) + " " + std::to_string(c.flags));
        // Puts the notice back for each case, since an earlier case may have removed it. The
        // assertion after it makes sure that a hidden label is the work of the answer and not of a
        // notice that never appeared.
        board->SetDongHo(10, c.notice);
        ASSERT_TRUE(Shown(board->lblThongBao));
        DispatchResponse(20, Params{{2, c.flags}, {3, int32_t{0}}});
        EXPECT_EQ(Shown(board->lblThongBao), c.kept);
    }
}

// The registration toggles once came up blank: a player offered them must read what each one registers.
TEST_F(ShanKoeMeePlayTest, TheRegistrationTogglesSayWhatTheyRegister) {
    EnglishTexts english;
    JoinPlaying();
    DispatchResponse(20, Params{{2, int32_t{2 | 4 | 16}}, {3, int32_t{0}}});
    EXPECT_EQ(ToggleCaption(board->ToggleRut), "Draw");
    EXPECT_EQ(ToggleCaption(board->ToggleDung), "Stop");
    DispatchResponse(20, Params{{2, int32_t{8 | 16}}, {3, int32_t{0}}});
    EXPECT_EQ(ToggleCaption(board->ToggleXet), "Compare");
}

TEST_F(ShanKoeMeePlayTest, TheOwnTurnDoesTheFirstRegisteredActionOfferedThenWithdrawsTheRegistrations) {
    const struct {
        const char* what;
        bool rut, dung, xet;
        int32_t flags;
        int32_t sentCode;                // 0: nothing
        // These are the registration numbers sent in key 1 of request 74, not the offer flags: the
        // check is flag 8 in the offer but 4 here.
        std::vector<int32_t> withdrawn;  // registrations taken back after it
        bool togglesKept;
    } cases[] = {
        {"stand registered, only a draw offered", false, true, false, 2, 0, {}, true},
        {"draw and stand registered and offered", true, true, false, 2 | 4, 24, {2, 1}, false},
        {"check registered and offered", false, false, true, 8, 153, {4}, false},
        {"toggles offered", true, false, false, 2 | 16, 0, {}, true},
    };
    JoinPlaying();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        board->ToggleRut->Set(c.rut);
        board->ToggleDung->Set(c.dung);
        board->ToggleXet->Set(c.xet);
        // Setting the toggles can send requests of its own. They are carried over and dropped
        // first, so the list below holds only what the offered actions caused.
        PumpFor(0.3);
        game.requests.clear();
        DispatchResponse(20, Params{{2, c.flags}, {3, int32_t{0}}});
        PumpFor(0.3);
        std::vector<int32_t> codes, withdrawn;
        for (const auto& r : game.requests) {
            codes.push_back(r.parameters.GetInt(0));
            if (r.parameters.GetInt(0) == 74) {
                EXPECT_FALSE(r.parameters.GetBool(2));
                withdrawn.push_back(r.parameters.GetInt(1));
            }
        }
        if (c.sentCode != 0) {
            ASSERT_FALSE(codes.empty());
            EXPECT_EQ(codes.front(), c.sentCode) << "the action goes before the withdrawals";
            // Draw and stand are both registered and offered in one case, yet only one action may
            // go out, and the table expects the draw. The sum over the three action codes catches
            // a second one sent in the same turn.
            EXPECT_EQ(std::count(codes.begin(), codes.end(), 24) +
                          std::count(codes.begin(), codes.end(), 151) +
                          std::count(codes.begin(), codes.end(), 153),
                      1);
        } else {
            EXPECT_TRUE(std::all_of(codes.begin(), codes.end(), [](int32_t k) { return k == 74; }));
        }
        // Both lists are sorted because the order among the withdrawals does not matter here.
        // Where nothing is expected, the comparison also rules out a stray withdrawal that the
        // check above would let through.
        std::sort(withdrawn.begin(), withdrawn.end());
        auto expected = c.withdrawn;
        std::sort(expected.begin(), expected.end());
        EXPECT_EQ(withdrawn, expected);
        EXPECT_EQ(board->ToggleRut->Value(), c.togglesKept && c.rut);
        EXPECT_EQ(board->ToggleDung->Value(), c.togglesKept && c.dung);
        if (c.flags == 2) {
            EXPECT_TRUE(Shown(board->BtnThemLaBai));
        }
    }
}

TEST_F(ShanKoeMeePlayTest, ARegistrationShowsOnThePlayersNameLineButNotTheBankers) {
    JoinPlaying();
    auto& other = SeatOf(kOther);
    auto& banker = SeatOf(kBanker);
    const std::string bankerName = banker.lblName->Text();
    // The registration arrives for the banker first and must leave his name alone. For player 8
    // value 0 then writes the stand text in red and value 2 replaces it with the draw text in
    // green, so a later registration overwrites an earlier one.
    Dispatch(74, Params{{1, kBanker}, {2, int32_t{2}}});
    EXPECT_EQ(banker.lblName->Text(), bankerName);
    Dispatch(74, Params{{1, kOther}, {2, int32_t{0}}});
    EXPECT_EQ(other.lblName->Text(), ui::Localization::Get("dungshankoemee"));
    EXPECT_EQ(other.lblName->GetColor(), table::BackGroundBoard::kRed);
    Dispatch(74, Params{{1, kOther}, {2, int32_t{2}}});
    EXPECT_EQ(other.lblName->Text(), ui::Localization::Get("rutshankoemee"));
    EXPECT_EQ(other.lblName->GetColor(), table::BackGroundBoard::kGreen);
}

// ---- the clock and the hold

TEST_F(ShanKoeMeePlayTest, TheClockIgnoresNoTimeAndTheHoldClearsAfterFiveSecondsUnlessACountdownCame) {
    JoinPlaying();
    board->dongHoDemNguoc->node().SetActive(false);
    board->lblThongBao->SetText("before");
    // Zero seconds must leave both clock and notice untouched. The clock was hidden and the text
    // set to "before" by hand, so a call that did take effect would be seen in either of them.
    board->SetDongHo(0, "moidatcuoc");
    EXPECT_FALSE(Shown(board->dongHoDemNguoc));
    EXPECT_EQ(board->lblThongBao->Text(), "before");

    board->SetShowWin(true);
    RunFor(4.99);
    EXPECT_FALSE(Called("XoaTatCaChip"));
    RunFor(0.02);
    EXPECT_TRUE(Called("XoaTatCaChip"));
    EXPECT_FALSE(board->showwin);

    // The first hold has already recorded a clearing, which `Called` would find again, so the list
    // is emptied before the second hold.
    chips->calls.clear();
    board->SetShowWin(true);
    RunFor(2);
    // The countdown comes 2 s into the hold. The run then goes on to 6 s, past the 5 s at which
    // the table would have been cleared, so no clearing means that the countdown cancelled it.
    Dispatch(49, Params{{1, int32_t{5}}});
    RunFor(4);
    EXPECT_FALSE(Called("XoaTatCaChip"));
}

}  // namespace
