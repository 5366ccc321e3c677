// The player banker of the dealt Xoc Dia table: asking to bank, the banker named, his doors covered by his
// gold, the covering phase with a door sold, bought or handed back, and the gold of everyone adding up.
#include <gtest/gtest.h>

#include <functional>
#include <nlohmann/json.hpp>
#include <numeric>

#include "StandInTable.h"
#include "devserver/dealers/Dealers.h"
#include "devserver/dealers/RoundEngine.h"

namespace {

using devserver::dealers::RoundEngine;
using devserver::dealers::RulesFor;
using devserver_testing::Params;
using devserver_testing::Sent;
using devserver_testing::StandInTable;
using Phase = RoundEngine::Phase;

constexpr uint8_t kXocDia = 3;
constexpr int32_t kBanker = 5;
constexpr int32_t kPlayer = 6;
constexpr int32_t kPoor = 7;         // at the table with too little gold to bank or to buy a door
constexpr int64_t kLeast = 100'000;  // 100 stakes of the 1,000 table
constexpr uint8_t kChan = 4, kLe = 5, kFourRed = 7, kCoverAll = 11;
// The clock of a round with a player banker: the countdown from 0, the betting from 3 s, the covering
// from 15 s, the bowl opened at 24.5 s, the next countdown at 33.5 s.
constexpr double kBetting = 3, kCovering = 15, kOpened = 24.5, kRound = 33.5;

Params Bet(uint8_t door, int64_t stake) {
    return Params{{24, door}, {35, stake}};
}

struct BankTable {
    StandInTable table;
    RoundEngine engine;
    explicit BankTable(uint64_t seed = 3, bool house = false) : engine(table, RulesFor(kXocDia), seed) {
        table.players = {kBanker, kPlayer, kPoor};
        table.gold = {{kBanker, 1'000'000}, {kPlayer, 200'000}, {kPoor, 20'000}};
        table.stake = 1000;
        if (house) engine.SeatHousePlayers({8, 7});
        engine.Tick(0);
    }
    // The answers `uid` got to `code`, the last one.
    Sent LastAnswer(int32_t uid, int32_t code) const {
        Sent last;
        for (const Sent& s : table.sent)
            if (s.response && s.to == uid && s.code == code) last = s;
        return last;
    }
    // The banker asks in the countdown and is named for the round.
    void BankerTakesTheBank() {
        engine.AskToBank(kBanker);
        ASSERT_EQ(engine.Banker(), kBanker);
    }
};

TEST(XocDiaBank, AskingToBankIsRefusedWithTheGoldItNeedsOrWithNoneWhenItIsNotThePlayersTurn) {
    struct Case {
        const char* what;
        std::function<void(BankTable&)> before;
        int32_t asker;
        int16_t returnCode;
        int64_t least;  // key 1 of a refusal
    } cases[] = {
        {"enough gold, nobody banks", [](BankTable&) {}, kBanker, 0, 0},
        {"too little gold", [](BankTable&) {}, kPoor, -1, kLeast},
        {"not at the table", [](BankTable&) {}, 99, -1, 0},
        {"another player waits for the bank",
         [](BankTable& b) {
             b.engine.Tick(kBetting);
             b.engine.AskToBank(kPlayer);
         },
         kBanker, -1, 0},
        {"another player banks", [](BankTable& b) { b.engine.AskToBank(kPlayer); }, kBanker, -1, 0},
        {"the banker asks again", [](BankTable& b) { b.engine.AskToBank(kBanker); }, kBanker, -1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        BankTable b;
        c.before(b);
        b.engine.AskToBank(c.asker);
        const Sent answer = b.LastAnswer(c.asker, 56);
        EXPECT_EQ(answer.returnCode, c.returnCode);
        if (c.returnCode < 0) {
            EXPECT_EQ(answer.params.TryGet<int64_t>(1), c.least);
        }
    }
    // Neither a game the house always banks takes a banker.
    StandInTable quick;
    quick.players = {kBanker};
    quick.gold = {{kBanker, 1'000'000}};
    RoundEngine baccarat(quick, RulesFor(39), 1);
    baccarat.AskToBank(kBanker);
    ASSERT_FALSE(quick.sent.empty());
    EXPECT_EQ(quick.sent.back(), (Sent{kBanker, true, 56, Params{{1, int64_t{0}}}, -1}));
    EXPECT_EQ(baccarat.Banker(), -1);
}

TEST(XocDiaBank, TheBankerIsNamedBeforeTheBettingBetsNothingAndTakesNoStakeHisGoldCannotCover) {
    BankTable b;
    b.BankerTakesTheBank();
    const auto named = b.table.Of(61);
    ASSERT_EQ(named.size(), 1u);
    EXPECT_EQ(named[0].params.TryGet<int32_t>(30), kBanker);
    EXPECT_EQ(named[0].params.TryGet<int64_t>(11), 1'000'000) << "what a client seats a banker with";
    EXPECT_TRUE(named[0].params.Has(9) && named[0].params.Has(10) && named[0].params.Has(12) &&
                named[0].params.Has(14));
    b.engine.Tick(kBetting);
    b.engine.Bet(kBanker, Bet(kChan, 1000));
    EXPECT_EQ(b.LastAnswer(kBanker, 59).params.TryGet<uint8_t>(39), devserver::dealers::kBetByBanker);
    // Four red pays 15 to 1: the banker's million covers 66,666 on it and no more.
    b.table.gold[kPlayer] = 2'000'000;
    b.engine.Bet(kPlayer, Bet(kFourRed, 66'666));
    EXPECT_EQ(b.LastAnswer(kPlayer, 59).params.TryGet<uint8_t>(39), devserver::dealers::kBetTaken);
    b.engine.Bet(kPlayer, Bet(kFourRed, 1000));
    EXPECT_EQ(b.LastAnswer(kPlayer, 59).params.TryGet<uint8_t>(39), devserver::dealers::kBetBankerShort);
    EXPECT_EQ(b.table.gold[kPlayer], 2'000'000 - 66'666) << "a refused stake takes no gold";
    // The next round opens under him.
    b.engine.Tick(kRound);
    const auto starts = b.table.Of(18);
    ASSERT_EQ(starts.size(), 2u);
    EXPECT_EQ(starts[1].params.TryGet<int32_t>(30), kBanker);
}

TEST(XocDiaBank, TheCoveringSellsADoorOnceToAPlayerWhoseGoldCoversItAndHisDoorIsHisToPay) {
    BankTable b;
    b.BankerTakesTheBank();
    b.engine.Tick(kBetting);
    b.engine.Bet(kPoor, Bet(kChan, 15'000));
    b.engine.Bet(kPlayer, Bet(kLe, 2000));
    b.engine.SellDoor(kBanker, Params{{31, kChan}});
    EXPECT_EQ(b.LastAnswer(kBanker, 57).returnCode, -1) << "no sale while the betting runs";
    b.engine.Tick(kCovering);
    ASSERT_EQ(b.engine.CurrentPhase(), Phase::Covering);
    EXPECT_EQ(b.table.Of(50).size(), 3u) << "the event to the players, the answer to the banker";
    EXPECT_EQ(b.LastAnswer(kBanker, 50).params, (Params{{28, int32_t{8}}}));
    for (const Sent& s : b.table.Of(50))
        if (!s.response) {
            EXPECT_EQ(s.params, (Params{{30, kBanker}, {28, int32_t{8}}}));
        }

    // Refused: a sale by another, a door that cannot be sold; then the sale of Chan, and a second sale.
    b.engine.SellDoor(kPlayer, Params{{31, kChan}});
    EXPECT_EQ(b.LastAnswer(kPlayer, 57).returnCode, -1);
    b.engine.SellDoor(kBanker, Params{{31, kFourRed}});
    EXPECT_EQ(b.LastAnswer(kBanker, 57).returnCode, -1);
    b.engine.SellDoor(kBanker, Params{{31, kChan}});
    // The poor player's 5,000 left does not cover the 15,000 on Chan; the banker buys nothing of his own.
    EXPECT_EQ(b.LastAnswer(kPlayer, 57).params, (Params{{31, kChan}, {50, int32_t{1}}}));
    EXPECT_EQ(b.LastAnswer(kPoor, 57).params, (Params{{31, kChan}, {50, int32_t{0}}}));
    EXPECT_EQ(b.LastAnswer(kBanker, 57).params, (Params{{31, kChan}, {50, int32_t{0}}}));
    b.engine.SellDoor(kBanker, Params{{31, kLe}});
    EXPECT_EQ(b.LastAnswer(kBanker, 57).returnCode, -1) << "one choice a round";

    b.engine.BuyDoor(kBanker);
    EXPECT_EQ(b.LastAnswer(kBanker, 58).returnCode, -1);
    b.engine.BuyDoor(kPoor);
    EXPECT_EQ(b.LastAnswer(kPoor, 58).returnCode, -1);
    b.engine.BuyDoor(kPlayer);
    ASSERT_EQ(b.table.Of(58).size(), 3u);
    EXPECT_EQ(b.table.Of(58).back(), (Sent{0, false, 58, Params{{33, kPlayer}, {31, kChan}}}));
    b.engine.BuyDoor(kPoor);
    EXPECT_EQ(b.LastAnswer(kPoor, 58).returnCode, -1) << "the door is sold already";

    // A bought door ends the covering: the bowl opens at once after it.
    b.engine.Tick(kCovering + 0.1);
    b.engine.Tick(kCovering + 2);
    const auto opened = b.table.Of(60);
    ASSERT_EQ(opened.size(), 1u);
    const Params& open = opened[0].params;
    const bool chan = open.TryGet<linklib::Bytes>(44)->at(0) == kChan;
    EXPECT_EQ(open.TryGet<int32_t>(30), kBanker);
    EXPECT_EQ(open.TryGet<int32_t>(54), kPlayer);
    EXPECT_EQ(open.TryGet<uint8_t>(31), kChan);
    // The buyer banks Chan, the banker Le.
    EXPECT_EQ(open.TryGet<int64_t>(56), chan ? -15'000 : 15'000);
    EXPECT_EQ(open.TryGet<int64_t>(55), chan ? -17'000 : 17'000) << "his door and his own stake on Le";
    EXPECT_EQ(open.TryGet<int64_t>(53), chan ? 2000 : -2000);
    const std::string paid = chan ? R"([{"CuaKq":4,"DsIdThangCua":[7],"IdNguoiTraCua":6}])"
                                  : R"([{"CuaKq":5,"DsIdThangCua":[6],"IdNguoiTraCua":5}])";
    EXPECT_EQ(open.TryGet<std::string>(52), paid);
    EXPECT_EQ(b.table.gold[kPlayer], 200'000 + (chan ? -17'000 : 17'000));
    EXPECT_EQ(b.table.gold[kPoor], 20'000 + (chan ? 15'000 : -15'000));
    EXPECT_EQ(b.table.gold[kBanker], 1'000'000 + (chan ? 2000 : -2000));
}

TEST(XocDiaBank, ADoorNobodyBuysGoesBackToItsBettorsAndCoveringAllKeepsEveryDoor) {
    for (const bool sell : {true, false}) {
        SCOPED_TRACE(sell ? "Le sold, nobody buys" : "every door covered");
        BankTable b;
        b.BankerTakesTheBank();
        b.engine.Tick(kBetting);
        b.engine.Bet(kPlayer, Bet(kLe, 2000));
        b.engine.Bet(kPoor, Bet(kLe, 500));
        b.engine.Bet(kPlayer, Bet(kLe, 1000));
        b.engine.Bet(kPlayer, Bet(kChan, 4000));
        b.engine.Tick(kCovering);
        b.engine.SellDoor(kBanker, Params{{31, sell ? kLe : kCoverAll}});
        b.engine.Tick(kCovering + 0.1);
        if (!sell) {
            EXPECT_NE(b.engine.CurrentPhase(), Phase::Covering) << "nothing is left to wait for";
        }
        b.engine.Tick(kOpened + 0.5);
        const auto back = b.table.Of(57);
        const auto refunds =
            std::count_if(back.begin(), back.end(), [](const Sent& s) { return !s.response; });
        ASSERT_EQ(refunds, sell ? 1 : 0);
        const auto open = b.table.Of(60);
        ASSERT_EQ(open.size(), 1u);
        const bool chan = open[0].params.TryGet<linklib::Bytes>(44)->at(0) == kChan;
        const int64_t onChan = chan ? 4000 : -4000;
        if (sell) {
            const Sent& refund = back.back();
            EXPECT_EQ(refund.params.TryGet<uint8_t>(31), kLe);
            EXPECT_EQ(refund.params.TryGet<std::vector<int32_t>>(8), (std::vector<int32_t>{kPlayer, kPoor}));
            EXPECT_EQ(refund.params.TryGet<std::vector<int64_t>>(41), (std::vector<int64_t>{3000, 500}));
            EXPECT_EQ(refund.params.TryGet<std::vector<int64_t>>(11),
                      (std::vector<int64_t>{196'000, 20'000}));
            EXPECT_EQ(b.table.gold[kPoor], 20'000);
            EXPECT_EQ(b.table.gold[kPlayer], 200'000 + onChan) << "only his stake on Chan played";
            EXPECT_EQ(b.table.gold[kBanker], 1'000'000 - onChan);
        } else {
            const int64_t onLe = chan ? -3500 : 3500;
            EXPECT_EQ(b.table.gold[kBanker], 1'000'000 - onChan - onLe);
        }
    }
}

// The sum of a round's nets, and each person's gold after it against his gold before plus his net.
TEST(XocDiaBank, OverManySeededRoundsWithHousePlayersBettingTheBankersNetIsMinusThePlayersAndRepeats) {
    auto play = [](uint64_t seed) {
        BankTable b(seed, true);
        b.BankerTakesTheBank();
        std::map<int32_t, int64_t> before = b.table.gold;
        size_t results = 0, houseBets = 0, bought = 0, houseBuys = 0, refunded = 0, paidByBuyer = 0;
        for (double t = 0.25; t < 40 * kRound && results < 40; t += 0.25) {
            const Phase was = b.engine.CurrentPhase();
            b.engine.Tick(t);
            const Phase now = b.engine.CurrentPhase();
            if (was != Phase::Betting && now == Phase::Betting) {
                before = b.table.gold;
                b.engine.Bet(kPlayer, Bet(static_cast<uint8_t>(kChan + results % 6), 1000));
            }
            if (was != Phase::Covering && now == Phase::Covering) {
                // The banker's choice turns round: every door, then Chan, then Le on sale; the player buys
                // every other door on sale.
                const uint8_t choice = results % 3 == 0 ? kCoverAll : results % 3 == 1 ? kChan : kLe;
                b.engine.SellDoor(kBanker, Params{{31, choice}});
                if (results % 2 == 0) b.engine.BuyDoor(kPlayer);
            }
            const auto opened = b.table.Of(60);
            if (opened.size() == results) continue;
            const Params& open = opened.back().params;
            ++results;
            const auto ids = *open.TryGet<std::vector<int32_t>>(8);
            const auto nets = *open.TryGet<std::vector<int64_t>>(45);
            const auto golds = *open.TryGet<std::vector<int64_t>>(11);
            EXPECT_EQ(std::accumulate(nets.begin(), nets.end(), int64_t{0}), 0) << "round " << results;
            for (size_t i = 0; i < ids.size(); ++i) {
                if (!b.table.gold.count(ids[i])) continue;  // a house player's gold is the table's
                EXPECT_EQ(golds[i], b.table.gold[ids[i]]);
                EXPECT_EQ(golds[i], before[ids[i]] + nets[i]) << "user " << ids[i] << " round " << results;
            }
            houseBets +=
                std::count_if(ids.begin(), ids.end(), [&](int32_t id) { return !b.table.gold.count(id); });
            // The round's trade: a buyer told to the table is the result's buyer, and his door is not
            // handed back; a door nobody bought is.
            const auto buys = b.table.Of(58), backs = b.table.Of(57);
            const auto told =
                std::count_if(buys.begin(), buys.end(), [](const Sent& s) { return !s.response; });
            const auto handed =
                std::count_if(backs.begin(), backs.end(), [](const Sent& s) { return !s.response; });
            const int32_t buyer = *open.TryGet<int32_t>(54);
            if (told > static_cast<std::ptrdiff_t>(bought)) {
                const auto event =
                    std::find_if(buys.rbegin(), buys.rend(), [](const Sent& s) { return !s.response; });
                EXPECT_EQ(buyer, event->params.TryGet<int32_t>(33)) << "round " << results;
                EXPECT_EQ(handed, static_cast<std::ptrdiff_t>(refunded)) << "round " << results;
            } else {
                EXPECT_EQ(buyer, -1) << "round " << results;
            }
            // Each paid door's payer: the buyer for the door he bought, the banker for the rest.
            const uint8_t sold = *open.TryGet<uint8_t>(31);
            for (const auto& record : nlohmann::json::parse(*open.TryGet<std::string>(52))) {
                const bool his = buyer != -1 && record["CuaKq"] == sold;
                EXPECT_EQ(record["IdNguoiTraCua"], his ? buyer : kBanker) << "round " << results;
                paidByBuyer += his;
            }
            bought += buyer != -1;
            if (buyer != -1 && !b.table.gold.count(buyer)) ++houseBuys;
            refunded = static_cast<size_t>(handed);
        }
        EXPECT_EQ(results, 40u);
        EXPECT_GT(houseBets, 40u) << "the house players bet";
        EXPECT_GT(bought, houseBuys) << "the player buys";
        EXPECT_GT(houseBuys, 0u) << "the house players buy";
        EXPECT_GT(refunded, 0u);
        EXPECT_GT(paidByBuyer, 0u) << "a bought door won and its buyer paid it";
        return b.table.sent;
    };
    for (const uint64_t seed : {1, 2, 3}) {
        SCOPED_TRACE(seed);
        EXPECT_EQ(play(seed), play(seed));
    }
}

TEST(XocDiaBank, TheBankGoesBackToTheHouseWhenTheBankerLeavesOrRunsShort) {
    for (const bool leaves : {true, false}) {
        SCOPED_TRACE(leaves ? "leaves" : "runs short");
        BankTable b;
        b.BankerTakesTheBank();
        b.engine.Tick(kBetting);
        if (leaves)
            b.table.players = {kPlayer, kPoor};
        else
            b.table.gold[kBanker] = kLeast - 1;
        b.engine.Tick(kRound);
        const auto named = b.table.Of(61);
        ASSERT_EQ(named.size(), 2u);
        EXPECT_EQ(named[1].params, (Params{{30, int32_t{-1}}}));
        EXPECT_EQ(b.table.Of(18).back().params.TryGet<int32_t>(30), -1);
        EXPECT_EQ(b.engine.Banker(), -1);
    }
}

}  // namespace
