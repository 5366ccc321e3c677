// Every set of three, five and seven cards: the table-driven core against the list algorithm, and the
// number of hands of each type against the published counts of poker hands.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <map>
#include <numeric>
#include <random>

#include "table/KieuBaiPoker.h"
#include "table/PokerCore.h"

namespace table {
namespace {

using T = PokerCardType;

ListLaBai Records(const int32_t* codes, int n) {
    ListLaBai cards;
    for (int i = 0; i < n; ++i) cards.emplace_back(core::EnumGameId::GPoker, codes[i], i);
    return cards;
}

// Same type, same cards in the same order (value, index, rank and suit).
::testing::AssertionResult SameAnswer(const int32_t* codes, int n) {
    const ListLaBai cards = Records(codes, n);
    const PokerValue core = KieuBaiPoker::BestCard(cards);
    const PokerValue list = KieuBaiPoker::BestCardByList(cards);
    bool same = core.Type == list.Type && core.BestCards.size() == list.BestCards.size();
    for (size_t i = 0; same && i < core.BestCards.size(); ++i) {
        const auto &a = core.BestCards[i], &b = list.BestCards[i];
        same = a.Value == b.Value && a.Index == b.Index && a.Rank == b.Rank && a.Suit == b.Suit;
    }
    if (same) return ::testing::AssertionSuccess();
    auto out = ::testing::AssertionFailure() << "codes";
    for (int i = 0; i < n; ++i) out << " " << codes[i];
    out << ": core type " << static_cast<int>(core.Type) << ", list type " << static_cast<int>(list.Type);
    return out;
}

// One shard per lowest card, so that the 2,598,960 comparisons spread over ctest's workers.
class CoreEqualsListAlgorithm : public ::testing::TestWithParam<int> {};

TEST_P(CoreEqualsListAlgorithm, OnEveryFiveCardSetFromThisLowestCard) {
    const int a = GetParam();
    int64_t sets = 0;
    for (int b = a + 1; b < 52; ++b)
        for (int c = b + 1; c < 52; ++c)
            for (int d = c + 1; d < 52; ++d)
                for (int e = d + 1; e < 52; ++e) {
                    const int32_t codes[5] = {a, b, c, d, e};
                    ASSERT_TRUE(SameAnswer(codes, 5));
                    ++sets;
                }
    // C(51 - a, 4) sets start at a; the shards add up to C(52, 5).
    const int64_t m = 51 - a;
    EXPECT_EQ(sets, m * (m - 1) * (m - 2) * (m - 3) / 24);
}
INSTANTIATE_TEST_SUITE_P(LowestCard, CoreEqualsListAlgorithm, ::testing::Range(0, 48));

TEST(CoreEqualsListAlgorithmThree, OnEveryThreeCardSet) {
    int sets = 0;
    for (int a = 0; a < 52; ++a)
        for (int b = a + 1; b < 52; ++b)
            for (int c = b + 1; c < 52; ++c) {
                const int32_t codes[3] = {a, b, c};
                ASSERT_TRUE(SameAnswer(codes, 3));
                ++sets;
            }
    EXPECT_EQ(sets, 22100);
}

TEST(CoreEqualsListAlgorithmOrder, InEveryOrderOfTheHandsWhoseAnswerDependsOnIt) {
    // Four of a kind beside a two and an ace or a three is shown in the caller's order; every other hand
    // in an order of its own. All 120 orders of those hands, and of a random sample of the others.
    std::vector<std::array<int32_t, 5>> hands;
    const int quadsAndKicker[][2] = {{0, 12}, {0, 1}, {12, 0}, {1, 0}, {7, 0}, {12, 11}};
    for (auto [quad, kicker] : quadsAndKicker)
        for (int s = 0; s < 4; ++s)
            hands.push_back({quad * 4, quad * 4 + 1, quad * 4 + 2, quad * 4 + 3, kicker * 4 + s});
    std::mt19937 rng(24);
    std::array<int32_t, 52> deck;
    std::iota(deck.begin(), deck.end(), 0);
    for (int i = 0; i < 300; ++i) {
        std::shuffle(deck.begin(), deck.end(), rng);
        hands.push_back({deck[0], deck[1], deck[2], deck[3], deck[4]});
    }
    for (auto hand : hands) {
        std::sort(hand.begin(), hand.end());
        do {
            ASSERT_TRUE(SameAnswer(hand.data(), 5));
            ASSERT_TRUE(SameAnswer(hand.data(), 3));
        } while (std::next_permutation(hand.begin(), hand.end()));
    }
}

// The cards that make the type lead BestCards, in the order ListClassLaBaiByType finds them (a full house
// aside: that lists it in row order). Every three-card set and every fifth five-card set.
TEST(CoreEqualsListAlgorithmThree, TheCardsOfTheTypeLeadBestCards) {
    auto check = [](const int32_t* codes, int n) {
        const ListLaBai cards = Records(codes, n);
        const PokerValue v = KieuBaiPoker::BestCard(cards);
        if (v.Type == T::FULL_HOUSE) return ::testing::AssertionSuccess();
        const auto listed = KieuBaiPoker::ListClassLaBaiByType(v.Type, cards);
        const size_t made = KieuBaiPoker::CardsOfType(v.Type);
        bool same = listed && listed->size() == made;
        for (size_t i = 0; same && i < made; ++i) same = (*listed)[i].Value == v.BestCards[i].Value;
        if (same) return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure()
               << "type " << static_cast<int>(v.Type) << " from " << codes[0] << "...";
    };
    int64_t n = 0;
    int32_t c[5];
    for (c[0] = 0; c[0] < 52; ++c[0])
        for (c[1] = c[0] + 1; c[1] < 52; ++c[1])
            for (c[2] = c[1] + 1; c[2] < 52; ++c[2]) {
                ASSERT_TRUE(check(c, 3));
                for (c[3] = c[2] + 1; c[3] < 52; ++c[3])
                    for (c[4] = c[3] + 1; c[4] < 52; ++c[4])
                        if (n++ % 5 == 0) {
                            ASSERT_TRUE(check(c, 5));
                        }
            }
}

TEST(PokerCoreCounts, ThreeCardSetsByType) {
    std::map<T, int64_t> n;
    for (int a = 0; a < 52; ++a)
        for (int b = a + 1; b < 52; ++b)
            for (int c = b + 1; c < 52; ++c) {
                const int32_t codes[3] = {a, b, c};
                ++n[PokerCore::Category3(codes)];
            }
    const std::map<T, int64_t> published = {
        {T::THREE_OF_KIND, 52}, {T::ONE_PAIR, 3744}, {T::HIGH_CARD, 18304}};
    EXPECT_EQ(n, published);
}

TEST(PokerCoreCounts, FiveCardSetsByType) {
    std::map<T, int64_t> n;
    int32_t c[5];
    for (c[0] = 0; c[0] < 52; ++c[0])
        for (c[1] = c[0] + 1; c[1] < 52; ++c[1])
            for (c[2] = c[1] + 1; c[2] < 52; ++c[2])
                for (c[3] = c[2] + 1; c[3] < 52; ++c[3])
                    for (c[4] = c[3] + 1; c[4] < 52; ++c[4]) ++n[PokerCore::Category5(c)];
    const std::map<T, int64_t> published = {
        {T::STRAIGHT_FLUSH_BIG, 4}, {T::STRAIGHT_FLUSH, 36},   {T::FOUR_OF_KIND_A, 48},
        {T::FOUR_OF_KIND, 576},     {T::FULL_HOUSE, 3744},     {T::FLUSH, 5108},
        {T::STRAIGHT, 10200},       {T::THREE_OF_KIND, 54912}, {T::TWO_PAIR, 123552},
        {T::ONE_PAIR, 1098240},     {T::HIGH_CARD, 1302540}};
    EXPECT_EQ(n, published);
}

TEST(PokerCoreCounts, SevenCardSetsByStrongestFive) {
    std::array<int64_t, 14> n{};
    int32_t c[7];
    for (c[0] = 0; c[0] < 52; ++c[0])
        for (c[1] = c[0] + 1; c[1] < 52; ++c[1])
            for (c[2] = c[1] + 1; c[2] < 52; ++c[2])
                for (c[3] = c[2] + 1; c[3] < 52; ++c[3])
                    for (c[4] = c[3] + 1; c[4] < 52; ++c[4])
                        for (c[5] = c[4] + 1; c[5] < 52; ++c[5])
                            for (c[6] = c[5] + 1; c[6] < 52; ++c[6])
                                ++n[static_cast<int>(PokerCore::Category7(c))];
    // Four of a kind of one rank: the four and any 3 of the other 48 cards, C(48, 3) = 17296.
    EXPECT_EQ(n[static_cast<int>(T::STRAIGHT_FLUSH_BIG)], 4324);
    EXPECT_EQ(n[static_cast<int>(T::STRAIGHT_FLUSH)], 37260);
    EXPECT_EQ(n[static_cast<int>(T::FOUR_OF_KIND_A)], 17296);
    EXPECT_EQ(n[static_cast<int>(T::FOUR_OF_KIND)], 224848 - 17296);
    EXPECT_EQ(n[static_cast<int>(T::FULL_HOUSE)], 3473184);
    EXPECT_EQ(n[static_cast<int>(T::FLUSH)], 4047644);
    EXPECT_EQ(n[static_cast<int>(T::STRAIGHT)], 6180020);
    EXPECT_EQ(n[static_cast<int>(T::THREE_OF_KIND)], 6461620);
    EXPECT_EQ(n[static_cast<int>(T::TWO_PAIR)], 31433400);
    EXPECT_EQ(n[static_cast<int>(T::ONE_PAIR)], 58627800);
    EXPECT_EQ(n[static_cast<int>(T::HIGH_CARD)], 23294460);
    EXPECT_EQ(n[static_cast<int>(T::NONE)], 0);
}

}  // namespace
}  // namespace table
