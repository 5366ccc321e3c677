// The local server's card dealers on their own: a table driven by hand through its clock, and what it sends.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "devserver/dealers/cards/BaiCaoDealer.h"
#include "devserver/dealers/cards/CardDealers.h"
#include "devserver/dealers/cards/ThreeCardDealer.h"

namespace {

using devserver::cards::BaiCaoDealer;
using devserver::cards::BaiCaoKind;
using devserver::cards::CardSeat;
using devserver::cards::TableMessage;
using devserver::cards::ThreeCardDealer;
using devserver::cards::ThreeCardPoints;
using linklib::Params;

// Message codes, not amounts: kBet here is the code of the bet request, while the table's bet in
// gold is kStake. A request, its answer and the event told to the table share one code, so the
// tests tell them apart by event and toUid.
constexpr int32_t kJoin = 9, kStart = 18, kDeal = 26, kResult = 29, kEnd = 46, kBet = 48, kCountdown = 49,
                  kPot = 117, kTurn = 118;
constexpr int32_t kUid = 7;
constexpr int64_t kStake = 500;
constexpr int64_t kGold = 100000;

// A card number of the client's numbering for these games: rank 0 ace ... 12 king, suit 0-3.
constexpr int32_t Card(int32_t rank, int32_t suit = 0) {
    // The ranks are turned by one so that the two comes first and the ace last: the two gives 0 to
    // 3, the king, with (12 + 12) % 13 = 11, gives 44 to 47, and the ace 48 to 51.
    return ((rank + 12) % 13) * 4 + suit;
}

// Tens and court cards add nothing to the last digit, so 9 + 10 + jack is 29 and kind 9. Three
// court cards, mixed or alike, are kind 11; a ten in place of one leaves 0.
TEST(BaiCaoKindTest, CourtCardsMakeBaTienAndOtherHandsCountPointsModuloTen) {
    struct Case {
        std::vector<int32_t> cards;
        int32_t kind;
    } cases[] = {
        {{Card(10), Card(11, 2), Card(12, 3)}, 11},  // jack, queen, king
        {{Card(12), Card(12, 1), Card(12, 2)}, 11},  // three kings
        {{Card(9), Card(11), Card(12)}, 0},          // a ten is no court card: nothing
        {{Card(0), Card(1), Card(2)}, 6},            // ace 1 + 2 + 3
        {{Card(8), Card(8, 1), Card(1)}, 0},         // 9 + 9 + 2 = 20
        {{Card(4), Card(6), Card(11)}, 2},           // 5 + 7 + queen
        {{Card(8), Card(9), Card(10)}, 9},
    };
    for (const Case& c : cases) EXPECT_EQ(BaiCaoKind(c.cards), c.kind) << c.cards[0] << "," << c.cards[1];
}

// One table with a recording host; gold moves are kept per player.
template <typename Dealer>
struct DealtTable {
    // These records are declared above dealer, so they exist before it is built and can call back
    // into them. The callbacks hold this, so a table must stay where it was made: the dealer of a
    // copy would write into the first table's records.
    std::vector<TableMessage> sent;
    std::map<int32_t, int64_t> paid;
    double now = 100;
    Dealer dealer;

    explicit DealtTable(uint64_t seed)
        : dealer({[this](TableMessage m) { sent.push_back(std::move(m)); },
                  [this](int32_t uid, int64_t delta) { paid[uid] += delta; }},
                 kStake, 9, seed) {}

    // The clock jumps in one step and the dealer gets a single tick at the new time. A test that
    // needs to see several phases therefore calls Run once for each of them.
    void Run(double seconds) {
        now += seconds;
        dealer.Tick(now);
    }
    // The messages come back as copies, in the order they were sent. The vector is a temporary, so
    // the tests keep params by value; a reference into Sent(code)[0] would dangle after the
    // statement.
    std::vector<TableMessage> Sent(int32_t code) const {
        std::vector<TableMessage> out;
        for (const auto& m : sent) {
            if (m.code == code) out.push_back(m);
        }
        return out;
    }
    // Sits the player, waits out the countdown and the betting.
    void ToTheDeal() {
        dealer.Sit(CardSeat{kUid, "Me", kGold, 0, false}, now);
        Run(BaiCaoDealer::kCountdown);
        Run(BaiCaoDealer::kBetting);
    }
};
using BaiCaoTable = DealtTable<BaiCaoDealer>;
using ThreeCardTable = DealtTable<ThreeCardDealer>;

// In the arrays of this round the house banker comes first and the person second. The cards are
// not fixed by the test: it reads them from the messages and derives the expected payment from
// them, so the checks hold whoever wins.
TEST(BaiCaoDealerTest, ALonePlayerGetsAHouseBankerAndAWholeRoundThatAddsUp) {
    BaiCaoTable t(42);
    t.dealer.Sit(CardSeat{kUid, "Me", kGold, 0, false}, t.now);
    ASSERT_EQ(t.Sent(kJoin).size(), 1u) << "a house player sits by the lone player";
    const Params house = t.Sent(kJoin)[0].params;
    const int32_t houseUid = house.GetInt(1);
    EXPECT_LT(houseUid, 0);
    EXPECT_EQ(house.TryGetInt(4), 1) << "the first server seat nobody holds";
    ASSERT_EQ(t.Sent(kCountdown).size(), 1u);
    EXPECT_EQ(t.Sent(kCountdown)[0].params.TryGetInt(1), 3);
    EXPECT_TRUE(t.Sent(kStart).empty());

    t.Run(BaiCaoDealer::kCountdown);
    ASSERT_EQ(t.Sent(kStart).size(), 1u);
    const Params start = t.Sent(kStart)[0].params;
    EXPECT_EQ(start.GetArray<int32_t>(1), (std::vector<int32_t>{houseUid, kUid}));
    EXPECT_EQ(start.TryGetInt(2), houseUid) << "the house banks";
    EXPECT_EQ(start.GetArray<int64_t>(4), (std::vector<int64_t>{0, 500}));
    EXPECT_EQ(start.GetArray<int64_t>(5), (std::vector<int64_t>{10'000'000, 99'500}));

    // Bets: over the cap and under the table's bet are refused; a raise to 2,000 is taken and told to all.
    struct Bet {
        int64_t amount;
        int16_t returnCode;
    } bets[] = {{5001, 1}, {499, 1}, {2000, 0}};
    // The record is cleared on each pass, so after the loop it holds the last bet alone. The
    // accepted amount has to stay last, since the checks below read its answer and its event.
    for (const Bet& b : bets) {
        t.sent.clear();
        t.dealer.OnRequest(kUid, kBet, Params{{1, uint8_t{1}}, {2, b.amount}}, t.now);
        ASSERT_FALSE(t.Sent(kBet).empty());
        EXPECT_FALSE(t.Sent(kBet)[0].event);
        EXPECT_EQ(t.Sent(kBet)[0].returnCode, b.returnCode) << b.amount;
    }
    ASSERT_EQ(t.Sent(kBet).size(), 2u);
    EXPECT_EQ(t.Sent(kBet)[1].toUid, 0);
    EXPECT_EQ(t.Sent(kBet)[1].params.TryGetLong(10), 2000);
    // The raise replaces the first stake instead of adding to it: 100,000 - 2,000 = 98,000, not
    // 97,500.
    EXPECT_EQ(t.Sent(kBet)[1].params.TryGetLong(9), 98'000);

    t.Run(BaiCaoDealer::kBetting);
    ASSERT_EQ(t.Sent(kDeal).size(), 1u) << "the deal goes to the person only";
    const TableMessage deal = t.Sent(kDeal)[0];
    EXPECT_EQ(deal.toUid, kUid);
    EXPECT_FALSE(deal.event);
    const auto own = deal.params.GetArray<int32_t>(3);
    ASSERT_EQ(own.size(), 3u);
    EXPECT_EQ(deal.params.TryGetInt(18), BaiCaoKind(own));
    EXPECT_EQ(deal.params.GetArray<int64_t>(24), (std::vector<int64_t>{0, 2000}));
    // Too late to bet now.
    t.dealer.OnRequest(kUid, kBet, Params{{1, uint8_t{1}}, {2, int64_t{1000}}}, t.now);
    EXPECT_EQ(t.Sent(kBet).back().returnCode, 2);

    // He is the only person, so when he turns, the house turns in the same request. The result is
    // left to a later tick, which is why it is still missing below and comes after Run(1).
    t.dealer.OnRequest(kUid, kTurn, Params{}, t.now);
    ASSERT_EQ(t.Sent(kTurn).size(), 3u) << "the answer, then the player's and the house's turned cards";
    EXPECT_EQ(t.Sent(kTurn)[1].params.TryGetInt(6), kUid);
    EXPECT_EQ(t.Sent(kTurn)[1].params.GetArray<int32_t>(7), own);
    EXPECT_EQ(t.Sent(kTurn)[2].params.TryGetInt(6), houseUid);
    const auto bankerCards = t.Sent(kTurn)[2].params.GetArray<int32_t>(7);
    EXPECT_TRUE(t.Sent(kResult).empty());

    t.Run(1);
    ASSERT_EQ(t.Sent(kResult).size(), 1u);
    const Params result = t.Sent(kResult)[0].params;
    const int32_t mine = BaiCaoKind(own), banker = BaiCaoKind(bankerCards);
    // Equal hands pay nothing either way. A win of 2,000 leaves the house at 9,998,000 and the
    // person at 102,000.
    const int64_t expected = mine > banker ? 2000 : mine < banker ? -2000 : 0;
    EXPECT_EQ(result.GetArray<int32_t>(20), (std::vector<int32_t>{banker, mine}));
    EXPECT_EQ(result.GetArray<int64_t>(21), (std::vector<int64_t>{10'000'000 - expected, kGold + expected}));
    EXPECT_EQ(t.paid[kUid], expected) << "the account moves by what the result shows";
    EXPECT_EQ(result.GetArray<int32_t>(13).size(), mine > banker ? 1u : 0u);
    EXPECT_EQ(result.GetArray<int32_t>(12).size(), mine < banker ? 1u : 0u);
    EXPECT_EQ(result.GetArray<int32_t>(27).size(), mine == banker ? 1u : 0u);
    EXPECT_EQ(nlohmann::json::parse(result.GetString(19))["LaBaiNguoiChoi"][1].get<std::vector<int32_t>>(),
              own);

    const size_t countdowns = t.Sent(kCountdown).size();
    // Half a second short and then the rest: together they put the clock exactly kAfterResult past
    // the result's tick, so a countdown that came too early or too late would be caught.
    t.Run(BaiCaoDealer::kAfterResult - 0.5);
    EXPECT_EQ(t.Sent(kCountdown).size(), countdowns);
    t.Run(0.5);
    EXPECT_EQ(t.Sent(kCountdown).size(), countdowns + 1) << "the next round is counted down";
}

TEST(BaiCaoDealerTest, CardsNotTurnedInTimeAreTurnedAndSettled) {
    BaiCaoTable t(7);
    t.ToTheDeal();
    t.Run(BaiCaoDealer::kTurning - 1);
    EXPECT_TRUE(t.Sent(kResult).empty());
    t.Run(1);
    // Two messages instead of the three of a round where he asks: without a request there is no
    // answer, just the turned cards of both seats.
    EXPECT_EQ(t.Sent(kTurn).size(), 2u);
    EXPECT_EQ(t.Sent(kResult).size(), 1u);
}

TEST(BaiCaoDealerTest, ThePlayerLeavingMidRoundEndsTheTableQuietly) {
    BaiCaoTable t(7);
    t.ToTheDeal();
    t.dealer.Leave(kUid);
    EXPECT_TRUE(t.dealer.Empty());
    const size_t before = t.sent.size();
    t.Run(60);
    EXPECT_EQ(t.sent.size(), before) << "nothing more is dealt to nobody";
}

TEST(BaiCaoDealerTest, OneSeedDealsTheSameCardsAndAnotherDoesNot) {
    auto deals = [](uint64_t seed) {
        BaiCaoTable t(seed);
        t.ToTheDeal();
        return t.Sent(kDeal).at(0).params.GetArray<int32_t>(3);
    };
    EXPECT_EQ(deals(11), deals(11));
    EXPECT_NE(deals(11), deals(12));
}

// The side-pot table: every seeded round is settled on the points, the banker keeping ties, the pot goes to
// the best hand put into it, and the gold moves add up to nothing between the player and the house.
TEST(ThreeCardDealerTest, SeededRoundsPayTheBestHandsAndTheAccountsAddUp) {
    int wins = 0, losses = 0, ties = 0;
    for (uint64_t seed = 1; seed <= 40; ++seed) {
        SCOPED_TRACE(seed);
        ThreeCardTable t(seed);
        t.dealer.Sit(CardSeat{kUid, "Me", kGold, 0, false}, t.now);
        const int32_t houseUid = t.Sent(kJoin).at(0).params.GetInt(1);
        t.Run(BaiCaoDealer::kCountdown);
        ASSERT_EQ(t.Sent(kPot).size(), 1u) << "the house puts in at the start";
        EXPECT_EQ(t.Sent(kPot)[0].params.TryGetInt(1), houseUid);
        EXPECT_EQ(t.Sent(kPot)[0].params.TryGetLong(2), kStake);

        ASSERT_TRUE(t.dealer.OnRequest(kUid, kPot, Params{}, t.now));
        ASSERT_EQ(t.Sent(kPot).size(), 3u) << "the answer, then the contribution told to the table";
        EXPECT_EQ(t.Sent(kPot)[1].returnCode, 0);
        EXPECT_EQ(t.Sent(kPot)[2].params.TryGetLong(2), 2 * kStake);
        EXPECT_EQ(t.Sent(kPot)[2].params.TryGetLong(4), kGold - 2 * kStake) << "after the stake and the pot";

        t.Run(BaiCaoDealer::kBetting);
        const auto own = t.Sent(kDeal).at(0).params.GetArray<int32_t>(3);
        const int32_t mine = ThreeCardPoints(own);
        EXPECT_EQ(t.Sent(kDeal)[0].params.TryGetInt(18), mine);
        t.dealer.OnRequest(kUid, kTurn, Params{}, t.now);
        ASSERT_EQ(t.Sent(kTurn).size(), 3u);
        EXPECT_EQ(t.Sent(kTurn)[1].params.TryGetInt(20), mine);
        const int32_t banker = ThreeCardPoints(t.Sent(kTurn)[2].params.GetArray<int32_t>(7));
        EXPECT_EQ(t.Sent(kTurn)[2].params.TryGetInt(20), banker);
        t.Run(1);

        // Equal points lose both the stake and the pot part, unlike in the BaiCao round above,
        // where they pay nothing. The tally still counts ties apart, to prove at the end that one
        // came up.
        const bool won = mine > banker;
        (won ? wins : mine == banker ? ties : losses)++;
        const int64_t stakeNet = won ? kStake : -kStake;
        const int64_t potNet = won ? kStake : -kStake;  // the house put in first and keeps a tie
        const Params result = t.Sent(kResult).at(0).params;
        EXPECT_EQ(result.GetArray<int32_t>(14), (std::vector<int32_t>{houseUid, kUid}));
        EXPECT_EQ(result.GetArray<int32_t>(20), (std::vector<int32_t>{banker, mine}));
        EXPECT_EQ(result.TryGetInt(16), won ? kUid : houseUid);
        EXPECT_EQ(result.TryGetLong(17), 2 * kStake);
        EXPECT_EQ(result.GetArray<int32_t>(13).size(), won ? 1u : 0u);
        EXPECT_EQ(result.GetArray<int32_t>(12).size(), won ? 0u : 1u);
        EXPECT_EQ(result.GetBytes(32), (linklib::Bytes{0, uint8_t(won ? 8 : 1)}));
        // These are net amounts: the pot holds 1,000, half of it his own, so winning it brings
        // 500. A won round moves the account by 500 + 500 = 1,000, leaving him 101,000 and the
        // house 9,999,000; a lost or equal one does the reverse.
        EXPECT_EQ(t.paid[kUid], stakeNet + potNet);
        EXPECT_EQ(result.GetArray<int64_t>(21),
                  (std::vector<int64_t>{10'000'000 - stakeNet - potNet, kGold + stakeNet + potNet}));
        ASSERT_EQ(t.Sent(kEnd).size(), 1u) << "the person's summary, none for the house";
        const Params end = t.Sent(kEnd)[0].params;
        EXPECT_EQ(t.Sent(kEnd)[0].toUid, kUid);
        EXPECT_EQ(end.TryGetLong(2), potNet);
        EXPECT_EQ(end.TryGetLong(3), stakeNet);
        EXPECT_EQ(end.TryGetLong(5), t.paid[kUid]);
    }
    EXPECT_GT(wins, 0);
    EXPECT_GT(losses, 0);
    EXPECT_GT(ties, 0) << "no seed tried an equal hand";
}

TEST(ThreeCardDealerTest, ContributionsOutsideTheBettingTwiceOrUncoveredAreRefused) {
    struct Case {
        const char* what;
        int64_t gold;
        double waited;  // after the sitting
        int contributions;
        int16_t refusal;
    } cases[] = {
        {"during the countdown", kGold, 0, 1, ThreeCardDealer::kPotTooLate},
        {"a second time", kGold, BaiCaoDealer::kCountdown, 2, ThreeCardDealer::kPotAlreadyIn},
        {"after the deal", kGold, BaiCaoDealer::kCountdown + BaiCaoDealer::kBetting, 1,
         ThreeCardDealer::kPotTooLate},
        {"with less than a bet left over the stake", 2 * kStake - 1, BaiCaoDealer::kCountdown, 1,
         ThreeCardDealer::kPotShortGold},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ThreeCardTable t(3);
        // In the last case he sits down with 999: the stake takes 500, and the 499 left are one
        // short of the pot part.
        t.dealer.Sit(CardSeat{kUid, "Me", c.gold, 0, false}, t.now);
        if (c.waited > 0) t.Run(BaiCaoDealer::kCountdown);
        // The wait is split so that the dealer gets one tick at the end of the countdown and
        // another at the end of the betting, instead of a single jump over both.
        if (c.waited > BaiCaoDealer::kCountdown) t.Run(c.waited - BaiCaoDealer::kCountdown);
        for (int i = 0; i < c.contributions; ++i) t.dealer.OnRequest(kUid, kPot, Params{}, t.now);
        const auto answers = t.Sent(kPot);
        ASSERT_FALSE(answers.empty());
        EXPECT_FALSE(answers.back().event);
        EXPECT_EQ(answers.back().returnCode, c.refusal);
        // The house's own part is told under the same code, so events are counted only where key 1
        // is the person. The second-time case has one, from the first contribution, which was
        // taken; the refused one adds none.
        const size_t told = std::count_if(answers.begin(), answers.end(), [](const TableMessage& m) {
            return m.event && m.params.TryGetInt(1) == kUid;
        });
        EXPECT_EQ(told, c.contributions == 2 ? 1u : 0u) << "a refused contribution is told to nobody";
    }
}

// The gold a player put into the pot is not his to stake again: a raise that only the whole gold covers is
// refused after a contribution and taken without one, and the gold shown leaves both out.
TEST(ThreeCardDealerTest, ARaiseCannotSpendWhatThePotHolds) {
    // Without the pot, 2,600 fits into 3,000. With 500 in the pot just 2,500 are free, so the same
    // raise is refused.
    constexpr int64_t kGoldLeft = 3000, kRaise = 2600;
    for (const bool inThePot : {true, false}) {
        SCOPED_TRACE(inThePot);
        ThreeCardTable t(5);
        t.dealer.Sit(CardSeat{kUid, "Me", kGoldLeft, 0, false}, t.now);
        t.Run(BaiCaoDealer::kCountdown);
        if (inThePot) t.dealer.OnRequest(kUid, kPot, Params{}, t.now);
        t.dealer.OnRequest(kUid, kBet, Params{{1, uint8_t{1}}, {2, kRaise}}, t.now);
        const auto bets = t.Sent(kBet);
        ASSERT_FALSE(bets.empty());
        EXPECT_EQ(bets.front().returnCode, inThePot ? 1 : 0);
        if (!inThePot) {
            EXPECT_EQ(bets.back().params.TryGetLong(9), kGoldLeft - kRaise);
        }
        t.Run(BaiCaoDealer::kBetting);
        // A refused raise leaves the first stake standing, so the deal shows 3,000 - 500 - 500 =
        // 2,000; after the taken one it shows 3,000 - 2,600 = 400.
        const int64_t held = inThePot ? kStake : 0, staked = inThePot ? kStake : kRaise;
        EXPECT_EQ(t.Sent(kDeal).at(0).params.GetArray<int64_t>(21).back(), kGoldLeft - held - staked);
    }
}

TEST(ThreeCardDealerTest, OneSeedSendsTheSameMessagesAndAnotherDoesNot) {
    auto round = [](uint64_t seed) {
        ThreeCardTable t(seed);
        t.dealer.Sit(CardSeat{kUid, "Me", kGold, 0, false}, t.now);
        t.Run(BaiCaoDealer::kCountdown);
        t.dealer.OnRequest(kUid, kPot, Params{}, t.now);
        t.Run(BaiCaoDealer::kBetting);
        t.dealer.OnRequest(kUid, kTurn, Params{}, t.now);
        t.Run(1);
        std::vector<std::string> out;
        for (const TableMessage& m : t.sent)
            out.push_back(std::to_string(m.code) + "/" + std::to_string(m.toUid) + "/" +
                          std::to_string(m.returnCode) + ":" + m.params.ToString());
        return out;
    };
    const auto first = round(21);
    EXPECT_EQ(first, round(21));
    EXPECT_NE(first, round(22));
}

TEST(CardDealersTest, OnlyTheDealtGamesGetADealer) {
    devserver::cards::TableHost host{[](TableMessage) {}, [](int32_t, int64_t) {}};
    EXPECT_NE(devserver::cards::MakeDealer(24, host, 500, 9, 1), nullptr);
    // The cast proves that 23 gives the side-pot dealer and not just some dealer. The temporary
    // owner lives to the end of the comparison, so the raw pointer is still valid there.
    EXPECT_NE(dynamic_cast<ThreeCardDealer*>(devserver::cards::MakeDealer(23, host, 500, 9, 1).get()),
              nullptr);
    EXPECT_EQ(devserver::cards::MakeDealer(3, host, 500, 9, 1), nullptr);
}

}  // namespace

// The same dealers behind the game role: a guest at a table of game 24 plays a round over the link.
#include <fstream>

#include "DevServerFixture.h"

namespace {

using devserver_testing::Client;
using devserver_testing::DevServerFixture;

class DealtCardTable : public DevServerFixture {
  protected:
    // A server over a fresh data folder, or (`keep`) over the one of the server before.
    void StartWithSeed(uint64_t seed, bool keep = false) {
        // The old clients go before their server, and the references LoggedInGuest gave out end
        // with them: a Client& taken before this call must not be used after it. The server is
        // flushed before it is destroyed, and with keep the next one starts over the same folder.
        clients.clear();
        if (server) server->Flush();
        server.reset();
        if (!keep) {
            std::filesystem::remove_all(dataDir);
            std::filesystem::create_directories(dataDir);
        }
        // The stream is a temporary that closes at the end of the statement, so the file is
        // complete before StartServer runs. It is written anew even with keep.
        std::ofstream(dataDir / "lobby.json")
            << R"({"games": [{"gameId": 24, "stakes": [500], "seats": 9}]})";
        // The fixture's server, with its login reward off: it would spoil the gold a round left.
        this->seed = seed;
        StartServer();
    }
    // Moves the clock on and lets the server and the links catch up.
    void Run(double seconds) {
        // Two kinds of time are at work: the server's clock jumps by the given seconds, while the
        // pump spends 30 real milliseconds letting messages cross the link.
        clock.Advance(seconds);
        PumpFor(std::chrono::milliseconds(30));
    }
    // One round from the seat to the result; what the guest heard of it, as text, in order.
    std::string PlayOneRound(uint64_t seed, int64_t* goldAfter = nullptr) {
        StartWithSeed(seed);
        Client& c = LoggedInGuest("device-1");
        Ask(c, kJoin, Params{{1, uint8_t{24}}, {2, int64_t{500}}}, false);
        // Clearing after the join answer makes the house player's join, which follows message 16,
        // the first event in the text.
        c.heard.events.clear();
        c.peer->SendMsg(16, Params{});
        PumpFor(std::chrono::milliseconds(30));
        Run(BaiCaoDealer::kCountdown);
        c.peer->SendMsg(kBet, Params{{1, uint8_t{1}}, {2, int64_t{1500}}});
        PumpFor(std::chrono::milliseconds(30));
        Run(BaiCaoDealer::kBetting);
        // EXPECT and not ASSERT, because the ASSERT macros return without a value and cannot stand
        // in a function that returns a string. The early return further down is what keeps a
        // failed round from indexing empty lists.
        EXPECT_TRUE(PumpUntil([&] { return !c.Responses(kDeal).empty(); }));
        c.peer->SendMsg(kTurn, Params{});
        PumpFor(std::chrono::milliseconds(30));
        Run(1);
        EXPECT_TRUE(PumpUntil([&] { return !c.Events(kResult).empty(); }));
        // The text holds the event codes, then his cards, then the gold of the seats, so a change
        // in order, deal or payment changes it. The deal is an answer and not an event, so its
        // code is missing from the first part.
        std::string heard;
        for (const auto& e : c.heard.events)
            heard += std::to_string(net::CodeOf(e.parameters).value_or(-1)) + " ";
        if (c.Responses(kDeal).empty() || c.Events(kResult).empty()) return heard;
        for (const int32_t card : c.Responses(kDeal)[0].parameters.GetArray<int32_t>(3))
            heard += std::to_string(card) + ",";
        const Params result = c.Events(kResult)[0].parameters;
        for (const int64_t g : result.GetArray<int64_t>(21)) heard += " " + std::to_string(g);
        if (goldAfter) *goldAfter = result.GetArray<int64_t>(21).back();
        return heard;
    }
};

TEST_F(DealtCardTable, ARoundOverTheLinkIsTheSameForOneSeedAndItsGoldIsKept) {
    int64_t gold = 0;
    const std::string first = PlayOneRound(5, &gold);
    // Searching back from position 0 tests the beginning of the text. In order come the house's
    // join (9), the countdown (49), the start (18), his bet (48), two turned hands (118) and the
    // result (29); the cards behind them depend on the seed and are left out here.
    EXPECT_EQ(first.rfind("9 49 18 48 118 118 29 ", 0), 0u) << first;
    EXPECT_TRUE(gold == 1'000'000 + 1500 || gold == 1'000'000 - 1500 || gold == 1'000'000) << gold;
    // The gold the result showed is the account's: a new login's profile carries it.
    StartWithSeed(5, true);
    Client& again = LoggedInGuest("device-1");
    EXPECT_EQ(again.Responses(2)[0].parameters.TryGetLong(6), gold);

    // PlayOneRound wipes the data folder, so device-1 is a new guest with the starting gold again.
    // Over the kept account, a won or lost first round would make the gold in the text differ.
    EXPECT_EQ(PlayOneRound(5), first) << "two servers with one seed send the same";
    EXPECT_NE(PlayOneRound(6), first);
}

}  // namespace

namespace {

TEST_F(DealtCardTable, APlayerWhoComesLaterSeesTheHousePlayerInHisJoinAnswer) {
    StartWithSeed(3);
    Client& a = LoggedInGuest("device-a");
    Ask(a, kJoin, Params{{1, uint8_t{24}}, {2, int64_t{500}}}, false);
    a.peer->SendMsg(16, Params{});
    // The second guest may join only once the house is seated, or his join answer could not list
    // it.
    ASSERT_TRUE(PumpUntil([&] { return !a.Events(kJoin).empty(); }));
    const int32_t house = a.Events(kJoin)[0].parameters.GetInt(1);
    EXPECT_LT(house, 0);

    Client& b = LoggedInGuest("device-b");
    const Params join = Ask(b, kJoin, Params{{1, uint8_t{24}}, {2, int64_t{500}}}, false).parameters;
    const auto ids = join.GetArray<int32_t>(8);
    ASSERT_EQ(ids.size(), 3u);
    EXPECT_EQ(ids[2], house);
    // The house took the first free seat after the first player; the newcomer gets the next one.
    EXPECT_EQ(join.GetArray<int32_t>(13), (std::vector<int32_t>{0, 2, 1})) << "each in a seat of his own";
    EXPECT_EQ(join.GetArray<std::string>(9)[2], a.Events(kJoin)[0].parameters.GetString(2));
}

}  // namespace
