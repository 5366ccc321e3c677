// The five-card strength scale: numbers of known hands written out, every hand of the deck against an
// order of hands worked out here independently, the row-level rule and the row sort, and refusals of
// cards that are no cards.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <map>
#include <numeric>
#include <random>
#include <set>

#include "games/maubinh/MangMauBinh.h"
#include "games/maubinh/MauBinhRule.h"
#include "table/CardText.h"
#include "table/PokerCore.h"

namespace maubinh {
namespace {

// Each id goes in with its place in the row, since row.size() is read before the card is added.
// Ids are not checked here, so a test can hand in -1 or 52 and see what the rule itself does with
// them.
std::vector<MauBinhCard> Row(const std::vector<int32_t>& ids) {
    std::vector<MauBinhCard> row;
    for (int32_t id : ids) row.emplace_back(id, static_cast<int32_t>(row.size()));
    return row;
}
int32_t Strength(const std::string& hand) {
    return MauBinhRule::Inst().Eval5Hand(Row(table_test::Codes(hand)));
}

// Smaller is stronger. The hands mostly stand at the two ends of a class, so a table off by one at
// a border shows up here: full houses end at 322 with 2s 2c 2d 3h 3s, and the next number, 323, is
// the best flush.
TEST(MauBinhStrength, KnownHandsHaveTheirNumbers) {
    struct Case {
        const char* hand;
        int32_t strength;
    };
    const Case cases[] = {
        {"As Ks Qs Js Ts", 1},    {"Ks Qs Js Ts 9s", 2},    {"6d 5d 4d 3d 2d", 9},
        {"5h 4h 3h 2h Ah", 10},   {"As Ac Ad Ah Ks", 11},   {"As Ac Ad Ah Qs", 12},
        {"2s 2c 2d 2h 3s", 166},  {"As Ac Ad Kh Ks", 167},  {"2s 2c 2d 3h 3s", 322},
        {"As Ks Qs Js 9s", 323},  {"7s 5s 4s 3s 2s", 1599}, {"As Kd Qc Jh Ts", 1600},
        {"Ks Qd Jc Th 9s", 1601}, {"5s 4d 3c 2h As", 1609}, {"As Ac Ad Kh Qs", 1610},
        {"2s 2c 2d 4h 3s", 2467}, {"As Ac Kd Kh Qs", 2468}, {"3s 3c 2d 2h 4s", 3325},
        {"As Ac Kd Qh Js", 3326}, {"2s 2c 5d 4h 3s", 6185}, {"As Kd Qc Jh 9s", 6186},
        {"7s 5d 4c 3h 2s", 7462},
    };
    for (const auto& c : cases) EXPECT_EQ(Strength(c.hand), c.strength) << c.hand;
}

TEST(MauBinhStrength, SuitsNeverBreakATie) {
    // Flushes are paired only with flushes of another suit and mixed rows only with mixed rows,
    // because suits do matter for whether a row is a flush at all.
    const char* same[][2] = {{"As Ac Kd Kh Qs", "Ad Ah Ks Kc Qh"},
                             {"7s 5d 4c 3h 2s", "7h 5c 4s 3d 2c"},
                             {"9c 9d 9h Js 2s", "9s 9c 9d Jh 2d"},
                             {"Ks Qs Js Ts 9s", "Kh Qh Jh Th 9h"}};
    for (auto& s : same) EXPECT_EQ(Strength(s[0]), Strength(s[1])) << s[0];
}

TEST(MauBinhStrength, ACardThatIsNoCardOrACardTwiceIsNotJudged) {
    EXPECT_EQ(MauBinhRule::Inst().Eval5Hand(Row({48, 44, 40, 36, -1})), 0);
    EXPECT_EQ(MauBinhRule::Inst().Eval5Hand(Row({48, 44, 40, 36, 52})), 0);
    EXPECT_EQ(MauBinhRule::Inst().Eval5Hand(Row({48, 45, 40, 36, 48})), 0);  // would read as a pair of aces
    EXPECT_EQ(MauBinhRule::Inst().Eval5Hand(Row({48, 44, 40, 36})), 0);
    // Ace to ten in one suit, worth 1 as it stands, so a result of 0 below can only come from the
    // changed field.
    auto forged = Row({48, 44, 40, 36, 32});
    forged[2].Value = 60;  // a field set by hand past the deck
    EXPECT_EQ(MauBinhRule::Inst().Eval5Hand(forged), 0);
    // Values whose low six bits are the Value of the card they replace (36, the id 40): none is a card.
    for (int32_t alias : {36 + 64, 36 - 64, 36 + 4096}) {
        // The values tried are 100, -28 and 4132, and each gives 36 under a six-bit mask. A range
        // check made after masking would accept them and return 1 instead of 0.
        forged[2].Value = alias;
        EXPECT_EQ(MauBinhRule::Inst().Eval5Hand(forged), 0) << alias;
    }
    // A sixth card is ignored.
    EXPECT_EQ(MauBinhRule::Inst().Eval5Hand(Row({48, 44, 40, 36, 32, -1})), 1);
}

TEST(MauBinhStrength, IntegersThatAreNoCardsStayInsideTheTables) {
    // Rank bits above the ace's have no entry; the address sanitizer run proves nothing is read past one.
    EXPECT_EQ(MauBinhRule::Inst().SoSanh5LaNhanh(-1, -1, -1, -1, -1), 0);
    EXPECT_EQ(MauBinhRule::Inst().SoSanh5LaNhanh(0x7FFFFFFF, 0, 0, 0, 0), 0);
    std::mt19937 rng(34);
    // The shifts clear from none up to 16 or 18 of the top bits in the last two arguments, so
    // small and large integers are mixed in one call. The fixed seed makes a failing round
    // repeatable.
    for (int i = 0; i < 200000; ++i) {
        const int32_t s = MauBinhRule::Inst().SoSanh5LaNhanh(
            static_cast<int32_t>(rng()), static_cast<int32_t>(rng()), static_cast<int32_t>(rng()),
            static_cast<int32_t>(rng() >> (i % 17)), static_cast<int32_t>(rng() >> (i % 19)));
        // Zero is allowed, unlike in the walk over the whole deck, because these integers need not
        // form a hand.
        ASSERT_GE(s, 0);
        ASSERT_LE(s, 7462);
    }
    // The bound has to hold for an arbitrary key, including zero and the largest unsigned value,
    // and not just for keys that come from real hands.
    for (uint32_t u : {0u, 1u, 0xFFFFFFFFu, 0x80000000u, 104553157u})
        EXPECT_LT(MauBinhRule::find_fast(u), 8192u);
}

// The order of hands worked out without the tables: class, then the ranks by group size and rank, with
// the five-high straight's top card its five. A larger key is a stronger hand.
int64_t IndependentKey(const int32_t* ids) {
    // An id is rank times four plus suit: id / 4 runs from 0 for a two to 12 for an ace, and id %
    // 4 is the suit.
    std::array<int, 13> count{};
    bool flush = true;
    for (int i = 0; i < 5; ++i) {
        ++count[ids[i] / 4];
        flush = flush && ids[i] % 4 == ids[0] % 4;
    }
    std::vector<std::pair<int, int>> groups;  // (size, rank)
    for (int r = 12; r >= 0; --r)
        if (count[r]) groups.emplace_back(count[r], r);
    // The ranks were gathered from high to low, and a stable sort keeps that order among groups of
    // one size. For 9-9-4-4-K the groups (1,11), (2,7), (2,2) become (2,7), (2,2), (1,11), so the
    // pairs are compared before the king.
    std::stable_sort(groups.begin(), groups.end(), [](auto a, auto b) { return a.first > b.first; });
    std::vector<int> ranks;
    for (auto [n, r] : groups) ranks.push_back(r);
    const bool five = groups.size() == 5;
    const bool wheel = five && ranks == std::vector<int>{12, 3, 2, 1, 0};
    // Five different ranks with a spread of four must be consecutive. Testing five first also
    // keeps ranks[4] within the vector.
    const bool straight = five && (ranks[0] - ranks[4] == 4 || wheel);
    // With the ace left in front, this straight would tie its top digit with the ace-high one.
    // Reduced to the five, rank 3, it falls below the six-high straight, whose top rank is 4.
    if (wheel) ranks = {3};
    // The strongest class is tested first, so a straight flush is not taken for a plain flush or
    // straight. Reading groups[1] after a group of three or two is sound, because five cards then
    // leave at least one more group.
    int kind;
    if (straight && flush)
        kind = 8;
    else if (groups[0].first == 4)
        kind = 7;
    else if (groups[0].first == 3 && groups[1].first == 2)
        kind = 6;
    else if (flush)
        kind = 5;
    else if (straight)
        kind = 4;
    else if (groups[0].first == 3)
        kind = 3;
    else if (groups[0].first == 2 && groups[1].first == 2)
        kind = 2;
    else if (groups[0].first == 2)
        kind = 1;
    else
        kind = 0;
    // The class sits above five hexadecimal digits, and rank + 1 leaves zero to mean no further
    // group. Aces full of kings gives 6, 13, 12, 0, 0, 0, which is 0x6DC000, so comparing keys
    // compares the class first and then the ranks in turn.
    int64_t key = kind;
    for (size_t i = 0; i < 5; ++i) key = key * 16 + (i < ranks.size() ? ranks[i] + 1 : 0);
    return key;
}

TEST(MauBinhStrength, EveryHandOfTheDeckInAShuffledOrder) {
    const MauBinhRule& rule = MauBinhRule::Inst();
    std::mt19937 rng(7462);
    std::array<int64_t, 9> perClass{};
    std::map<int64_t, int32_t> strengthOfKey;
    std::set<int32_t> numbers;
    int32_t ids[5];
    int64_t hands = 0;
    for (int a = 0; a < 52; ++a)
        for (int b = a + 1; b < 52; ++b)
            for (int c = b + 1; c < 52; ++c)
                for (int d = c + 1; d < 52; ++d)
                    for (int e = d + 1; e < 52; ++e) {
                        ids[0] = a, ids[1] = b, ids[2] = c, ids[3] = d, ids[4] = e;
                        // The loops produce ascending ids only; shuffling checks that the strength
                        // does not depend on the order of the cards. The seed is fixed, so a
                        // failure comes back on the next run.
                        std::shuffle(ids, ids + 5, rng);
                        const auto row = Row({ids[0], ids[1], ids[2], ids[3], ids[4]});
                        const int32_t s = rule.Eval5Hand(row);
                        // The same hand goes through the integer entry point as well, so the
                        // checked and the direct path cannot drift apart.
                        const int32_t fast = rule.SoSanh5LaNhanh(
                            SoSanhBaiMauBinh(row[0]), SoSanhBaiMauBinh(row[1]), SoSanhBaiMauBinh(row[2]),
                            SoSanhBaiMauBinh(row[3]), SoSanhBaiMauBinh(row[4]));
                        ASSERT_EQ(s, fast);
                        ASSERT_GE(s, 1);
                        ASSERT_LE(s, 7462);
                        ++hands;
                        numbers.insert(s);
                        const int64_t key = IndependentKey(ids);
                        // The first hand with a key stores its strength, and emplace leaves that
                        // entry alone for later hands, which are then compared with it.
                        auto [it, fresh] = strengthOfKey.emplace(key, s);
                        ASSERT_EQ(it->second, s) << "two hands of one rank order have different numbers";
                        // Five digits of four bits lie below the class, so shifting by 20 leaves
                        // the class alone.
                        const int64_t kind = key >> 20;
                        ++perClass[static_cast<size_t>(kind)];
                    }
    EXPECT_EQ(hands, 2598960);
    // High card up to straight flush, as published.
    EXPECT_EQ(perClass,
              (std::array<int64_t, 9>{1302540, 1098240, 123552, 54912, 10200, 5108, 3744, 624, 40}));
    EXPECT_EQ(numbers.size(), 7462u);
    // Stronger by the worked-out order is exactly one number smaller, from 1 at the top.
    int32_t expected = 1;
    // The map is ordered by key, so walking it backwards goes from the strongest hand down. Two
    // keys sharing a number, or a gap between numbers, would break the count.
    for (auto it = strengthOfKey.rbegin(); it != strengthOfKey.rend(); ++it)
        ASSERT_EQ(it->second, expected++);
}

TEST(MauBinhStrength, TheTablesAreTheSameEachTimeTheyAreBuiltAndQuickToBuild) {
    const auto start = std::chrono::steady_clock::now();
    const MauBinhTables fresh = MauBinhTables::Build();
    const double ms =
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    const MauBinhTables& used = MangMauBinh::Tables();
    EXPECT_EQ(fresh.flushes, used.flushes);
    EXPECT_EQ(fresh.unique5, used.unique5);
    EXPECT_EQ(fresh.hash_adjust, used.hash_adjust);
    EXPECT_EQ(fresh.hash_values, used.hash_values);
    EXPECT_TRUE(
        std::all_of(used.hash_adjust.begin(), used.hash_adjust.end(), [](uint16_t a) { return a < 8192; }));
    // This equals the number of strengths with a repeated rank: 11 to 322 is 312 and 1610 to 6185
    // is 4576, together 4888.
    EXPECT_EQ(
        std::count_if(used.hash_values.begin(), used.hash_values.end(), [](uint16_t v) { return v != 0; }),
        4888);
    // The time is only recorded in the test report; no expectation depends on it, so a slow
    // machine does not fail the test.
    RecordProperty("build_ms", std::to_string(ms));
}

TEST(MauBinhRowRule, LevelAndStrengthDecideWhetherTheLowerValueCounts) {
    const core::Class_LaBai low(core::EnumGameId::GPoker, 5, 0), high(core::EnumGameId::GPoker, 40, 1);
    struct Case {
        int32_t level, strength;
        bool lowFirst, highFirst;  // (low, high) and (high, low)
    };
    // Two trues mean the strength alone passes, two falses that it alone fails, and a true with a
    // false that the lower card must come first. At level 1, 3325 passes in both orders, 3326
    // leaves it to the cards, and 6186 fails. Strength 1609 fails at levels 1 and 2 although it is
    // stronger than 1610.
    const Case cases[] = {{1, 3325, true, true},   {1, 1610, true, true},   {1, 1609, false, false},
                          {1, 6186, false, false}, {1, 3326, true, false},  {1, 6185, true, false},
                          {0, 6185, true, true},   {0, 6186, true, false},  {0, 7462, true, false},
                          {2, 2468, false, false}, {2, 2467, true, false},  {5, 1610, true, false},
                          {2, 1609, false, false}, {-1, 3000, false, false}};
    for (const auto& c : cases) {
        EXPECT_EQ(MauBinhRule::Inst().SoSanhHaiBoBai(low, high, c.level, c.strength), c.lowFirst)
            << c.level << " " << c.strength;
        EXPECT_EQ(MauBinhRule::Inst().SoSanhHaiBoBai(high, low, c.level, c.strength), c.highFirst)
            << c.level << " " << c.strength;
    }
}

TEST(MauBinhRowRule, SortPutsTheAceLowOnlyBesideATwoAndKeepsEqualKeysInOrder) {
    using table_test::Cards;
    using table_test::Codes;
    using table_test::ValuesOf;
    struct Case {
        const char* cards;
        core::Tool::Dir dir;
        const char* sorted;
    };
    // The first two rows differ in whether a two is present: with it the ace leads the ascending
    // order, without it the ace follows the king.
    const Case cases[] = {
        {"2s As 3s", core::Tool::Dir::ASCENDING, "As 2s 3s"},
        {"Ks As 9s", core::Tool::Dir::ASCENDING, "9s Ks As"},
        {"Ks As 9s", core::Tool::Dir::DECENDING, "As Ks 9s"},
        {"3h 2d 3c 2s", core::Tool::Dir::ASCENDING, "2d 2s 3h 3c"},  // by rank: equal ranks keep their order
    };
    for (const auto& c : cases) {
        auto cards = Cards(c.cards);
        MauBinhRule::SapXepLaBai(cards, c.dir);
        EXPECT_EQ(ValuesOf(cards), Codes(c.sorted)) << c.cards;
    }
}

}  // namespace
}  // namespace maubinh
