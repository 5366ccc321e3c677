// The slot themes' spins over a stand-in host, seeded: the pay lines and their wins, the reels a seed lands,
// free spins, the gambles, the bonus boxes, the jackpot and the gold over many spins. The answers are read
// back with the client's own record readers.
#include <gtest/gtest.h>

#include <functional>
#include <numeric>
#include <optional>

#include "StandInMiniGameHost.h"
#include "core/records/SharedRecords.h"
#include "core/records/SlotRecords.h"
#include "devserver/slots/SlotSpins.h"

using namespace devserver::slots;
using devserver::minigames::StandInHost;
using linklib::Params;

namespace {

constexpr int32_t kUid = 7;
// Codes the tests send, except kJackpotWon, which is only listened for. A gamble code belongs to
// one theme; some tests send one to the wrong theme to see it refused.
constexpr int32_t kSpin = 176, kColourGamble = 184, kRedBlack = 191, kBox = 183, kJackpotWon = 180;
constexpr uint8_t kThanTai = 31, kTamQuoc = 33;
constexpr uint8_t kBauCua = 30, kHoaQua = 32, kTayDuKy = 34;
constexpr int32_t kSpinner = 181;

// A theme whose five reels all turn on one strip: one character lands the same symbol everywhere.
SlotTheme Forced(uint8_t game, std::string_view strip) {
    // The theme is copied and only its strips are replaced, so bets, pay table and jackpots stay
    // as they are while the symbols landed no longer depend on the seed. The game must be a slot
    // theme, as the pointer found is dereferenced at once. The strips are views: the text passed
    // in must outlive the theme, as the string literals of the tests do.
    SlotTheme t = *FindTheme(game);
    t.strips = {strip, strip, strip, strip, strip};
    return t;
}

// rows[k] is visible row k (0 lowest), one symbol character a reel.
Grid GridOf(std::array<std::string_view, kRows> rows) {
    // The tests write a grid row by row, as it is seen, while Grid is indexed by reel first. The
    // loops turn one into the other: character r of rows[k] lands in g[r][k], so the middle string
    // fills g[0][1] to g[4][1].
    Grid g{};
    for (size_t r = 0; r < kReels; ++r)
        for (size_t k = 0; k < kRows; ++k) g[r][k] = SymbolAt(rows[k], r);
    return g;
}

// One player at the slots: the host keeps his gold and the messages sent, and the spins work on
// it. The host is declared first because members are built in that order and the spins are given
// it in their constructor.
struct Slots {
    StandInHost host;
    SlotSpins spins;
    explicit Slots(std::vector<SlotTheme> themes, uint64_t seed = 3, int64_t gold = 1'000'000)
        : spins(host, std::move(themes), seed) {
        host.gold[kUid] = gold;
    }
    // Paid and free spins are asked for in the same way. OnRequest returns true for a refused bet
    // as well, so a caller has to read the status from key 4 of the answer.
    Params Spin(uint8_t game, int64_t bet) {
        EXPECT_TRUE(spins.OnRequest(kUid, game, kSpin,
                                    Params{{1, bet}, {2, int32_t{0}}, {3, int64_t{0}}, {26, false}}));
        return host.Last(kUid, kSpin, true).params;
    }
    Params Ask(uint8_t game, int32_t code, Params p) {
        EXPECT_TRUE(spins.OnRequest(kUid, game, code, std::move(p)));
        return host.Last(kUid, code, true).params;
    }
};

// Adds up the line wins listed in key 10. A jackpot is not among them, so the sum can be below the
// spin's win in key 21. The int64_t start value makes the sum 64-bit; a plain 0 would keep it in
// an int.
int64_t LineSum(const Params& answer) {
    const auto lines = core::ParseSlotList<core::KetQuaDong>(answer.GetString(10), "test lines");
    return std::accumulate(lines.begin(), lines.end(), int64_t{0},
                           [](int64_t sum, const core::KetQuaDong& l) { return sum + l.SoTienThangCuaDong; });
}

}  // namespace

TEST(SlotLines, PayTheRunFromTheLeftWithWildsStandingIn) {
    const SlotTheme& theme = *FindTheme(kThanTai);
    struct Case {
        const char* what;
        std::string_view middle;  // the middle row: pay line 0
        int32_t symbol, count, times;
    };
    // A run starts at the first reel and a wild joins it, so 06003 is four of symbol 0. Row 66601
    // can be read as three wilds at 50 or as four of symbol 0 at 10, and the better one counts.
    // Scatter and bonus symbols end the run, which leaves 66a00 with two wilds and no win.
    const Case cases[] = {
        {"three of a kind", "00012", 0, 3, 5},
        {"five of a kind", "33333", 3, 5, 50},
        {"a wild first stands in", "60012", 0, 3, 5},
        {"a wild inside stands in", "06003", 0, 4, 10},
        {"wilds alone pay more than the symbol after them", "66601", kWild, 3, 50},
        {"five wilds", "66666", kWild, 5, 1000},
        {"a scatter breaks the run", "00700", 0, 0, 0},
        {"a bonus symbol is no symbol to stand in for", "66a00", 0, 0, 0},
        {"two are no line", "00123", 0, 0, 0},
    };
    for (const Case& c : cases) {
        // The rows above and below hold nothing that pays with the middle row.
        const auto wins = LineWins(theme, GridOf({"12345", c.middle, "54321"}));
        const auto line0 =
            std::find_if(wins.begin(), wins.end(), [](const LineWin& w) { return w.line == 0; });
        if (c.times == 0) {
            EXPECT_EQ(line0, wins.end()) << c.what;
            continue;
        }
        ASSERT_NE(line0, wins.end()) << c.what;
        EXPECT_EQ(line0->symbol, c.symbol) << c.what;
        EXPECT_EQ(line0->count, c.count) << c.what;
        EXPECT_EQ(line0->times, c.times) << c.what;
    }
}

TEST(SlotSpin, TheWinIsThePayTableSumOfTheLinesAndMovesTheGold) {
    struct Case {
        std::string_view strip;
        int64_t bet;
        int64_t win;  // twenty lines of five, at a twentieth of the bet each
    };
    // Each strip holds one symbol, so all twenty lines pay five of a kind. At a bet of 200 a line
    // plays for 10, and a factor of 25 gives 250 a line, 5000 in all; the player goes from
    // 1,000,000 to 1,004,800.
    const Case cases[] = {{"0", 200, 20 * 25 * 10}, {"3", 1000, 20 * 50 * 50}, {"9", 500, 20 * 250 * 25}};
    for (const Case& c : cases) {
        Slots s({Forced(kTamQuoc, c.strip)});
        const Params a = s.Spin(kTamQuoc, c.bet);
        EXPECT_EQ(a.GetByte(4), SlotSpins::Ok);
        EXPECT_EQ(a.GetLong(21), c.win) << c.strip;
        EXPECT_EQ(LineSum(a), c.win) << c.strip;
        EXPECT_EQ(s.host.gold[kUid], 1'000'000 - c.bet + c.win) << c.strip;
        // Keys 28 and 12 both show the gold after the bet has been taken and the win added.
        EXPECT_EQ(a.GetLong(28), s.host.gold[kUid]);
        EXPECT_EQ(a.GetLong(12), s.host.gold[kUid]);
        EXPECT_TRUE(a.GetBool(23)) << "a win may be gambled";
    }
}

TEST(SlotSpin, RefusesABetOffTheLevelsAndAStakeBeyondTheGold) {
    // With 300 in gold, a bet of 300 could be paid but is no bet level, while 500 is a level
    // beyond the gold. So the two refusals have different causes, and none of the three spins may
    // move the gold.
    Slots s(Themes(), 3, 300);
    EXPECT_EQ(s.Spin(kThanTai, 300).GetByte(4), SlotSpins::WrongBet);
    EXPECT_EQ(s.Spin(kThanTai, -200).GetByte(4), SlotSpins::WrongBet);
    EXPECT_EQ(s.Spin(kThanTai, 500).GetByte(4), SlotSpins::ShortGold);
    EXPECT_EQ(s.host.gold[kUid], 300);
    EXPECT_FALSE(s.spins.OnRequest(kUid, 18, kSpin, Params{{1, int64_t{200}}})) << "no slot theme";
}

TEST(SlotSpin, ASeedLandsTheSameReels) {
    // The five themes spin in turn on one object, so the seed has to repeat a whole sequence of
    // 200 landings and not just a first grid.
    auto reels = [](uint64_t seed) {
        Slots s(Themes(), seed);
        std::vector<std::string> landed;
        for (int i = 0; i < 40; ++i) {
            for (const uint8_t game : {30, 31, 32, 33, 34}) {
                const Params a = s.Spin(game, 200);
                // The grid is written out with a comma behind each symbol number; without it 1
                // then 12 and 11 then 2 would read the same.
                std::string grid;
                for (const auto& reel : core::IntRows(a.Find(6)))
                    for (const int32_t v : reel) grid += std::to_string(v) + ",";
                landed.push_back(grid);
            }
        }
        return landed;
    };
    EXPECT_EQ(reels(11), reels(11));
    EXPECT_NE(reels(11), reels(12));
}

TEST(SlotSpin, FreeSpinsCountDownUnpaidAtTheWinningBetAndTotalTheSeries) {
    Slots s(Themes(), 5, 100'000'000);
    Params a;
    // Key 9 is the number of free spins this spin won. A fresh Params reads 0 there, so the loop
    // starts, and it stops at the first spin that wins some.
    for (int i = 0; i < 5000 && a.GetInt(9) == 0; ++i) a = s.Spin(kThanTai, 1000);
    ASSERT_GT(a.GetInt(9), 0) << "no spin of 5000 won free spins";
    EXPECT_TRUE(a.GetBool(16));
    EXPECT_FALSE(a.GetString(8).empty());
    int32_t left = a.GetInt(7);
    ASSERT_EQ(left, a.GetInt(9));
    int64_t series = 0;
    // Free spins can win more free spins, so the series has no fixed length; the bound keeps an
    // endless one from hanging the test.
    for (int n = 0; left > 0 && n < 500; ++n) {
        const int64_t before = s.host.gold[kUid];
        // The bet asked for is not the one played: free spins play at the bet that won them.
        a = s.Spin(kThanTai, 200);
        EXPECT_EQ(a.GetByte(13), 1) << "not paid with gold";
        // A free spin uses up one and adds what it won: with 8 left and 3 won, the answer shows
        // 10.
        EXPECT_EQ(a.GetInt(7), left - 1 + a.GetInt(9));
        EXPECT_EQ(s.host.gold[kUid], before + a.GetLong(21)) << "no stake taken";
        // A twentieth of 1000 is 50, so line wins come in steps of 50. If the 200 asked for were
        // played, a line would stake 10 and the sum could fall between those steps.
        EXPECT_EQ(LineSum(a) % 50, 0) << "lines pay at the line bet of 1000";
        series += a.GetLong(21);
        left = a.GetInt(7);
        if (left > 0) {
            EXPECT_EQ(a.GetLong(14), 0);
        }
    }
    ASSERT_EQ(left, 0) << "the series never ended";
    // The total of the series is held back: key 14 stays 0 while spins are left and is filled in
    // by the last one. Key 11 has the same sum then, although each win was paid into the gold as
    // it fell.
    EXPECT_EQ(a.GetLong(14), series);
    EXPECT_EQ(a.GetLong(11), series);
    EXPECT_EQ(s.spins.FreeSpinsLeft(kUid, kThanTai), 0);
    const int64_t before = s.host.gold[kUid];
    a = s.Spin(kThanTai, 200);
    EXPECT_EQ(a.GetByte(13), 0);
    EXPECT_EQ(s.host.gold[kUid], before - 200 + a.GetLong(21)) << "paid again after the series";
}

TEST(SlotGamble, DoublesOrLosesOnlyWhatIsInHand) {
    struct Theme {
        uint8_t game;
        int32_t code;
        // The two requests are laid out differently: one has the stake in key 2 and the pick in
        // key 3, the other has them the other way round. Each theme brings its own builder, and
        // both pick red. The lambdas capture nothing, so they fit a plain function pointer.
        Params (*guess)(int64_t stake);
    };
    const Theme themes[] = {
        {kThanTai, kColourGamble,
         [](int64_t stake) {
             return Params{{2, stake}, {3, uint8_t{1}}};
         }},
        {kTamQuoc, kRedBlack,
         [](int64_t stake) {
             return Params{{2, true}, {3, stake}};
         }},
    };
    for (const Theme& t : themes) {
        Slots s({Forced(t.game, "0")});
        const int64_t win = s.Spin(t.game, 200).GetLong(21);
        ASSERT_GT(win, 0);
        EXPECT_EQ(s.Ask(t.game, t.code, t.guess(win + 1)).GetByte(1), SlotSpins::Refused) << "more than won";
        bool doubled = false, lost = false;
        for (int round = 0; round < 40 && !(doubled && lost); ++round) {
            // Each round starts from a new win, and the inner loop stakes the whole amount again
            // after each doubling, so a streak ends in a loss or past a million.
            int64_t stake = s.Spin(t.game, 200).GetLong(21);
            while (stake > 0) {
                const int64_t before = s.host.gold[kUid];
                const Params a = s.Ask(t.game, t.code, t.guess(stake));
                ASSERT_EQ(a.GetByte(1), SlotSpins::Played);
                const int64_t amount = a.GetLong(4);
                // The colour gamble answers with a suit, of which 3 and 4 are red; the other theme
                // answers with the colour itself.
                const bool red =
                    t.code == kRedBlack ? a.GetBool(2) : (a.GetByte(3) == 3 || a.GetByte(3) == 4);
                EXPECT_EQ(amount, red ? 2 * stake : 0) << "red was picked";
                // The stake leaves the gold and the amount comes back: 5000 doubled takes 5000 and
                // returns 10,000, a net gain of 5000.
                EXPECT_EQ(s.host.gold[kUid], before - stake + amount);
                doubled = doubled || amount > 0;
                lost = lost || amount == 0;
                if (amount == 0) {
                    EXPECT_EQ(s.Ask(t.game, t.code, t.guess(stake)).GetByte(1), SlotSpins::Refused)
                        << "a lost stake is not in hand any more";
                }
                stake = amount > 1'000'000 ? 0 : amount;
            }
        }
        EXPECT_TRUE(doubled && lost) << int(t.game);
    }
}

TEST(SlotGamble, ASuitPaysFourTimesAndTheWrongPicksAreRefused) {
    // Picks run from 1 to 6, so 0 and 7 lie just outside. The refused requests must leave the win
    // in hand, or the first gamble in the loop would be refused too.
    Slots s({Forced(kThanTai, "0")});
    int64_t stake = s.Spin(kThanTai, 200).GetLong(21);
    EXPECT_EQ(s.Ask(kThanTai, kColourGamble, Params{{2, stake}, {3, uint8_t{0}}}).GetByte(1),
              SlotSpins::Refused);
    EXPECT_EQ(s.Ask(kThanTai, kColourGamble, Params{{2, stake}, {3, uint8_t{7}}}).GetByte(1),
              SlotSpins::Refused);
    EXPECT_EQ(s.Ask(kThanTai, kRedBlack, Params{{2, true}, {3, stake}}).GetByte(1), SlotSpins::Refused)
        << "the other theme's gamble";
    bool four = false;
    for (int i = 0; i < 40 && !four; ++i) {
        // A new spin is needed only after a loss; the first time through, the win from above is
        // still in hand.
        if (stake == 0) stake = s.Spin(kThanTai, 200).GetLong(21);
        const Params a = s.Ask(kThanTai, kColourGamble, Params{{2, stake}, {3, uint8_t{6}}});
        ASSERT_EQ(a.GetByte(1), SlotSpins::Played);
        EXPECT_EQ(a.GetLong(4), a.GetByte(3) == 6 ? 4 * stake : 0);
        four = a.GetLong(4) > 0;
        stake = a.GetLong(4);
    }
    EXPECT_TRUE(four);
}

// The card-swap themes: a deal (or swap) request, a pick request and the faces their cards show.
struct CardSwap {
    uint8_t game;
    int32_t deal, pick;
    // The theme's four faces run upwards from here: 3 to 6 for kHoaQua, 0 to 3 for kTayDuKy.
    uint8_t firstFace;
};
const CardSwap kCardSwaps[] = {{kHoaQua, 188, 189, 3}, {kTayDuKy, 195, 193, 0}};

TEST(SlotGamble, ACardMatchingOneConditionCardDoublesAPairQuadruplesAndAMissTakesTheStake) {
    for (const CardSwap& t : kCardSwaps) {
        SCOPED_TRACE(int(t.game));
        Slots s({Forced(t.game, "0")});
        // Key 2 of the request chooses between new condition cards, true, and a swap of those
        // already dealt, false. Key 2 of the answer says whether the request was taken.
        const auto deal = [&](int64_t stake, bool fresh) {
            return s.Ask(t.game, t.deal, Params{{1, stake}, {2, fresh}});
        };
        const auto pick = [&](int32_t at, int64_t stake) {
            return s.Ask(t.game, t.pick, Params{{1, at}, {2, stake}});
        };
        const int64_t win = s.Spin(t.game, 200).GetLong(21);
        ASSERT_GT(win, 0);
        EXPECT_EQ(pick(0, win).GetByte(1), SlotSpins::Refused) << "a pick before the cards are dealt";
        EXPECT_FALSE(deal(win + 1, true).GetBool(2)) << "a deal for more than was won";
        bool doubled = false, quadrupled = false, lost = false;
        for (int round = 0; round < 200 && !(doubled && quadrupled && lost); ++round) {
            int64_t stake = s.Spin(t.game, 200).GetLong(21);
            // The whole amount is staked again until it is lost or reaches a million. The place
            // picked moves on by one each time, and the first place moves on with the round.
            for (int32_t at = round % 4; stake > 0 && stake < 1'000'000; at = (at + 1) % 4) {
                const Params dealt = deal(stake, true);
                ASSERT_TRUE(dealt.GetBool(2));
                const linklib::Bytes cards = dealt.GetBytes(1);
                ASSERT_EQ(cards.size(), 2u);
                for (uint8_t c : cards) EXPECT_TRUE(c >= t.firstFace && c < t.firstFace + 4) << int(c);
                const int64_t before = s.host.gold[kUid];
                const Params a = pick(at, stake);
                ASSERT_EQ(a.GetByte(1), SlotSpins::Played);
                EXPECT_EQ(a.GetInt(2), at);
                const uint8_t face = a.GetByte(3);
                const linklib::Bytes others = a.GetBytes(4);
                ASSERT_EQ(others.size(), 3u);
                for (uint8_t c : others) EXPECT_TRUE(c >= t.firstFace && c < t.firstFace + 4) << int(c);
                // Two equal condition cards pay four times when the picked face matches them, two
                // different ones pay twice when it matches either. With 3 and 3, a 3 pays four
                // times; with 3 and 5, a 5 pays twice and a 4 nothing.
                const int64_t pays = cards[0] == cards[1] ? (face == cards[0] ? 4 : 0)
                                                          : (face == cards[0] || face == cards[1] ? 2 : 0);
                const int64_t amount = a.GetLong(5);
                EXPECT_EQ(amount, pays * stake);
                EXPECT_EQ(s.host.gold[kUid], before - stake + amount);
                doubled = doubled || pays == 2;
                quadrupled = quadrupled || pays == 4;
                lost = lost || pays == 0;
                // An amount won stays in hand and may be staked again, but the cards are used up
                // by the pick. After a win the pick is refused for want of a deal; after a loss
                // the deal is refused for want of a stake.
                if (amount > 0) {
                    EXPECT_EQ(pick(at, amount).GetByte(1), SlotSpins::Refused) << "a pick needs a new deal";
                } else {
                    EXPECT_FALSE(deal(stake, true).GetBool(2)) << "a lost stake is not in hand any more";
                }
                stake = amount;
            }
        }
        EXPECT_TRUE(doubled && quadrupled && lost);
    }
}

TEST(SlotGamble, TheConditionCardsSwapTwiceADealAndOnlyInTheirOwnTheme) {
    for (const CardSwap& t : kCardSwaps) {
        SCOPED_TRACE(int(t.game));
        // Both card-swap themes are loaded, so the other theme's requests further down are refused
        // for the game they are sent to and not because that theme is absent.
        Slots s({Forced(t.game, "0"), Forced(t.game == kHoaQua ? kTayDuKy : kHoaQua, "0")});
        const int64_t win = s.Spin(t.game, 200).GetLong(21);
        EXPECT_FALSE(s.Ask(t.game, t.deal, Params{{1, win}, {2, false}}).GetBool(2))
            << "a swap before a deal";
        ASSERT_TRUE(s.Ask(t.game, t.deal, Params{{1, win}, {2, true}}).GetBool(2));
        for (int swap = 0; swap < SlotSpins::kCardSwaps; ++swap)
            EXPECT_TRUE(s.Ask(t.game, t.deal, Params{{1, win}, {2, false}}).GetBool(2)) << swap;
        EXPECT_FALSE(s.Ask(t.game, t.deal, Params{{1, win}, {2, false}}).GetBool(2)) << "no swap left";
        const CardSwap& other = t.game == kHoaQua ? kCardSwaps[1] : kCardSwaps[0];
        EXPECT_FALSE(s.Ask(t.game, other.deal, Params{{1, win}, {2, true}}).GetBool(2));
        EXPECT_EQ(s.Ask(t.game, other.pick, Params{{1, 0}, {2, win}}).GetByte(1), SlotSpins::Refused);
        // Deals and swaps only name the stake; the gold moves at the pick. With no pick taken, the
        // player still has his start less the bet of 200, plus the win.
        EXPECT_EQ(s.host.gold[kUid], 1'000'000 - 200 + win) << "nothing refused moves the gold";
    }
}

TEST(SlotGamble, TheBauCuaSpinnerDoublesTheSideGuessedAndTakesOnlyWhatIsInHand) {
    Slots s({Forced(kBauCua, "0"), Forced(kThanTai, "0")});
    // This gamble reports a refusal in the message's return code and not in a status key, so the
    // helper hands back the whole message.
    const auto spin = [&](uint8_t game, bool upright, int64_t stake) {
        EXPECT_TRUE(s.spins.OnRequest(kUid, game, kSpinner, Params{{1, upright}, {2, stake}}));
        return s.host.Last(kUid, kSpinner, true);
    };
    const int64_t win = s.Spin(kBauCua, 200).GetLong(21);
    ASSERT_GT(win, 0);
    const int64_t held = s.host.gold[kUid];
    // The stake must be exactly what is in hand: one less is refused as well as one more, so a win
    // cannot be staked in part here.
    for (const int64_t wrong : {win + 1, win - 1, int64_t{0}, -win}) {
        const auto refused = spin(kBauCua, true, wrong);
        EXPECT_NE(refused.returnCode, 0) << wrong;
        EXPECT_FALSE(refused.params.Has(3))
            << wrong << ": a refusal names no amount, which would read as a loss";
    }
    s.Spin(kThanTai, 200);
    EXPECT_NE(spin(kThanTai, true, win).returnCode, 0) << "another theme's gamble";
    // Since held was taken, only the other theme's spin may have moved the gold, by its bet of 200
    // and its win.
    EXPECT_EQ(s.host.gold[kUid], held - 200 + s.host.Last(kUid, kSpin, true).params.GetLong(21));

    bool doubled = false, lost = false;
    for (int round = 0; round < 40 && !(doubled && lost); ++round) {
        int64_t stake = s.Spin(kBauCua, 200).GetLong(21);
        // The side guessed changes with each gamble, and the first guess changes with each round,
        // so both sides get their turn.
        for (bool upright = round % 2 == 0; stake > 0 && stake < 1'000'000; upright = !upright) {
            const int64_t before = s.host.gold[kUid];
            const auto a = spin(kBauCua, upright, stake);
            ASSERT_EQ(a.returnCode, 0);
            const int64_t amount = a.params.GetLong(3);
            EXPECT_EQ(amount, a.params.GetBool(1) == upright ? 2 * stake : 0);
            EXPECT_EQ(s.host.gold[kUid], before - stake + amount);
            doubled = doubled || amount > 0;
            lost = lost || amount == 0;
            if (amount == 0) {
                EXPECT_NE(spin(kBauCua, upright, stake).returnCode, 0) << "lost, not in hand";
            }
            stake = amount;
        }
    }
    EXPECT_TRUE(doubled && lost);
}

// Every theme's gamble played on each win for a few rounds: the same seed sends the same answers, and the
// gold is the start less the stakes with every spin's win and every gamble's return.
TEST(SlotGamble, ASeedRepeatsTheGamblesAndTheGoldAddsUpOverManyOfThem) {
    // One round of a theme's gamble for the stake: what it leaves in hand, or none when it was refused.
    using Gamble = std::function<std::optional<int64_t>(Slots&, int64_t stake, int round)>;
    // Turns an answer into the amount left in hand, zero for a loss. A refusal gives no value at
    // all, so the caller can tell it from a loss. The key is a parameter because the card-swap
    // answers keep the amount in key 5 and the two other gambles read this way in key 4.
    const auto state = [](const Params& a, uint8_t key) -> std::optional<int64_t> {
        if (a.GetByte(1) != SlotSpins::Played) return std::nullopt;
        return a.GetLong(key);
    };
    const auto cardSwap = [state](const CardSwap& t) -> Gamble {
        // The lambda lives on inside the Gamble after this call returns, so t and state are copied
        // into it. In each third round it also swaps the condition cards before the pick.
        return [t, state](Slots& s, int64_t stake, int round) {
            s.Ask(t.game, t.deal, Params{{1, stake}, {2, true}});
            if (round % 3 == 0) s.Ask(t.game, t.deal, Params{{1, stake}, {2, false}});
            return state(s.Ask(t.game, t.pick, Params{{1, int32_t{round % 4}}, {2, stake}}), 5);
        };
    };
    const std::pair<uint8_t, Gamble> plays[] = {
        {kThanTai,
         [state](Slots& s, int64_t stake, int round) {
             return state(s.Ask(kThanTai, kColourGamble, Params{{2, stake}, {3, uint8_t(1 + round % 6)}}), 4);
         }},
        {kTamQuoc,
         [state](Slots& s, int64_t stake, int round) {
             return state(s.Ask(kTamQuoc, kRedBlack, Params{{2, round % 2 == 0}, {3, stake}}), 4);
         }},
        {kBauCua,
         [](Slots& s, int64_t stake, int round) -> std::optional<int64_t> {
             EXPECT_TRUE(s.spins.OnRequest(kUid, kBauCua, kSpinner, Params{{1, round % 2 == 0}, {2, stake}}));
             const auto a = s.host.Last(kUid, kSpinner, true);
             if (a.returnCode != 0) return std::nullopt;
             return a.params.GetLong(3);
         }},
        {kHoaQua, cardSwap(kCardSwaps[0])},
        {kTayDuKy, cardSwap(kCardSwaps[1])},
    };
    const auto run = [&](uint64_t seed) {
        Slots s(Themes(), seed, 50'000'000);
        int64_t expected = s.host.gold[kUid];
        int gambles = 0;
        for (int i = 0; i < 300; ++i) {
            for (const auto& [game, gamble] : plays) {
                const Params spin = s.Spin(game, 1000);
                const int64_t paid = spin.GetByte(13) == 0 ? 1000 : 0;
                expected += spin.GetLong(21) - paid;
                // Key 23 says whether the win may be gambled, and key 11 how much is in hand. That
                // need not be the spin's own win in key 21: the last free spin of a series has the
                // series total there.
                int64_t stake = spin.GetBool(23) ? spin.GetLong(11) : 0;
                // At most three gambles follow a spin. The counter starts at the spin's number so
                // that the picks, which are taken from it, vary from spin to spin.
                for (int round = i; stake > 0 && round < i + 3; ++round) {
                    const std::optional<int64_t> amount = gamble(s, stake, round);
                    EXPECT_TRUE(amount) << int(game) << " round " << round << " refused";
                    if (!amount) break;
                    ++gambles;
                    expected += *amount - stake;
                    stake = *amount;
                }
                EXPECT_EQ(s.host.gold[kUid], expected) << "spin " << i << " of " << int(game);
            }
        }
        EXPECT_GT(gambles, 300);
        // The messages the host heard go into the transcript with code and parameters, so one
        // differing answer anywhere in the 300 passes breaks the comparison.
        std::string transcript;
        for (const auto& h : s.host.heard) transcript += std::to_string(h.code) + h.params.ToString() + "\n";
        return transcript;
    };
    const std::string first = run(9);
    EXPECT_EQ(run(9), first);
    EXPECT_NE(run(10), first) << "another seed plays otherwise";
}

TEST(SlotBonus, BoxesPayWhatIsFoundTimesTheMultiplierOnceTheLivesAreGone) {
    Slots s({Forced(kThanTai, "a")});
    // The strip holds nothing but the bonus symbol, so the first spin opens the round, and with
    // the multiplier of 3.
    const Params spin = s.Spin(kThanTai, 1000);
    ASSERT_EQ(spin.GetInt(24), SlotSpins::kBoxes);
    EXPECT_EQ(spin.GetInt(25), 3) << "five bonus symbols or more";
    EXPECT_EQ(core::ParseSlotList<core::KetQuaDong>(spin.GetString(33), "bonus lines").size(), 3u);
    EXPECT_FALSE(s.Ask(kThanTai, kBox, Params{{1, int32_t{12}}}).GetBool(2));
    const int64_t before = s.host.gold[kUid];
    int64_t found = 0;
    int32_t skulls = 0;
    bool potion = false;
    Params a;
    for (int32_t id = 0; id < SlotSpins::kBoxes; ++id) {
        a = s.Ask(kThanTai, kBox, Params{{1, id}});
        ASSERT_TRUE(a.GetBool(2));
        // A box holds gold as a positive amount, a potion as 0 or a skull as a negative number.
        const int64_t content = a.GetLong(3);
        if (content < 0) ++skulls;
        if (content == 0) potion = true;
        if (content > 0) found += content;
        EXPECT_FALSE(s.Ask(kThanTai, kBox, Params{{1, id}}).GetBool(2)) << "a box opens once";
        // Key 7 stays negative while the round runs and then has the amount paid, so it doubles as
        // the end mark.
        if (a.GetLong(7) >= 0) break;
        EXPECT_EQ(s.host.gold[kUid], before) << "nothing is paid before the end";
    }
    EXPECT_TRUE(a.Has(4)) << "the bonus ended";
    // The second skull ends the round, unless a potion was found, which allows one more.
    EXPECT_EQ(skulls, potion ? 3 : 2);
    const auto closed = a.GetArray<int64_t>(5);
    EXPECT_EQ(a.GetArray<int32_t>(4).size(), closed.size());
    EXPECT_EQ(a.GetLong(6), found);
    // Key 6 is the gold found, keys 9 and 7 the same after the multiplier: 4000 found pays 12,000.
    EXPECT_EQ(a.GetLong(9), found * 3);
    EXPECT_EQ(a.GetLong(7), found * 3);
    EXPECT_EQ(s.host.gold[kUid], before + found * 3);
    EXPECT_FALSE(s.Ask(kThanTai, kBox, Params{{1, int32_t{11}}}).GetBool(2)) << "the bonus is over";
}

TEST(SlotBonus, ABonusLeftBeforeItsEndIsPaidWhatWasFoundOnTheNextEntry) {
    Slots s({Forced(kThanTai, "a")});
    s.Spin(kThanTai, 1000);
    const int64_t before = s.host.gold[kUid];
    int64_t found = 0;
    // Boxes are opened until the first gold, and the round is left there. An ending before that
    // would leave nothing to be paid later, so the assertion inside stops the test for such a
    // seed.
    for (int32_t id = 0; id < SlotSpins::kBoxes && found == 0; ++id) {
        const Params a = s.Ask(kThanTai, kBox, Params{{1, id}});
        ASSERT_LT(a.GetLong(7), 0) << "the seed ends the bonus before any gold is found";
        found += std::max<int64_t>(a.GetLong(3), 0);
    }
    // Entering the theme settles the open round: what was found so far is paid with its multiplier
    // of 3, and the round is closed, so the second entry below must pay nothing.
    s.spins.Entry(kUid, kThanTai);
    EXPECT_EQ(s.host.gold[kUid], before + found * 3);
    EXPECT_FALSE(s.Ask(kThanTai, kBox, Params{{1, int32_t{11}}}).GetBool(2)) << "the bonus is settled";
    s.spins.Entry(kUid, kThanTai);
    EXPECT_EQ(s.host.gold[kUid], before + found * 3) << "and paid once";
}

TEST(SlotJackpot, FiveWildsPayThePoolOfTheBetsTierAndStartItAgain) {
    Slots s({Forced(kThanTai, "6")});
    // The pool is read before the first spin, so it is at its start value. That is why the same
    // number must show again after the win.
    const int64_t pool = s.spins.Pool(kThanTai, 1);
    const Params a = s.Spin(kThanTai, 200);
    const Params won = s.host.Last(kUid, kJackpotWon, false).params;
    EXPECT_EQ(won.GetInt(2), 1) << "a bet of 200 plays for the minor jackpot";
    EXPECT_EQ(won.GetLong(5), pool + 2) << "its pool with the stake's share";
    EXPECT_EQ(s.spins.Pool(kThanTai, 1), pool);
    // Tiers count from one and the array from zero, so tier 3 is jackpots[2].
    EXPECT_EQ(s.spins.Pool(kThanTai, 3), FindTheme(kThanTai)->jackpots[2].seed)
        << "another tier is untouched";
    // The jackpot comes on top of the line wins and is not in their list.
    EXPECT_EQ(a.GetLong(21), LineSum(a) + pool + 2);
    EXPECT_EQ(s.host.gold[kUid], 1'000'000 - 200 + a.GetLong(21));
}

TEST(SlotSpin, GoldAddsUpOverManySeededSpinsOfEveryTheme) {
    Slots s(Themes(), 21, 50'000'000);
    int64_t pools = 0;
    for (const SlotTheme& t : Themes())
        for (int32_t tier = 1; tier <= 3; ++tier) pools += s.spins.Pool(t.game, tier);
    const int64_t start = s.host.gold[kUid] + pools;
    int64_t staked = 0, won = 0;
    for (int i = 0; i < 600; ++i) {
        for (const SlotTheme& t : Themes()) {
            // Takes the theme's bet levels in turn and starts again after the last, so the sums
            // are not tested at one level alone.
            const int64_t bet = t.bets[static_cast<size_t>(i) % t.bets.size()];
            const int64_t before = s.host.gold[kUid];
            const Params a = s.Spin(t.game, bet);
            ASSERT_EQ(a.GetByte(4), SlotSpins::Ok);
            const int64_t paid = a.GetByte(13) == 0 ? bet : 0;
            ASSERT_EQ(s.host.gold[kUid], before - paid + a.GetLong(21))
                << "spin " << i << " of " << int(t.game);
            ASSERT_EQ(a.GetLong(28), s.host.gold[kUid]);
            staked += paid;
            won += a.GetLong(21);
        }
    }
    int64_t poolsAfter = 0;
    for (const SlotTheme& t : Themes())
        for (int32_t tier = 1; tier <= 3; ++tier) poolsAfter += s.spins.Pool(t.game, tier);
    EXPECT_EQ(s.host.gold[kUid], 50'000'000 - staked + won);
    // As the gold is the start less the stakes plus the wins, this comes to the pools having grown
    // by no more than was staked. The wins stand on the right because each of them is also in the
    // gold on the left.
    EXPECT_LE(s.host.gold[kUid] + poolsAfter, start + won) << "a pool pays only what it holds or starts from";
}

TEST(SlotEntry, TheClientReadsTheThemesTables) {
    Slots s(Themes());
    for (const SlotTheme& t : Themes()) {
        const Params p = s.spins.Entry(kUid, t.game);
        EXPECT_EQ(p.GetByte(1), t.game);
        EXPECT_EQ(p.GetInt(2), t.symbols);
        EXPECT_EQ(p.GetArray<int64_t>(3), t.bets);
        const auto pays = core::ParseSlotList<core::ItemPayTable>(p.GetString(7), "pay table");
        // The table sent has one entry for each of the theme's pays and one more, and a further
        // one if the theme has a bonus game.
        EXPECT_EQ(pays.size(), t.pays.size() + (t.bonus == BonusGame::None ? 1 : 2));
        EXPECT_EQ(core::IntRows(p.Find(8)).size(), 20u);
        EXPECT_EQ(core::ParseSlotList<core::ConfigJackpot>(p.GetString(11), "tiers").size(), 3u);
        // No spin has been played, so the top tier's pool still has its start value.
        EXPECT_EQ(p.GetLong(15), t.jackpots[2].seed);
        // Reels are shown on entry although nothing was spun yet; they must form a full grid of
        // symbols the theme knows.
        const auto last = core::ParseSlotRecord<core::ArrayResponseData>(p.GetString(20), "reels");
        ASSERT_TRUE(last);
        ASSERT_EQ(last->Mang.size(), kReels);
        for (size_t r = 0; r < kReels; ++r) {
            ASSERT_EQ(last->Mang[r].size(), kRows);
            for (const int32_t v : last->Mang[r]) EXPECT_LT(v, t.symbols);
        }
    }
}

TEST(SlotBonus, FruitRowsArePickedInTurnUntilALosingFruitOrTheLastRow) {
    constexpr uint8_t kHoaQua = 32;
    constexpr int32_t kFruit = 186;
    // Each pair is a row's first id and the id after its last, so the rows have 7, 6, 5 and 4
    // fruits and the board 22.
    const std::array<std::pair<int32_t, int32_t>, 4> rows{{{0, 7}, {7, 13}, {13, 18}, {18, 22}}};
    bool sawLoss = false, sawAllRows = false;
    // The seed decides how far a round gets, so seeds are tried until one round was lost before
    // the last row and one reached it.
    for (uint64_t seed = 1; seed < 40 && !(sawLoss && sawAllRows); ++seed) {
        Slots s({Forced(kHoaQua, "a")}, seed);
        const Params spin = s.Spin(kHoaQua, 1000);
        ASSERT_EQ(spin.GetInt(24), SlotSpins::kFruitBoxes);
        const int64_t before = s.host.gold[kUid];
        EXPECT_FALSE(s.Ask(kHoaQua, kFruit, Params{{1, int32_t{7}}}).GetBool(2))
            << "the second row is locked";
        int64_t found = 0;
        Params a;
        size_t row = 0;
        for (; row < rows.size(); ++row) {
            // The last fruit of the row is picked; the others are shown with it.
            const int32_t pick = rows[row].second - 1;
            a = s.Ask(kHoaQua, kFruit, Params{{1, pick}});
            ASSERT_TRUE(a.GetBool(2));
            // Key 5 has what lay under the fruits not picked. With the picked one added the row is
            // complete, and exactly one -1 must be in it.
            std::vector<int64_t> amounts = a.GetArray<int64_t>(5);
            amounts.push_back(a.GetLong(3));
            const auto ids = a.GetArray<int32_t>(4);
            if (a.GetLong(3) > 0) found += a.GetLong(3);
            EXPECT_EQ(a.GetLong(6), found);
            // The ending pick shows all fruits left on the board, so the checks for a single row
            // no longer fit and the loop is left before them.
            if (a.GetBool(12)) break;
            EXPECT_EQ(ids.size(), static_cast<size_t>(rows[row].second - rows[row].first - 1));
            EXPECT_EQ(std::count(amounts.begin(), amounts.end(), -1), 1) << "one losing fruit a row";
            EXPECT_FALSE(s.Ask(kHoaQua, kFruit, Params{{1, rows[row].first}}).GetBool(2))
                << "the row is done";
            EXPECT_EQ(s.host.gold[kUid], before);
        }
        ASSERT_TRUE(a.GetBool(12));
        const bool lost = a.GetLong(3) < 0;
        EXPECT_EQ(a.GetByte(10), lost ? 0 : (a.GetLong(3) == 5000 ? 2 : 1));
        // A round ending in the second row shows everything from id 7 on: 22 - 7 = 15 fruits, 14
        // in the list and the one picked.
        EXPECT_EQ(a.GetArray<int32_t>(4).size() + 1, static_cast<size_t>(22 - rows[row].first))
            << "every fruit left is shown at the end";
        // A losing fruit ends the round but does not take what was found before it.
        EXPECT_EQ(a.GetLong(7), found * 3);
        EXPECT_EQ(a.GetLong(9), found * 3);
        EXPECT_EQ(s.host.gold[kUid], before + found * 3);
        EXPECT_FALSE(s.Ask(kHoaQua, kFruit, Params{{1, int32_t{21}}}).GetBool(2)) << "the round is over";
        sawLoss = sawLoss || (lost && row < 3);
        sawAllRows = sawAllRows || row == 3;
    }
    EXPECT_TRUE(sawLoss && sawAllRows);
}

namespace {

constexpr int32_t kMonkeyBox = 192, kPiggyLook = 177;

// Spins the monkey king at the bet until the bar of marks opens the boxes; the spin that opened them.
Params SpinToMonkeyBoxes(Slots& s, int64_t bet) {
    // An empty Params reads 0 in key 24, so at least one spin is played. The answer kept at the
    // end is the one that opened the boxes, and key 25 of it has the multiplier.
    Params a;
    for (int i = 0; i < 200 && a.GetInt(24) == 0; ++i) a = s.Spin(kTayDuKy, bet);
    EXPECT_EQ(a.GetInt(24), SlotSpins::kMonkeyBoxes) << "no bar filled in 200 spins";
    return a;
}

}  // namespace

TEST(SlotBonus, MonkeyMarksFillTheBarAndItsBoxesPayWhatTheOpeningsFound) {
    for (uint64_t seed = 1; seed <= 12; ++seed) {
        Slots s(Themes(), seed, 100'000'000);
        int32_t marks = 0;
        Params a;
        for (int i = 0; i < 200 && a.GetInt(24) == 0; ++i) {
            a = s.Spin(kTayDuKy, 1000);
            int32_t landed = 0;
            // Key 18 shows the marks reel by reel, with a negative number where none landed. Text
            // that gives no record counts as no marks.
            if (const auto rows = core::ParseSlotRecord<core::ArrayResponseData>(a.GetString(18), "marks"))
                for (const auto& reel : rows->Mang)
                    landed += static_cast<int32_t>(
                        std::count_if(reel.begin(), reel.end(), [](int32_t k) { return k >= 0; }));
            marks += landed;
            ASSERT_EQ(a.GetInt(30), marks) << "each mark landed is one more on the bar";
        }
        ASSERT_EQ(a.GetInt(24), SlotSpins::kMonkeyBoxes);
        EXPECT_GE(marks, 10);
        // Ten marks open the round at multiplier 1, eleven give 2, and twelve or more give 3.
        EXPECT_EQ(a.GetInt(25), std::min(marks - 10, 2) + 1) << "marks over the bar raise the multiplier";
        EXPECT_FALSE(a.GetBool(23)) << "the spin's win waits for the round";

        const int64_t before = s.host.gold[kUid];
        EXPECT_FALSE(s.Ask(kTayDuKy, kMonkeyBox, Params{{1, int32_t{15}}}).GetBool(1)) << "off the board";
        int32_t allowed = SlotSpins::kMonkeyOpenings, made = 0;
        int64_t found = 0;
        Params box;
        for (int32_t id = 0; id < SlotSpins::kMonkeyBoxes; ++id) {
            box = s.Ask(kTayDuKy, kMonkeyBox, Params{{1, id}});
            ASSERT_TRUE(box.GetBool(1));
            ASSERT_EQ(box.GetInt(2), id);
            ++made;
            const int64_t content = box.GetLong(3);
            // A box has gold or further openings. Openings come as a negative number, so a content
            // of -2 raises the allowance by two.
            if (content > 0)
                found += content;
            else
                allowed += static_cast<int32_t>(-content);
            // The allowance is raised before this check, so openings found in the last box
            // permitted keep the round going.
            ASSERT_EQ(box.GetBool(5), made == allowed) << "the round ends on the last opening allowed";
            if (box.GetBool(5)) break;
            EXPECT_FALSE(s.Ask(kTayDuKy, kMonkeyBox, Params{{1, id}}).GetBool(1)) << "a box opens once";
            EXPECT_EQ(s.host.gold[kUid], before) << "nothing is paid before the end";
        }
        const int64_t total = found * a.GetInt(25);
        EXPECT_EQ(box.GetLong(4), found);
        EXPECT_EQ(box.GetLong(8), total);
        EXPECT_EQ(box.GetLong(10), total);
        EXPECT_EQ(box.GetArray<int32_t>(6).size(), static_cast<size_t>(SlotSpins::kMonkeyBoxes - made));
        EXPECT_EQ(box.GetArray<int64_t>(7).size(), box.GetArray<int32_t>(6).size());
        EXPECT_EQ(s.host.gold[kUid], before + total) << "seed " << seed;
        EXPECT_FALSE(s.Ask(kTayDuKy, kMonkeyBox, Params{{1, int32_t{14}}}).GetBool(1)) << "the round is over";
        // This spin may land marks of its own, so the bar is only required to be under ten and not
        // to be zero.
        EXPECT_EQ(s.Spin(kTayDuKy, 1000).GetInt(30) < 10, true) << "the bar starts again";
    }
}

TEST(SlotBonus, AMonkeyRoundLeftBeforeItsEndIsPaidOnceOnTheNextEntry) {
    Slots s(Themes(), 4);
    const Params spin = SpinToMonkeyBoxes(s, 1000);
    const int64_t before = s.host.gold[kUid];
    int64_t found = 0;
    for (int32_t id = 0; id < SlotSpins::kMonkeyBoxes && found == 0; ++id) {
        const Params a = s.Ask(kTayDuKy, kMonkeyBox, Params{{1, id}});
        ASSERT_FALSE(a.GetBool(5)) << "the seed ends the round before any gold is found";
        found += std::max<int64_t>(a.GetLong(3), 0);
    }
    // The first entry settles the round and the second must find nothing left to pay; a sum paid
    // twice would show in the gold below.
    s.spins.Entry(kUid, kTayDuKy);
    s.spins.Entry(kUid, kTayDuKy);
    EXPECT_EQ(s.host.gold[kUid], before + found * spin.GetInt(25));
    EXPECT_FALSE(s.Ask(kTayDuKy, kMonkeyBox, Params{{1, int32_t{14}}}).GetBool(1));
}

TEST(SlotBonus, PiggiesOfPaidSpinsFillTheBankUntilItMayBeBroken) {
    Slots s(Themes(), 9, 100'000'000);
    const int64_t full = FindTheme(kBauCua)->piggyFull;
    int64_t bank = 0;
    bool breakable = false;
    for (int i = 0; i < 400 && !breakable; ++i) {
        const Params a = s.Spin(kBauCua, 10000);
        const bool free = a.GetByte(13) == 1;
        int32_t piggies = 0;
        if (const auto rows = core::ParseSlotRecord<core::ArrayResponseData>(a.GetString(18), "piggies"))
            for (const auto& reel : rows->Mang)
                piggies += static_cast<int32_t>(
                    std::count_if(reel.begin(), reel.end(), [](int32_t k) { return k >= 0; }));
        // At a bet of 10,000 each piggy puts 2000 in the bank, so three add 6000. Piggies shown on
        // a free spin add nothing.
        ASSERT_EQ(a.GetLong(20), free ? 0 : piggies * 2000) << "a fifth of the bet a piggy, on paid spins";
        bank += a.GetLong(20);
        EXPECT_EQ(s.spins.PiggyGold(kUid, kBauCua), bank);
        EXPECT_FLOAT_EQ(a.GetFloat(19), static_cast<float>(bank * 100.0 / full));
        const Params look = s.Ask(kBauCua, kPiggyLook, Params{{1, std::string("pkg")}});
        breakable = look.GetByte(1) == SlotSpins::PiggyBreakable;
        // The bank may be broken from exactly the full amount on, and not a spin earlier or later.
        EXPECT_EQ(breakable, bank >= full);
        if (breakable) {
            EXPECT_EQ(look.GetLong(2), bank);
            EXPECT_FALSE(look.GetString(4).empty()) << "the package that breaks it";
        }
    }
    EXPECT_TRUE(breakable) << "400 spins never filled the bank";
    EXPECT_FLOAT_EQ(s.spins.Entry(kUid, kBauCua).GetFloat(10), static_cast<float>(bank * 100.0 / full))
        << "the entry shows the bank's filling";
    EXPECT_EQ(s.Ask(kTayDuKy, kPiggyLook, Params{}).GetByte(1), SlotSpins::PiggyFilling)
        << "a theme without piggies";
}

TEST(SlotBonus, ASeedOpensTheSameRoundsAndGoldAddsUpWithThemPlayed) {
    // Every bonus round opened is played from its first box on; what each round pays is in the gold.
    auto play = [](uint64_t seed) {
        Slots s(Themes(), seed, 500'000'000);
        // Spin wins and round totals go into one list in the order they fell, so two runs are
        // compared on both.
        std::vector<int64_t> seen;
        int64_t expected = s.host.gold[kUid];
        int32_t rounds = 0;
        for (int i = 0; i < 300; ++i) {
            for (const SlotTheme& t : Themes()) {
                const Params a = s.Spin(t.game, 10000);
                expected += (a.GetByte(13) == 0 ? -10000 : 0) + a.GetLong(21);
                seen.push_back(a.GetLong(21));
                const int32_t code = t.game == kThanTai ? kBox : t.game == 32 ? 186 : kMonkeyBox;
                // Key 24 is 0 when the spin opened no round. The code chosen above is used only
                // past this point, so it does not matter what a theme without a round gets there.
                if (a.GetInt(24) == 0) continue;
                ++rounds;
                // The fruit board is picked a row at a time: its rows start at 0, 7, 13 and 18.
                for (const int32_t id :
                     t.game == 32 ? std::vector<int32_t>{0, 7, 13, 18}
                                  : std::vector<int32_t>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14}) {
                    const Params b = s.Ask(t.game, code, Params{{1, id}});
                    // The three kinds of round are brought to one form, in which a negative total
                    // means not over yet. The boxes of kThanTai report that themselves in key 7;
                    // the other two have a separate end flag, in key 12 or key 5, that must be
                    // read first.
                    const int64_t total = t.game == kThanTai ? b.GetLong(7)
                                          : t.game == 32     ? (b.GetBool(12) ? b.GetLong(7) : -1)
                                                             : (b.GetBool(5) ? b.GetLong(8) : -1);
                    if (total < 0) continue;
                    expected += total;
                    seen.push_back(total);
                    break;
                }
            }
            // The account must match after each pass over the themes, with stakes, spin wins and
            // round totals all counted.
            EXPECT_EQ(s.host.gold[kUid], expected) << "spin " << i;
        }
        EXPECT_GT(rounds, 30) << "bonus rounds are played";
        return seen;
    };
    EXPECT_EQ(play(31), play(31));
}
