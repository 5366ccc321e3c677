// The local server's poker dealer on its own: the hands it ranks, the pots it splits, and whole hands
// played through its clock against its house player.
#include <gtest/gtest.h>

#include <map>
#include <numeric>

#include "TurnBettingTable.h"
#include "devserver/dealers/cards/PokerDealer.h"
#include "devserver/dealers/cards/PokerHands.h"

namespace {

using devserver::cards::BestPokerHand;
using devserver::cards::CardSeat;
using devserver::cards::PokerDealer;
using devserver::cards::PokerHandType;
using devserver::cards::SplitPots;
using devserver::cards::TableMessage;
using linklib::Params;

using devserver_testing::C;

TEST(PokerHandsTest, TheBestFiveOfSevenAreTypedAndRanked) {
    struct Case {
        const char* what;
        std::vector<int32_t> cards;
        PokerHandType type;
        std::vector<int32_t> best;  // sorted
    } cases[] = {
        {"royal flush",
         {C(14, 3), C(13, 3), C(12, 3), C(11, 3), C(10, 3), C(2), C(3)},
         PokerHandType::RoyalFlush,
         {C(10, 3), C(11, 3), C(12, 3), C(13, 3), C(14, 3)}},
        {"the wheel in one suit",
         {C(14, 1), C(2, 1), C(3, 1), C(4, 1), C(5, 1), C(9), C(13, 2)},
         PokerHandType::StraightFlush,
         {C(2, 1), C(3, 1), C(4, 1), C(5, 1), C(14, 1)}},
        {"four of a kind with the best kicker",
         {C(8), C(8, 1), C(8, 2), C(8, 3), C(3), C(12), C(14, 2)},
         PokerHandType::FourOfAKind,
         {C(8), C(8, 1), C(8, 2), C(8, 3), C(14, 2)}},
        {"two threes make the higher full house",
         {C(5), C(5, 1), C(5, 2), C(9), C(9, 1), C(9, 2), C(2)},
         PokerHandType::FullHouse,
         {C(5), C(5, 1), C(9), C(9, 1), C(9, 2)}},
        {"a flush over a straight",
         {C(2, 2), C(6, 2), C(9, 2), C(11, 2), C(13, 2), C(10), C(12, 1)},
         PokerHandType::Flush,
         {C(2, 2), C(6, 2), C(9, 2), C(11, 2), C(13, 2)}},
        {"six cards in a row: the top five",
         {C(4), C(5, 1), C(6), C(7, 2), C(8), C(9, 3), C(13)},
         PokerHandType::Straight,
         {C(5, 1), C(6), C(7, 2), C(8), C(9, 3)}},
        {"three pairs: the top two and the best kicker",
         {C(3), C(3, 1), C(7), C(7, 1), C(10), C(10, 1), C(4)},
         PokerHandType::TwoPairs,
         {C(4), C(7), C(7, 1), C(10), C(10, 1)}},
        {"a high card",
         {C(2), C(4, 1), C(6), C(8, 2), C(10), C(12, 3), C(13)},
         PokerHandType::HighCard,
         {C(6), C(8, 2), C(10), C(12, 3), C(13)}},
    };
    for (const Case& c : cases) {
        const auto hand = BestPokerHand(c.cards);
        EXPECT_EQ(hand.type, c.type) << c.what;
        std::vector<int32_t> best = hand.best;
        std::sort(best.begin(), best.end());
        EXPECT_EQ(best, c.best) << c.what;
    }
}

TEST(PokerHandsTest, HandsOfOneTypeCompareByTheRanksThatMakeThemThenTheKickers) {
    const std::vector<int32_t> board{C(2), C(7, 1), C(9, 2), C(12, 3), C(5, 1)};
    auto with = [&](int32_t a, int32_t b) {
        std::vector<int32_t> seven{a, b};
        seven.insert(seven.end(), board.begin(), board.end());
        return BestPokerHand(seven);
    };
    struct Case {
        const char* what;
        int32_t strongA, strongB, weakA, weakB;
    } cases[] = {
        {"the higher pair", C(13), C(13, 1), C(10), C(10, 1)},
        {"one pair, the better kicker", C(12), C(14), C(12, 1), C(13)},
        {"a pair against the high card", C(3), C(3, 1), C(14), C(13)},
    };
    for (const Case& c : cases) {
        EXPECT_GT(with(c.strongA, c.strongB), with(c.weakA, c.weakB)) << c.what;
    }
    // The five-high straight is the lowest: the ace counts one there.
    EXPECT_GT(BestPokerHand(std::vector<int32_t>{C(2), C(3, 1), C(4), C(5, 2), C(6), C(13), C(12, 1)}),
              BestPokerHand(std::vector<int32_t>{C(2), C(3, 1), C(4), C(5, 2), C(14), C(13), C(12, 1)}));
    // The board plays for both: a split.
    EXPECT_EQ(BestPokerHand(std::vector<int32_t>{C(3), C(4, 1), C(10), C(10, 1), C(11), C(11, 1), C(14)}),
              BestPokerHand(std::vector<int32_t>{C(3, 2), C(4, 3), C(10), C(10, 1), C(11), C(11, 1), C(14)}));
}

TEST(PokerPotsTest, EachAllInLevelEndsAPotThatOnlyThoseWhoReachedItMayWin) {
    struct Case {
        const char* what;
        std::vector<int64_t> putIn;
        std::vector<bool> folded;
        std::vector<int64_t> amounts;
        std::vector<std::vector<int32_t>> eligible;
    } cases[] = {
        {"equal stakes: one pot", {400, 400, 400}, {false, false, false}, {1200}, {{1, 2, 3}}},
        {"a short all-in", {100, 400, 400}, {false, false, false}, {300, 600}, {{1, 2, 3}, {2, 3}}},
        {"a fold leaves its chips in", {200, 400, 400}, {true, false, false}, {1000}, {{2, 3}}},
        {"a fold after matching the bets wins nothing",
         {400, 400, 400},
         {true, false, false},
         {1200},
         {{2, 3}}},
        {"two all-ins",
         {100, 250, 400, 400},
         {false, false, false, false},
         {400, 450, 300},
         {{1, 2, 3, 4}, {2, 3, 4}, {3, 4}}},
        {"an uncalled bet goes back", {1000, 300}, {false, false}, {600, 700}, {{1, 2}, {1}}},
    };
    for (const Case& c : cases) {
        std::vector<int32_t> ids(c.putIn.size());
        std::iota(ids.begin(), ids.end(), 1);
        const auto pots = SplitPots(ids, c.putIn, c.folded);
        ASSERT_EQ(pots.size(), c.amounts.size()) << c.what;
        for (size_t i = 0; i < pots.size(); ++i) {
            EXPECT_EQ(pots[i].amount, c.amounts[i]) << c.what << " pot " << i;
            EXPECT_EQ(pots[i].eligible, c.eligible[i]) << c.what << " pot " << i;
        }
    }
}

constexpr int32_t kUid = 7;
constexpr int64_t kStake = 1000;
constexpr int64_t kGold = 100000;
constexpr int32_t kBet = 48, kNewRound = 20, kEnd = 46, kResult = 29, kEarlyWin = 47, kCountdown = 49,
                  kStart = 18, kJoin = 9;

using devserver_testing::Play;

// One poker table of five seats heads-up against its house player.
struct PokerTable : devserver_testing::TurnBettingTable<PokerDealer> {
    explicit PokerTable(uint64_t seed)
        : TurnBettingTable(seed, {{kBet, 6, 16, 8}, {kNewRound, 6, 16, 8}}, kStake, 5, kGold) {}
};

// Seeded hands against the house player, each played by another line of play. The winners were read off
// the dealt cards and checked by hand (seed 4: 4-4 and Q-Q on the board beat the house's pair of queens;
// seed 8: the house's three sixes and two jacks beat two pairs, after its raise of 2,000 was called).
TEST(PokerDealerTest, SeededHandsPayTheWinnerThePotAndTheAccountsAddUp) {
    struct Case {
        const char* what;
        uint64_t seed;
        Play play;
        bool playerWins;
        int64_t pot;
        bool early;   // ended by a fold
        int64_t net;  // the person's gold after the hand less before
        // Betting rounds opened after the first: none once nobody is left to bet against (the board of an
        // all-in called is dealt with the end at once).
        size_t streets;
    } cases[] = {
        {"the small blind folds and loses it", 1, Play::FoldAtOnce, false, 3000, true, -1000, 0},
        {"two pairs win the showdown", 4, Play::CallOrCheck, true, 4000, false, 2000, 3},
        {"a full house beats two pairs", 8, Play::CallOrCheck, false, 12000, false, -6000, 3},
        {"the house folds to a raise", 2, Play::RaiseThenCall, true, 7000, true, 2000, 0},
        {"an all-in called and lost", 1, Play::AllInAtOnce, false, 200000, false, -100000, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        PokerTable t(c.seed);
        t.PlayHand(c.play);
        const bool early = !t.Sent(kEarlyWin).empty();
        ASSERT_EQ(early, c.early);
        const Params result = early ? t.Sent(kEarlyWin)[0].params : t.Sent(kResult)[0].params;
        const int32_t winner = result.GetInt(early ? 6 : 1);
        EXPECT_EQ(winner == kUid, c.playerWins);
        EXPECT_EQ(result.GetLong(early ? 7 : 2), c.pot);
        // Gold moves on the person's account only; the house keeps its own in its seat.
        EXPECT_EQ(t.paid[kUid], c.net);
        EXPECT_EQ(t.paid.count(t.house), 0u);
        EXPECT_EQ(t.Sent(kNewRound).size(), c.streets);
        EXPECT_EQ(result.GetLong(early ? 8 : 3), winner == kUid ? kGold + c.net : 10'000'000 - c.net)
            << "the winner's gold after the pot is his gold before, and what the other lost";
        if (!early) {
            ASSERT_EQ(t.Sent(kEnd).size(), 1u);
            EXPECT_EQ(t.Sent(kEnd)[0].params.GetArray<int64_t>(10), std::vector<int64_t>{c.pot});
        }
    }
}

TEST(PokerDealerTest, AHandTheBoardPlaysForBothIsSplit) {
    // Seed 5: both make 6-7-8-9-10 with the board's 7 8 9 10 and a six of their own.
    PokerTable t(5);
    t.PlayHand(Play::CallOrCheck);
    const auto results = t.Sent(kResult);
    ASSERT_EQ(results.size(), 2u);
    for (const auto& r : results) {
        EXPECT_EQ(r.params.GetLong(2), 2000);
        EXPECT_EQ(r.params.GetArray<int32_t>(7), std::vector<int32_t>{2}) << "two winners of the pot";
        EXPECT_EQ(r.params.GetInt(5), 4) << "a straight";
    }
    EXPECT_EQ(t.paid[kUid], 0);
}

TEST(PokerDealerTest, TheHandRunsInOrderAndTheButtonMovesOn) {
    PokerTable t(4);
    ASSERT_EQ(t.Sent(kJoin).size(), 1u) << "a house player sits by the lone player";
    EXPECT_LT(t.house, 0);
    EXPECT_EQ(t.Sent(kCountdown).size(), 1u);
    t.PlayHand(Play::CallOrCheck);
    // The countdown, the start with the gold before the blinds, the deal to the person only with his turn
    // first (heads-up the dealer is the small blind and acts first), three new rounds, the end, the result.
    std::vector<int32_t> codes;
    for (const auto& m : t.sent) {
        if (m.code != kBet) codes.push_back(m.code);
    }
    EXPECT_EQ(codes, (std::vector<int32_t>{kJoin, kCountdown, kStart, kNewRound, kNewRound, kNewRound, kEnd,
                                           kResult}));
    const Params start = t.Sent(kStart)[0].params;
    EXPECT_EQ(start.GetArray<int32_t>(1), (std::vector<int32_t>{kUid, t.house}));
    EXPECT_EQ(start.GetArray<int64_t>(2), (std::vector<int64_t>{kGold, 10'000'000}));
    const TableMessage deal = t.Sent(kBet)[0];
    EXPECT_EQ(deal.toUid, kUid);
    EXPECT_EQ(deal.params.GetInt(1), 5);
    EXPECT_EQ(deal.params.GetArray<int32_t>(2).size(), 2u);
    EXPECT_EQ(deal.params.GetInt(3), kUid) << "the dealer";
    EXPECT_EQ(deal.params.GetInt(4), t.house) << "the big blind";
    EXPECT_EQ(deal.params.GetInt(5), kUid) << "the small blind";
    EXPECT_EQ(deal.params.GetInt(6), kUid) << "the first turn";
    EXPECT_EQ(deal.params.GetLong(8), 1000) << "the small blind calls 1,000 more";
    EXPECT_EQ(deal.params.GetArray<int32_t>(16), (std::vector<int32_t>{2, 3}));
    const auto rounds = t.Sent(kNewRound);
    ASSERT_EQ(rounds.size(), 3u);
    const std::vector<int32_t> flop = rounds[0].params.GetArray<int32_t>(15);
    const std::vector<int32_t> river = rounds[2].params.GetArray<int32_t>(15);
    EXPECT_EQ(std::count(flop.begin(), flop.end(), -1), 2) << "the flop";
    EXPECT_EQ(std::count(river.begin(), river.end(), -1), 0);
    EXPECT_EQ(t.Sent(kEnd)[0].params.GetArray<int32_t>(4), river);

    // The next hand: the house deals, posts the small blind and acts first.
    t.Run(PokerDealer::kAfterResult + PokerDealer::kCountdown + PokerDealer::kStartToDeal + 0.05);
    const TableMessage next = t.Sent(kBet).back();
    EXPECT_EQ(next.params.GetInt(1), 5);
    EXPECT_EQ(next.params.GetInt(3), t.house);
    EXPECT_EQ(next.params.GetInt(5), t.house);
    EXPECT_EQ(next.params.GetInt(6), t.house);
}

TEST(PokerDealerTest, TurnsOutOfOrderOrNotAllowedAreDroppedAndALapsedClockFolds) {
    PokerTable t(1);
    t.Run(PokerDealer::kCountdown + PokerDealer::kStartToDeal + 0.05);
    ASSERT_EQ(t.Sent(kBet).size(), 1u) << "the deal; the person's turn, 1,000 to call";
    const size_t before = t.sent.size();
    const Params refused[] = {
        Params{{1, uint8_t{1}}},                        // a check with 1,000 to call
        Params{{1, uint8_t{3}}, {2, int64_t{1500}}},    // a raise below the call plus the table's bet
        Params{{1, uint8_t{3}}, {2, int64_t{200000}}},  // more than his gold
        Params{{1, uint8_t{9}}},                        // no such action
        Params{},
    };
    for (const Params& p : refused) t.dealer.OnRequest(kUid, kBet, p, t.now);
    t.dealer.OnRequest(t.house, kBet, Params{{1, uint8_t{2}}}, t.now);  // not the house's turn
    EXPECT_EQ(t.sent.size(), before) << "nothing is answered, the turn stays";
    EXPECT_TRUE(t.paid.count(kUid) && t.paid[kUid] == -1000) << "only the small blind is taken";

    // His clock runs out (after the deal is shown and a second's grace): he cannot check, so he folds.
    t.Run(2 * 2 * PokerDealer::kDealCardSeconds + PokerDealer::kTurnSeconds + PokerDealer::kGrace - 0.1);
    EXPECT_TRUE(t.Sent(kEarlyWin).empty());
    t.Run(0.2);
    ASSERT_EQ(t.Sent(kEarlyWin).size(), 1u);
    EXPECT_EQ(t.Sent(kEarlyWin)[0].params.GetInt(5), kUid);
    EXPECT_EQ(t.paid[kUid], -1000);
}

TEST(PokerDealerTest, APlayerWhoLeavesMidHandFoldsAndHisBlindStaysInThePot) {
    // Three at the table: the person first (the dealer), the house (the small blind), a second person
    // (the big blind), who leaves while the first is to act.
    constexpr int32_t kOther = 8;
    PokerTable t(1);
    t.dealer.Sit(CardSeat{kOther, "You", kGold, 2, false}, t.now);
    t.Run(PokerDealer::kCountdown + PokerDealer::kStartToDeal + 0.05);
    ASSERT_EQ(t.Sent(kBet).size(), 2u) << "the deal to each person";
    ASSERT_EQ(t.Sent(kBet)[0].params.GetInt(4), kOther) << "the big blind";
    ASSERT_EQ(t.Sent(kBet)[0].params.GetInt(6), kUid) << "the first turn";
    t.dealer.Leave(kOther);
    EXPECT_TRUE(t.Sent(kEarlyWin).empty()) << "two are still in";
    t.dealer.OnRequest(kUid, kBet, Params{{1, uint8_t{0}}}, t.now);
    ASSERT_EQ(t.Sent(kEarlyWin).size(), 1u) << "the fold leaves the house alone in the hand";
    const Params win = t.Sent(kEarlyWin)[0].params;
    EXPECT_EQ(win.GetInt(6), t.house);
    EXPECT_EQ(win.GetLong(7), 3 * kStake) << "both blinds, the one who left's among them";
    EXPECT_EQ(t.paid[kOther], -2 * kStake);
    EXPECT_EQ(t.paid[kUid], 0);
}

TEST(PokerDealerTest, OneSeedSendsTheSameMessages) {
    auto run = [](uint64_t seed) {
        PokerTable t(seed);
        t.PlayHand(Play::CallOrCheck);
        std::string all;
        for (const auto& m : t.sent) all += std::to_string(m.code) + m.params.ToString() + "\n";
        return all;
    };
    EXPECT_EQ(run(3), run(3));
    EXPECT_NE(run(3), run(4));
}

}  // namespace
