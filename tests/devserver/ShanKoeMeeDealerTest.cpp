// The local server's two-card banker game on its own: a table driven by hand through its clock.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "devserver/dealers/cards/CardDealers.h"
#include "devserver/dealers/cards/ShanKoeMeeDealer.h"

namespace {

using devserver::cards::CardSeat;
using devserver::cards::CompareShan;
using devserver::cards::ReadShanHand;
using devserver::cards::ShanKoeMeeDealer;
using devserver::cards::TableMessage;
using linklib::Params;

constexpr int32_t kStart = 18, kPhase = 20, kDraw = 24, kDeal = 26, kBanker = 27, kResult = 29, kStake = 48,
                  kCountdown = 49, kReveal = 118, kStand = 151, kCheck = 153;
constexpr int32_t kUid = 7;
constexpr int64_t kBet = 500;
constexpr int64_t kGold = 100000;
constexpr int64_t kPot = kBet * ShanKoeMeeDealer::kPotBets;

// A card number of the client's numbering for these games: rank 0 ace ... 12 king, suit 0-3.
constexpr int32_t Card(int32_t rank, int32_t suit = 0) {
    return ((rank + 12) % 13) * 4 + suit;
}

TEST(ShanHandTest, PointsKindsAndMultipliers) {
    struct Case {
        std::vector<int32_t> cards;
        int32_t points;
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
    EXPECT_EQ(CompareShan({Card(2), Card(3)}, {Card(1, 1), Card(4, 2)}), 0);
    EXPECT_LT(CompareShan({Card(2), Card(3)}, {Card(1, 1), Card(5, 2)}), 0);
}

// One table with a recording host; gold moves are kept per player.
struct ShanTable {
    std::vector<TableMessage> sent;
    std::map<int32_t, int64_t> paid;
    double now = 100;
    ShanKoeMeeDealer dealer;

    explicit ShanTable(uint64_t seed)
        : dealer({[this](TableMessage m) { sent.push_back(std::move(m)); },
                  [this](int32_t uid, int64_t delta) { paid[uid] += delta; }},
                 kBet, 9, seed) {}

    void Run(double seconds) {
        now += seconds;
        dealer.Tick(now);
    }
    void Ask(int32_t code, Params p = {}) { dealer.OnRequest(kUid, code, p, now); }
    std::vector<TableMessage> Sent(int32_t code) const {
        std::vector<TableMessage> out;
        for (const auto& m : sent) {
            if (m.code == code) out.push_back(m);
        }
        return out;
    }
    void ToTheBets() {
        dealer.Sit(CardSeat{kUid, "Me", kGold, 0, false}, now);
        Run(ShanKoeMeeDealer::kCountdown);
    }
    // Runs the clock until the round's result is out.
    Params ToTheResult() {
        for (int i = 0; i < 60 && Sent(kResult).empty(); ++i) Run(1);
        return Sent(kResult).at(0).params;
    }
};

TEST(ShanKoeMeeDealerTest, ALonePlayerPlaysAgainstAHouseBankAndTheGoldAddsUp) {
    int wins = 0, losses = 0;
    for (uint64_t seed = 1; seed <= 12; ++seed) {
        ShanTable t(seed);
        t.ToTheBets();
        ASSERT_EQ(t.Sent(kBanker).size(), 1u) << "a bank opens";
        const int32_t banker = t.Sent(kBanker)[0].params.GetInt(1);
        EXPECT_LT(banker, 0) << "the house banks";
        EXPECT_EQ(t.Sent(kBanker)[0].params.TryGetLong(2), kPot);
        const Params start = t.Sent(kStart).at(0).params;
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
        if (!shan && ReadShanHand(two).points < 5) {
            t.Ask(kDraw);
            EXPECT_EQ(t.Sent(kDraw).at(0).returnCode, 0);
        } else if (!shan) {
            t.Ask(kStand);
        }
        t.Run(1);
        EXPECT_FALSE(t.Sent(kPhase).empty()) << "the banker's turn comes once the player is done";
        const Params result = t.ToTheResult();
        ASSERT_FALSE(t.Sent(kCheck).empty()) << "the banker checks before the result";

        const auto hands = nlohmann::json::parse(result.GetString(5))["LaBaiNguoiChoi"];
        const auto mine = hands[1].get<std::vector<int32_t>>();
        const auto bank = hands[0].get<std::vector<int32_t>>();
        EXPECT_EQ(std::vector<int32_t>(mine.begin(), mine.begin() + 2), two);
        const int32_t against = CompareShan(mine, bank);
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
        EXPECT_EQ(result.TryGetLong(16), kPot + (expected < 0 ? -expected : 0));
    }
    EXPECT_GT(wins, 0);
    EXPECT_GT(losses, 0);
}

TEST(ShanKoeMeeDealerTest, StakesAndDrawsOutsideTheRulesAreRefused) {
    ShanTable t(3);
    t.ToTheBets();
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

TEST(ShanKoeMeeDealerTest, APlayerWhoDoesNothingPlaysTheTableBetAndIsSettled) {
    ShanTable t(5);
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
    auto play = [](uint64_t seed) {
        ShanTable t(seed);
        t.ToTheBets();
        t.Ask(kStake, Params{{2, int64_t{1000}}});
        t.Run(ShanKoeMeeDealer::kBetting);
        t.Ask(kReveal);
        t.Ask(kDraw);
        t.ToTheResult();
        return t.sent;
    };
    auto same = [](const std::vector<TableMessage>& a, const std::vector<TableMessage>& b) {
        if (a.size() != b.size()) return false;
        for (size_t i = 0; i < a.size(); ++i) {
            if (a[i].code != b[i].code || a[i].toUid != b[i].toUid || !(a[i].params == b[i].params))
                return false;
        }
        return true;
    };
    EXPECT_TRUE(same(play(11), play(11)));
    EXPECT_FALSE(same(play(11), play(12)));
}

TEST(ShanKoeMeeDealerTest, ThePlayerLeavingMidRoundEndsTheTableQuietly) {
    ShanTable t(7);
    t.ToTheBets();
    t.Run(ShanKoeMeeDealer::kBetting);
    t.dealer.Leave(kUid);
    EXPECT_TRUE(t.dealer.Empty());
    const size_t before = t.sent.size();
    t.Run(60);
    EXPECT_EQ(t.sent.size(), before);
    EXPECT_TRUE(t.paid.empty()) << "nothing is settled for a player who left";
}

TEST(ShanKoeMeeDealerTest, APotThatCannotCoverATableBetClosesAndANewBankOpens) {
    int closedWithALeftover = 0;
    for (uint64_t seed = 1; seed <= 8; ++seed) {
        ShanTable t(seed);
        t.ToTheBets();
        int64_t gold = kGold;
        for (int round = 0; round < 10; ++round) {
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

TEST(ShanKoeMeeDealerTest, GameFortyFiveHasADealer) {
    devserver::cards::TableHost host{[](TableMessage) {}, [](int32_t, int64_t) {}};
    EXPECT_NE(devserver::cards::MakeDealer(45, host, 500, 9, 1), nullptr);
}

}  // namespace
