// The dealers of the betting tables with hands, dice or coins (Baccarat, ABCD, Bau Cua, Xoc Dia): each game's
// rules over a table of fixed cases, the messages its client reads, and seeded rounds played at a stand-in
// table.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <set>

#include "StandInTable.h"
#include "devserver/dealers/AbcdDealer.h"
#include "devserver/dealers/BaccaratDealer.h"
#include "devserver/dealers/BauCuaDealer.h"
#include "devserver/dealers/Dealers.h"
#include "devserver/dealers/ResultLists.h"
#include "devserver/dealers/XocDiaDealer.h"

using namespace devserver::dealers;
using devserver_testing::StandInTable;
using linklib::Params;

// Feeds fixed cards to BaccaratRound and checks the card slots, the won doors and the refunded
// doors. The cases show the door numbers: 0 Banker, 1 Player, 2 Tie, 3 the Banker's pair, 4 the
// Player's pair. Two to nine count their face, a ten or court card 0, an ace 1, and a hand keeps
// the last digit of its sum. In the fifth case 32, 36 and 12 make 0 + 0 + 5 = 5, and 33, 37 and 16
// make 6.
TEST(BaccaratRules, TheThirdCardRuleAndTheWinningDoors) {
    // Card ids: rank id / 4 (0 the two ... 8 the ten, 9-11 the court, 12 the ace), suit id % 4.
    struct Case {
        const char* what;
        // The cards in `next` are taken in order, the Player first. When he stands, the Banker
        // takes the first of them: with 0, 8 (6 points) against 13, 32 (5 points), card 12 lands
        // in b3 and makes 5 + 5 = 10, counted as 0, so the Player wins 6 to 0.
        std::vector<int32_t> player, banker, next;
        std::vector<int32_t> cards;  // p1 p2 p3 b1 b2 b3, -1 for no third card
        // A refunded door is neither won nor lost. On a tie the Banker and Player doors move here,
        // so a stake on either comes back whole.
        std::vector<int32_t> won, refunded;
    } cases[] = {
        {"a natural 8 stands both", {24, 32}, {1, 5}, {8, 12}, {24, 32, -1, 1, 5, -1}, {1}, {}},
        {"the Player draws on 5, the Banker stands on 7",
         {0, 4},
         {20, 32},
         {8, 12},
         {0, 4, 8, 20, 32, -1},
         {1},
         {}},
        {"a Banker on 3 stands on the Player's third 8; the Player's pair",
         {1, 2},
         {4, 33},
         {24, 12},
         {1, 2, 24, 4, 33, -1},
         {0, 4},
         {}},
        {"7 against 7: the Tie, the sides handed back",
         {20, 36},
         {21, 40},
         {8, 12},
         {20, 36, -1, 21, 40, -1},
         {2},
         {0, 1}},
        {"both draw on 0; the Banker's 6 beats 5",
         {32, 36},
         {33, 37},
         {12, 16},
         {32, 36, 12, 33, 37, 16},
         {0},
         {}},
        {"a Banker on 6 draws on the Player's third 6; the Banker's pair",
         {44, 48},
         {5, 6},
         {17, 0},
         {44, 48, 17, 5, 6, 0},
         {0, 3},
         {}},
        {"a Banker on 5 draws when the Player stood on 6",
         {0, 8},
         {13, 32},
         {12, 16},
         {0, 8, -1, 13, 32, 12},
         {1},
         {}},
        {"a Banker on 6 stands when the Player stood",
         {0, 8},
         {16, 32},
         {12, 16},
         {0, 8, -1, 16, 32, -1},
         {2},
         {0, 1}},
    };
    for (const Case& c : cases) {
        // The expectations below are shared by the cases, so the trace is what tells which case
        // failed.
        SCOPED_TRACE(c.what);
        const RoundResult r = BaccaratRound(c.player, c.banker, c.next);
        EXPECT_EQ(r.cards, c.cards);
        EXPECT_EQ(r.won, c.won);
        EXPECT_EQ(r.refunded, c.refunded);
    }
}

// Compares BankerDraws with a full table for 0 to 7 points. An 8 or 9 is a natural and has no row.
TEST(BaccaratRules, TheBankerDrawsByThePlayersThirdCard) {
    // banker points -> the Player's third cards (points) on which he draws
    const std::vector<std::vector<int32_t>> draws{{0, 1, 2, 3, 4, 5, 6, 7, 8, 9},
                                                  {0, 1, 2, 3, 4, 5, 6, 7, 8, 9},
                                                  {0, 1, 2, 3, 4, 5, 6, 7, 8, 9},
                                                  {0, 1, 2, 3, 4, 5, 6, 7, 9},
                                                  {2, 3, 4, 5, 6, 7},
                                                  {4, 5, 6, 7},
                                                  {6, 7},
                                                  {}};
    for (int32_t banker = 0; banker < 8; ++banker) {
        std::vector<int32_t> got;
        // The arguments are the Banker's points, the Player's points on two cards and the points
        // of the Player's third card. The fixed 3 stands for a Player who had to draw: it is
        // neither a natural nor high enough to stand.
        for (int32_t third = 0; third < 10; ++third)
            if (BankerDraws(banker, 3, third)) got.push_back(third);
        EXPECT_EQ(got, draws[static_cast<size_t>(banker)]) << "a Banker on " << banker;
    }
    // No value for the third card means that the Player took none. A Banker on 2 draws against
    // every third card in the table, so it is the Player's 8 that stops him here.
    EXPECT_FALSE(BankerDraws(2, 8, std::nullopt)) << "the Player's natural";
    EXPECT_TRUE(BankerDraws(5, 6, std::nullopt)) << "the Player stood: the Banker draws to 5";
    EXPECT_FALSE(BankerDraws(6, 7, std::nullopt));
    // Player's points first, Banker's second. He stands from 6 up and draws on 5, and a Banker's 9
    // ends the round even for a Player on 0.
    EXPECT_FALSE(PlayerDraws(6, 0));
    EXPECT_TRUE(PlayerDraws(5, 0));
    EXPECT_FALSE(PlayerDraws(0, 9)) << "the Banker's natural";
}

// Checks which cards and points go into each deal message, then the payouts door by door.
TEST(BaccaratRules, TheDealsTellTheFirstFourCardsThenTheThirdsWithThePoints) {
    const auto rules = MakeBaccarat();
    const auto deals = rules->DealMessages(BaccaratRound({32, 36}, {33, 37}, {12, 16}));
    ASSERT_EQ(deals.size(), 2u);
    // Key 1 holds the Banker's cards and key 2 the Player's, the reverse of BaccaratRound's
    // argument order. Keys 5 and 6 follow the same order with the points so far, 0 each for two
    // tens or court cards.
    EXPECT_EQ(deals[0], (Params{{1, std::vector<int32_t>{33, 37}},
                                {2, std::vector<int32_t>{32, 36}},
                                {5, int32_t{0}},
                                {6, int32_t{0}}}));
    // The second deal brings just the new cards, but its points are those of the whole hand: the
    // Banker's 0 + 6 in key 5, the Player's 0 + 5 in key 6.
    EXPECT_EQ(
        deals[1],
        (Params{
            {1, std::vector<int32_t>{16}}, {2, std::vector<int32_t>{12}}, {5, int32_t{6}}, {6, int32_t{5}}}));
    EXPECT_EQ(rules->DealMessages(BaccaratRound({24, 32}, {1, 5}, {8, 12})).size(), 1u)
        << "no third card, no second deal";
    // The Banker door pays 95 for 100, rounded down; the Tie 8 to 1, a pair 11 to 1.
    EXPECT_EQ(rules->Winnings(0, 1000), 950);
    // 150 * 95 / 100 is 142.5, and the half coin is dropped. Winnings leaves out the stake itself.
    EXPECT_EQ(rules->Winnings(0, 150), 142);
    EXPECT_EQ(rules->Winnings(1, 1000), 1000);
    EXPECT_EQ(rules->Winnings(2, 1000), 8000);
    EXPECT_EQ(rules->Winnings(3, 1000), 11000);
}

namespace {

// A round of a dealt game at a stand-in table, one player betting on every door: the messages, and
// whether the gold after the round is the gold before plus the round's net.
struct PlayedRound {
    std::vector<devserver_testing::Sent> sent;
    // `before` is read just before the first bet, so the stakes are already inside `after -
    // before`. `net` stays 0 when no result or no net list was sent.
    int64_t before = 0, after = 0, net = 0;
};

// How a game's bets and result travel: the request's keys, the answer's result key, the result's code and
// the key of its nets.
struct Wire {
    // True sends the door as uint8_t, false as int32_t. The two are distinct types in Params, so a
    // game must be sent the one it reads.
    bool byteDoors = true;
    uint8_t doorKey = 1, stakeKey = 2, answerKey = 3;
    int32_t resultCode = 29;
    uint8_t netKey = 5;
};

// Plays one round from second 0 and stops at the first result. The same game, seed, doors and
// stake repeat the round, since nothing else varies between calls.
PlayedRound PlayRound(uint8_t game, uint64_t seed, const std::vector<int32_t>& doors, const Wire& wire,
                      int64_t stake = 1000) {
    StandInTable table;
    table.players = {5};
    table.gold = {{5, 1'000'000}};
    RoundEngine engine(table, RulesFor(game), seed);
    PlayedRound played;
    bool bet = false;
    // The condition is tested before each tick, so no tick follows the one that sent the result.
    // Callers rely on that when they take sent.back() as the result message. The 40 s limit ends
    // the loop if no result comes.
    for (double t = 0; t < 40 && table.Of(wire.resultCode).empty(); t += 0.25) {
        engine.Tick(t);
        // Bets go in once, on the first tick that finds the betting open. Without the flag, each
        // later quarter second of betting would stake every door again.
        if (engine.CurrentPhase() != RoundEngine::Phase::Betting || bet) continue;
        played.before = table.gold[5];
        for (const int32_t door : doors) {
            const Params request =
                wire.byteDoors ? Params{{wire.doorKey, static_cast<uint8_t>(door)}, {wire.stakeKey, stake}}
                               : Params{{wire.doorKey, door}, {wire.stakeKey, stake}};
            engine.Bet(5, request);
        }
        bet = true;
    }
    played.sent = table.sent;
    played.after = table.gold[5];
    if (const auto results = table.Of(wire.resultCode); !results.empty())
        if (const auto nets = results[0].params.TryGet<std::vector<int64_t>>(wire.netKey);
            nets && !nets->empty())
            played.net = nets->front();
    return played;
}

// The defaults of Wire are Baccarat's keys; the wires below name just what differs from them.
const Wire kBaccaratWire{};
const Wire kAbcdWire{.netKey = 8};
const Wire kBauCuaWire{.byteDoors = false};
const Wire kXocDiaWire{.doorKey = 24, .stakeKey = 35, .answerKey = 39, .resultCode = 60, .netKey = 45};

}  // namespace

// Plays 40 rounds with a bet on every door and checks the order of the messages, the shape of the
// deals and the gold.
TEST(BaccaratRules, SeededRoundsDealBeforeTheResultAndTheGoldAddsUp) {
    size_t withThirds = 0;
    for (uint64_t seed = 1; seed <= 40; ++seed) {
        SCOPED_TRACE(seed);
        const PlayedRound r = PlayRound(39, seed, {0, 1, 2, 3, 4}, kBaccaratWire);
        std::vector<int32_t> codes;
        // Leaves out the answers to requests and the bet messages, code 59, so the codes that
        // remain are the steps of the round in the order they were sent.
        for (const auto& s : r.sent)
            if (!s.response && s.code != 59) codes.push_back(s.code);
        ASSERT_GE(codes.size(), 4u);
        EXPECT_EQ(codes[0], 49);
        EXPECT_EQ(codes[1], 18);
        EXPECT_EQ(codes[2], 26);
        EXPECT_EQ(codes.back(), 29);
        // Player 5's stakes leave his gold when he bets and the returns come at the result, so the
        // net has to account for the whole change. A refund or rounding counted on one side alone
        // would show here.
        EXPECT_EQ(r.after, r.before + r.net);
        EXPECT_EQ(r.before, 1'000'000);
        // The first deal's two cards a side, then, when a side draws, its third card alone.
        std::vector<Params> deals;
        for (const auto& s : r.sent)
            if (s.code == 26) deals.push_back(s.params);
        ASSERT_GE(deals.size(), 1u);
        ASSERT_LE(deals.size(), 2u);
        EXPECT_EQ(deals[0].TryGet<std::vector<int32_t>>(1)->size(), 2u);
        if (deals.size() == 2) {
            // Counted so that the checks after the loop can tell whether both kinds of round came
            // up.
            ++withThirds;
            EXPECT_LE(deals[1].TryGet<std::vector<int32_t>>(1)->size() +
                          deals[1].TryGet<std::vector<int32_t>>(2)->size(),
                      2u);
        }
    }
    // Both bounds keep the loop meaningful: if no round or every round had a second deal, one
    // branch of the checks above would never have run.
    EXPECT_GT(withThirds, 0u);
    EXPECT_LT(withThirds, 40u);
}

// With a single stake on door 0 the net depends on the main result alone, so each seed has one
// exact expected value.
TEST(BaccaratRules, ABankerDoorWinsItsOddsLessTheHousesShareAndATieHandsTheSidesBack) {
    // A stake of 1,000 on Banker alone, a round for each seed: won, tied (the stake back whole) or lost.
    std::set<uint8_t> mains;
    for (uint64_t seed = 1; seed <= 60; ++seed) {
        const PlayedRound r = PlayRound(39, seed, {0}, kBaccaratWire);
        // Key 3 lists the won doors with the main result first; a pair door, if won, follows it.
        // That is why the first byte is enough to tell Banker, Player and Tie apart.
        const auto won = r.sent.back().params.TryGet<linklib::Bytes>(3);
        ASSERT_TRUE(won && !won->empty());
        mains.insert((*won)[0]);
        // Banker wins 1,000 * 95 / 100 = 950, a Tie nets 0 because the stake is handed back, and a
        // Player win costs the full 1,000.
        const int64_t expected = (*won)[0] == 0 ? 950 : (*won)[0] == 2 ? 0 : -1000;
        EXPECT_EQ(r.net, expected) << "seed " << seed << ", main result " << int((*won)[0]);
    }
    EXPECT_EQ(mains, (std::set<uint8_t>{0, 1, 2})) << "the seeds deal each main result";
}

// A table of `game` with players 5 and 6 with 10,000 each, in its first round's betting (from 3 s).
struct TwoBettorsTable {
    // Must stay declared before `engine`: members are built in this order, and the engine is given
    // a reference to the table.
    StandInTable table;
    RoundEngine engine;
    // The players are seated before the first Tick, because a tick at an empty table leaves the
    // engine idle and no betting would be open at 3 s. Tests unpack this struct as [table,
    // engine], so a further data member would break those lines.
    TwoBettorsTable(uint8_t game, uint64_t seed) : engine(table, RulesFor(game), seed) {
        table.players = {5, 6};
        table.gold = {{5, 10'000}, {6, 10'000}};
        engine.Tick(0);
        engine.Tick(3);
    }
    // 1,300 on `door` (1,000 of player 5, 300 of player 6), 200 of player 6 on `other`; the quick tables'
    // keys.
    void StakeTheDoors(uint8_t door, uint8_t other) {
        engine.Bet(5, Params{{1, door}, {2, int64_t{1000}}});
        engine.Bet(6, Params{{1, door}, {2, int64_t{300}}});
        engine.Bet(6, Params{{1, other}, {2, int64_t{200}}});
    }
};

// Follows one table through betting, closed betting, result and next countdown, asking at each
// step for the keys a joining player would get. JoinKeys takes the player and the time, and the
// tests call it for players already seated and for newcomers.
TEST(BaccaratRules, AJoinSeesTheClockTheStakesTheOddsTheCardsDealtAndTheRoad) {
    // A seed whose first round deals a third card, so that the join's hands gather both deals.
    for (uint64_t seed = 1; seed <= 40; ++seed) {
        TwoBettorsTable baccarat(39, seed);
        // Bound by reference, so the test reads the same table that the engine writes to.
        auto& [table, engine] = baccarat;  // the betting runs 10 s from 3 s
        ASSERT_EQ(engine.CurrentPhase(), RoundEngine::Phase::Betting);
        baccarat.StakeTheDoors(0, 4);

        const Params back = engine.JoinKeys(6, 6);
        EXPECT_EQ(back.TryGet<uint8_t>(4), uint8_t{0}) << "an open table: its step decides the betting";
        EXPECT_EQ(back.TryGet<uint8_t>(33), uint8_t{1}) << "the betting runs";
        // The betting ends at 13 s, so 7 s are left at 6 s.
        EXPECT_EQ(back.TryGet<int32_t>(31), 7);
        // Player 6 already sits at the table and is counted once. Newcomer 7 below is counted in
        // as well and gets 3.
        EXPECT_EQ(back.TryGet<int32_t>(30), 2);
        // One total for each door, in door order, over both players.
        EXPECT_EQ(back.TryGet<std::vector<int64_t>>(27), (std::vector<int64_t>{1300, 0, 0, 0, 200}));
        // Player 6's own stakes come as two lists read side by side: door 0 with 300, door 4 with
        // 200. Player 7 has none and gets both lists empty rather than missing.
        EXPECT_EQ(back.TryGet<linklib::Bytes>(29), (linklib::Bytes{0, 4}));
        EXPECT_EQ(back.TryGet<std::vector<int64_t>>(28), (std::vector<int64_t>{300, 200}));
        EXPECT_EQ(back.TryGet<linklib::Bytes>(24), (linklib::Bytes{0, 1, 2, 3, 4}));
        EXPECT_EQ(back.TryGet<std::vector<float>>(25), (std::vector<float>{0.95F, 1, 8, 11, 11}))
            << "the Banker door less the house's share";
        EXPECT_EQ(back.TryGet<linklib::Bytes>(23), linklib::Bytes{}) << "no round played yet";
        EXPECT_FALSE(back.Has(34)) << "no card dealt yet";

        const Params newcomer = engine.JoinKeys(7, 6);
        EXPECT_EQ(newcomer.TryGet<int32_t>(30), 3);
        EXPECT_EQ(newcomer.TryGet<linklib::Bytes>(29), linklib::Bytes{});
        EXPECT_EQ(newcomer.TryGet<std::vector<int64_t>>(28), std::vector<int64_t>{});

        // The betting closed, no card out yet: the betting is off and no hand is shown.
        engine.Tick(13.5);
        ASSERT_EQ(engine.CurrentPhase(), RoundEngine::Phase::Closed);
        const Params closed = engine.JoinKeys(7, 13.5);
        EXPECT_EQ(closed.TryGet<uint8_t>(4), uint8_t{1});
        EXPECT_EQ(closed.TryGet<int32_t>(31), 0);
        EXPECT_FALSE(closed.Has(34));

        // After every deal, while the result is shown: the hands as dealt, their points, the round on the
        // road.
        engine.Tick(20);
        ASSERT_EQ(engine.CurrentPhase(), RoundEngine::Phase::Result);
        const auto deals = table.Of(26);
        // A single deal message means that neither side drew. Such a seed cannot test the gathered
        // hands, so the next one is tried; the checks above have run for it all the same.
        if (deals.size() < 2) continue;
        const Params dealt = engine.JoinKeys(7, 20);
        EXPECT_EQ(dealt.TryGet<uint8_t>(4), uint8_t{0});
        EXPECT_EQ(dealt.TryGet<uint8_t>(33), uint8_t{2}) << "cards on the table";
        const auto banker = dealt.TryGet<std::vector<int32_t>>(34);
        const auto player = dealt.TryGet<std::vector<int32_t>>(35);
        ASSERT_TRUE(banker && player);
        // One or two cards, depending on whether one side or both drew.
        const size_t thirds = deals[1].params.TryGet<std::vector<int32_t>>(1)->size() +
                              deals[1].params.TryGet<std::vector<int32_t>>(2)->size();
        EXPECT_EQ(banker->size() + player->size(), 4 + thirds) << "the first deal's four and the thirds";
        // A third card is appended, so the first two cards of each hand must be those of the first
        // deal, in the same order.
        EXPECT_EQ(std::vector<int32_t>(banker->begin(), banker->begin() + 2),
                  deals[0].params.TryGet<std::vector<int32_t>>(1));
        EXPECT_EQ(std::vector<int32_t>(player->begin(), player->begin() + 2),
                  deals[0].params.TryGet<std::vector<int32_t>>(2));
        EXPECT_EQ(dealt.TryGet<int32_t>(36), BaccaratPoints(*banker))
            << "the points of all the Banker's cards";
        EXPECT_EQ(dealt.TryGet<int32_t>(37), BaccaratPoints(*player));
        const auto won = table.Of(29).at(0).params.TryGet<linklib::Bytes>(3);
        ASSERT_TRUE(won && !won->empty());
        // The road holds one byte for each round played, and this is the first, so it equals the
        // first won door of the result.
        EXPECT_EQ(dealt.TryGet<linklib::Bytes>(23), (linklib::Bytes{(*won)[0]}))
            << "the road: the main result";

        // The next round's countdown: the stakes are nobody's, the cards are gone, the clock runs.
        double t = 20;
        while (engine.CurrentPhase() != RoundEngine::Phase::Countdown && t < 40) engine.Tick(t += 0.5);
        ASSERT_EQ(engine.CurrentPhase(), RoundEngine::Phase::Countdown);
        const Params between = engine.JoinKeys(7, t);
        EXPECT_EQ(between.TryGet<uint8_t>(4), uint8_t{1});
        EXPECT_EQ(between.TryGet<uint8_t>(33), uint8_t{0});
        // value_or(0) makes a missing key fail the comparison.
        EXPECT_GT(between.TryGet<int32_t>(31).value_or(0), 0);
        EXPECT_EQ(between.TryGet<std::vector<int64_t>>(27), (std::vector<int64_t>(5, 0)));
        EXPECT_FALSE(between.Has(34));
        // One seed with a third card is enough. Leaving here is what keeps the test from reaching
        // FAIL.
        return;
    }
    FAIL() << "no seed of 1 to 40 deals a third card in its first round";
}

namespace {

// Rules whose every round wins door 0 at this round's 3 to 1 and loses door 1 with 2 units owed over it.
class OwingRules : public DealerRules {
  public:
    std::vector<int32_t> Doors() const override { return {0, 1}; }
    // The standing odds of both doors. The round's own odds for door 0 replace them, which is what
    // the test below has to show: 1 would pay 100 there, 3 pays 300.
    int64_t Odds(int32_t) const override { return 1; }
    RoundResult Draw(DealerRandom&) override {
        // The outcome ignores the random source. `odds` and `extra` are keyed by door, and an
        // extra of 2 takes twice the stake on top of the stake already lost.
        return {.cards = {}, .won = {0}, .refunded = {}, .odds = {{0, 3}}, .extra = {{1, 2}}};
    }
    std::vector<Params> DealMessages(const RoundResult&) const override { return {}; }
    Params ResultMessage(const RoundResult&, const Settlement& paid) override {
        // The lists of ids, nets and gold run in parallel, one entry for each player.
        return Params{{3, paid.ids}, {4, paid.goldWin}, {5, paid.goldPlayer}, {6, PaidList(paid.payers)}};
    }
};

}  // namespace

// Player 11 ends the betting with 1,000 - 100 - 200 = 700, gets 100 + 300 back on door 0 and pays
// 2 * 200 on door 1, which leaves 700. Player 12 has 50 left after his stake and owes 400, so he
// pays 50 and stops at 0.
TEST(DealerEngine, ARoundsOddsPayAndALostDoorsDebtIsTakenNoFurtherThanTheGold) {
    StandInTable table;
    table.players = {11, 12};
    table.gold = {{11, 1000}, {12, 250}};
    RoundEngine engine(table, std::make_unique<OwingRules>(), 1);
    engine.Tick(0);
    engine.Tick(3);
    engine.Bet(11, Params{{1, uint8_t{0}}, {2, int64_t{100}}});  // wins 300 over the 100 given back
    engine.Bet(11, Params{{1, uint8_t{1}}, {2, int64_t{200}}});  // loses 200 and owes 400 more
    engine.Bet(12, Params{{1, uint8_t{1}}, {2, int64_t{200}}});  // owes 400 with 50 left: pays 50
    engine.Tick(30);
    const auto results = table.Of(29);
    ASSERT_EQ(results.size(), 1u);
    // Key 4 holds what was really taken, not what was owed: player 12 shows -250, his whole gold,
    // where the full debt would make it -600. Key 6 names door 1 with both players who paid on it.
    EXPECT_EQ(results[0].params, (Params{{3, std::vector<int32_t>{11, 12}},
                                         {4, std::vector<int64_t>{300 - 200 - 400, -250}},
                                         {5, std::vector<int64_t>{700, 0}},
                                         {6, std::string(R"([{"CuaKq":1,"DsIdThangCua":[11,12]}])")}}));
    EXPECT_EQ(table.gold[11], 700);
    EXPECT_EQ(table.gold[12], 0);
}

// Checks how AbcdHandOf decides on a third card and which special hand it finds.
TEST(AbcdRules, AHandsKindPointsAndThirdCard) {
    struct Case {
        const char* what;
        // `next` is used only if the hand draws. 2 and 2 make 4 and take card 16, which gives 4 +
        // 6 = 10, counted as 0; 2 and 3 make 5 and leave card 12 alone.
        int32_t first, second, next;
        std::vector<int32_t> cards;
        int32_t points;
        // The kind is kept beside the points because points cannot tell it: three court cards
        // count 0, like an ordinary poor hand, yet carry multiplier 3.
        AbcdKind kind;
        int32_t multiplier;
    } cases[] = {
        {"8 and ten: auto 8", 24, 32, 0, {24, 32}, 8, AbcdKind::Auto8, 2},
        {"7 and ace: auto 8", 20, 48, 0, {20, 48}, 8, AbcdKind::Auto8, 2},
        {"9 and jack: auto 9", 28, 36, 0, {28, 36}, 9, AbcdKind::Auto9, 2},
        {"three court cards", 36, 40, 44, {36, 40, 44}, 0, AbcdKind::BaLa, 3},
        {"two court cards and a five", 36, 40, 12, {36, 40, 12}, 5, AbcdKind::None, 1},
        {"2 and 3 stand on 5", 0, 4, 12, {0, 4}, 5, AbcdKind::None, 1},
        {"2 and 2 draw on 4", 0, 1, 16, {0, 1, 16}, 0, AbcdKind::None, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const AbcdHand h = AbcdHandOf(c.first, c.second, c.next);
        EXPECT_EQ(h.cards, c.cards);
        EXPECT_EQ(h.points, c.points);
        EXPECT_EQ(h.kind, c.kind);
        EXPECT_EQ(h.multiplier, c.multiplier);
    }
}

// Each door is compared with the banker alone, and a tie is lost. A winning door pays its own
// multiplier, while a losing door owes the banker's multiplier less the one stake it has already
// lost.
TEST(AbcdRules, ADoorWinsAboveTheBankerAndOwesTheBankersMultiplierBelow) {
    // `five` is given card 12 but stands on two cards, and `four` draws a ten and stays at 4, so
    // the hands differ in length as well as in points.
    const AbcdHand auto9 = AbcdHandOf(28, 36, 0), auto8 = AbcdHandOf(24, 32, 0),
                   bala = AbcdHandOf(36, 40, 44), five = AbcdHandOf(0, 4, 12), seven = AbcdHandOf(20, 32, 0),
                   four = AbcdHandOf(0, 1, 32);  // 2, 2 and a ten
    struct Case {
        const char* what;
        // The last hand is the banker's. In the third case he holds an auto 8: C's three court
        // cards beat it at 3 to 1 despite their 0 points, B's equal auto 8 loses, and B and D owe
        // 2 - 1 = 1 stake more.
        std::vector<AbcdHand> hands;  // A, B, C, D, banker
        std::vector<int32_t> won;
        std::map<int32_t, int64_t> odds, extra;
    } cases[] = {
        {"a banker's 5: the ties go to him", {auto9, five, seven, four, five}, {0, 2}, {{0, 2}, {2, 1}}, {}},
        {"a banker's three court cards beat all and charge 2 more",
         {auto9, auto8, seven, bala, bala},
         {},
         {},
         {{0, 2}, {1, 2}, {2, 2}, {3, 2}}},
        {"a banker's auto 8", {auto9, auto8, bala, seven, auto8}, {0, 2}, {{0, 2}, {2, 3}}, {{1, 1}, {3, 1}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const RoundResult r = AbcdRound(c.hands);
        EXPECT_EQ(r.won, c.won);
        EXPECT_EQ(r.odds, c.odds);
        EXPECT_EQ(r.extra, c.extra);
        // Five hands of three slots each, whatever number of cards they hold, so a hand's place in
        // the list is fixed.
        EXPECT_EQ(r.cards.size(), 15u);
    }
}

// Hands 0 to 3 are the doors and 4 is the banker. The hands here mix standing, drawing and special
// ones, so each form of the deal's lists is seen once or more.
TEST(AbcdRules, TheDealShowsEachHandsTwoCardsOrItsThirdAndTheResultEveryCard) {
    const auto rules = MakeAbcd();
    const RoundResult r = AbcdRound({AbcdHandOf(28, 36, 0), AbcdHandOf(0, 1, 16), AbcdHandOf(20, 32, 0),
                                     AbcdHandOf(36, 40, 44), AbcdHandOf(0, 4, 12)});
    const auto deals = rules->DealMessages(r);
    ASSERT_EQ(deals.size(), 1u);
    EXPECT_EQ(deals[0].TryGet<linklib::Bytes>(1), (linklib::Bytes{0, 1, 2, 3, 4}));
    // A standing hand shows its two cards. A hand that drew shows just its third, so the hand 0,
    // 1, 16 appears as 16 here and in full in the result.
    EXPECT_EQ(deals[0].TryGet<std::vector<std::vector<int32_t>>>(2),
              (std::vector<std::vector<int32_t>>{{28, 36}, {16}, {20, 32}, {44}, {0, 4}}));
    EXPECT_EQ(deals[0].TryGet<std::vector<int32_t>>(4), (std::vector<int32_t>{9, 0, 7, 0, 5}));
    // The kinds as bytes: 3 for the auto 9, 1 for the three court cards, 0 for no special hand.
    EXPECT_EQ(deals[0].TryGet<linklib::Bytes>(5), (linklib::Bytes{3, 0, 0, 1, 0}));
    EXPECT_EQ(deals[0].TryGet<std::vector<int32_t>>(6), (std::vector<int32_t>{2, 1, 1, 3, 1}));
    // These rules are new and have made one result, so each door's history below holds a single
    // entry. The empty Settlement does for this test, which reads nothing about gold.
    const Params result = rules->ResultMessage(r, Settlement{});
    EXPECT_EQ(result.TryGet<std::vector<std::vector<int32_t>>>(3),
              (std::vector<std::vector<int32_t>>{{28, 36}, {0, 1, 16}, {20, 32}, {36, 40, 44}, {0, 4}}));
    // The banker has 5 points. Doors 0 and 2 beat him with 9 and 7, door 3 with its three court
    // cards, and door 1 loses with 0.
    EXPECT_EQ(result.TryGet<linklib::Bytes>(10), (linklib::Bytes{0, 2, 3}));
    EXPECT_EQ(result.TryGet<linklib::Bytes>(11), (linklib::Bytes{1}));
    // Each door's history ends with this round: 0 won, 1 lost; the banker has none.
    EXPECT_EQ(result.TryGet<std::vector<linklib::Bytes>>(2),
              (std::vector<linklib::Bytes>{{0}, {1}, {0}, {0}, {}}));
}

TEST(AbcdRules, AJoinSeesTheClockTheStakesByDoorTheHandsFaceUpOnceDealtAndEachDoorsHistory) {
    TwoBettorsTable abcd(41, 3);
    auto& [table, engine] = abcd;  // the betting runs 10 s from 3 s
    ASSERT_EQ(engine.CurrentPhase(), RoundEngine::Phase::Betting);
    abcd.StakeTheDoors(1, 3);

    const Params back = engine.JoinKeys(6, 6);
    EXPECT_EQ(back.TryGet<uint8_t>(4), uint8_t{0});
    EXPECT_EQ(back.TryGet<uint8_t>(32), uint8_t{1}) << "the betting runs";
    EXPECT_EQ(back.TryGet<int32_t>(30), 7);
    EXPECT_EQ(back.TryGet<int32_t>(29), 2);
    // Doors without a stake keep their place with a 0.
    EXPECT_EQ(back.TryGet<std::vector<int64_t>>(26), (std::vector<int64_t>{0, 1300, 0, 200}));
    // Unlike Baccarat's pair of lists, a player's own stakes come as one amount for each door, so
    // a newcomer gets four zeros and not an empty list.
    EXPECT_EQ(back.TryGet<std::vector<int64_t>>(27), (std::vector<int64_t>{0, 300, 0, 200})) << "one a door";
    EXPECT_EQ(back.TryGet<std::vector<linklib::Bytes>>(23), (std::vector<linklib::Bytes>(4)));
    EXPECT_FALSE(back.Has(20)) << "the hands lie face down until the deal";
    const Params newcomer = engine.JoinKeys(7, 6);
    EXPECT_EQ(newcomer.TryGet<int32_t>(29), 3);
    EXPECT_EQ(newcomer.TryGet<std::vector<int64_t>>(27), (std::vector<int64_t>(4, 0)));

    // Dealt: every hand face up with all its cards, its points, kind and multiplier as the deal said.
    engine.Tick(15);
    ASSERT_EQ(engine.CurrentPhase(), RoundEngine::Phase::Dealt);
    const auto deals = table.Of(26);
    ASSERT_EQ(deals.size(), 1u);
    const Params& deal = deals[0].params;
    const Params dealt = engine.JoinKeys(7, 15);
    EXPECT_EQ(dealt.TryGet<uint8_t>(32), uint8_t{2});
    EXPECT_EQ(dealt.TryGet<linklib::Bytes>(24), (linklib::Bytes{0, 1, 2, 3, 4}));
    // The join repeats the deal's points, kinds and multipliers under keys 33, 34 and 35, where
    // the deal has them under 4, 5 and 6.
    EXPECT_EQ(dealt.TryGet<std::vector<int32_t>>(33), deal.TryGet<std::vector<int32_t>>(4));
    EXPECT_EQ(dealt.TryGet<linklib::Bytes>(34), deal.TryGet<linklib::Bytes>(5));
    EXPECT_EQ(dealt.TryGet<std::vector<int32_t>>(35), deal.TryGet<std::vector<int32_t>>(6));
    const auto hands = dealt.TryGet<std::vector<std::vector<int32_t>>>(20);
    // The two lists differ on purpose: the join has each hand whole, while the deal has the part
    // that was just turned.
    const auto shown = deal.TryGet<std::vector<std::vector<int32_t>>>(2);
    ASSERT_TRUE(hands && shown && hands->size() == 5u && shown->size() == 5u);
    for (size_t h = 0; h < 5; ++h) {
        SCOPED_TRACE(h);
        const std::vector<int32_t>& cards = (*hands)[h];
        ASSERT_TRUE(cards.size() == 2u || cards.size() == 3u);
        // The deal turned a standing hand's two cards or brought a drawing hand's third.
        EXPECT_EQ((*shown)[h], cards.size() == 3u ? std::vector<int32_t>{cards[2]} : cards);
        // The points follow the same count as in Baccarat, so the same helper can check them from
        // the cards.
        EXPECT_EQ(BaccaratPoints(cards), deal.TryGet<std::vector<int32_t>>(4)->at(h));
    }

    // The next round's countdown: no hands, no stakes, and each door's history as the result keeps it.
    engine.Tick(29);
    ASSERT_EQ(engine.CurrentPhase(), RoundEngine::Phase::Countdown);
    const Params between = engine.JoinKeys(7, 29);
    EXPECT_EQ(between.TryGet<uint8_t>(32), uint8_t{0});
    EXPECT_FALSE(between.Has(20));
    EXPECT_EQ(between.TryGet<std::vector<int64_t>>(26), (std::vector<int64_t>(4, 0)));
    // The result's history has a fifth, empty entry for the banker. The join has the four doors
    // alone, so the comparison drops the last entry.
    const auto kept = table.Of(29).at(0).params.TryGet<std::vector<linklib::Bytes>>(2);
    ASSERT_TRUE(kept && kept->size() == 5u);
    EXPECT_EQ(between.TryGet<std::vector<linklib::Bytes>>(23),
              (std::vector<linklib::Bytes>(kept->begin(), kept->begin() + 4)));
}

// The faces are the powers of two from 1 to 32, and a pair's door is the sum of its two faces, so
// no two pairs share a number: 4 and 16 give door 20. A face's odds are the number of dice that
// show it.
TEST(BauCuaRules, AFaceWinsOnceADieAndAPairWhenBothShow) {
    struct Case {
        std::vector<int32_t> dice;
        std::vector<int32_t> won;
        // Only the single faces get odds for the round. A won pair such as 20 has no entry and
        // falls back on its standing odds, and a double like 4, 4 wins no pair by itself.
        std::map<int32_t, int64_t> odds;
    } cases[] = {
        {{4, 4, 16}, {4, 16, 20}, {{4, 2}, {16, 1}}},                     // Tom, Tom, Ga
        {{1, 1, 1}, {1}, {{1, 3}}},                                       // three Bau
        {{2, 8, 32}, {2, 8, 10, 32, 34, 40}, {{2, 1}, {8, 1}, {32, 1}}},  // Cua, Ca, Huou
    };
    for (const Case& c : cases) {
        const RoundResult r = BauCuaRound(c.dice);
        EXPECT_EQ(r.won, c.won);
        EXPECT_EQ(r.odds, c.odds);
        EXPECT_EQ(r.cards, c.dice);
    }
}

// Runs one table through two rounds, since the order of the past dice can be seen only with two
// results.
TEST(BauCuaRules, AJoinSeesTheShakeOrTheBettingTheStakesTheOpenBowlAndThePastDiceNewestFirst) {
    TwoBettorsTable bauCua(4, 11);
    auto& [table, engine] = bauCua;  // the betting runs 12 s from 3 s, the bowl shaken its first 4.5 s
    // This game reads its doors as int32_t, so the byte-keyed StakeTheDoors cannot be used. The
    // stakes are the same three amounts.
    engine.Bet(5, Params{{1, int32_t{4}}, {2, int64_t{1000}}});
    engine.Bet(6, Params{{1, int32_t{4}}, {2, int64_t{300}}});
    engine.Bet(6, Params{{1, int32_t{20}}, {2, int64_t{200}}});

    const Params shaking = engine.JoinKeys(6, 5);
    EXPECT_EQ(shaking.TryGet<uint8_t>(4), uint8_t{0});
    EXPECT_EQ(shaking.TryGet<uint8_t>(23), uint8_t{1}) << "the bowl is shaken";
    // The betting runs from 3 s to 15 s, so at 5 s there are 10 s left. The shake ends at 7.5 s,
    // which is why the join at 9 s below reports the next state though the betting step is the
    // same.
    EXPECT_EQ(shaking.TryGet<int32_t>(17), 10);
    EXPECT_EQ(shaking.TryGet<int32_t>(34), 2);
    const auto doors = shaking.TryGet<std::vector<int32_t>>(24);
    const auto totals = shaking.TryGet<std::vector<int64_t>>(26);
    // Six single faces and their fifteen pairs make the 21 doors.
    ASSERT_TRUE(doors && totals && doors->size() == 21u && totals->size() == 21u);
    // Each total is looked up through the door beside it, so the test does not depend on the order
    // in which the doors are listed.
    for (size_t i = 0; i < doors->size(); ++i)
        EXPECT_EQ((*totals)[i], (*doors)[i] == 4    ? 1300
                                : (*doors)[i] == 20 ? 200
                                                    : 0)
            << "door " << (*doors)[i];
    EXPECT_EQ(shaking.TryGet<std::vector<int32_t>>(25), (std::vector<int32_t>{4, 20}));
    EXPECT_EQ(shaking.TryGet<std::vector<int64_t>>(27), (std::vector<int64_t>{300, 200}));
    // The past dice travel as JSON text, and a table without a finished round sends an empty list
    // inside the object.
    EXPECT_EQ(shaking.TryGet<std::string>(28), R"({"Mang":[]})");
    EXPECT_EQ(shaking.TryGet<std::vector<int32_t>>(29), std::vector<int32_t>{});
    EXPECT_EQ(shaking.TryGet<float>(30), 1.0F);
    EXPECT_EQ(shaking.TryGet<float>(32), 3.0F) << "a face on all three dice";
    EXPECT_EQ(shaking.TryGet<float>(33), 1.0F) << "a pair";
    EXPECT_EQ(engine.JoinKeys(6, 9).TryGet<uint8_t>(23), uint8_t{2}) << "the betting after the shake";

    // The bowl open: the round's dice.
    engine.Tick(17);
    ASSERT_EQ(engine.CurrentPhase(), RoundEngine::Phase::Result);
    const auto first = table.Of(29).at(0).params.TryGet<std::vector<int32_t>>(1);
    ASSERT_TRUE(first && first->size() == 3u);
    const Params open = engine.JoinKeys(7, 17);
    EXPECT_EQ(open.TryGet<uint8_t>(23), uint8_t{3});
    EXPECT_EQ(open.TryGet<std::vector<int32_t>>(29), first);

    // Between rounds nothing runs and nothing is staked.
    engine.Tick(28);
    ASSERT_EQ(engine.CurrentPhase(), RoundEngine::Phase::Countdown);
    const Params between = engine.JoinKeys(7, 28);
    EXPECT_EQ(between.TryGet<uint8_t>(23), uint8_t{0});
    EXPECT_EQ(between.TryGet<uint8_t>(4), uint8_t{1}) << "a resting table takes no bets";
    EXPECT_EQ(between.TryGet<std::vector<int64_t>>(26), std::vector<int64_t>(21, 0));

    // A second round: the history lists its dice before the first round's.
    engine.Tick(45);
    ASSERT_EQ(engine.CurrentPhase(), RoundEngine::Phase::Result);
    const auto second = table.Of(29).at(1).params.TryGet<std::vector<int32_t>>(1);
    ASSERT_TRUE(second);
    const Params later = engine.JoinKeys(7, 45);
    // Key 29 holds the dice of the round just opened, not those of the round before.
    EXPECT_EQ(later.TryGet<std::vector<int32_t>>(29), second);
    // The expected text is built with the JSON library from the dice the table announced, so no
    // seed's dice are written into the test.
    EXPECT_EQ(later.TryGet<std::string>(28),
              nlohmann::json({{"Mang", std::vector<std::vector<int32_t>>{*second, *first}}}).dump());
}

// Runs each game through PlayRound with the wire that fits it. The ids 3 and 27 are played with
// the same doors and the same wire.
TEST(BettingDealers, SeededRoundsOfEachGameAddUpAndRepeat) {
    struct Game {
        uint8_t id;
        std::vector<int32_t> doors;
        Wire wire;
    } games[] = {{39, {0, 1, 2, 3, 4}, kBaccaratWire},
                 {41, {0, 1, 2, 3}, kAbcdWire},
                 {4, {1, 4, 20, 48}, kBauCuaWire},
                 {3, {4, 5, 6, 7, 8, 9}, kXocDiaWire},
                 {27, {4, 5, 6, 7, 8, 9}, kXocDiaWire}};
    for (const Game& g : games) {
        ASSERT_NE(RulesFor(g.id), nullptr) << "game " << int(g.id) << " is dealt";
        for (uint64_t seed = 1; seed <= 30; ++seed) {
            SCOPED_TRACE(testing::Message() << "game " << int(g.id) << " seed " << seed);
            const PlayedRound r = PlayRound(g.id, seed, g.doors, g.wire);
            ASSERT_FALSE(r.sent.empty());
            EXPECT_EQ(r.sent.back().code, g.wire.resultCode);
            EXPECT_EQ(r.before, 1'000'000);
            EXPECT_EQ(r.after, r.before + r.net) << "the gold after is the gold before plus the net";
            size_t taken = 0;
            for (const auto& s : r.sent)
                taken += s.response && s.code == 59 && s.params.TryGet<uint8_t>(g.wire.answerKey) == 0;
            EXPECT_EQ(taken, g.doors.size()) << "a bet on every door is taken";
            // A second run with the same seed must send the same messages, with the same contents
            // and in the same order.
            EXPECT_EQ(PlayRound(g.id, seed, g.doors, g.wire).sent, r.sent);
        }
    }
}

// The number of red coins decides everything: none, two or four win door 4, one or three win door
// 5, and the exact number picks the second door. 1, 1, 0, 1 has three reds, so doors 5 and 9 win.
TEST(XocDiaRules, TheCoinsWinTheirEvenOrOddDoorThenTheirColoursDoor) {
    // 1 a red coin, 0 a white one; the doors 4 Chan, 5 Le, 6 four white, 7 four red, 8 three white, 9
    // three red; 10 names the two-and-two split, which no door pays.
    struct Case {
        std::vector<int32_t> coins;
        std::vector<int32_t> won;
    } cases[] = {
        {{0, 0, 0, 0}, {4, 6}}, {{1, 1, 1, 1}, {4, 7}},  {{0, 1, 0, 0}, {5, 8}},
        {{1, 1, 0, 1}, {5, 9}}, {{1, 0, 0, 1}, {4, 10}},
    };
    for (const Case& c : cases) {
        const RoundResult r = XocDiaRound(c.coins);
        // The order counts as well as the doors: the even or odd door must come first, because the
        // road is made from the first won door.
        EXPECT_EQ(r.won, c.won);
        EXPECT_EQ(r.cards, c.coins);
    }
}

// A Xoc Dia table of players 5 and 6 with 10,000 each, in its first round's betting.
struct XocDiaTable : TwoBettorsTable {
    // Adds no data member of its own, which lets the tests unpack it as [table, engine] like its
    // base.
    XocDiaTable() : TwoBettorsTable(3, 7) {}
};

TEST(XocDiaRules, ARoundOpensWithTheStartAndTheShakeTakesBetsOnItsKeysAndOpensTheBowl) {
    XocDiaTable x;
    auto& [table, engine] = x;
    ASSERT_EQ(engine.CurrentPhase(), RoundEngine::Phase::Betting);
    engine.Bet(5, Params{{24, uint8_t{4}}, {35, int64_t{1000}}});
    engine.Bet(6, Params{{24, uint8_t{5}}, {35, int64_t{500}}});
    engine.Bet(6, Params{{24, uint8_t{3}}, {35, int64_t{500}}});  // no such door
    engine.Tick(20);  // the bowl opens 16.5 s in, the next round starts at 25.5 s
    std::vector<int32_t> codes;
    for (const auto& s : table.sent) codes.push_back(s.code);
    // Three messages lead up to the bets. Each accepted bet then gives two messages with code 59,
    // an answer to the bettor and a notice to the other player, and the refused one gives an
    // answer alone, which makes five before the result.
    EXPECT_EQ(codes, (std::vector<int32_t>{18, 62, 48, 59, 59, 59, 59, 59, 60}));
    // Key 28 is the length of the step in seconds: 3 for the countdown here, 12 for the betting
    // two messages later.
    EXPECT_EQ(table.sent[0].params, (Params{{30, int32_t{-1}}, {28, int32_t{3}}})) << "the house banks";
    EXPECT_EQ(table.sent[2].params, (Params{{28, int32_t{12}}, {8, std::vector<int32_t>{5, 6}}}));
    EXPECT_EQ(table.sent[3], (devserver_testing::Sent{5, true, 59,
                                                      Params{{39, uint8_t{0}},
                                                             {24, uint8_t{4}},
                                                             {35, int64_t{1000}},
                                                             {38, int64_t{1000}},
                                                             {40, int64_t{9000}}}}));
    // The notice to the other player has no answer code and names the bettor in key 34. The rest
    // matches the bettor's own answer.
    EXPECT_EQ(table.sent[4], (devserver_testing::Sent{6, false, 59,
                                                      Params{{24, uint8_t{4}},
                                                             {35, int64_t{1000}},
                                                             {34, int32_t{5}},
                                                             {38, int64_t{1000}},
                                                             {40, int64_t{9000}}}}));
    // Messages 3 to 6 belong to the two accepted bets, so the refusal is number 7.
    EXPECT_EQ(table.sent[7].params.TryGet<uint8_t>(39), kBetNoSuchDoor);
    const Params open = table.sent.back().params;
    const auto coins = open.TryGet<std::vector<int32_t>>(25);
    ASSERT_TRUE(coins && coins->size() == 4u);
    const auto won = open.TryGet<linklib::Bytes>(44);
    ASSERT_TRUE(won && won->size() == 2u);
    // The won doors are worked out again from the coins sent, so the message has to agree with
    // itself whatever the seed threw.
    EXPECT_EQ(linklib::Bytes(won->begin(), won->end()), AsBytes(XocDiaRound(*coins).won));
    // The two players bet against each other, 1,000 on door 4 and 500 on door 5, so this one flag
    // settles the expected nets, gold and payment text.
    const bool chan = (*won)[0] == 4;
    EXPECT_EQ(open.TryGet<std::vector<int32_t>>(8), (std::vector<int32_t>{5, 6}));
    EXPECT_EQ(open.TryGet<std::vector<int64_t>>(45),
              (std::vector<int64_t>{chan ? 1000 : -1000, chan ? -500 : 500}));
    // Player 5 had 9,000 left after his stake: a win returns 1,000 + 1,000 and makes 11,000, a
    // loss leaves 9,000. Player 6 goes from 9,500 to 10,500 or stays there.
    EXPECT_EQ(open.TryGet<std::vector<int64_t>>(11),
              (std::vector<int64_t>{chan ? 11'000 : 9000, chan ? 9500 : 10'500}));
    EXPECT_EQ(open.TryGet<int32_t>(30), -1);
    // The house pays the won door to its bettor.
    const std::string paid = chan ? R"([{"CuaKq":4,"DsIdThangCua":[5],"IdNguoiTraCua":-1}])"
                                  : R"([{"CuaKq":5,"DsIdThangCua":[6],"IdNguoiTraCua":-1}])";
    EXPECT_EQ(open.TryGet<std::string>(52), paid);
}

TEST(XocDiaRules, AJoinMidRoundSeesTheClockTheStakesOnTheDoorsTheOddsAndTheRoad) {
    XocDiaTable x;
    auto& [table, engine] = x;
    // A single tick plays the whole first round and opens the second one's betting, so there is a
    // result for the road and a running clock to read.
    engine.Tick(30);  // one round played; the next one's betting opened at 28.5 s
    ASSERT_EQ(engine.CurrentPhase(), RoundEngine::Phase::Betting);
    const auto open = table.Of(60);
    ASSERT_EQ(open.size(), 1u);
    const auto won = open[0].params.TryGet<linklib::Bytes>(44);
    ASSERT_TRUE(won && !won->empty());
    engine.Bet(5, Params{{24, uint8_t{4}}, {35, int64_t{1000}}});
    engine.Bet(6, Params{{24, uint8_t{4}}, {35, int64_t{300}}});
    engine.Bet(6, Params{{24, uint8_t{9}}, {35, int64_t{200}}});

    // Player 6 comes back after a drop; a newcomer, 7, is not at the table yet.
    const Params back = engine.JoinKeys(6, 32);
    EXPECT_EQ(back.TryGet<uint8_t>(4), uint8_t{2}) << "the betting runs";
    // The betting ends at 40.5 s, so 8.5 s are left, and the clock shows them rounded up to 9.
    EXPECT_EQ(back.TryGet<int32_t>(29), 9) << "12 s of betting from 28.5 s, seen at 32 s";
    EXPECT_EQ(back.TryGet<int32_t>(23), 2);
    // The doors start at 4, so door 4 is the first entry and door 9 the last.
    EXPECT_EQ(back.TryGet<std::vector<int64_t>>(36), (std::vector<int64_t>{1300, 0, 0, 0, 0, 200}));
    EXPECT_EQ(back.TryGet<linklib::Bytes>(47), (linklib::Bytes{4, 9}));
    EXPECT_EQ(back.TryGet<std::vector<int64_t>>(37), (std::vector<int64_t>{300, 200}));
    EXPECT_EQ(back.TryGet<std::vector<float>>(49), (std::vector<float>{1, 1, 15, 15, 3, 3}));
    EXPECT_EQ(back.TryGet<linklib::Bytes>(51), (linklib::Bytes{4, 5, 6, 7, 8, 9}));
    // The road keeps the first won door of each round, 4 or 5, and leaves out the coins' second
    // door.
    EXPECT_EQ(back.TryGet<linklib::Bytes>(48), (linklib::Bytes{(*won)[0]})) << "the road: the even or odd";
    EXPECT_EQ(back.TryGet<int32_t>(30), -1) << "the house banks";

    const Params newcomer = engine.JoinKeys(7, 32);
    EXPECT_EQ(newcomer.TryGet<int32_t>(23), 3);
    EXPECT_EQ(newcomer.TryGet<linklib::Bytes>(47), linklib::Bytes{});
    EXPECT_EQ(newcomer.TryGet<std::vector<int64_t>>(37), std::vector<int64_t>{});

    // Between rounds the last round's stakes are no door's any more, and no clock runs.
    engine.Tick(45);
    ASSERT_EQ(engine.CurrentPhase(), RoundEngine::Phase::Result);
    const Params after = engine.JoinKeys(7, 45);
    EXPECT_EQ(after.TryGet<uint8_t>(4), uint8_t{1});
    EXPECT_EQ(after.TryGet<int32_t>(29), 0) << "the join stops the clock";
    EXPECT_EQ(after.TryGet<std::vector<int64_t>>(36), (std::vector<int64_t>(6, 0)));
    // The second round has ended by now, which adds its byte to the first round's.
    EXPECT_EQ(after.TryGet<linklib::Bytes>(48)->size(), 2u);

    // A table nobody is at rests; the first to come is told no clock runs, and its countdown follows.
    StandInTable empty;
    RoundEngine resting(empty, RulesFor(3), 7);
    resting.Tick(0);
    ASSERT_EQ(resting.CurrentPhase(), RoundEngine::Phase::Idle);
    const Params first = resting.JoinKeys(5, 0);
    EXPECT_EQ(first.TryGet<uint8_t>(4), uint8_t{1});
    EXPECT_EQ(first.TryGet<int32_t>(29), 0);
}
