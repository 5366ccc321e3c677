// The mini games' rounds over a stand-in host on a manual clock, seeded: the Big/Small cycle with its
// covering and payout, the mini Bau Cua's doors paid by the dice, mini poker's hands and spins, the refused
// stakes, and the history and ranking the rounds leave.
#include <gtest/gtest.h>

#include <map>
#include <nlohmann/json.hpp>
#include <numeric>
#include <set>

#include "StandInMiniGameHost.h"
#include "devserver/minigames/BigSmallRounds.h"
#include "devserver/minigames/MiniBauCuaRounds.h"
#include "devserver/minigames/MiniPokerSpins.h"
#include "devserver/minigames/PokerHand.h"

using namespace devserver::minigames;
using linklib::Params;

namespace {

template <class Game>
void RunFor(StandInHost& host, Game& game, double seconds) {
    for (double t = 0; t < seconds; t += 0.25) {
        host.now += 0.25;
        game.Tick();
    }
}

constexpr int32_t kAn = 11, kBinh = 12, kChi = 13;
// The sides as the messages carry them. The tests settle them by the dice's sum alone, 11 and up
// for kTai and 10 or less for kXiu, so three equal dice get no rule of their own: 4, 4, 4 is 12
// and wins for kTai.
constexpr int32_t kTai = 1, kXiu = 2;

// The side goes as a 32-bit integer, while BauCuaStake sends its door as a byte.
Params BigSmallStake(int32_t side, int64_t amount) {
    return Params{{1, side}, {2, amount}, {255, uint8_t{25}}};
}

// Members are built in the order they stand, so the host has to come before the game that holds on
// to it. The fixed seed makes a test's dice the same on each run.
struct BigSmall : ::testing::Test {
    StandInHost host;
    BigSmallRounds game{host, 7};
    void SetUp() override { host.gold = {{kAn, 100000}, {kBinh, 100000}, {kChi, 500}}; }
    // Big/Small gives its verdict as a byte at key 1, where the other two games use the return
    // code. The fallback 255 is none of the verdicts expected here (0 to 4), so an answer without
    // the key fails the comparison.
    uint8_t StakeResult(int32_t uid) { return host.Last(uid, kStake, true).params.GetByte(1, 255); }
};

TEST_F(BigSmall, ARoundBetsCoversRollsPaysAndStartsTheNextOnTheClock) {
    game.Open(kAn);
    game.Open(kBinh);
    const Params open = host.Last(kAn, kOpen, true).params;
    EXPECT_EQ(open.TryGet<uint8_t>(255), 25);
    EXPECT_EQ(open.TryGetInt(6), 15);
    EXPECT_EQ(open.TryGet<bool>(13), false);
    EXPECT_EQ(open.TryGetLong(12), 1000);
    const int64_t round = open.GetLong(1);

    game.Stake(kAn, BigSmallStake(kTai, 5000));
    game.Stake(kAn, BigSmallStake(kTai, 1000));
    game.Stake(kBinh, BigSmallStake(kXiu, 2000));
    EXPECT_EQ(StakeResult(kAn), 0);
    EXPECT_EQ(host.Last(kAn, kStake, true).params.TryGetLong(3), 6000) << "the own stake on the side";
    EXPECT_EQ(host.gold[kAn], 94000);
    EXPECT_EQ(host.Last(kAn, kGold, true).params.TryGetLong(1), 94000) << "the lobby hears the gold";
    // Both watchers see Binh's stake with the side's total and its players.
    const Params binhsBet = host.Last(kAn, kStake, false).params;
    EXPECT_EQ(binhsBet.TryGetInt(2), kXiu);
    EXPECT_EQ(binhsBet.TryGetLong(4), 2000);
    EXPECT_EQ(binhsBet.TryGetInt(5), 1);
    EXPECT_EQ(binhsBet.TryGetInt(6), kBinh);

    // Betting lasts the 15 seconds the opening announced. The sides then differ by 6,000 - 2,000 =
    // 4,000, too little for the banker to hand anything back, so no gold change may come before
    // the dice.
    RunFor(host, game, 15);
    EXPECT_EQ(game.CurrentPhase(), MiniRounds::Phase::Covering);
    EXPECT_EQ(host.Last(kBinh, kSharedCountdown, false).params.TryGetInt(1), 1);
    EXPECT_TRUE(host.Of(kAn, kGoldChange, true).empty()) << "the banker covers both within its limit";

    RunFor(host, game, 3);
    EXPECT_EQ(game.CurrentPhase(), MiniRounds::Phase::Result);
    const Params end = host.Last(kAn, kEndOfBetting, false).params;
    const auto dice = end.GetArray<int32_t>(1);
    ASSERT_EQ(dice.size(), 3u);
    for (const int32_t d : dice) EXPECT_TRUE(d >= 1 && d <= 6) << d;
    const int32_t winner = std::accumulate(dice.begin(), dice.end(), 0) >= 11 ? kTai : kXiu;
    EXPECT_EQ(end.TryGetInt(2), winner);
    EXPECT_EQ(end.TryGetInt(3), 12);
    // Nets, measured from the gold before the round. The stake has already left, so a winning An
    // gets 12,000 onto 94,000 and ends at 106,000, while a losing An gets nothing more and stays
    // at 94,000.
    const int64_t anNet = winner == kTai ? 6000 : -6000, binhNet = winner == kXiu ? 2000 : -2000;
    EXPECT_EQ(host.Last(kAn, kGoldChange, true).params.TryGetLong(2), anNet);
    // Key 1 tells why the gold changed: 2 is the round's result, 1 is the part of a stake handed
    // back during the covering.
    EXPECT_EQ(host.Last(kBinh, kGoldChange, true).params.TryGetInt(1), 2);
    EXPECT_EQ(host.Last(kBinh, kGoldChange, true).params.TryGetLong(2), binhNet);
    EXPECT_EQ(host.gold[kAn], 100000 + anNet);
    EXPECT_EQ(host.gold[kBinh], 100000 + binhNet);
    EXPECT_EQ(host.Last(kAn, kGold, true).params.TryGetLong(1), 100000 + anNet);

    // The history and the ranking hold the round.
    game.History(kAn);
    const Params history = host.Last(kAn, kHistory, true).params;
    EXPECT_EQ(history.GetArray<int64_t>(1), (std::vector<int64_t>{round}));
    EXPECT_EQ(history.GetArray<int32_t>(2), (std::vector<int32_t>{kTai}));
    EXPECT_EQ(history.GetArray<int64_t>(3), (std::vector<int64_t>{6000}));
    EXPECT_EQ(history.GetArray<int32_t>(4), (std::vector<int32_t>{winner}));
    EXPECT_EQ(history.GetArray<int64_t>(5), (std::vector<int64_t>{anNet}));
    game.Ranking(kChi);
    const Params ranking = host.Last(kChi, kRanking, true).params;
    EXPECT_EQ(ranking.GetArray<std::string>(2), (std::vector<std::string>{winner == kTai ? "P11" : "P12"}));
    EXPECT_EQ(ranking.GetArray<int64_t>(3), (std::vector<int64_t>{winner == kTai ? 6000 : 2000}));

    // Opened during the result, the window shows the dice and waits for the next round.
    game.Open(kChi);
    const Params late = host.Last(kChi, kOpen, true).params;
    EXPECT_EQ(late.TryGet<bool>(13), true);
    EXPECT_EQ(late.GetArray<int32_t>(7), dice);
    EXPECT_EQ(late.GetArray<int32_t>(11), (std::vector<int32_t>{winner}));

    // The result stays for 12 seconds, which closes a cycle of 15 + 3 + 12 = 30. The next round
    // starts by itself because windows are still open; Chi, who came during the result, hears of
    // it too.
    RunFor(host, game, 12);
    EXPECT_EQ(game.CurrentPhase(), MiniRounds::Phase::Betting);
    const Params next = host.Last(kChi, kNewRound, false).params;
    EXPECT_EQ(next.TryGetInt(1), 15);
    EXPECT_EQ(next.TryGetLong(2), round + 1);
}

TEST_F(BigSmall, RefusedStakesTakeNoGold) {
    game.Open(kAn);
    game.Stake(kAn, BigSmallStake(kTai, 1000));
    struct Case {
        const char* what;
        int32_t uid;
        Params request;
        uint8_t refusal;
    };
    // Each request breaks one rule and keeps the others, so the code names the rule: Binh has gold
    // enough for 999, and Chi's 1,000 is a permitted amount that 500 gold cannot pay. An's case
    // depends on the stake taken above, which binds An to one side for the round.
    const std::vector<Case> cases = {
        {"the other side", kAn, BigSmallStake(kXiu, 1000), 4},
        {"below the smallest stake", kBinh, BigSmallStake(kXiu, 999), 2},
        {"no side", kBinh, BigSmallStake(0, 1000), 2},
        {"no amount", kBinh, Params{{1, kTai}}, 2},
        {"short gold", kChi, BigSmallStake(kXiu, 1000), 1},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        const int64_t before = host.gold[k.uid];
        game.Stake(k.uid, k.request);
        EXPECT_EQ(StakeResult(k.uid), k.refusal);
        EXPECT_EQ(host.gold[k.uid], before);
    }
    RunFor(host, game, 15);
    game.Stake(kBinh, BigSmallStake(kXiu, 1000));
    EXPECT_EQ(StakeResult(kBinh), 3) << "betting is closed while the banker covers";
    EXPECT_EQ(host.gold[kBinh], 100000);
}

TEST_F(BigSmall, TheBankerHandsBackWhatItDoesNotCoverTheLatestStakesFirst) {
    host.gold = {{kAn, 1000000}, {kBinh, 1000000}, {kChi, 1000000}};
    game.Open(kAn);
    game.Stake(kChi, BigSmallStake(kXiu, 10000));
    // The order of these stakes decides the outcome. Going back from the newest, An's 20,000 alone
    // makes up the 20,000 to return, so An's earlier 10,000 and Binh's 100,000 are not touched.
    game.Stake(kBinh, BigSmallStake(kTai, 100000));
    game.Stake(kAn, BigSmallStake(kTai, 10000));
    game.Stake(kAn, BigSmallStake(kTai, 20000));
    // Tai 130,000 against Xiu 10,000: the banker covers 100,000 of the 120,000 over, so 20,000 go back, all
    // of them An's, whose stakes came last; Binh's earlier stake stays whole.
    RunFor(host, game, 15);
    const Params back = host.Last(kAn, kGoldChange, true).params;
    EXPECT_EQ(back.TryGetInt(1), 1);
    EXPECT_EQ(back.TryGetLong(2), 20000);
    EXPECT_EQ(host.gold[kAn], 1000000 - 30000 + 20000);
    EXPECT_TRUE(host.Of(kBinh, kGoldChange, true).empty());
    EXPECT_TRUE(host.Of(kChi, kGoldChange, true).empty());

    RunFor(host, game, 3);
    const auto dice = host.Last(kAn, kEndOfBetting, false).params.GetArray<int32_t>(1);
    const bool tai = std::accumulate(dice.begin(), dice.end(), 0) >= 11;
    // The result counts what stayed in play, 10,000 of An's 30,000. After the return An has
    // 990,000; a win adds 20,000 and ends at 1,010,000, a loss adds nothing.
    EXPECT_EQ(host.Last(kAn, kGoldChange, true).params.TryGetLong(2), tai ? 10000 : -10000);
    EXPECT_EQ(host.gold[kAn], 1000000 + (tai ? 10000 : -10000));
    EXPECT_EQ(host.gold[kBinh], 1000000 + (tai ? 100000 : -100000));
    game.History(kAn);
    EXPECT_EQ(host.Last(kAn, kHistory, true).params.GetArray<int64_t>(6), (std::vector<int64_t>{20000}));
    // What a round counts to a player's experience is what stayed in play: not the 20,000 handed back.
    EXPECT_EQ(host.played,
              (std::map<int32_t, std::vector<int64_t>>{{kAn, {10000}}, {kBinh, {100000}}, {kChi, {10000}}}));
}

TEST_F(BigSmall, RoundsRestWhileNobodyWatchesAndOneSeedRollsTheSameDice) {
    // A new host and game for each call leave the seed as the one difference between the runs.
    // Nine dice over three rounds are gathered, as a single round's three could be equal for two
    // seeds by chance.
    auto diceOf = [](uint64_t seed) {
        StandInHost h;
        h.gold = {{kAn, 1000}};
        BigSmallRounds g{h, seed};
        g.Open(kAn);
        std::vector<int32_t> all;
        for (int round = 0; round < 3; ++round) {
            RunFor(h, g, 30);
            for (const int32_t d : h.Last(kAn, kEndOfBetting, false).params.GetArray<int32_t>(1))
                all.push_back(d);
        }
        return all;
    };
    EXPECT_EQ(diceOf(7), diceOf(7));
    EXPECT_NE(diceOf(7), diceOf(8));

    game.Open(kAn);
    const int64_t first = game.Round();
    game.Close(kAn);
    // Two whole cycles' time, enough for the round already open to run out and for another to
    // follow if the game did not rest. The opening below starts the next round itself, without
    // waiting for a tick.
    RunFor(host, game, 60);
    EXPECT_EQ(game.CurrentPhase(), MiniRounds::Phase::Resting);
    EXPECT_EQ(game.Round(), first) << "no round starts with nobody there";
    EXPECT_TRUE(host.Of(kAn, kNewRound, false).empty()) << "a closed window hears no rounds";
    game.Open(kAn);
    EXPECT_EQ(game.CurrentPhase(), MiniRounds::Phase::Betting);
    EXPECT_EQ(host.Last(kAn, kOpen, true).params.TryGetLong(1), first + 1);
}

Params BauCuaStake(uint8_t door, int64_t amount) {
    return Params{{1, door}, {2, amount}, {255, uint8_t{40}}};
}

TEST(MiniBauCua, EachDoorIsPaidOnceForEveryDieThatShowsIt) {
    StandInHost host;
    host.gold = {{kAn, 100000}, {kChi, 500}};
    MiniBauCuaRounds game{host, 3};
    game.Open(kAn);
    const Params open = host.Last(kAn, kOpen, true).params;
    EXPECT_EQ(open.TryGet<uint8_t>(7), 0);
    EXPECT_EQ(open.TryGetInt(6), 15);
    // A stake on every door, two on Tom.
    for (uint8_t door = 0; door < 6; ++door) game.Stake(kAn, BauCuaStake(door, 1000 * (door + 1)));
    // Tom is door 0, which now holds 1,000 + 500. The six stakes of the loop make 21,000, so
    // 21,500 have left the gold.
    game.Stake(kAn, BauCuaStake(0, 500));
    const auto taken = host.Last(kAn, kStake, true);
    EXPECT_EQ(taken.returnCode, 0);
    EXPECT_EQ(taken.params.TryGet<uint8_t>(1), 0);
    EXPECT_EQ(taken.params.TryGetLong(2), 1500) << "the own stake on Tom";
    EXPECT_EQ(host.Last(kAn, kStake, false).params.TryGetLong(3), 1500) << "Tom's total";
    EXPECT_EQ(host.gold[kAn], 100000 - 21500);

    // This game has no covering: the dice come right at the end of the 15 seconds of bets, and by
    // then the result is paid.
    RunFor(host, game, 15);
    const Params end = host.Last(kAn, kEndOfBetting, false).params;
    const auto dice = end.GetBytes(1);
    ASSERT_EQ(dice.size(), 3u);
    EXPECT_EQ(end.TryGetInt(2), 15);
    const std::vector<int64_t> stakes{1500, 2000, 3000, 4000, 5000, 6000};
    int64_t net = 0;
    std::vector<int64_t> results;
    // A door shown by n dice wins n times its stake and gets the stake back; a door not shown
    // loses it. With dice 2, 2, 5 door 2 brings 6,000 and door 5 another 6,000, the rest lose
    // 1,500 + 2,000 + 4,000 + 5,000 = 12,500, and the net is -500.
    for (uint8_t door = 0; door < 6; ++door) {
        const auto hits = std::count(dice.begin(), dice.end(), door);
        results.push_back(hits ? stakes[door] * hits : -stakes[door]);
        net += results.back();
    }
    EXPECT_EQ(host.Last(kAn, kGoldChange, true).params.TryGetLong(2), net);
    EXPECT_EQ(host.gold[kAn], 100000 + net);
    EXPECT_EQ(host.played, (std::map<int32_t, std::vector<int64_t>>{{kAn, {21500}}}))
        << "the round's stakes on every door count once, at the result";
    // Every die's count is its door's over the rounds: after one round, how often it came up.
    std::vector<int32_t> counts;
    // One count for each die, in the dice's order, not one for each door: dice 2, 2, 5 give 2, 2,
    // 1.
    for (const uint8_t d : dice)
        counts.push_back(static_cast<int32_t>(std::count(dice.begin(), dice.end(), d)));
    EXPECT_EQ(end.GetArray<int32_t>(3), counts);

    game.History(kAn);
    const Params history = host.Last(kAn, kHistory, true).params;
    EXPECT_EQ(history.GetArray<std::vector<int64_t>>(5), (std::vector<std::vector<int64_t>>{results}));
    EXPECT_EQ(history.GetArray<linklib::Bytes>(6), (std::vector<linklib::Bytes>{dice}));
    game.LastRounds(kAn);
    const auto json = nlohmann::json::parse(host.Last(kAn, 216, true).params.GetString(3));
    EXPECT_EQ(json, nlohmann::json::parse(R"([{"Listketqua":[)" + std::to_string(dice[0]) + "," +
                                          std::to_string(dice[1]) + "," + std::to_string(dice[2]) + "]}]"));

    // Refused: any stake while the result is on, then a door that is none, nothing staked, short gold.
    game.Stake(kAn, BauCuaStake(0, 1000));
    EXPECT_EQ(host.Last(kAn, kStake, true).returnCode, 3);
    RunFor(host, game, 15);
    EXPECT_EQ(host.Last(kAn, kNewRound, false).params.TryGetLong(2), open.GetLong(1) + 1);
    game.Open(kChi);
    // Door 6 is the first number past the last door, and a stake of 0 has a real door but no gold
    // in it. The verdicts 1, 2 and 3 mean the same as in Big/Small: short gold, a bad request, not
    // the time to bet.
    for (const auto& [uid, request, code] : std::vector<std::tuple<int32_t, Params, int16_t>>{
             {kAn, BauCuaStake(6, 1000), 2}, {kAn, BauCuaStake(1, 0), 2}, {kChi, BauCuaStake(1, 1000), 1}}) {
        const int64_t before = host.gold[uid];
        game.Stake(uid, request);
        EXPECT_EQ(host.Last(uid, kStake, true).returnCode, code);
        EXPECT_EQ(host.gold[uid], before);
    }
}

TEST(PokerHand, NamesEveryHandOfFiveCards) {
    // Card id: rank * 4 + suit, rank 0 the two .. 12 the ace.
    auto c = [](int rank, int suit) { return rank * 4 + suit; };
    // Ids run from 0 to 51, the ace of suit 3 being 12 * 4 + 3 = 51. Each plain straight mixes
    // suits, as one suit would make it a straight flush, and the flush leaves gaps between its
    // ranks for the same reason.
    const std::vector<std::pair<std::array<int32_t, 5>, HandTypes>> cases = {
        {{c(0, 0), c(3, 1), c(5, 2), c(9, 3), c(12, 0)}, HandTypes::HighCard},
        {{c(11, 0), c(11, 1), c(5, 2), c(9, 3), c(12, 0)}, HandTypes::Pair},
        {{c(11, 0), c(11, 1), c(5, 2), c(5, 3), c(12, 0)}, HandTypes::TwoPair},
        {{c(4, 0), c(4, 1), c(4, 2), c(9, 3), c(12, 0)}, HandTypes::Trips},
        {{c(3, 0), c(4, 1), c(5, 2), c(6, 3), c(7, 0)}, HandTypes::Straight},
        {{c(12, 0), c(0, 1), c(1, 2), c(2, 3), c(3, 0)}, HandTypes::Straight},    // the ace plays low
        {{c(9, 0), c(10, 1), c(11, 2), c(12, 3), c(0, 0)}, HandTypes::HighCard},  // no turning the corner
        {{c(0, 2), c(3, 2), c(5, 2), c(9, 2), c(12, 2)}, HandTypes::Flush},
        {{c(4, 0), c(4, 1), c(4, 2), c(9, 3), c(9, 0)}, HandTypes::FullHouse},
        {{c(4, 0), c(4, 1), c(4, 2), c(4, 3), c(9, 0)}, HandTypes::FourOfAKind},
        {{c(12, 1), c(0, 1), c(1, 1), c(2, 1), c(3, 1)}, HandTypes::StraightFlush},
        {{c(4, 3), c(5, 3), c(6, 3), c(7, 3), c(8, 3)}, HandTypes::StraightFlush},
        {{c(8, 3), c(9, 3), c(10, 3), c(11, 3), c(12, 3)}, HandTypes::RoyalFlush},
    };
    for (const auto& [cards, hand] : cases) {
        EXPECT_EQ(HandOf(cards), hand)
            << cards[0] << " " << cards[1] << " " << cards[2] << " " << cards[3] << " " << cards[4];
    }
}

TEST(MiniPoker, ASpinDealsFiveCardsAndPaysTheStakeTimesItsHand) {
    StandInHost host;
    // Sixty spins at 1,000 cost at most 60,000, so An cannot run short even if no spin wins, while
    // Chi's 50 is below the smallest stake offered, 100.
    host.gold = {{kAn, 1000000}, {kChi, 50}};
    MiniPokerSpins poker{host, 18};
    poker.Open(kAn);
    const Params open = host.Last(kAn, kOpen, true).params;
    EXPECT_EQ(open.GetArray<int64_t>(2), (std::vector<int64_t>{100, 1000, 10000}));
    // Indexed by the hand's number, one factor for each of the ten HandTypes. A factor of 0 loses
    // the stake and a factor of 1 just gives it back.
    const auto multipliers = open.GetArray<float>(3);
    ASSERT_EQ(multipliers.size(), 10u);
    EXPECT_EQ(multipliers[0], 0.0f);
    EXPECT_EQ(multipliers[1], 1.0f);

    int64_t gold = 1000000, won = 0;
    std::set<int64_t> ids;
    std::set<int32_t> hands;
    for (int i = 0; i < 60; ++i) {
        poker.Spin(kAn, Params{{1, int64_t{1000}}, {255, uint8_t{18}}});
        const auto spin = host.Last(kAn, kStake, true);
        ASSERT_EQ(spin.returnCode, 0);
        const auto cards = spin.params.GetArray<int32_t>(3);
        ASSERT_EQ(cards.size(), 5u);
        EXPECT_EQ(std::set<int32_t>(cards.begin(), cards.end()).size(), 5u) << "five different cards";
        std::array<int32_t, 5> five{};
        std::copy(cards.begin(), cards.end(), five.begin());
        const int32_t hand = spin.params.GetInt(5, -1);
        EXPECT_EQ(hand, static_cast<int32_t>(HandOf(five)));
        const int64_t win = spin.params.GetLong(4, -1);
        EXPECT_EQ(win, static_cast<int64_t>(1000 * multipliers[static_cast<size_t>(hand)]));
        // The stake is charged and the win is paid within one spin: a factor of 1 pays 1,000 and
        // takes 1,000, leaving the gold unchanged. The won total adds up wins without subtracting
        // stakes, which is also how the ranking counts.
        gold += win - 1000;
        won += win;
        EXPECT_EQ(host.gold[kAn], gold);
        ids.insert(spin.params.GetLong(6));
        hands.insert(hand);
    }
    EXPECT_EQ(ids.size(), 60u) << "each spin has its own id";
    EXPECT_GE(hands.size(), 3u) << "sixty spins deal more than a couple of hands";

    poker.History(kAn);
    const Params history = host.Last(kAn, kHistory, true).params;
    EXPECT_EQ(history.GetArray<int64_t>(1).size(), 20u) << "the last twenty spins";
    EXPECT_EQ(history.GetArray<int64_t>(1).front(), *ids.rbegin()) << "the latest first";
    const auto mang = nlohmann::json::parse(history.GetString(5)).at("Mang");
    EXPECT_EQ(mang.size(), 20u);
    EXPECT_EQ(mang[0].get<std::vector<int32_t>>(), host.Last(kAn, kStake, true).params.GetArray<int32_t>(3));
    poker.Ranking(kChi);
    EXPECT_EQ(host.Last(kChi, kRanking, true).params.GetArray<int64_t>(3), (std::vector<int64_t>{won}));

    // Refused spins take nothing. A stake the window does not offer gives the spin button back without a
    // notice (4): the window reads 2 as "not the time to bet", which a spin never is.
    const std::vector<std::tuple<const char*, int32_t, Params, int16_t>> refused = {
        {"a stake not offered", kAn, Params{{1, int64_t{500}}, {255, uint8_t{18}}}, 4},
        {"no stake", kAn, Params{{255, uint8_t{18}}}, 4},
        {"a stake beyond the gold", kChi, Params{{1, int64_t{100}}, {255, uint8_t{18}}}, 1},
    };
    for (const auto& [what, uid, request, code] : refused) {
        SCOPED_TRACE(what);
        const int64_t before = host.gold[uid];
        poker.Spin(uid, request);
        EXPECT_EQ(host.Last(uid, kStake, true).returnCode, code);
        EXPECT_EQ(host.gold[uid], before);
    }
    EXPECT_TRUE(host.played.empty()) << "mini poker's spins earn no experience";
}

}  // namespace
