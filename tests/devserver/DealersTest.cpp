// The betting tables' dealers: the round engine's phases, bets and payout over a stand-in table, each
// dealer's rules, and a dealt table of the running server.
#include <gtest/gtest.h>

#include <map>
#include <nlohmann/json.hpp>

#include "DevServerFixture.h"
#include "StandInTable.h"
#include "devserver/dealers/CardDealers.h"
#include "devserver/dealers/Dealers.h"
#include "devserver/dealers/RoundEngine.h"

using namespace devserver::dealers;
using devserver_testing::Sent;
using devserver_testing::StandInTable;
using linklib::Params;

namespace {

// Rules whose every round is the same: door 0 wins at 2 to 1, door 1 is handed back, door 2 loses.
class FixedRules : public DealerRules {
  public:
    std::vector<int32_t> Doors() const override { return {0, 1, 2}; }
    int64_t Odds(int32_t) const override { return 2; }
    RoundResult Draw(DealerRandom&) override {
        return {.cards = {7}, .won = {0}, .refunded = {1}, .odds = {}, .extra = {}};
    }
    std::vector<Params> DealMessages(const RoundResult& r) const override {
        return {Params{{1, r.cards[0]}}};
    }
    Params ResultMessage(const RoundResult&, const Settlement& paid) override {
        return Params{{3, paid.ids}, {4, paid.goldWin}, {5, paid.goldPlayer}};
    }
    RoundTimes Times() const override {
        return {.countdown = 3, .betting = 10, .deal = 1, .reveal = 2, .dealGap = 0, .afterResult = 5};
    }
};

Params BetOn(uint8_t door, int64_t stake) {
    return Params{{1, door}, {2, stake}};
}

struct EngineAtTable : ::testing::Test {
    StandInTable table;
    RoundEngine engine{table, std::make_unique<FixedRules>(), 1};
    void SetUp() override {
        table.players = {11, 12};
        table.gold = {{11, 1000}, {12, 50}};
    }
};

}  // namespace

TEST_F(EngineAtTable, RestsWithNobodyThenCountsDownStartsDealsPaysAndStartsAgain) {
    table.players.clear();
    engine.Tick(0);
    EXPECT_TRUE(table.sent.empty());
    table.players = {11, 12};
    engine.Tick(1);
    ASSERT_EQ(table.sent.size(), 1u);
    EXPECT_EQ(table.sent[0], (Sent{0, false, 49, Params{{1, int32_t{3}}}}));
    engine.Tick(3.9);
    EXPECT_EQ(table.sent.size(), 1u) << "the countdown lasts its 3 s";
    engine.Tick(4);
    ASSERT_EQ(table.Of(18).size(), 1u);
    EXPECT_EQ(
        table.Of(18)[0].params,
        (Params{{1, std::vector<int32_t>{11, 12}}, {2, int32_t{10}}, {3, std::vector<int64_t>{1000, 50}}}));
    engine.Tick(14);  // betting closed; the deal follows a second later, the result two after it
    EXPECT_TRUE(table.Of(26).empty());
    engine.Tick(15);
    EXPECT_EQ(table.Of(26).size(), 1u);
    engine.Tick(17);
    EXPECT_EQ(table.Of(29).size(), 1u);
    engine.Tick(22);
    EXPECT_EQ(table.Of(49).size(), 2u) << "the next round's countdown";
    engine.Tick(25);
    EXPECT_EQ(table.Of(18).size(), 2u);
}

TEST_F(EngineAtTable, BetsAreTakenOnEveryDoorAndRefusedOutsideTheBettingOrBeyondTheGold) {
    engine.Bet(11, BetOn(0, 100));  // before the round
    engine.Tick(0);
    engine.Tick(3);
    engine.Bet(11, BetOn(0, 100));
    engine.Bet(11, BetOn(2, 300));
    engine.Bet(12, BetOn(0, 40));
    engine.Bet(12, BetOn(1, 20));   // 10 left: short
    engine.Bet(11, BetOn(9, 100));  // no such door
    engine.Bet(11, BetOn(1, 0));    // nothing staked
    engine.Tick(13);
    engine.Bet(11, BetOn(1, 100));  // closed

    std::vector<Params> answers;
    for (const Sent& s : table.Of(59))
        if (s.response) answers.push_back(s.params);
    const std::vector<Params> expected{
        {{3, uint8_t{3}}},
        {{3, uint8_t{0}}, {1, uint8_t{0}}, {2, int64_t{100}}, {5, int64_t{100}}, {6, int64_t{900}}},
        {{3, uint8_t{0}}, {1, uint8_t{2}}, {2, int64_t{300}}, {5, int64_t{300}}, {6, int64_t{600}}},
        {{3, uint8_t{0}}, {1, uint8_t{0}}, {2, int64_t{40}}, {5, int64_t{140}}, {6, int64_t{10}}},
        {{3, uint8_t{1}}},
        {{3, uint8_t{2}}},
        {{3, uint8_t{2}}},
        {{3, uint8_t{3}}}};
    EXPECT_EQ(answers, expected);
    EXPECT_EQ(table.gold[11], 600);
    EXPECT_EQ(table.gold[12], 10);
    // The others at the table see each bet taken.
    const Sent seen{
        12, false, 59,
        Params{{1, uint8_t{2}}, {2, int64_t{300}}, {4, int32_t{11}}, {5, int64_t{300}}, {6, int64_t{600}}}};
    EXPECT_NE(std::find(table.sent.begin(), table.sent.end(), seen), table.sent.end());
}

TEST_F(EngineAtTable, PayoutPaysTheOddsGivesRefundsBackKeepsLossesAndSavesTheGold) {
    engine.Tick(0);
    engine.Tick(3);
    engine.Bet(11, BetOn(0, 100));  // wins 2 to 1: 200 over the 100 given back
    engine.Bet(11, BetOn(1, 50));   // handed back
    engine.Bet(11, BetOn(2, 300));  // lost
    engine.Bet(12, BetOn(2, 50));   // lost
    engine.Tick(16);
    const auto results = table.Of(29);
    ASSERT_EQ(results.size(), 1u);
    EXPECT_EQ(results[0].params, (Params{{3, std::vector<int32_t>{11, 12}},
                                         {4, std::vector<int64_t>{200 - 300, -50}},
                                         {5, std::vector<int64_t>{1000 - 450 + 100 + 200 + 50, 0}}}));
    EXPECT_EQ(table.gold[11], 900);
    EXPECT_EQ(table.gold[12], 0);
}

TEST(DealerEngine, TheSameSeedDealsTheSameRoundsAndAnotherSeedOthers) {
    auto play = [](uint64_t seed, uint8_t game) {
        StandInTable table;
        table.players = {5};
        table.gold = {{5, 1'000'000}};
        RoundEngine engine(table, RulesFor(game), seed);
        for (double t = 0; t < 300; t += 0.5) {
            engine.Tick(t);
            if (engine.CurrentPhase() == RoundEngine::Phase::Betting) engine.Bet(5, BetOn(1, 100));
        }
        return table.sent;
    };
    for (const uint8_t game : {42, 43, 44}) {
        SCOPED_TRACE(int(game));
        const auto a = play(7, game);
        EXPECT_GT(a.size(), 20u);
        EXPECT_EQ(a, play(7, game));
        EXPECT_NE(a, play(8, game));
    }
}

TEST(DealerRules, HighLowSmallBelowSevenBigAboveAndTheRankDoor) {
    struct Case {
        int32_t card;
        std::vector<int32_t> doors;
    } cases[] = {
        {48, {0, 2}},   // ace of spades: Small, A
        {13, {0, 6}},   // five of clubs: Small, Nam
        {21, {8}},      // seven: neither side, only its rank
        {24, {1, 9}},   // eight of spades: Big, Tam
        {47, {1, 14}},  // king of hearts: Big, K
    };
    for (const Case& c : cases) EXPECT_EQ(HighLowDoors(c.card), c.doors) << c.card;
}

TEST(DealerRules, RedBlackColourBandAndSuit) {
    struct Case {
        int32_t card;
        std::vector<int32_t> doors;
    } cases[] = {
        {23, {1, 5, 10}},  // seven of hearts: Red, seven to nine, hearts
        {48, {0, 3, 8}},   // ace of spades: Black, ace to three, spades
        {33, {0, 2, 7}},   // ten of clubs: Black, ten, clubs
        {38, {1, 6, 9}},   // queen of diamonds: Red, jack to king, diamonds
        {9, {0, 4, 7}},    // four of clubs: Black, four to six, clubs
    };
    for (const Case& c : cases) EXPECT_EQ(RedBlackDoors(c.card), c.doors) << c.card;
}

TEST(DealerRules, DragonTigerHigherCardWinsAndADrawHandsTheSidesBack) {
    // King of spades against the two of clubs: Dragon, black dragon, black tiger.
    auto r = DragonTigerResult(44, 1);
    EXPECT_EQ(r.won, (std::vector<int32_t>{0, 5, 6}));
    EXPECT_TRUE(r.refunded.empty());
    // Ace (low) of hearts against the three of diamonds: Tiger, red dragon, red tiger.
    r = DragonTigerResult(51, 6);
    EXPECT_EQ(r.won, (std::vector<int32_t>{1, 3, 4}));
    // The nines of spades and hearts: the draw, the red tiger and the black dragon; the sides go back.
    r = DragonTigerResult(28, 31);
    EXPECT_EQ(r.won, (std::vector<int32_t>{2, 4, 5}));
    EXPECT_EQ(r.refunded, (std::vector<int32_t>{0, 1}));
}

TEST(DealerRules, AJoinAtAOneDeckTableSeesTheClockTheStakesTheOddsTheCardOnceTurnedAndTheBoard) {
    struct Case {
        const char* name;
        uint8_t game;
        std::vector<float> odds;
        uint8_t door, other;  // 1,300 is staked on `door` (300 of them the joiner's), 200 on `other`
        std::vector<uint8_t> cardKeys;
        std::vector<uint8_t> resultCardKeys;
        bool deals;  // the card turns before the result
        uint8_t wonKey;
        std::map<int32_t, uint8_t> board;  // won door -> its history board entry; none: the result's text
    } cases[] = {
        {"High/Low",
         42,
         {1, 1, 11, 11, 11, 11, 11, 11, 11, 11, 11, 11, 11, 11, 11},
         0,
         8,
         {20},
         {1},
         true,
         2,
         {{0, 0}, {1, 1}, {8, 2}}},
        {"Red/Black",
         44,
         {1, 1, 11, 3, 3, 3, 3, 3, 3, 3, 3},
         1,
         9,
         {20},
         {1},
         false,
         2,
         {{9, 0}, {10, 1}, {8, 2}, {7, 3}}},
        {"Dragon Tiger", 43, {1, 1, 8, 1, 1, 1, 1}, 0, 2, {32, 33}, {1, 2}, true, 3, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        StandInTable table;
        table.players = {5, 6};
        table.gold = {{5, 10'000}, {6, 10'000}};
        RoundEngine engine(table, RulesFor(c.game), 9);
        engine.Tick(0);
        engine.Tick(3);  // the betting runs 10 s from 3 s
        ASSERT_EQ(engine.CurrentPhase(), RoundEngine::Phase::Betting);
        engine.Bet(5, BetOn(c.door, 1000));
        engine.Bet(6, BetOn(c.door, 300));
        engine.Bet(6, BetOn(c.other, 200));
        const size_t doors = c.odds.size();

        const Params betting = engine.JoinKeys(6, 6);
        EXPECT_EQ(betting.TryGet<uint8_t>(4), uint8_t{0}) << "a running table: its phase decides";
        EXPECT_EQ(betting.TryGet<uint8_t>(30), uint8_t{1});
        EXPECT_EQ(betting.TryGet<int32_t>(31), 7);
        EXPECT_EQ(betting.TryGet<int32_t>(29), 2);
        std::vector<int64_t> totals(doors, 0);
        totals[c.door] = 1300;
        totals[c.other] = 200;
        EXPECT_EQ(betting.TryGet<std::vector<int64_t>>(26), totals) << "one a door, by door";
        EXPECT_EQ(betting.TryGet<linklib::Bytes>(28), (linklib::Bytes{c.door, c.other}));
        EXPECT_EQ(betting.TryGet<std::vector<int64_t>>(27), (std::vector<int64_t>{300, 200}));
        EXPECT_EQ(betting.TryGet<linklib::Bytes>(24)->size(), doors);
        EXPECT_EQ(betting.TryGet<std::vector<float>>(25), c.odds);
        for (const uint8_t key : c.cardKeys) EXPECT_EQ(betting.TryGet<int32_t>(key), -1) << "no card yet";
        EXPECT_EQ(engine.JoinKeys(7, 6).TryGet<linklib::Bytes>(28), linklib::Bytes{});

        // The card turned: the newcomer sees it; a table that turns it only with the result shows none yet.
        engine.Tick(14.6);
        ASSERT_EQ(engine.CurrentPhase(), RoundEngine::Phase::Dealt);
        const Params dealt = engine.JoinKeys(7, 14.6);
        EXPECT_EQ(dealt.TryGet<uint8_t>(30), static_cast<uint8_t>(c.deals ? 2 : 0));
        EXPECT_EQ(dealt.TryGet<uint8_t>(4), static_cast<uint8_t>(c.deals ? 0 : 1)) << "no bets either way";
        EXPECT_EQ(dealt.TryGet<int32_t>(31), 0);

        engine.Tick(17);
        ASSERT_EQ(engine.CurrentPhase(), RoundEngine::Phase::Result);
        const Params result = table.Of(29).at(0).params;
        const Params paying = engine.JoinKeys(7, 17);
        EXPECT_EQ(paying.TryGet<uint8_t>(30), uint8_t{3});
        EXPECT_EQ(paying.TryGet<uint8_t>(4), uint8_t{0});
        for (size_t i = 0; i < c.cardKeys.size(); ++i) {
            EXPECT_EQ(paying.TryGet<int32_t>(c.cardKeys[i]), result.TryGet<int32_t>(c.resultCardKeys[i]));
            if (c.deals)
                EXPECT_EQ(dealt.TryGet<int32_t>(c.cardKeys[i]), result.TryGet<int32_t>(c.resultCardKeys[i]));
            else
                EXPECT_EQ(dealt.TryGet<int32_t>(c.cardKeys[i]), -1);
        }

        // The next round's countdown: the card is gone, the stakes are nobody's, the board holds the round.
        engine.Tick(26);
        ASSERT_EQ(engine.CurrentPhase(), RoundEngine::Phase::Countdown);
        const Params between = engine.JoinKeys(7, 26);
        EXPECT_EQ(between.TryGet<uint8_t>(30), uint8_t{0});
        EXPECT_EQ(between.TryGet<uint8_t>(4), uint8_t{1}) << "a resting table takes no bets";
        EXPECT_EQ(between.TryGet<std::vector<int64_t>>(26), std::vector<int64_t>(doors, 0));
        for (const uint8_t key : c.cardKeys) EXPECT_EQ(between.TryGet<int32_t>(key), -1);
        if (c.board.empty()) {
            EXPECT_EQ(between.TryGet<std::string>(23), result.TryGet<std::string>(11))
                << "the last result's text";
            continue;
        }
        linklib::Bytes entry;
        const linklib::Bytes won = result.TryGet<linklib::Bytes>(c.wonKey).value_or(linklib::Bytes{});
        for (const uint8_t door : won)
            if (const auto e = c.board.find(door); e != c.board.end()) entry.push_back(e->second);
        ASSERT_EQ(entry.size(), 1u) << "one board entry a round";
        EXPECT_EQ(between.TryGet<linklib::Bytes>(23), entry);
    }
}

namespace {

using devserver_testing::Client;

struct DealtTable : devserver_testing::DevServerFixture {
    // A guest seated at the High/Low table of stake 1,000; its user id.
    int32_t SeatGuest(Client& c) {
        Ask(c, 9, Params{{1, uint8_t{42}}, {2, int64_t{1000}}}, false);
        return c.Responses(2)[0].parameters.GetInt(2);
    }
    // Advances the clock step by step until `count` messages with `code` have come.
    bool WaitEvents(Client& c, int32_t code, size_t count) {
        for (int i = 0; i < 400 && c.Events(code).size() < count; ++i) {
            clock.Advance(0.5);
            PumpFor(std::chrono::milliseconds(2));
        }
        return PumpUntil([&] { return c.Events(code).size() >= count; });
    }
};

}  // namespace

TEST_F(DealtTable, AHighLowRoundTakesTheBetAndThePayoutAddsUpOnTheAccount) {
    Client& c = LoggedInGuest("device-dealt");
    SeatGuest(c);
    ASSERT_TRUE(WaitEvents(c, 18, 1)) << "the round starts by itself";
    EXPECT_EQ(c.Events(49)[0].parameters.TryGetInt(1), 3);
    const auto small = Ask(c, 59, Params{{1, uint8_t{0}}, {2, int64_t{1000}}}, false);
    const auto ten = Ask(c, 59, Params{{1, uint8_t{11}}, {2, int64_t{2000}}}, false);
    EXPECT_EQ(small.parameters.TryGet<uint8_t>(3), 0);
    EXPECT_EQ(ten.parameters.TryGetLong(6), 1'000'000 - 3000);
    ASSERT_TRUE(WaitEvents(c, 29, 1));
    ASSERT_EQ(c.Events(26).size(), 1u);
    const Params result = c.Events(29)[0].parameters;
    const int32_t card = result.GetInt(1);
    EXPECT_EQ(card, c.Events(26)[0].parameters.GetInt(1)) << "the card dealt is the card of the result";
    const int32_t value = card / 4 + 2 == 14 ? 1 : card / 4 + 2;
    const int64_t win = (value < 7 ? 1000 : -1000) + (value == 10 ? 2000 * 11 : -2000);
    EXPECT_EQ(result.GetArray<int64_t>(4), std::vector<int64_t>{win});
    EXPECT_EQ(result.GetArray<int64_t>(5), std::vector<int64_t>{1'000'000 + win})
        << "the gold moves by the net";
    // The gold is the account's: the profile of the next login shows it.
    c.peer->SendMsg(3, Params{});
    PumpFor(std::chrono::milliseconds(20));
    const auto again = GuestMasterLogin("device-dealt");
    EXPECT_EQ(GameLogin(again.parameters.GetString(4)).second.parameters.TryGetLong(6), 1'000'000 + win);
}

TEST_F(DealtTable, APlayerWhoLeavesAShanTableWithHisCardsOutIsToldTheGoldHisStakeLeft) {
    Client& c = LoggedInGuest("device-shan-leaver");
    Ask(c, 9, Params{{1, uint8_t{45}}, {2, int64_t{1000}}}, false);
    c.peer->SendMsg(16, Params{});  // arrived: the table's rounds start with it
    // Nothing staked: the table bet plays for him, and the two cards come to him alone.
    for (int i = 0; i < 200 && c.Responses(26).empty(); ++i) {
        clock.Advance(0.5);
        PumpFor(std::chrono::milliseconds(2));
    }
    ASSERT_FALSE(c.Responses(26).empty()) << "the cards are dealt";
    c.peer->SendMsg(28, Params{});
    ASSERT_TRUE(PumpUntil([&] { return !c.Responses(72).empty(); }));
    EXPECT_EQ(c.Responses(72)[0].parameters.TryGetLong(1), 1'000'000 - 1000);
    // The gold is the account's: the profile of the next login shows it.
    c.peer->SendMsg(3, Params{});
    PumpFor(std::chrono::milliseconds(20));
    const auto again = GuestMasterLogin("device-shan-leaver");
    EXPECT_EQ(GameLogin(again.parameters.GetString(4)).second.parameters.TryGetLong(6), 1'000'000 - 1000);
}

TEST_F(DealtTable, TwoServersWithOneSeedSendTheSameRounds) {
    auto play = [&] {
        Client& c = LoggedInGuest("device-seed");
        SeatGuest(c);
        EXPECT_TRUE(WaitEvents(c, 29, 3));
        std::vector<Params> dealt;
        for (const auto& e : c.Events(29)) dealt.push_back(e.parameters);
        return dealt;
    };
    seed = 42;
    TearDown();
    SetUp();
    const auto first = play();
    TearDown();
    SetUp();
    EXPECT_EQ(play(), first);
}

TEST_F(DealtTable, ALoneGuestBanksTheXocDiaTableAgainstItsHousePlayersAndSellsADoor) {
    seed = 7;
    TearDown();
    SetUp();
    Client& c = LoggedInGuest("device-bank");
    const int32_t uid = c.Responses(2)[0].parameters.GetInt(2);
    Ask(c, 9, Params{{1, uint8_t{3}}, {2, int64_t{1000}}}, false);
    const Params join = c.Responses(9).at(0).parameters;
    const auto ids = join.GetArray<int32_t>(8);
    ASSERT_EQ(ids.size(), 3u) << "the guest and two house players sit";
    EXPECT_EQ(ids[0], uid);
    EXPECT_GT(ids[1], uid) << "the house players' ids lie clear of the accounts'";
    EXPECT_GT(ids[2], uid);
    EXPECT_EQ(join.TryGetInt(23), 3) << "the register button's head count holds the house players";
    const auto seats = join.GetArray<int32_t>(13);
    EXPECT_NE(seats[1], seats[0]);
    EXPECT_NE(seats[2], seats[0]);

    ASSERT_TRUE(WaitEvents(c, 18, 1));
    EXPECT_EQ(Ask(c, 56, Params{}, false).returnCode, 0);
    ASSERT_TRUE(PumpUntil([&] { return !c.Events(61).empty(); }));
    EXPECT_EQ(c.Events(61)[0].parameters.TryGetInt(30), uid);
    const auto refused = Ask(c, 59, Params{{24, uint8_t{4}}, {35, int64_t{1000}}}, false);
    ASSERT_TRUE(WaitEvents(c, 59, 1)) << "the house players bet";
    EXPECT_TRUE(c.Events(59)[0].parameters.TryGetInt(34) == ids[1] ||
                c.Events(59)[0].parameters.TryGetInt(34) == ids[2]);
    for (int i = 0; i < 100 && c.Responses(50).empty(); ++i) {
        clock.Advance(0.5);
        PumpFor(std::chrono::milliseconds(2));
    }
    ASSERT_FALSE(c.Responses(50).empty()) << "the banker covers after the betting";
    const auto sale = Ask(c, 57, Params{{31, uint8_t{4}}}, false);
    EXPECT_EQ(sale.parameters.TryGet<uint8_t>(31), uint8_t{4});
    ASSERT_TRUE(WaitEvents(c, 60, 1));
    const Params open = c.Events(60)[0].parameters;
    EXPECT_EQ(open.TryGetInt(30), uid);
    const auto players = open.GetArray<int32_t>(8);
    const auto nets = open.GetArray<int64_t>(45);
    const auto golds = open.GetArray<int64_t>(11);
    int64_t sum = 0;
    for (size_t i = 0; i < players.size(); ++i) {
        sum += nets[i];
        if (players[i] == uid) {
            EXPECT_EQ(golds[i], 1'000'000 + nets[i]) << "the banker's gold moves by his net";
        }
    }
    EXPECT_EQ(sum, 0) << "the banker's net is minus the players'";
    EXPECT_TRUE(refused.parameters.TryGet<uint8_t>(39) == uint8_t{4}) << "the banker may not bet";
}
