// The local server's Lieng dealer on its own: the order of its hands, and whole hands played through its
// clock against its house player, the gold of both sides adding up.
#include <gtest/gtest.h>

#include <map>
#include <nlohmann/json.hpp>

#include "TurnBettingTable.h"
#include "devserver/dealers/cards/LiengDealer.h"

namespace {

using devserver::cards::CardSeat;
using devserver::cards::LiengDealer;
using devserver::cards::LiengHand;
using devserver::cards::RankLieng;
using devserver::cards::TableMessage;
using linklib::Params;

using devserver_testing::C;

// For a hand without a pattern the kind is its points: nine, eight and four make 21, so 1. An ace
// counts 1, tens and courts count 0, and five, four and ten therefore make 9. The ace closes a run
// after the king or opens one before the two, but cannot stand in the middle.
TEST(LiengHandsTest, ThreeCardsAreKindedByTheLiengOrder) {
    struct Case {
        const char* what;
        std::vector<int32_t> cards;
        int32_t kind;
    } cases[] = {
        {"three aces", {C(14), C(14, 1), C(14, 2)}, LiengHand::kTriple},
        {"three twos", {C(2, 3), C(2), C(2, 1)}, LiengHand::kTriple},
        {"a run in any order and suits", {C(9, 2), C(7), C(8, 1)}, LiengHand::kRun},
        {"queen, king, ace", {C(13), C(14, 1), C(12, 2)}, LiengHand::kRun},
        {"ace, two, three", {C(3), C(14, 1), C(2, 2)}, LiengHand::kRun},
        {"king, ace, two is no run: 1 + 2 points", {C(13), C(14, 1), C(2, 2)}, 3},
        {"three courts", {C(11), C(13, 1), C(11, 2)}, LiengHand::kCourts},
        {"an ace is no court: 1 point", {C(11), C(13, 1), C(14, 2)}, 1},
        {"a ten is no court and counts nothing", {C(10), C(12, 1), C(13, 2)}, 0},
        {"pips modulo ten", {C(9), C(8, 1), C(4, 2)}, 1},
        {"nine points", {C(5), C(4, 1), C(10, 2)}, 9},
    };
    for (const Case& c : cases) EXPECT_EQ(RankLieng(c.cards).kind, c.kind) << c.what;
}

// Kind decides first, cards only within the same kind. In the points tie both hands are worth 0 (1
// + 5 + 4 and 0 + 6 + 4, modulo ten), and the ace beats the king although it adds only one point.
// In ace-two-three the ace is low, which makes that the weakest run.
TEST(LiengHandsTest, KindsRankAboveEachOtherAndTiesGoToTheHigherCards) {
    struct Case {
        const char* what;
        std::vector<int32_t> strong, weak;
    } cases[] = {
        {"the lowest three of a kind over the best run", {C(2), C(2, 1), C(2, 2)}, {C(12), C(13), C(14)}},
        {"the lowest run over three courts", {C(14), C(2, 1), C(3)}, {C(13), C(13, 1), C(12)}},
        {"three courts over nine points", {C(11), C(11, 1), C(12)}, {C(5), C(4, 1), C(10, 2)}},
        {"nine points over eight", {C(5), C(4, 1), C(10, 2)}, {C(5), C(3, 1), C(10, 2)}},
        {"three aces over three kings", {C(14), C(14, 1), C(14, 2)}, {C(13), C(13, 1), C(13, 2)}},
        {"queen-king-ace over jack-queen-king", {C(12), C(13), C(14)}, {C(11), C(12), C(13)}},
        {"two-three-four over ace-two-three", {C(2), C(3), C(4)}, {C(14), C(2, 1), C(3, 1)}},
        {"points tied: the ace is the highest card", {C(14), C(5), C(4)}, {C(13), C(6), C(4, 1)}},
        {"courts tied on the king: the queen next", {C(13), C(12), C(11)}, {C(13, 1), C(11, 1), C(11, 2)}},
    };
    for (const Case& c : cases) EXPECT_GT(RankLieng(c.strong), RankLieng(c.weak)) << c.what;
    EXPECT_EQ(RankLieng({C(9), C(8), C(4)}), RankLieng({C(9, 1), C(8, 2), C(4, 3)})) << "suits never count";
}

constexpr int32_t kUid = devserver_testing::TurnBettingTable<LiengDealer>::kUid;
constexpr int64_t kStake = 1000;
constexpr int64_t kGold = 100000;
constexpr int64_t kHouseGold = 10'000'000;
// Message codes. kBet travels both ways: the dealer sends it for the deal and for each action
// shown, and a player's own action comes in under the same code.
constexpr int32_t kBet = 48, kEnd = 46, kResult = 29, kEarlyWin = 47, kCountdown = 49, kStart = 18, kJoin = 9;

using devserver_testing::Play;

// One Lieng table of nine seats heads-up against its house player.
struct LiengTable : devserver_testing::TurnBettingTable<LiengDealer> {
    // The seed settles the cards and the house's choices, so a test can count on the course of a
    // hand once it has picked a seed.
    explicit LiengTable(uint64_t seed) : TurnBettingTable(seed, {{kBet, 3, 12, 5}}, kStake, 9, kGold) {}
};

TEST(LiengDealerTest, AHandRunsFromTheAnteToTheResultAndTheFirstTurnMovesOn) {
    // This hand has to reach a showdown: were it ended by a fold, kEarlyWin would turn up in the
    // list of codes below in place of kEnd and kResult.
    LiengTable t(3);
    ASSERT_EQ(t.Sent(kJoin).size(), 1u) << "a house player sits by the lone player";
    t.PlayHand(Play::CallOrCheck);
    std::vector<int32_t> codes;
    for (const auto& m : t.sent) {
        // Bet messages are left out because their number depends on how the hand is played; the
        // remaining codes have a fixed order.
        if (m.code != kBet) codes.push_back(m.code);
    }
    EXPECT_EQ(codes, (std::vector<int32_t>{kJoin, kCountdown, kStart, kEnd, kResult}));
    const Params start = t.Sent(kStart)[0].params;
    EXPECT_EQ(start.GetArray<int32_t>(1), (std::vector<int32_t>{kUid, t.house}));
    EXPECT_EQ(start.GetArray<int64_t>(2), (std::vector<int64_t>{kGold, kHouseGold}))
        << "the gold before the ante";
    EXPECT_EQ(start.GetLong(3), kStake) << "the ante is the table's bet";

    const TableMessage deal = t.Sent(kBet)[0];
    EXPECT_EQ(deal.toUid, kUid) << "the deal goes to the person only";
    // Parameter 1 says what a bet message is about: 5 is the deal, while 0 to 3 are fold, check,
    // call and raise.
    EXPECT_EQ(deal.params.GetInt(1), 5);
    const std::vector<int32_t> cards = deal.params.GetArray<int32_t>(2);
    ASSERT_EQ(cards.size(), 3u);
    EXPECT_EQ(deal.params.GetInt(15), RankLieng(cards).kind) << "his own hand's kind";
    EXPECT_EQ(deal.params.GetArray<int32_t>(14), (std::vector<int32_t>{kUid, t.house}))
        << "dealt from the first";
    EXPECT_EQ(deal.params.GetInt(3), kUid) << "the first turn";
    EXPECT_EQ(deal.params.GetInt(4), LiengDealer::kTurnSeconds);
    EXPECT_EQ(deal.params.GetLong(5), 0) << "the antes are level: nothing to call";
    EXPECT_EQ(deal.params.GetArray<int32_t>(12), (std::vector<int32_t>{1, 3})) << "check or raise";

    // The end shows both hands with their kinds; the winner holds the better one.
    const Params end = t.Sent(kEnd)[0].params;
    // Parameter 2 is JSON text inside the message, with one list of cards for each player in the
    // order of the deal, so entry 0 is the person and entry 1 the house.
    const auto record = nlohmann::json::parse(end.GetString(2)).at("LaBaiNguoiChoi");
    ASSERT_EQ(record.size(), 2u);
    EXPECT_EQ(record[0].get<std::vector<int32_t>>(), cards);
    const std::vector<int32_t> kinds = end.GetArray<int32_t>(5);
    const LiengHand mine = RankLieng(cards), theirs = RankLieng(record[1].get<std::vector<int32_t>>());
    EXPECT_EQ(kinds, (std::vector<int32_t>{mine.kind, theirs.kind}));
    const int64_t pot = end.GetArray<int64_t>(10).at(0);
    const Params result = t.Sent(kResult)[0].params;
    EXPECT_EQ(result.GetInt(1), mine > theirs ? kUid : t.house);
    EXPECT_EQ(result.GetLong(2), pot);
    EXPECT_EQ(result.GetInt(5), mine > theirs ? mine.kind : theirs.kind);

    // The next hand: the house is dealt first and acts first.
    t.Run(LiengDealer::kEndToResult + LiengDealer::kAfterResult + LiengDealer::kCountdown +
          LiengDealer::kStartToDeal + 0.05);
    const TableMessage next = t.Sent(kBet).back();
    EXPECT_EQ(next.params.GetInt(1), 5);
    EXPECT_EQ(next.params.GetArray<int32_t>(14), (std::vector<int32_t>{t.house, kUid}));
    EXPECT_EQ(next.params.GetInt(3), t.house);
}

// Many seeded hands by each line of play: every hand ends with the chips of both sides in the winner's
// gold, the showdown's winner holds the better Lieng hand, and a fold costs the folder what he put in.
TEST(LiengDealerTest, OverManySeedsTheGoldAddsUpAndTheBetterHandWins) {
    const auto [showdowns, early] = devserver_testing::PlayManySeeds<LiengTable>(
        60, kGold, kHouseGold, [](const std::vector<int32_t>& a, const std::vector<int32_t>& b) {
            // The shared helper wants a sign: 1 when the first hand is better, -1 when the second
            // is, 0 for equal hands.
            const LiengHand x = RankLieng(a), y = RankLieng(b);
            return (x > y) - (x < y);
        });
    // The lower bounds keep the test from passing emptily: both ways of ending a hand must really
    // have occurred often among the seeds.
    EXPECT_GT(showdowns, 100u);
    EXPECT_GT(early, 60u);
}

TEST(LiengDealerTest, TurnsOutOfOrderOrNotAllowedAreDroppedAndALapsedClockChecksOrFolds) {
    LiengTable t(3);
    t.Run(LiengDealer::kCountdown + LiengDealer::kStartToDeal + 0.05);
    ASSERT_EQ(t.Sent(kBet).size(), 1u) << "the deal; the person's turn";
    // Besides proving that nothing was sent, this count later serves as the index of the first
    // message sent after the refusals.
    const size_t before = t.sent.size();
    // The person may check or raise here. The amounts sit outside the limits: 999 is one under the
    // bet of 1,000, and 200,000 is twice the gold he sat down with.
    const Params refused[] = {
        Params{{1, uint8_t{2}}},                        // a call with nothing to call
        Params{{1, uint8_t{3}}, {2, int64_t{999}}},     // a raise below the table's bet
        Params{{1, uint8_t{3}}, {2, int64_t{200000}}},  // more than his gold
        Params{{1, uint8_t{9}}},                        // no such action
        Params{},
    };
    for (const Params& p : refused) t.dealer.OnRequest(kUid, kBet, p, t.now);
    t.dealer.OnRequest(t.house, kBet, Params{{1, uint8_t{1}}}, t.now);  // not the house's turn
    EXPECT_EQ(t.sent.size(), before) << "nothing is answered, the turn stays";
    // The paid totals are signed from the player's side, so gold taken from him is negative.
    EXPECT_EQ(t.paid[kUid], -kStake) << "only the ante is taken";

    // His clock runs out after the deal is shown and a second's grace: nothing to call, so he checks.
    const double dealt = 3 * 2 * LiengDealer::kDealCardSeconds;
    t.Run(dealt + LiengDealer::kTurnSeconds + LiengDealer::kGrace - 0.1);
    EXPECT_EQ(t.sent.size(), before);
    t.Run(0.2);
    ASSERT_GT(t.sent.size(), before);
    EXPECT_EQ(t.sent[before].params.GetInt(1), 1) << "a check";
    EXPECT_EQ(t.sent[before].params.GetInt(7), kUid);
}

TEST(LiengDealerTest, ARaiseMustBeAnsweredAndALapsedClockThenFolds) {
    // Whatever the cards, the person's raise of 3,000 is shown to the table with the house's call.
    for (uint64_t seed = 1; seed <= 40; ++seed) {
        SCOPED_TRACE(seed);
        LiengTable t(seed);
        t.PlayHand(Play::RaiseThenCall);
        const auto bets = t.Sent(kBet);
        ASSERT_GE(bets.size(), 2u);
        EXPECT_EQ(bets[1].params.GetInt(1), 3) << "the raise shown";
        EXPECT_EQ(bets[1].params.GetLong(10), kStake + 3 * kStake) << "his round bet: the ante and the raise";
        EXPECT_EQ(bets[1].params.GetInt(3), t.house);
        EXPECT_EQ(bets[1].params.GetLong(5), 3 * kStake) << "the house has the raise to call";
        EXPECT_EQ(bets[1].params.GetArray<int32_t>(12), (std::vector<int32_t>{2, 3}));
    }
    // A house raise left unanswered: the person, short of the call, folds when his clock lapses.
    for (uint64_t seed = 1; seed <= 200; ++seed) {
        LiengTable t(seed);
        t.Run(LiengDealer::kCountdown + LiengDealer::kStartToDeal + 0.05);
        // The check passes the turn to the house without adding to the pot, which is why the later
        // fold costs no more than the ante.
        t.dealer.OnRequest(kUid, kBet, Params{{1, uint8_t{1}}}, t.now);
        t.Run(LiengDealer::kHouseThinks + 0.05);
        const TableMessage last = t.sent.back();
        if (last.code != kBet || last.params.GetInt(1) != 3) continue;  // the house did not raise
        // No time for showing cards is added here, since this turn follows a bet and not a deal.
        t.Run(LiengDealer::kTurnSeconds + LiengDealer::kGrace + 0.05);
        ASSERT_EQ(t.sent.back().code, kEarlyWin) << "seed " << seed;
        EXPECT_EQ(t.sent.back().params.GetInt(5), kUid);
        EXPECT_EQ(t.paid[kUid], -kStake);
        return;
    }
    FAIL() << "no seed of 200 made the house raise";
}

TEST(LiengDealerTest, APlayerWhoLeavesMidHandFoldsAndHisAnteStaysInThePot) {
    constexpr int32_t kOther = 8;
    LiengTable t(1);
    // He sits down during the countdown, before the hand starts, and so is dealt in and pays the
    // ante.
    t.dealer.Sit(CardSeat{kOther, "You", kGold, 2, false}, t.now);
    t.Run(LiengDealer::kCountdown + LiengDealer::kStartToDeal + 0.05);
    ASSERT_EQ(t.Sent(kBet).size(), 2u) << "the deal to each person";
    // Three were dealt in, so one leaving does not yet decide the hand; it takes the fold below to
    // leave a single player.
    t.dealer.Leave(kOther);
    EXPECT_TRUE(t.Sent(kEarlyWin).empty()) << "two are still in";
    t.dealer.OnRequest(kUid, kBet, Params{{1, uint8_t{0}}}, t.now);
    ASSERT_EQ(t.Sent(kEarlyWin).size(), 1u) << "the fold leaves the house alone in the hand";
    const Params win = t.Sent(kEarlyWin)[0].params;
    EXPECT_EQ(win.GetInt(6), t.house);
    EXPECT_EQ(win.GetLong(7), 3 * kStake) << "three antes, the one who left's among them";
    // Leaving gives nothing back: his total stays at minus one ante, as does that of the player
    // who folded.
    EXPECT_EQ(t.paid[kOther], -kStake);
    EXPECT_EQ(t.paid[kUid], -kStake);
}

TEST(LiengDealerTest, OneSeedSendsTheSameMessages) {
    auto run = [](uint64_t seed) {
        LiengTable t(seed);
        for (int hand = 0; hand < 3; ++hand) t.PlayHand(Play::RaiseThenCall);
        return t.Transcript();
    };
    EXPECT_EQ(run(3), run(3));
    // Without this second check, a dealer that ignored its seed would pass as well.
    EXPECT_NE(run(3), run(4));
}

}  // namespace
