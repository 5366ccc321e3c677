// Poker hand types of the arranging rows: the type, the cards that make it and the order shown, hand by
// hand; the row order; three-card straights; the core's refusal of cards that are no cards.
#include <gtest/gtest.h>

#include "table/CardText.h"
#include "table/KieuBaiPoker.h"
#include "table/PokerCore.h"

namespace table {
namespace {

using table_test::Cards;
using table_test::Codes;
using table_test::ValuesOf;
using T = PokerCardType;

struct HandCase {
    const char* hand;
    T type;
    const char* best;  // BestCards as shown, written out by hand
};

void ExpectHand(const HandCase& c, const PokerValue& v) {
    SCOPED_TRACE(c.hand);
    EXPECT_EQ(v.Type, c.type);
    EXPECT_EQ(ValuesOf(v.BestCards), Codes(c.best));
}

// The cards of the type first (in the order the tests find them), then the kickers from the highest down.
const HandCase kHands[] = {
    // straights: the ace low only in the wheel, no wrap through it
    {"As 2d 3c 4h 5s", T::STRAIGHT, "As 2d 3c 4h 5s"},
    {"5s 4h 3c 2d As", T::STRAIGHT, "As 2d 3c 4h 5s"},
    {"Ah 2h 3h 4h 5h", T::STRAIGHT_FLUSH, "Ah 2h 3h 4h 5h"},
    {"Ts Jd Qc Kh As", T::STRAIGHT, "Ts Jd Qc Kh As"},
    {"As Ks Qs Js Ts", T::STRAIGHT_FLUSH_BIG, "Ts Js Qs Ks As"},
    {"9d Td Jd Qd Kd", T::STRAIGHT_FLUSH, "9d Td Jd Qd Kd"},
    {"Jc 9d Td 8s 7h", T::STRAIGHT, "7h 8s 9d Td Jc"},
    {"Qs Kd Ah 2c 3s", T::HIGH_CARD, "Ah Kd Qs 3s 2c"},
    {"Kd Ah 2c 3s 4h", T::HIGH_CARD, "Ah Kd 4h 3s 2c"},
    {"Ad 3c 4h 5s 6d", T::HIGH_CARD, "Ad 6d 5s 4h 3c"},
    // flushes, shown in row order (the ace low beside a two)
    {"9s 8s 7s 6s 4s", T::FLUSH, "4s 6s 7s 8s 9s"},
    {"Kc Ac 2c 3c 4c", T::FLUSH, "Ac 2c 3c 4c Kc"},
    // four of a kind: aces apart; the four in row order, which keeps the caller's order beside a two
    {"As Ac Ad Ah Ks", T::FOUR_OF_KIND_A, "As Ac Ad Ah Ks"},
    {"Ah 2s Ad Ac As", T::FOUR_OF_KIND_A, "Ah Ad Ac As 2s"},
    {"Ks Kc Kd Kh As", T::FOUR_OF_KIND, "Ks Kc Kd Kh As"},
    {"2h 2s 2c 2d Ah", T::FOUR_OF_KIND, "2h 2s 2c 2d Ah"},
    {"9h 9s 9c 9d 2h", T::FOUR_OF_KIND, "9s 9c 9d 9h 2h"},
    // groups from the highest card down
    {"Ks Kh Kd 7c 7s", T::FULL_HOUSE, "Kh Kd Ks 7c 7s"},
    {"7c 7s Ks Kh Kd", T::FULL_HOUSE, "Kh Kd Ks 7c 7s"},
    {"Kd 2s Kh 8c Kc", T::THREE_OF_KIND, "Kh Kd Kc 8c 2s"},
    {"Ks Kh 7c 7s 2d", T::TWO_PAIR, "Kh Ks 7c 7s 2d"},
    {"2d 7s Ah 7c Ad", T::TWO_PAIR, "Ah Ad 7c 7s 2d"},
    {"3h 9d 3c Jd 4s", T::ONE_PAIR, "3h 3c Jd 9d 4s"},
    {"Ah Kd 9s 4c 2h", T::HIGH_CARD, "Ah Kd 9s 4c 2h"},
    // the front row of three
    {"Ks Kd 5c", T::ONE_PAIR, "Kd Ks 5c"},
    {"Qs Kd Ah", T::HIGH_CARD, "Ah Kd Qs"},
    {"5h 5d 5s", T::THREE_OF_KIND, "5h 5d 5s"},
    {"2s 3s 4s", T::HIGH_CARD, "4s 3s 2s"},
};

TEST(KieuBaiPokerBestCard, EachHandGivesItsTypeAndTheCardsInShownOrder) {
    for (const auto& c : kHands) ExpectHand(c, KieuBaiPoker::BestCard(Cards(c.hand)));
}

TEST(KieuBaiPokerBestCard, TheListAlgorithmGivesTheSameRows) {
    for (const auto& c : kHands) ExpectHand(c, KieuBaiPoker::BestCardByList(Cards(c.hand)));
}

TEST(KieuBaiPokerBestCard, SameRanksInOtherSuitsTie) {
    const char* pairs[][2] = {
        {"Ks Kh 7c 7s 2d", "Kc Kd 7h 7d 2s"}, {"As 2d 3c 4h 5s", "Ah 2c 3s 4d 5c"}, {"Ks Kd 5c", "Kc Kh 5d"}};
    for (auto& p : pairs)
        EXPECT_EQ(KieuBaiPoker::BestCard(Cards(p[0])).Type, KieuBaiPoker::BestCard(Cards(p[1])).Type) << p[0];
}

TEST(KieuBaiPokerBestCard, KickersAreTheCallersCardsAndKeepTheirIndex) {
    auto cards = Cards("Ks Kh 7c 7s 2d");
    for (auto& c : cards) c.Index += 10;
    const PokerValue v = KieuBaiPoker::BestCard(cards);
    std::vector<int32_t> indexes;
    for (const auto& c : v.BestCards) indexes.push_back(c.Index);
    EXPECT_EQ(indexes, (std::vector<int32_t>{11, 10, 12, 13, 14}));
}

TEST(KieuBaiPokerBestCard, CardsThatAreNoCardsTakeTheListAlgorithmAndNeverReadTheTables) {
    // A card the server did not show (-1) counts as a two in the poker numbering; a card given twice
    // pairs with itself and is listed once among the pair, once as a kicker.
    auto hidden = Cards("As Kd Qc Jh");
    hidden.emplace_back(core::EnumGameId::GPoker, -1, 4);
    const PokerValue h = KieuBaiPoker::BestCard(hidden);
    EXPECT_EQ(h.Type, T::HIGH_CARD);
    EXPECT_EQ(ValuesOf(h.BestCards), (std::vector<int32_t>{48, 46, 41, 39, -1}));

    const PokerValue d = KieuBaiPoker::BestCard(Cards("As As Kd Qc Jh"));
    EXPECT_EQ(d.Type, T::ONE_PAIR);
    EXPECT_EQ(ValuesOf(d.BestCards), (std::vector<int32_t>{48, 48, 46, 41, 39}));

    auto far = Cards("2s 2h");
    far.emplace_back(core::EnumGameId::GPoker, 60, 2);
    EXPECT_EQ(KieuBaiPoker::BestCard(far).Type, T::ONE_PAIR);
}

TEST(KieuBaiPokerBestCard, OtherLengthsGoThroughTheListAlgorithm) {
    EXPECT_EQ(KieuBaiPoker::BestCard({}).Type, T::NONE);
    EXPECT_TRUE(KieuBaiPoker::BestCard({}).BestCards.empty());
    const PokerValue four = KieuBaiPoker::BestCard(Cards("9h 9s Kd 3c"));
    EXPECT_EQ(four.Type, T::ONE_PAIR);
    EXPECT_EQ(ValuesOf(four.BestCards), Codes("9h 9s Kd 3c"));
    // Six cards: the fixed order of tests finds the four first, then stops below it.
    EXPECT_EQ(KieuBaiPoker::BestCard(Cards("9h 9s 9d 9c Kd Ks")).Type, T::FOUR_OF_KIND);
}

TEST(PokerCoreCategory, CodesOutsideTheDeckOrGivenTwiceAreNotJudged) {
    const int32_t five[][5] = {
        {-1, 4, 8, 12, 16}, {0, 4, 8, 12, 52}, {51, 51, 8, 12, 16}, {INT32_MIN, 1, 2, 3, 4}};
    for (auto& f : five) EXPECT_EQ(PokerCore::Category5(f), T::NONE) << f[0] << " " << f[4];
    const int32_t three[][3] = {{-1, 0, 1}, {7, 7, 9}, {0, 1, 64}};
    for (auto& t : three) EXPECT_EQ(PokerCore::Category3(t), T::NONE);
    const int32_t seven[][7] = {{0, 1, 2, 3, 4, 5, -1}, {0, 1, 2, 3, 4, 5, 5}, {0, 1, 2, 3, 4, 5, 52}};
    for (auto& s : seven) EXPECT_EQ(PokerCore::Category7(s), T::NONE);
}

TEST(PokerCoreCategory, SevenCardsTakeTheStrongestFive) {
    struct Case {
        const char* hand;
        T type;
    };
    const Case cases[] = {
        {"As Ks Qs Js Ts 2d 3c", T::STRAIGHT_FLUSH_BIG},
        {"9h Th Jh Qh Kh Ah 2c", T::STRAIGHT_FLUSH_BIG},
        {"5d 4d 3d 2d Ad Kd 9c", T::STRAIGHT_FLUSH},
        {"8c 9c Tc Jc Qc Qd Qh", T::STRAIGHT_FLUSH},
        {"As Ac Ad Ah Ks Kc Kd", T::FOUR_OF_KIND_A},
        {"7s 7c 7d 7h As Ac Ad", T::FOUR_OF_KIND},
        {"Ks Kc Kd 7h 7s 7c 2d", T::FULL_HOUSE},
        {"Ks Kc 2d 7h 7s 7c 2s", T::FULL_HOUSE},
        {"2s 4s 6s 8s Ts Qd Qc", T::FLUSH},
        {"2s 3d 4c 5h 6s 8d 9c", T::STRAIGHT},
        {"As 2d 3c 4h 5s 9d Jc", T::STRAIGHT},
        {"Ts Jd Qc Kh Ad Ac 2c", T::STRAIGHT},
        {"Qs Kd Ah 2c 3s 7d 8h", T::HIGH_CARD},
        {"9s 9d 9c 2h 4s Jd Kh", T::THREE_OF_KIND},
        {"Ks Kd Qc Qh 7s 7d 2c", T::TWO_PAIR},
        {"Ks Kd 4c 5h 7s 9d 2c", T::ONE_PAIR},
        {"As Kd Qc Jh 9s 8d 2c", T::HIGH_CARD},
    };
    for (const auto& c : cases) EXPECT_EQ(PokerCore::Category7(Codes(c.hand).data()), c.type) << c.hand;
}

TEST(KieuBaiPokerByType, EachTypePicksItsCardsOrNothing) {
    struct Case {
        T type;
        const char* hand;
        const char* cards;  // "" for nothing
        bool found;
    };
    const Case cases[] = {
        {T::NONE, "Ks Kh 7c 7s 2d", "", false},
        {static_cast<T>(14), "Ks Kh 7c 7s 2d", "", false},
        {static_cast<T>(-1), "Ks Kh 7c 7s 2d", "", false},
        {T::HIGH_CARD, "9s 2d Kc 4h 7s", "Kc", true},
        {T::HIGH_CARD, "", "", false},
        {T::ONE_PAIR, "9s 2d 9c 4h 2s", "9c 9s", true},
        {T::ONE_PAIR, "9s", "", false},
        {T::TWO_PAIR, "9s 2d 9c 4h 2s", "9c 9s 2d 2s", true},
        {T::TWO_PAIR, "Ks Kh Kd 7c 7s", "", false},  // a full house counts six
        {T::THREE_OF_KIND, "Ks Kh 4d Kc 7s", "Kh Kc Ks", true},
        {T::FULL_HOUSE, "9s 2d Kc 4h 7s", "2d 4h 7s 9s Kc", true},  // no test: the first five in row order
        {T::FULL_HOUSE, "9s 2d Kc 4h", "", false},
        {T::FOUR_OF_KIND, "9s 9c 9d", "", false},
        {T::FOUR_OF_KIND, "Kh 9s 9c 9d 9h", "9s 9c 9d 9h", true},
        {T::FOUR_OF_KIND_A, "Kh 9s 9c 9d 9h", "", false},
        {T::FLUSH, "2d 9d Kd 4d 7d", "2d 4d 7d 9d Kd", true},
        {T::FLUSH, "2d 9d Kd 4d 7s", "", false},
        {T::STRAIGHT, "Ah 2d 3c 4s 5h", "Ah 2d 3c 4s 5h", true},
        {T::STRAIGHT, "Kh Ad 2c 3s 4h", "", false},
        {T::STRAIGHT_FLUSH_BIG, "Ts Jd Qc Kh As", "Ts Jd Qc Kh As", true},  // ranks only
        {T::STRAIGHT_2, "Ts Jd Qc Kh As", "", false},                       // no wrap to the ace
        {T::STRAIGHT_FLUSH, "9s Td Jc Qh Ks", "9s Td Jc Qh Ks", true},
    };
    for (const auto& c : cases) {
        const auto got = KieuBaiPoker::ListClassLaBaiByType(c.type, Cards(c.hand));
        SCOPED_TRACE(std::to_string(static_cast<int>(c.type)) + " " + c.hand);
        ASSERT_EQ(got.has_value(), c.found);
        if (c.found) {
            EXPECT_EQ(ValuesOf(*got), Codes(c.cards));
        }
    }
}

TEST(KieuBaiPokerByType, LeavesTheCallersListAsItWas) {
    const auto cards = Cards("9s 2d Kc 4h 7s");
    const auto before = ValuesOf(cards);
    (void)KieuBaiPoker::ListClassLaBaiByType(T::FULL_HOUSE, cards);
    (void)KieuBaiPoker::BestCard(cards);
    EXPECT_EQ(ValuesOf(cards), before);
}

TEST(KieuBaiPokerOrder, AceGoesLowOnlyBesideATwo) {
    struct Case {
        const char* cards;
        core::Tool::Dir dir;
        const char* sorted;
    };
    const Case cases[] = {
        {"As Kd 2c", core::Tool::Dir::ASCENDING, "As 2c Kd"},
        {"As Kd Qc", core::Tool::Dir::ASCENDING, "Qc Kd As"},
        {"As Kd Qc", core::Tool::Dir::DECENDING, "As Kd Qc"},
        {"3d Kd 2c", core::Tool::Dir::ASCENDING, "2c 3d Kd"},
        {"Kd 2c 9h", core::Tool::Dir::ASCENDING, "2c 9h Kd"},
        {"2h As 2c", core::Tool::Dir::DECENDING, "2h 2c As"},  // by rank: equal twos keep their order
        {"Ah 2c 3d 2s", core::Tool::Dir::ASCENDING, "Ah 2c 2s 3d"},
    };
    for (const auto& c : cases) {
        auto cards = Cards(c.cards);
        KieuBaiPoker::SapXepMangBai(cards, c.dir);
        EXPECT_EQ(ValuesOf(cards), Codes(c.sorted)) << c.cards;
    }
}

TEST(KieuBaiPokerOrder, ThreeCardStraightsTakeTheAceAtEitherEndButNeverThrough) {
    struct Case {
        const char* cards;
        bool straight;
    };
    const Case cases[] = {{"Qs Kd Ah", true}, {"Ah 2c 3d", true},  {"3d Ah 2c", true}, {"Kd Ah 2c", false},
                          {"2c 3d 4h", true}, {"2c 3d 5h", false}, {"9s Ts Js", true}, {"9s 9d Ts", false},
                          {"Kd Ah", false},   {"", false}};
    for (const auto& c : cases) EXPECT_EQ(KieuBaiPoker::CheckSanh3La(Cards(c.cards)), c.straight) << c.cards;
}

}  // namespace
}  // namespace table
