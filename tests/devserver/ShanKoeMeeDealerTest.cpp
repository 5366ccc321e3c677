// The local server's two-card banker game on its own: a table driven by hand through its clock.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "DealtTable.h"
#include "devserver/dealers/cards/CardDealers.h"
#include "devserver/dealers/cards/GoldenShanDealer.h"
#include "devserver/dealers/cards/ShanKoeMeeDealer.h"

namespace {

using namespace devserver_testing;
using devserver::cards::CompareShan;
using devserver::cards::GoldenShanDealer;
using devserver::cards::ReadShanHand;
using devserver::cards::ShanKoeMeeDealer;

// Message codes of the game. A code such as kStake or kDraw serves both the request and what comes
// back, and the messages under one code can mix answers to the asker with notices to the table, so
// the tests pick by position or by the event flag.
constexpr int32_t kStart = 18, kPhase = 20, kDraw = 24, kDeal = 26, kBanker = 27, kResult = 29, kStake = 48,
                  kCountdown = 49, kReveal = 118, kStand = 151, kCheck = 153;
constexpr int64_t kPot = kBet * ShanKoeMeeDealer::kPotBets;

// Card takes a rank counted from zero and a suit, so Card(3) is a four. Points are the sum of the
// card values modulo ten, with the courts at zero: two sixes make 12, so 2, and three sevens make
// 21, so 1. The multiplier is read apart from the points.
TEST(ShanHandTest, PointsKindsAndMultipliers) {
    struct Case {
        std::vector<int32_t> cards;
        int32_t points;
        // Three marks a two-card nine, two a two-card eight, one three of a kind and zero anything
        // else. It is a label and no ranking: three of a kind carries 1 and still beats a nine
        // that carries 3.
        uint8_t kind;
        int32_t multiplier;
    } cases[] = {
        {{Card(3), Card(4, 1)}, 9, 3, 1},                 // 4 + 5: a two-card nine
        {{Card(0), Card(6, 2)}, 8, 2, 1},                 // ace + 7: a two-card eight
        {{Card(12), Card(11, 3)}, 0, 0, 1},               // the courts count nothing
        {{Card(5), Card(5, 1)}, 2, 0, 2},                 // a pair doubles
        {{Card(2, 3), Card(9, 3)}, 3, 0, 2},              // one suit doubles
        {{Card(2), Card(3, 1), Card(1, 2)}, 9, 0, 1},     // a drawn nine is no two-card nine
        {{Card(1, 2), Card(4, 2), Card(7, 2)}, 5, 0, 3},  // three of one suit
        {{Card(6), Card(6, 1), Card(6, 2)}, 1, 1, 5},     // three of a kind
    };
    for (const Case& c : cases) {
        const auto h = ReadShanHand(c.cards);
        EXPECT_EQ(h.points, c.points) << c.cards[0] << "," << c.cards[1];
        EXPECT_EQ(h.kind, c.kind) << c.cards[0] << "," << c.cards[1];
        EXPECT_EQ(h.multiplier, c.multiplier) << c.cards[0] << "," << c.cards[1];
    }
    // Three of a kind beats a two-card nine; a two-card nine beats a drawn nine; equal points are even.
    EXPECT_GT(CompareShan({Card(1), Card(1, 1), Card(1, 2)}, {Card(3), Card(4)}), 0);
    EXPECT_GT(CompareShan({Card(3), Card(4)}, {Card(2), Card(3, 1), Card(1, 2)}), 0);
    // Three and four make 7, and so do two and five. The first hand is of one suit and would pay
    // double, but the multiplier takes no part in the comparison.
    EXPECT_EQ(CompareShan({Card(2), Card(3)}, {Card(1, 1), Card(4, 2)}), 0);
    EXPECT_LT(CompareShan({Card(2), Card(3)}, {Card(1, 1), Card(5, 2)}), 0);
}

using PlainTable = TestTable<ShanKoeMeeDealer>;
using GoldenTable = TestTable<GoldenShanDealer>;

// Each seed gives a fresh table and one round. The test works out the payment again from the hands
// in the result, then holds the account, the gold shown, the outcome and the pot to that one
// figure.
TEST(ShanKoeMeeDealerTest, ALonePlayerPlaysAgainstAHouseBankAndTheGoldAddsUp) {
    int wins = 0, losses = 0;
    for (uint64_t seed = 1; seed <= 12; ++seed) {
        PlainTable t(seed);
        t.ToTheBets();
        ASSERT_EQ(t.Sent(kBanker).size(), 1u) << "a bank opens";
        const int32_t banker = t.Sent(kBanker)[0].params.GetInt(1);
        EXPECT_LT(banker, 0) << "the house banks";
        EXPECT_EQ(t.Sent(kBanker)[0].params.TryGetLong(2), kPot);
        const Params start = t.Sent(kStart).at(0).params;
        // The banker has the first seat and the player the second. The per-seat arrays of the
        // result keep that order, so the player is read at index 1 and the bank's hand at index 0.
        EXPECT_EQ(start.GetArray<int32_t>(1), (std::vector<int32_t>{banker, kUid}));
        EXPECT_EQ(start.TryGetLong(5), kPot);

        t.Ask(kStake, Params{{2, int64_t{2000}}});
        t.Run(ShanKoeMeeDealer::kBetting);
        const TableMessage deal = t.Sent(kDeal).at(0);
        EXPECT_EQ(deal.toUid, kUid);
        const auto two = deal.params.GetArray<int32_t>(2);
        ASSERT_EQ(two.size(), 2u);
        EXPECT_EQ(deal.params.TryGetInt(3), ReadShanHand(two).points);

        // The reveal offers a draw and a stand, unless the two cards make eight or nine.
        t.Ask(kReveal);
        const bool shan = ReadShanHand(two).kind != 0;
        EXPECT_EQ(t.Sent(kReveal).at(0).params.TryGetInt(1), shan ? 0 : 6);
        // A hand of 0 to 4 draws and one of 5 to 7 stands. An eight or nine needs no request,
        // since the player is done from the start.
        if (!shan && ReadShanHand(two).points < 5) {
            t.Ask(kDraw);
            EXPECT_EQ(t.Sent(kDraw).at(0).returnCode, 0);
        } else if (!shan) {
            t.Ask(kStand);
        }
        // One second of the clock is enough, although the playing time has not run out: with the
        // only player done, the table need not wait.
        t.Run(1);
        EXPECT_FALSE(t.Sent(kPhase).empty()) << "the banker's turn comes once the player is done";
        const Params result = t.ToTheResult();
        ASSERT_FALSE(t.Sent(kCheck).empty()) << "the banker checks before the result";

        const auto hands = nlohmann::json::parse(result.GetString(5))["LaBaiNguoiChoi"];
        const auto mine = hands[1].get<std::vector<int32_t>>();
        const auto bank = hands[0].get<std::vector<int32_t>>();
        EXPECT_EQ(std::vector<int32_t>(mine.begin(), mine.begin() + 2), two);
        const int32_t against = CompareShan(mine, bank);
        // The winning hand sets the multiplier, whichever side holds it. With 2000 staked, a win
        // on a pair brings 4000, a loss to a bank with three cards of one suit costs 6000, and
        // even hands move nothing.
        const int64_t expected = against > 0   ? 2000 * ReadShanHand(mine).multiplier
                                 : against < 0 ? -2000 * ReadShanHand(bank).multiplier
                                               : 0;
        wins += against > 0;
        losses += against < 0;
        EXPECT_EQ(t.paid[kUid], expected) << seed;
        EXPECT_EQ(result.GetArray<int64_t>(4).at(1), kGold + expected) << "the gold shown is the account's";
        EXPECT_EQ(result.GetArray<int32_t>(2).at(1), against > 0 ? 1 : against < 0 ? -1 : 0);
        // What the player lost went into the pot, what he won came out of it.
        EXPECT_EQ(result.TryGetLong(17), kPot - expected);
        EXPECT_EQ(t.dealer.Pot(), kPot - expected);
        // Key 16 is the pot after the losses come in and before the wins go out, key 17 the pot at
        // the end. A loss of 2000 gives kPot + 2000 in both; a win of 2000 leaves kPot in the
        // first and kPot - 2000 in the second.
        EXPECT_EQ(result.TryGetLong(16), kPot + (expected < 0 ? -expected : 0));
    }
    EXPECT_GT(wins, 0);
    EXPECT_GT(losses, 0);
}

TEST(ShanKoeMeeDealerTest, StakesAndDrawsOutsideTheRulesAreRefused) {
    PlainTable t(3);
    t.ToTheBets();
    // The stakes are asked one after another on the same table. The two refused ones must leave
    // the player free to stake, or the third could not be taken.
    struct Stake {
        int64_t amount;
        int16_t returnCode;
    } stakes[] = {{kBet - 1, 1}, {kPot + 1, 1}, {kBet * 4, 0}};
    for (const Stake& s : stakes) {
        t.sent.clear();
        t.Ask(kStake, Params{{2, s.amount}});
        ASSERT_FALSE(t.Sent(kStake).empty());
        EXPECT_EQ(t.Sent(kStake)[0].returnCode, s.returnCode) << s.amount;
    }
    ASSERT_EQ(t.Sent(kStake).size(), 2u) << "a stake taken is told to the table";
    EXPECT_EQ(t.Sent(kStake)[1].params.TryGetLong(3), kGold - kBet * 4);
    t.sent.clear();
    t.Ask(kDraw);
    EXPECT_EQ(t.Sent(kDraw).at(0).returnCode, 1) << "no draw before the deal";

    t.Run(ShanKoeMeeDealer::kBetting);
    t.Ask(kStake, Params{{2, kBet}});
    EXPECT_EQ(t.Sent(kStake).back().returnCode, 2) << "too late";
    const auto two = t.Sent(kDeal).at(0).params.GetArray<int32_t>(2);
    // What the seed deals decides the branch, so the test holds for either hand. Two cards have a
    // kind other than zero only at eight or nine, as three of a kind needs a third card.
    if (ReadShanHand(two).kind == 0) {
        t.Ask(kDraw);
        EXPECT_EQ(t.Sent(kDraw).back().returnCode, 0);
        t.Ask(kDraw);
        EXPECT_EQ(t.Sent(kDraw).back().returnCode, 1) << "one third card only";
    } else {
        t.Ask(kDraw);
        EXPECT_EQ(t.Sent(kDraw).back().returnCode, 1) << "a two-card eight or nine draws nothing";
    }
}

// No request is sent at all: closing the bets places kBet for the player, and the playing clock
// running out ends his turn.
TEST(ShanKoeMeeDealerTest, APlayerWhoDoesNothingPlaysTheTableBetAndIsSettled) {
    PlainTable t(5);
    t.ToTheBets();
    t.Run(ShanKoeMeeDealer::kBetting);
    ASSERT_EQ(t.Sent(kStake).size(), 1u);
    EXPECT_EQ(t.Sent(kStake)[0].params.TryGetLong(2), kBet);
    t.Run(ShanKoeMeeDealer::kPlaying - 1);
    EXPECT_TRUE(t.Sent(kCheck).empty()) << "the clock still runs";
    const Params result = t.ToTheResult();
    EXPECT_EQ(result.GetArray<int64_t>(4).at(1), kGold + t.paid[kUid]);
    const size_t countdowns = t.Sent(kCountdown).size();
    t.Run(ShanKoeMeeDealer::kAfterResult);
    EXPECT_EQ(t.Sent(kCountdown).size(), countdowns + 1) << "the next round is counted down";
}

TEST(ShanKoeMeeDealerTest, OneSeedSendsTheSameMessagesAndAnotherDoesNot) {
    // The table is taken by value and its type deduced, so one script drives both dealers. The
    // draw is asked for whatever the cards are; if it is refused, the refusal is part of the
    // record that gets compared.
    auto play = []<class Table>(Table t) {
        t.ToTheBets();
        t.Ask(kStake, Params{{2, int64_t{1000}}});
        t.Run(ShanKoeMeeDealer::kBetting);
        t.Ask(kReveal);
        t.Ask(kDraw);
        t.ToTheResult();
        return t.sent;
    };
    // Two records are the same when they have the same length and, position by position, the same
    // code, addressee and parameters. The same messages in another order count as a difference.
    auto same = [](const std::vector<TableMessage>& a, const std::vector<TableMessage>& b) {
        if (a.size() != b.size()) return false;
        for (size_t i = 0; i < a.size(); ++i) {
            if (a[i].code != b[i].code || a[i].toUid != b[i].toUid || !(a[i].params == b[i].params))
                return false;
        }
        return true;
    };
    EXPECT_TRUE(same(play(PlainTable(11)), play(PlainTable(11))));
    EXPECT_FALSE(same(play(PlainTable(11)), play(PlainTable(12))));
    EXPECT_TRUE(same(play(GoldenTable(11)), play(GoldenTable(11))));
    EXPECT_FALSE(same(play(GoldenTable(11)), play(GoldenTable(12))));
}

TEST(ShanKoeMeeDealerTest, ThePlayerLeavingMidRoundEndsTheTableQuietly) {
    PlainTable t(7);
    t.ToTheBets();
    t.Run(ShanKoeMeeDealer::kBetting);
    t.dealer.Leave(kUid);
    EXPECT_TRUE(t.dealer.Empty());
    // The table counts as empty once its only human has left, and its clock must then do nothing:
    // sixty seconds more may not add one message.
    const size_t before = t.sent.size();
    t.Run(60);
    EXPECT_EQ(t.sent.size(), before);
}

// A player who leaves once his two cards are out loses his stake at once (into the bank's pot on the plain
// table); one who leaves while the bets are still taken keeps his.
TEST(ShanKoeMeeDealerTest, ALeaverLosesHisStakeOnceTheCardsAreOutAndKeepsItBefore) {
    constexpr int64_t kStaked = 2000;
    struct Case {
        const char* when;
        bool golden;
        double after;  // seconds from the opening of the bets
        int64_t paid;
    } cases[] = {
        {"plain, while the bets are taken", false, 1, 0},
        {"plain, with the cards out", false, ShanKoeMeeDealer::kBetting + 1, -kStaked},
        {"plain, in the banker's turn", false, ShanKoeMeeDealer::kBetting + ShanKoeMeeDealer::kPlaying + 1,
         -kStaked},
        {"golden, while the bets are taken", true, 1, 0},
        {"golden, with the cards out", true, ShanKoeMeeDealer::kBetting + 1, -kStaked},
    };
    for (const Case& c : cases) {
        std::map<int32_t, int64_t> paid;
        int64_t potGrew = 0;
        auto play = [&]<class Table>(Table t) {
            t.ToTheBets();
            // The golden table has placed a table bet already; the stake adds to it.
            t.Ask(kStake, Params{{2, c.golden ? kStaked - kBet : kStaked}});
            // The requires test is settled at compile time for each dealer type. The golden dealer
            // has no Pot(), so zero stands for it and the pot check below is left out for that
            // table.
            auto potOf = [](const auto& dealer) -> int64_t {
                if constexpr (requires { dealer.Pot(); })
                    return dealer.Pot();
                else
                    return 0;
            };
            const int64_t pot = potOf(t.dealer);
            t.Run(c.after);
            // A failed ASSERT returns from this lambda only, not from the test; the checks after
            // the call then see an empty paid and a growth of zero.
            ASSERT_TRUE(t.Sent(kResult).empty()) << c.when;
            t.dealer.Leave(kUid);
            paid = t.paid;
            potGrew = potOf(t.dealer) - pot;
        };
        if (c.golden) {
            play(GoldenTable(3));
        } else {
            play(PlainTable(3));
        }
        EXPECT_EQ(paid[kUid], c.paid) << c.when;
        if (!c.golden) {
            EXPECT_EQ(potGrew, -c.paid) << c.when << ": the stake goes into the bank's pot";
        }
    }
}

// Staking all but 100 of the pot brings a bank to its end quickly. When the gold allows that
// stake, a win at multiplier one leaves 100, too little for a table bet, and the bank must close;
// after a loss the pot has grown and the same bank goes on.
TEST(ShanKoeMeeDealerTest, APotThatCannotCoverATableBetClosesAndANewBankOpens) {
    int closedWithALeftover = 0;
    for (uint64_t seed = 1; seed <= 8; ++seed) {
        PlainTable t(seed);
        t.ToTheBets();
        int64_t gold = kGold;
        for (int round = 0; round < 10; ++round) {
            // Each round has one start and one result, so this count is also the number of rounds
            // finished. It serves twice: the first wait ends at the next result, the second at
            // start number results + 2.
            const size_t results = t.Sent(kResult).size();
            // Nearly the whole pot each round: a win leaves less than a table bet, a loss grows the pot.
            t.Ask(kStake, Params{{2, std::max(kBet, std::min(t.dealer.Pot() - 100, gold))}});
            while (t.Sent(kResult).size() == results) t.Run(1);
            const Params result = t.Sent(kResult).back().params;
            gold = result.GetArray<int64_t>(4).at(1);
            EXPECT_EQ(gold, kGold + t.paid[kUid]) << "seed " << seed << " round " << round;
            const int64_t left = result.GetLong(17);
            const size_t banks = t.Sent(kBanker).size();
            while (t.Sent(kStart).size() == results + 1) t.Run(1);
            // The limit is a table bet and not zero: a pot of kBet - 1 closes, a pot of exactly
            // kBet plays another round.
            const bool closes = left < kBet;
            EXPECT_EQ(t.Sent(kBanker).size(), closes ? banks + 1 : banks)
                << "seed " << seed << " round " << round;
            if (!closes) continue;
            closedWithALeftover += left > 0;
            EXPECT_EQ(t.Sent(kBanker).back().params.TryGetLong(2), kPot);
            EXPECT_EQ(t.Sent(kStart).back().params.TryGetInt(6), 1)
                << "a new bank counts its rounds from one";
        }
    }
    EXPECT_GT(closedWithALeftover, 0);
}

TEST(ShanKoeMeeDealerTest, BothTablesHaveADealerAndTheGoldenOneTellsItsTopStake) {
    devserver::cards::TableHost host{[](TableMessage) {}, [](int32_t, int64_t) {}};
    for (const uint8_t game : {45, 47})
        EXPECT_NE(devserver::cards::MakeDealer(game, host, 500, 9, 1), nullptr);
    // Key 36 comes with joining the golden table, game 47, and must be absent, not zero, for game
    // 45.
    EXPECT_EQ(devserver::cards::JoinKeysOf(47).TryGetInt(36), GoldenShanDealer::kTopMultiplier);
    EXPECT_FALSE(devserver::cards::JoinKeysOf(45).TryGetInt(36));
}

// ---- the golden table: everybody against the house dealer, who has no seat

constexpr int32_t kDealer = GoldenShanDealer::kDealer;

TEST(GoldenShanDealerTest, EveryHandIsSettledWithTheDealerAndTheGoldAddsUp) {
    int wins = 0, losses = 0, evens = 0, dealerDraws = 0, houseDraws = 0;
    for (uint64_t seed = 1; seed <= 40; ++seed) {
        GoldenTable t(seed);
        t.ToTheBets();
        // A lone player is joined by a house player; the server has placed a table bet for both.
        const Params start = t.Sent(kStart).at(0).params;
        // Seats here are the player, then the house player; the dealer is not listed. Index 0 is
        // thus the player in the arrays below, where on the plain table it is the banker.
        const auto ids = start.GetArray<int32_t>(1);
        ASSERT_EQ(ids.size(), 2u);
        EXPECT_EQ(ids[0], kUid);
        const int32_t house = ids[1];
        EXPECT_LT(house, 0);
        EXPECT_NE(house, kDealer);
        EXPECT_EQ(start.GetArray<int64_t>(7), (std::vector<int64_t>{kBet, kBet}));
        EXPECT_EQ(start.GetArray<int64_t>(4).at(0), kGold - kBet);

        // Two stakes more: the round's stake is the sum, shown with the gold left.
        t.Ask(kStake, Params{{2, 2 * kBet}});
        const Params staked = t.Sent(kStake).back().params;
        EXPECT_EQ(staked.TryGetLong(2), 3 * kBet);
        EXPECT_EQ(staked.TryGetLong(3), kGold - 3 * kBet);
        t.Run(GoldenShanDealer::kBetting);
        const TableMessage deal = t.Sent(kDeal).at(0);
        EXPECT_EQ(deal.params.GetArray<int32_t>(1), ids) << "the players are dealt, the dealer after them";
        const auto two = deal.params.GetArray<int32_t>(2);
        t.Ask(kReveal);
        if (ReadShanHand(two).kind == 0 && ReadShanHand(two).points < 5)
            t.Ask(kDraw);
        else
            t.Ask(kStand);
        const Params result = t.ToTheResult();

        const Params check = t.Sent(kCheck).at(0).params;
        EXPECT_EQ(check.TryGetInt(8), kDealer);
        const auto dealer = result.GetArray<int32_t>(20);
        EXPECT_EQ(check.GetArray<int32_t>(9), dealer) << "the check shows the hand the result settles on";
        EXPECT_EQ(result.TryGetInt(21), ReadShanHand(dealer).points);
        // The dealer draws under four, the house player under five; each third card is told as drawn.
        const std::vector<int32_t> dealerTwo(dealer.begin(), dealer.begin() + 2);
        // Whether the dealer drew is worked out from his first two cards. He takes a card at 0 to
        // 3 and stands from 4, where the house player still draws; an eight or nine has a kind and
        // does not draw.
        const bool dealerDrew = ReadShanHand(dealerTwo).kind == 0 && ReadShanHand(dealerTwo).points < 4;
        EXPECT_EQ(dealer.size(), dealerDrew ? 3u : 2u) << seed;
        dealerDraws += dealerDrew;
        const auto hands = nlohmann::json::parse(result.GetString(5))["LaBaiNguoiChoi"];
        const auto houseHand = hands[1].get<std::vector<int32_t>>();
        const std::vector<int32_t> houseTwo(houseHand.begin(), houseHand.begin() + 2);
        const bool houseDrew = ReadShanHand(houseTwo).kind == 0 && ReadShanHand(houseTwo).points < 5;
        EXPECT_EQ(houseHand.size(), houseDrew ? 3u : 2u) << seed;
        houseDraws += houseDrew;
        size_t drawEvents = 0;
        // Only notices to the whole table count. The answer to the player's own request has the
        // same code and would count his card twice.
        for (const TableMessage& m : t.Sent(kDraw)) drawEvents += m.event && m.toUid == 0;
        EXPECT_EQ(drawEvents,
                  (dealerDrew ? 1u : 0u) + (houseDrew ? 1u : 0u) + (hands[0].size() == 3 ? 1u : 0u));

        // Each hand against the dealer's: a winner gains his stake times his multiplier, a loser pays his
        // stake times the dealer's, and the gold shown is the account's.
        const std::vector<int64_t> stakes{3 * kBet, kBet};
        const std::vector<int64_t> before{kGold, 10'000'000};
        std::vector<int32_t> winners, losers;
        for (size_t i = 0; i < 2; ++i) {
            const auto hand = hands[i].get<std::vector<int32_t>>();
            const int32_t against = CompareShan(hand, dealer);
            // For the player's 3 * kBet, a win on a pair brings 6 * kBet, and a loss to a dealer
            // with three cards of one suit costs 9 * kBet. The sum is laid on the gold from before
            // the round, so the bets shown as taken earlier come back into it.
            const int64_t expected = against > 0   ? stakes[i] * ReadShanHand(hand).multiplier
                                     : against < 0 ? -stakes[i] * ReadShanHand(dealer).multiplier
                                                   : 0;
            EXPECT_EQ(result.GetArray<int32_t>(2).at(i), against > 0 ? 1 : against < 0 ? -1 : 0);
            EXPECT_EQ(result.GetArray<int64_t>(4).at(i), before[i] + expected) << seed << " " << i;
            if (against > 0) winners.push_back(ids[i]);
            if (against < 0) losers.push_back(ids[i]);
            if (i == 0) {
                EXPECT_EQ(t.paid[kUid], expected) << seed;
                wins += against > 0;
                losses += against < 0;
                evens += against == 0;
            }
        }
        // Both lists are in seat order, and a player who is even with the dealer is in neither.
        EXPECT_EQ(result.GetArray<int32_t>(9), winners);
        EXPECT_EQ(result.GetArray<int32_t>(13), losers);
        EXPECT_FALSE(t.paid.count(house)) << "a house player's gold stays in its seat";
    }
    EXPECT_GT(wins, 0);
    EXPECT_GT(losses, 0);
    EXPECT_GT(evens, 0);
    EXPECT_GT(dealerDraws, 0);
    EXPECT_GT(houseDraws, 0);
}

TEST(GoldenShanDealerTest, StakesOutsideTheRulesAreRefused) {
    // Gold for twelve table bets: the top multiple (twenty) is out of reach.
    constexpr int64_t kLittleGold = 12 * kBet;
    struct Case {
        const char* what;
        int64_t gold;
        // One table bet is placed before the first request, and each stake adds to it. So 10 and 9
        // make 20 with it and are taken, 10 and 10 make 21 and are refused; with gold for twelve,
        // 11 more fit and 12 do not.
        std::vector<int64_t> more;  // the stakes asked, the last one judged
        int16_t returnCode;
    } cases[] = {
        {"one table bet more", kGold, {kBet}, 0},
        {"under a table bet", kGold, {kBet - 1}, 1},
        {"up to the top multiple", kGold, {10 * kBet, 9 * kBet}, 0},
        {"past the top multiple", kGold, {10 * kBet, 10 * kBet}, 1},
        {"past the gold", kLittleGold, {12 * kBet}, 1},
        {"all the gold", kLittleGold, {11 * kBet}, 0},
    };
    for (const Case& c : cases) {
        GoldenTable t(3);
        t.ToTheBets(c.gold);
        for (const int64_t more : c.more) t.Ask(kStake, Params{{2, more}});
        std::vector<TableMessage> answers;
        // A stake that is taken also brings a notice to the table under the same code, so only the
        // answers are kept, one for each request.
        for (const TableMessage& m : t.Sent(kStake)) {
            if (!m.event) answers.push_back(m);
        }
        ASSERT_EQ(answers.size(), c.more.size()) << c.what;
        EXPECT_EQ(answers.back().returnCode, c.returnCode) << c.what;
    }
    GoldenTable t(3);
    t.ToTheBets();
    t.Run(GoldenShanDealer::kBetting);
    t.Ask(kStake, Params{{2, kBet}});
    EXPECT_EQ(t.Sent(kStake).back().returnCode, 2) << "too late";
    // Gold under a table bet sits the round out: nothing is placed for it.
    GoldenTable poor(3);
    poor.ToTheBets(kBet - 1);
    const auto ids = poor.Sent(kStart).at(0).params.GetArray<int32_t>(1);
    EXPECT_EQ(std::count(ids.begin(), ids.end(), kUid), 0);
}

TEST(GoldenShanDealerTest, RoundsFollowOneAnotherAndALeaverBeforeTheDealKeepsHisStake) {
    GoldenTable t(9);
    t.ToTheBets();
    // The player asks for nothing, so each round runs on his automatic table bet and the clock.
    // The gold shown must follow the payments summed over all rounds so far.
    for (int round = 1; round <= 3; ++round) {
        while (t.Sent(kResult).size() < static_cast<size_t>(round)) t.Run(1);
        EXPECT_EQ(t.Sent(kResult).back().params.GetArray<int64_t>(4).at(0), kGold + t.paid[kUid]) << round;
    }
    while (t.Sent(kStart).size() < 4) t.Run(1);
    t.dealer.Leave(kUid);
    EXPECT_TRUE(t.dealer.Empty());
    // Copied after the leaving, so the minute that follows may add neither a message nor a
    // payment.
    const auto paid = t.paid;
    const size_t before = t.sent.size();
    t.Run(60);
    EXPECT_EQ(t.sent.size(), before) << "a table of house players alone plays nothing";
    EXPECT_EQ(t.paid, paid);
}

}  // namespace
