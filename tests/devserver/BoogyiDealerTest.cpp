// The local server's five-card pot game on its own: the hands' kinds, the arrangements taken or refused,
// and the pot paid round after round.
#include <gtest/gtest.h>

#include <algorithm>
#include <nlohmann/json.hpp>

#include "DealtTable.h"
#include "devserver/dealers/cards/BoogyiDealer.h"
#include "devserver/dealers/cards/CardDealers.h"

namespace {

using namespace devserver_testing;
using devserver::cards::BestBoogyiGroups;
using devserver::cards::BoogyiDealer;
using devserver::cards::BoogyiGroups;
using devserver::cards::BoogyiKind;
using devserver::cards::BoogyiMultiplier;

// The message codes the tests send with Ask and look up with Sent. A request and what comes back
// for it share kArrange. kEnd happens to equal the game number given to MakeDealer in the last
// test, but the two are unrelated.
constexpr int32_t kStart = 18, kDeal = 26, kEnd = 46, kArrange = 73;
// Ranks count from zero, so a plain number below is one less than the card's points: Card(4) is a
// five and Card(8) a nine.
constexpr int32_t kAce = 0, kTen = 9, kJack = 10, kQueen = 11, kKing = 12;
using BoogyiTable = TestTable<BoogyiDealer>;

// Kind 1 is a three whose points are no multiple of ten. Otherwise the kind is one more than the
// points of the two modulo ten, a full ten counting as ten: king and nine make 19, so nine points
// and kind 10. Five court cards stand above these as kind 12, and a plain ten among them drops the
// hand to kind 11.
TEST(BoogyiHandTest, KindsMultipliersAndTheBestGroups) {
    struct Case {
        const char* what;
        BoogyiGroups groups;
        uint8_t kind;
        int32_t multiplier;
    } cases[] = {
        {"no ten in the three", {{Card(kAce), Card(1), Card(2)}, {Card(4), Card(5)}}, 1, 1},
        {"a ten and one point", {{Card(kAce), Card(4, 1), Card(3)}, {Card(kTen), Card(kAce, 2)}}, 2, 1},
        {"a ten and six points", {{Card(kTen), Card(kJack), Card(kQueen)}, {Card(1), Card(3)}}, 7, 1},
        {"a ten and seven points", {{Card(kTen), Card(kJack), Card(kQueen)}, {Card(2), Card(3)}}, 8, 2},
        {"a ten and nine points", {{Card(1), Card(2), Card(4)}, {Card(kKing), Card(8)}}, 10, 2},
        {"a ten and ten points", {{Card(1), Card(2), Card(4)}, {Card(kKing), Card(kQueen)}}, 11, 3},
        {"five court cards",
         {{Card(kJack), Card(kQueen), Card(kKing)}, {Card(kJack, 1), Card(kKing, 2)}},
         12,
         5},
        {"four courts and a ten",
         {{Card(kJack), Card(kQueen), Card(kKing)}, {Card(kTen), Card(kKing, 2)}},
         11,
         3},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(BoogyiKind(c.groups), c.kind) << c.what;
        EXPECT_EQ(BoogyiMultiplier(c.kind), c.multiplier) << c.what;
    }
    // 3 4 A 6 K as dealt make no ten; 3 A 6 do, with 4 K for four points.
    const BoogyiGroups best = BestBoogyiGroups({Card(2), Card(3), Card(kAce), Card(5), Card(kKing)});
    EXPECT_EQ(BoogyiKind(best), 5);
    EXPECT_EQ(best.two.size(), 2u);
}

// The request that confirms (or, with state 0, only changes) the groups.
Params Arrangement(const BoogyiGroups& g, uint8_t state = 1) {
    return Params{{2, state}, {3, g.three}, {4, g.two}};
}

// The test keeps its own books in gold and houseGold, which run on from round to round, so an
// error in one round also shows in the later ones. The winner and the amounts are worked out from
// the cards in the messages and compared with what the dealer settled.
TEST(BoogyiDealerTest, RoundAfterRoundTheBestHandTakesThePotAndTheGoldAddsUp) {
    int won = 0, lost = 0, carried = 0;
    for (uint64_t seed = 1; seed <= 12; ++seed) {
        BoogyiTable t(seed);
        t.ToTheBets();
        int64_t gold = kGold;
        int64_t houseGold = 10'000'000;
        for (int round = 1; round <= 6; ++round) {
            while (t.Sent(kStart).size() < static_cast<size_t>(round)) t.Run(1);
            const int64_t potAtStart = t.Sent(kStart).back().params.GetLong(3);
            // Both seats have paid kBet before the start message goes out, so what exceeds two
            // bets was left by earlier undecided rounds. A won round empties the pot, and the next
            // one starts with a carry of 0.
            const int64_t carry = potAtStart - 2 * kBet;
            const auto ids = t.Sent(kStart).back().params.GetArray<int32_t>(1);
            ASSERT_EQ(ids.size(), 2u);
            EXPECT_EQ(t.Sent(kStart).back().params.GetArray<int64_t>(2),
                      (std::vector<int64_t>{gold - kBet, houseGold - kBet}))
                << "the bet is paid in at the start";
            while (t.Sent(kDeal).size() < static_cast<size_t>(round)) t.Run(0.5);
            const Params deal = t.Sent(kDeal).back().params;
            std::vector<int32_t> five = deal.GetArray<int32_t>(2);
            const auto two = deal.GetArray<int32_t>(3);
            five.insert(five.end(), two.begin(), two.end());
            // Every other round he confirms his best groups; otherwise the clock plays them as dealt.
            const BoogyiGroups mine = round % 2
                                          ? BestBoogyiGroups(five)
                                          : BoogyiGroups{{five[0], five[1], five[2]}, {five[3], five[4]}};
            if (round % 2) t.Ask(kArrange, Arrangement(mine));
            while (t.Sent(kEnd).size() < static_cast<size_t>(round)) t.Run(1);
            const Params end = t.Sent(kEnd).back().params;

            const auto threes = nlohmann::json::parse(end.GetString(3))["LaBaiNguoiChoi"];
            const auto twos = nlohmann::json::parse(end.GetString(4))["LaBaiNguoiChoi"];
            // Index 0 is the person and index 1 the house in the arrays read from the end message,
            // the same order as ids.
            EXPECT_EQ(threes[0].get<std::vector<int32_t>>(), mine.three) << seed << " " << round;
            EXPECT_EQ(twos[0].get<std::vector<int32_t>>(), mine.two);
            const BoogyiGroups house{threes[1].get<std::vector<int32_t>>(),
                                     twos[1].get<std::vector<int32_t>>()};
            std::vector<int32_t> houseFive = house.three;
            houseFive.insert(houseFive.end(), house.two.begin(), house.two.end());
            EXPECT_EQ(BoogyiKind(house), BoogyiKind(BestBoogyiGroups(houseFive)))
                << "the house plays its best";

            const uint8_t kinds[] = {BoogyiKind(mine), BoogyiKind(house)};
            EXPECT_EQ(end.GetBytes(5), (linklib::Bytes{kinds[0], kinds[1]}));
            // Equal kinds leave the round without a winner whatever the cards, and so do two hands
            // of kind 1. With kinds 8 and 5 the person wins and kUid is expected; with 5 and 8 it
            // is the house's id.
            const int32_t winner = kinds[0] == kinds[1] || std::max(kinds[0], kinds[1]) == 1 ? -1
                                   : kinds[0] > kinds[1]                                     ? kUid
                                                                                             : ids[1];
            EXPECT_EQ(end.GetInt(2), winner) << seed << " " << round;
            const auto money = end.GetArray<int64_t>(7);
            const int64_t potBefore = end.GetLong(8), potAfter = end.GetLong(9);
            if (winner == -1) {
                EXPECT_EQ(money, (std::vector<int64_t>{0, 0}));
                EXPECT_EQ(potAfter, potAtStart) << "the pot waits for the next round";
                ++carried;
            } else {
                const size_t w = winner == kUid ? 0 : 1;
                // The loser pays by the winner's hand, not by his own. If kind 8 beats kind 3, the
                // multiplier is 2 and the loser adds 2 * kBet, so a pot of two bets stands at four
                // when it is paid out.
                const int64_t loss = kBet * BoogyiMultiplier(kinds[w]);
                EXPECT_EQ(money[1 - w], -loss);
                EXPECT_EQ(potBefore, potAtStart + loss);
                EXPECT_EQ(money[w], potBefore) << "the winner takes the whole pot";
                EXPECT_EQ(potAfter, 0);
                won += winner == kUid;
                lost += winner != kUid;
            }
            // Nothing is made or lost: the players' gains are what the pot holds less than before the bets.
            EXPECT_EQ((-kBet + money[0]) + (-kBet + money[1]), carry - potAfter) << seed << " " << round;
            gold += -kBet + money[0];
            houseGold += -kBet + money[1];
            EXPECT_EQ(end.GetArray<int64_t>(10), (std::vector<int64_t>{gold, houseGold}));
            EXPECT_EQ(kGold + t.paid[kUid], gold) << "the account moved as the seat shows";
        }
    }
    // Without these three the test could pass while one outcome never came up, so a change of
    // seeds or rounds must keep all of them in play.
    EXPECT_GT(won, 0);
    EXPECT_GT(lost, 0);
    EXPECT_GT(carried, 0);
}

TEST(BoogyiDealerTest, ArrangementsAreTakenOrRefused) {
    BoogyiTable t(4);
    t.ToTheBets();
    const BoogyiGroups none{{Card(2), Card(3), Card(4)}, {Card(5), Card(6)}};
    t.Ask(kArrange, Arrangement(none));
    EXPECT_EQ(t.Sent(kArrange).back().returnCode, BoogyiDealer::kArrangementRefused) << "before the deal";
    t.Run(BoogyiDealer::kToTheDeal);
    const Params deal = t.Sent(kDeal).at(0).params;
    const auto three = deal.GetArray<int32_t>(2), two = deal.GetArray<int32_t>(3);
    EXPECT_EQ(deal.TryGetInt(4), BoogyiDealer::kArranging);
    EXPECT_EQ(deal.GetByte(6), BoogyiKind({three, two}));
    // A card he was not dealt (the lowest one missing from his five).
    int32_t stranger = 0;
    while (std::count(three.begin(), three.end(), stranger) || std::count(two.begin(), two.end(), stranger))
        ++stranger;
    // Each refused case breaks one rule and keeps the others: the card twice keeps the group
    // sizes, and four and one keeps the right five cards. The accepted cases stand last, and the
    // one that finishes him is the final one, because the timing checks after the loop need him
    // finished.
    struct Case {
        const char* what;
        Params request;
        int16_t returnCode;
    } cases[] = {
        {"a card of somebody else", Arrangement({{stranger, three[1], three[2]}, two}), 1},
        {"one card twice", Arrangement({{three[0], three[0], three[2]}, two}), 1},
        {"four and one",
         Params{{2, uint8_t{1}},
                {3, std::vector<int32_t>{three[0], three[1], three[2], two[0]}},
                {4, std::vector<int32_t>{two[1]}}},
         1},
        {"no state", Params{{3, three}, {4, two}}, 1},
        {"the groups swapped round", Arrangement({{three[0], three[1], two[0]}, {three[2], two[1]}}, 0), 0},
        {"the groups as dealt, finished", Arrangement({three, two}), 0},
    };
    for (const Case& c : cases) {
        t.sent.clear();
        t.Ask(kArrange, c.request);
        ASSERT_FALSE(t.Sent(kArrange).empty()) << c.what;
        const TableMessage answer = t.Sent(kArrange).front();
        EXPECT_FALSE(answer.event) << c.what;
        EXPECT_EQ(answer.returnCode, c.returnCode) << c.what;
        if (c.returnCode) {
            EXPECT_EQ(t.Sent(kArrange).size(), 1u) << c.what << ": nothing told to the table";
            continue;
        }
        // Taken: the groups come back with their kind, the others hear only the state.
        const auto asked3 = c.request.GetArray<int32_t>(3), asked2 = c.request.GetArray<int32_t>(4);
        EXPECT_EQ(answer.params.GetArray<int32_t>(3), asked3) << c.what;
        EXPECT_EQ(answer.params.GetByte(5), BoogyiKind({asked3, asked2})) << c.what;
        EXPECT_EQ(answer.params.GetByte(2), c.request.GetByte(2)) << c.what;
        for (const TableMessage& m : t.Sent(kArrange)) {
            if (m.event) {
                EXPECT_NE(m.toUid, kUid) << c.what;
            }
        }
    }
    // Both finished (the house once its few seconds are up): the end comes without waiting out the clock.
    t.sent.clear();
    t.Run(BoogyiDealer::kHouseArranges);
    EXPECT_EQ(t.Sent(kArrange).size(), 1u) << "the house tells it has finished";
    // He opens his groups again: the end waits for him, then comes a second after he has finished.
    t.Ask(kArrange, Arrangement({three, two}, 0));
    // Two seconds are twice the wait that ends the round after his next request, so finding no end
    // here shows that the open groups held it back, not that too little time had passed.
    t.Run(2);
    EXPECT_TRUE(t.Sent(kEnd).empty());
    t.Ask(kArrange, Arrangement({three, two}));
    t.Run(1);
    ASSERT_EQ(t.Sent(kEnd).size(), 1u);
    t.Ask(kArrange, Arrangement({three, two}));
    EXPECT_EQ(t.Sent(kArrange).back().returnCode, 1) << "after the end";
}

TEST(BoogyiDealerTest, OneSeedSendsTheSameMessagesAndAnotherDoesNot) {
    // The code and the parameters are compared, not the recipient or the return code. He arranges
    // nothing in these 80 seconds, so a difference can come from the seed alone.
    auto play = [](uint64_t seed) {
        BoogyiTable t(seed);
        t.ToTheBets();
        for (int i = 0; i < 80; ++i) t.Run(1);
        std::vector<std::pair<int32_t, Params>> out;
        for (const TableMessage& m : t.sent) out.emplace_back(m.code, m.params);
        return out;
    };
    EXPECT_EQ(play(21), play(21));
    EXPECT_NE(play(21), play(22));
}

TEST(BoogyiDealerTest, ALeaverLeavesHisBetInThePotUntilTheLastPersonLeavesAndTakesTheirPartsBack) {
    constexpr int32_t kOther = 8;
    BoogyiTable t(6);
    t.ToTheBets();
    t.dealer.Sit(CardSeat{kOther, "Other", kGold, 2, false}, t.now);
    // The countdown had begun before the second person sat: the first round is of the lone player and the
    // house; the second has all three.
    while (t.Sent(kStart).size() < 2) t.Run(1);
    ASSERT_EQ(t.Sent(kStart).back().params.GetArray<int32_t>(1).size(), 3u);
    const int64_t potAtStart = t.dealer.Pot();
    // A copy, taken when the second round's bets are already paid in, so a bet given back later
    // shows as a rise of exactly kBet. The seed matters: had the first round ended undecided, the
    // lone player's part of the carry would come back too and the check would fail.
    const auto paidBefore = t.paid;
    t.Run(BoogyiDealer::kToTheDeal);
    t.dealer.Leave(kUid);
    EXPECT_EQ(t.dealer.Pot(), potAtStart) << "another person still plays for the pot";
    EXPECT_EQ(t.paid[kUid], paidBefore.at(kUid));
    const size_t before = t.sent.size();
    t.dealer.Leave(kOther);
    EXPECT_TRUE(t.dealer.Empty());
    EXPECT_EQ(t.dealer.Pot(), 0);
    // Nobody won the round in play: everyone's bet of it comes back, the earlier leaver's as well.
    for (const int32_t uid : {kUid, kOther}) EXPECT_EQ(t.paid[uid] - paidBefore.at(uid), kBet) << uid;
    t.Run(60);
    EXPECT_EQ(t.sent.size(), before) << "the table rests";
}

// One undecided round is enough, so seeds whose first round has a winner are skipped. The person's
// moves must then sum to zero: -kBet at the start and +kBet on leaving.
TEST(BoogyiDealerTest, APotCarriedOverGoesBackToThoseWhoPaidInWhenTheTableEmpties) {
    int carried = 0;
    for (uint64_t seed = 1; seed <= 40; ++seed) {
        BoogyiTable t(seed);
        t.ToTheBets();
        while (t.Sent(kEnd).empty()) t.Run(1);
        if (t.Sent(kEnd).back().params.GetInt(2) != -1) continue;  // the round had a winner
        ++carried;
        ASSERT_GT(t.dealer.Pot(), 0);
        t.dealer.Leave(kUid);
        EXPECT_EQ(t.dealer.Pot(), 0) << seed;
        EXPECT_EQ(t.paid[kUid], 0) << "seed " << seed << ": the bet and the loss paid in come back";
    }
    EXPECT_GT(carried, 0);
    // Gold under the table's bet sits out, and a round needs two.
    BoogyiTable poor(6);
    poor.ToTheBets(kBet - 1);
    poor.Run(60);
    EXPECT_TRUE(poor.Sent(kStart).empty());
    // The map itself must be empty, not just its sums at zero. Reading it with [] before this line
    // would add an entry and fail the check.
    EXPECT_TRUE(poor.paid.empty());
}

// Only the choice by game number is tested, so the host's two callbacks can do nothing.
TEST(BoogyiDealerTest, GameFortySixHasADealer) {
    devserver::cards::TableHost host{[](TableMessage) {}, [](int32_t, int64_t) {}};
    EXPECT_NE(devserver::cards::MakeDealer(46, host, 500, 9, 1), nullptr);
}

}  // namespace
