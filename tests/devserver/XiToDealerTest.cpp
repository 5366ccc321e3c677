// The local server's Hong Kong poker dealer on its own: the choice of the face-down card, the face-up
// cards round by round, and whole hands played through its clock against its house player, the gold of
// both sides adding up and the better five cards winning.
#include <gtest/gtest.h>

#include <map>
#include <nlohmann/json.hpp>

#include "TurnBettingTable.h"
#include "devserver/dealers/cards/PokerHands.h"
#include "devserver/dealers/cards/XiToDealer.h"

namespace {

using devserver::cards::BestPokerHand;
using devserver::cards::CardSeat;
using devserver::cards::PokerHand;
using devserver::cards::XiToDealer;
using devserver_testing::Play;
using linklib::Params;

constexpr int32_t kUid = devserver_testing::TurnBettingTable<XiToDealer>::kUid;
constexpr int64_t kStake = 1000;
constexpr int64_t kGold = 100000;
constexpr int64_t kHouseGold = 10'000'000;
constexpr int32_t kBet = 48, kNewRound = 20, kEnd = 46, kResult = 29, kEarlyWin = 47, kCountdown = 49,
                  kStart = 18, kJoin = 9, kHide = 71;

// One Hong Kong poker table of five seats heads-up against its house player; the person's turns come
// with the bets, the new rounds and the end of the choice.
struct XiToTable : devserver_testing::TurnBettingTable<XiToDealer> {
    explicit XiToTable(uint64_t seed)
        : TurnBettingTable(seed, {{kBet, 3, 12, 5}, {kNewRound, 3, 12, 5}, {kHide, 7, 4, 5}}, kStake, 5,
                           kGold) {}

    // Runs to the deal and returns the person's two cards.
    std::vector<int32_t> Dealt() {
        Run(XiToDealer::kCountdown + XiToDealer::kStartToDeal + 0.05);
        return Sent(kBet).at(0).params.GetArray<int32_t>(2);
    }
};

TEST(XiToDealerTest, AHandRunsFromTheAnteThroughTheChoiceAndFourRoundsToTheResult) {
    XiToTable t(3);
    const std::vector<int32_t> mine = t.Dealt();
    const Params start = t.Sent(kStart).at(0).params;
    EXPECT_EQ(start.GetArray<int64_t>(2), (std::vector<int64_t>{kGold, kHouseGold}))
        << "the gold before the ante";
    EXPECT_EQ(start.GetLong(3), kStake);
    const auto deal = t.Sent(kBet).at(0);
    EXPECT_EQ(deal.toUid, kUid);
    EXPECT_EQ(deal.params.GetInt(1), 5);
    ASSERT_EQ(mine.size(), 2u);
    EXPECT_EQ(deal.params.GetArray<int32_t>(14), (std::vector<int32_t>{kUid, t.house}));
    EXPECT_EQ(deal.params.GetInt(16), XiToDealer::kChooseSeconds);

    // He keeps his second card face down: the answer names both, the face-down one first.
    t.dealer.OnRequest(kUid, kHide, Params{{1, mine[1]}}, t.now);
    const auto answer = t.sent.back();
    EXPECT_FALSE(answer.event);
    EXPECT_EQ(answer.code, kHide);
    EXPECT_EQ(answer.params.GetInt(1), mine[1]);
    EXPECT_EQ(answer.params.GetInt(3), mine[0]);
    EXPECT_TRUE(t.Sent(kHide).size() == 1) << "the others have not seen the face-up cards yet";

    // Everybody has chosen (the house at once): a second later the face-up cards and the first turn.
    t.Run(XiToDealer::kAfterChoice + 0.05);
    ASSERT_EQ(t.Sent(kHide).size(), 2u);
    const Params shown = t.Sent(kHide)[1].params;
    EXPECT_EQ(shown.GetArray<int32_t>(2), (std::vector<int32_t>{kUid, t.house}));
    EXPECT_EQ(shown.GetArray<int32_t>(3).at(0), mine[0]);
    EXPECT_EQ(shown.GetInt(7), kUid) << "the first seat acts first";
    EXPECT_EQ(shown.GetLong(5), 0) << "the antes are level";
    EXPECT_EQ(shown.GetArray<int32_t>(4), (std::vector<int32_t>{1, 3}));

    t.PlayHand(Play::CallOrCheck);
    std::vector<int32_t> codes;
    for (const auto& m : t.sent) {
        if (m.code != kBet && m.code != kHide) codes.push_back(m.code);
    }
    EXPECT_EQ(codes, (std::vector<int32_t>{kJoin, kCountdown, kStart, kNewRound, kNewRound, kNewRound, kEnd,
                                           kResult}));
    for (const auto& round : t.Sent(kNewRound)) {
        EXPECT_EQ(round.params.GetArray<int32_t>(14), (std::vector<int32_t>{kUid, t.house}));
        EXPECT_EQ(round.params.GetArray<int32_t>(15).size(), 2u) << "one face-up card each";
    }
    const Params end = t.Sent(kEnd)[0].params;
    const auto record = nlohmann::json::parse(end.GetString(2)).at("LaBaiNguoiChoi");
    const auto own = record.at(0).get<std::vector<int32_t>>();
    ASSERT_EQ(own.size(), 5u);
    EXPECT_EQ(own[0], mine[1]) << "the face-down card first";
    EXPECT_EQ(own[1], mine[0]);
    for (size_t r = 0; r < 3; ++r)
        EXPECT_EQ(own[2 + r], t.Sent(kNewRound)[r].params.GetArray<int32_t>(15)[0]);
    const auto theirs = record.at(1).get<std::vector<int32_t>>();
    EXPECT_EQ(end.GetArray<int32_t>(5),
              (std::vector<int32_t>{static_cast<int32_t>(BestPokerHand(own).type),
                                    static_cast<int32_t>(BestPokerHand(theirs).type)}));
}

TEST(XiToDealerTest, TheChoiceTakesOnlyOneOfHisTwoCardsInItsTimeAndALapsedClockKeepsTheFirst) {
    XiToTable t(5);
    const std::vector<int32_t> mine = t.Dealt();
    const size_t before = t.sent.size();
    int32_t other = 0;
    while (other == mine[0] || other == mine[1]) ++other;
    t.dealer.OnRequest(kUid, kHide, Params{{1, other}}, t.now);       // not his card
    t.dealer.OnRequest(kUid, kHide, Params{}, t.now);                 // no card
    t.dealer.OnRequest(t.house, kHide, Params{{1, mine[0]}}, t.now);  // the house's choice is made
    t.dealer.OnRequest(kUid, kBet, Params{{1, uint8_t{1}}}, t.now);   // no bets while choosing
    EXPECT_EQ(t.sent.size(), before) << "nothing is answered";

    // He lets the clock run out (after the deal is shown and a second's grace): his first card stays down.
    t.Run(2 * 2 * XiToDealer::kDealCardSeconds + XiToDealer::kChooseSeconds + XiToDealer::kGrace - 0.1);
    EXPECT_EQ(t.Sent(kHide).size(), 0u);
    t.Run(0.2);
    ASSERT_EQ(t.Sent(kHide).size(), 1u);
    EXPECT_EQ(t.Sent(kHide)[0].params.GetArray<int32_t>(3).at(0), mine[1]) << "the second is shown";
    // Once the choice is over a late one is dropped.
    const size_t after = t.sent.size();
    t.dealer.OnRequest(kUid, kHide, Params{{1, mine[1]}}, t.now);
    EXPECT_EQ(t.sent.size(), after);
}

TEST(XiToDealerTest, APlayerWhoLeavesWhileTheCardsAreChosenFoldsAndTheOthersChoiceEndsIt) {
    // Three at the table: the person, the house and a second person, who leaves before choosing; the
    // first person's choice then ends the choosing, and his fold leaves the house alone.
    constexpr int32_t kOther = 8;
    XiToTable t(2);
    t.dealer.Sit(CardSeat{kOther, "You", kGold, 2, false}, t.now);
    const std::vector<int32_t> mine = t.Dealt();
    ASSERT_EQ(t.Sent(kBet).size(), 2u) << "the deal to each person";
    t.dealer.Leave(kOther);
    EXPECT_TRUE(t.Sent(kEarlyWin).empty()) << "two are still in";
    t.dealer.OnRequest(kUid, kHide, Params{{1, mine[0]}}, t.now);
    t.Run(XiToDealer::kAfterChoice + 0.05);
    ASSERT_EQ(t.Sent(kHide).size(), 2u)
        << "his answer, then the face-up cards without waiting for the one who left";
    EXPECT_EQ(t.Sent(kHide)[1].params.GetArray<int32_t>(2), (std::vector<int32_t>{kUid, t.house}));
    t.dealer.OnRequest(kUid, kBet, Params{{1, uint8_t{0}}}, t.now);
    ASSERT_EQ(t.Sent(kEarlyWin).size(), 1u);
    const Params win = t.Sent(kEarlyWin)[0].params;
    EXPECT_EQ(win.GetInt(6), t.house);
    EXPECT_EQ(win.GetLong(7), 3 * kStake) << "three antes, the one who left's among them";
    EXPECT_EQ(t.paid[kOther], -kStake);
}

TEST(XiToDealerTest, OverManySeedsTheGoldAddsUpAndTheBetterHandWins) {
    const auto [showdowns, early] = devserver_testing::PlayManySeeds<XiToTable>(
        40, kGold, kHouseGold, [](const std::vector<int32_t>& a, const std::vector<int32_t>& b) {
            const PokerHand x = BestPokerHand(a), y = BestPokerHand(b);
            return (x > y) - (x < y);
        });
    EXPECT_GT(showdowns, 100u);
    EXPECT_GT(early, 60u);
}

TEST(XiToDealerTest, OneSeedSendsTheSameMessages) {
    auto run = [](uint64_t seed) {
        XiToTable t(seed);
        for (int hand = 0; hand < 3; ++hand) t.PlayHand(Play::RaiseThenCall);
        return t.Transcript();
    };
    EXPECT_EQ(run(3), run(3));
    EXPECT_NE(run(3), run(4));
}

}  // namespace
