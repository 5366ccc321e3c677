#include "table/PokerCore.h"

#include <array>

namespace table {

namespace {

// Ranks here are code / 4: 0 the two ... 12 the ace. One nibble per rank counts the cards of that rank.
constexpr uint64_t kNibbleLowBits = 0x1111111111111ULL;   // bit 0 of each of the 13 nibbles
constexpr uint64_t kNibbleFourBits = 0x4444444444444ULL;  // a count of four
constexpr int kAceFourBit = 4 * 12 + 2;
constexpr int kAce = 12;

// The top rank of the highest straight in a 13-bit rank pattern (3 for the five-high wheel), or -1.
constexpr std::array<int8_t, 8192> MakeStraightTops() {
    std::array<int8_t, 8192> tops{};
    for (uint32_t mask = 0; mask < 8192; ++mask) {
        int8_t top = -1;
        for (int t = 12; t >= 4 && top < 0; --t)
            if (((mask >> (t - 4)) & 0x1F) == 0x1F) top = static_cast<int8_t>(t);
        constexpr uint32_t kWheel = (1u << kAce) | 0xF;  // ace, two, three, four, five
        if (top < 0 && (mask & kWheel) == kWheel) top = 3;
        tops[mask] = top;
    }
    return tops;
}
constexpr std::array<int8_t, 8192> kStraightTop = MakeStraightTops();

// Ranks present in a pattern: a lookup, as the baseline instruction set has no population count.
constexpr std::array<uint8_t, 8192> MakeRankCounts() {
    std::array<uint8_t, 8192> counts{};
    for (uint32_t mask = 1; mask < 8192; ++mask)
        counts[mask] = static_cast<uint8_t>(counts[mask & (mask - 1)] + 1);
    return counts;
}
constexpr std::array<uint8_t, 8192> kRankCount = MakeRankCounts();

// Five distinct ranks, by flush (0 or 1) and rank pattern: straight flushes, flushes, straights, high cards.
// Bytes, so that both tables stay in the first-level cache.
using TypeByte = uint8_t;
constexpr TypeByte Byte(PokerCardType t) {
    return static_cast<TypeByte>(t);
}

constexpr std::array<std::array<TypeByte, 8192>, 2> MakeDistinct() {
    std::array<std::array<TypeByte, 8192>, 2> types{};
    for (uint32_t mask = 0; mask < 8192; ++mask) {
        const int top = kStraightTop[mask];
        types[0][mask] = Byte(top < 0 ? PokerCardType::HIGH_CARD : PokerCardType::STRAIGHT);
        types[1][mask] = Byte(top < 0     ? PokerCardType::FLUSH
                              : top == 12 ? PokerCardType::STRAIGHT_FLUSH_BIG
                                          : PokerCardType::STRAIGHT_FLUSH);
    }
    return types;
}
constexpr auto kDistinct = MakeDistinct();

// Five cards with a repeated rank, by shape: ranks present x 8 | a three x 4 | a four x 2 | four aces.
constexpr std::array<TypeByte, 64> MakeShapes() {
    std::array<TypeByte, 64> types{};
    for (uint32_t shape = 0; shape < 64; ++shape) {
        const uint32_t ranks = shape >> 3;
        const bool three = shape & 4, four = shape & 2, aces = shape & 1;
        if (ranks == 4)
            types[shape] = Byte(PokerCardType::ONE_PAIR);
        else if (ranks == 3)
            types[shape] = Byte(three ? PokerCardType::THREE_OF_KIND : PokerCardType::TWO_PAIR);
        else if (ranks == 2)
            types[shape] = Byte(!four  ? PokerCardType::FULL_HOUSE
                                : aces ? PokerCardType::FOUR_OF_KIND_A
                                       : PokerCardType::FOUR_OF_KIND);
    }
    return types;
}
constexpr auto kShapes = MakeShapes();

bool MoreThanOne(uint64_t bits) {
    return (bits & (bits - 1)) != 0;
}

// What one card adds to a hand, looked up by code: shifts by a variable count are slow on this
// instruction set, a load from a table of 52 entries is not.
struct CardBits {
    uint64_t card;    // one bit per code
    uint64_t nibble;  // 1 in the nibble of its rank
    uint32_t rank;    // one bit per rank
    uint32_t suit;    // one bit per suit
};
constexpr std::array<CardBits, 52> MakeCardBits() {
    std::array<CardBits, 52> bits{};
    for (uint32_t c = 0; c < 52; ++c)
        bits[c] = {1ULL << c, 1ULL << (4 * (c >> 2)), 1u << (c >> 2), 1u << (c & 3)};
    return bits;
}
constexpr std::array<CardBits, 52> kCardBits = MakeCardBits();

struct Tally {
    uint64_t cards = 0;    // one bit per code
    uint64_t nibbles = 0;  // cards per rank
    uint32_t ranks = 0;    // one bit per rank present
    uint32_t suitAnd = 0xF;
};

// False for a code outside the deck or a code given twice.
template <int N>
bool Count(const int32_t* codes, Tally& t) {
    uint64_t twice = 0;
    for (int i = 0; i < N; ++i) {
        const auto c = static_cast<uint32_t>(codes[i]);
        if (c >= 52) return false;
        const CardBits& b = kCardBits[c];
        twice |= t.cards & b.card;
        t.cards |= b.card;
        t.nibbles += b.nibble;
        t.ranks |= b.rank;
        t.suitAnd &= b.suit;
    }
    return twice == 0;
}

uint64_t TripleRanks(uint64_t nibbles) {
    return nibbles & (nibbles >> 1) & kNibbleLowBits;
}
uint64_t PairRanks(uint64_t nibbles) {
    return (nibbles >> 1) & ~nibbles & kNibbleLowBits;
}
int CountOfRank(uint64_t nibbles, int rank) {
    return static_cast<int>((nibbles >> (4 * rank)) & 0xF);
}

PokerCardType FourOf(uint64_t nibbles) {  // seven cards
    return ((nibbles >> kAceFourBit) & 1) ? PokerCardType::FOUR_OF_KIND_A : PokerCardType::FOUR_OF_KIND;
}

// Insertion sort of positions by a key; stable, and at most five elements.
template <class Key>
void SortPositions(int32_t* order, int n, Key key) {
    for (int i = 1; i < n; ++i) {
        const int32_t p = order[i];
        int j = i;
        while (j > 0 && key(p) < key(order[j - 1])) {
            order[j] = order[j - 1];
            --j;
        }
        order[j] = p;
    }
}

}  // namespace

PokerCardType PokerCore::Category3(const int32_t* codes) {
    Tally t;
    if (!Count<3>(codes, t)) return PokerCardType::NONE;
    switch (kRankCount[t.ranks]) {
        case 3:
            return PokerCardType::HIGH_CARD;
        case 2:
            return PokerCardType::ONE_PAIR;
        default:
            return PokerCardType::THREE_OF_KIND;
    }
}

PokerCardType PokerCore::Category5(const int32_t* codes) {
    Tally t;
    if (!Count<5>(codes, t)) return PokerCardType::NONE;
    // Both lookups, then a choice: no branch on the kind of hand, which a run of hands never predicts.
    const uint32_t ranks = kRankCount[t.ranks];
    const uint32_t shape = ranks << 3 | (TripleRanks(t.nibbles) != 0) << 2 |
                           ((t.nibbles & kNibbleFourBits) != 0) << 1 | ((t.nibbles >> kAceFourBit) & 1);
    const uint32_t distinct = kDistinct[t.suitAnd != 0][t.ranks];
    const uint32_t grouped = kShapes[shape & 63];
    const uint32_t five = 0u - static_cast<uint32_t>(ranks == 5);
    return static_cast<PokerCardType>((distinct & five) | (grouped & ~five));
}

PokerCardType PokerCore::Category7(const int32_t* codes) {
    uint64_t cards = 0, twice = 0, nibbles = 0;
    uint32_t suits[4] = {0, 0, 0, 0};
    for (int i = 0; i < 7; ++i) {
        const auto c = static_cast<uint32_t>(codes[i]);
        if (c >= 52) return PokerCardType::NONE;
        const CardBits& b = kCardBits[c];
        twice |= cards & b.card;
        cards |= b.card;
        nibbles += b.nibble;
        suits[c & 3] |= b.rank;
    }
    if (twice) return PokerCardType::NONE;

    uint32_t flush = 0;  // seven cards hold at most one suit of five or more
    for (uint32_t s : suits)
        if (kRankCount[s] >= 5) flush = s;
    if (flush) {
        const int top = kStraightTop[flush];
        if (top >= 0) return top == kAce ? PokerCardType::STRAIGHT_FLUSH_BIG : PokerCardType::STRAIGHT_FLUSH;
    }
    if (nibbles & kNibbleFourBits) return FourOf(nibbles);
    const uint64_t triples = TripleRanks(nibbles);
    const uint64_t pairs = PairRanks(nibbles);
    if (triples && (pairs || MoreThanOne(triples))) return PokerCardType::FULL_HOUSE;
    if (flush) return PokerCardType::FLUSH;
    if (kStraightTop[suits[0] | suits[1] | suits[2] | suits[3]] >= 0) return PokerCardType::STRAIGHT;
    if (triples) return PokerCardType::THREE_OF_KIND;
    if (pairs) return MoreThanOne(pairs) ? PokerCardType::TWO_PAIR : PokerCardType::ONE_PAIR;
    return PokerCardType::HIGH_CARD;
}

PokerCardType PokerCore::BestOrder(std::span<const int32_t> codes, int32_t* order) {
    const int n = static_cast<int>(codes.size());
    PokerCardType type = PokerCardType::NONE;
    if (n == 3)
        type = Category3(codes.data());
    else if (n == 5)
        type = Category5(codes.data());
    if (type == PokerCardType::NONE) return type;

    Tally t;
    for (int i = 0; i < n; ++i) {
        t.nibbles += 1ULL << (4 * (codes[i] >> 2));
        t.ranks |= 1u << (codes[i] >> 2);
        order[i] = i;
    }
    auto rank = [&](int32_t p) { return codes[p] >> 2; };
    // The list evaluator's row order: by rank with the ace low when a two sits with an ace or a three (a
    // stable sort, so cards of one rank keep the caller's order), else by code.
    const bool aceLow = (t.ranks & 1u) && (t.ranks & ((1u << kAce) | 2u));
    auto rowKey = [&](int32_t p) { return aceLow ? (rank(p) + 1) % 13 : codes[p]; };

    switch (type) {
        case PokerCardType::FLUSH:
        case PokerCardType::STRAIGHT:
        case PokerCardType::STRAIGHT_FLUSH:
        case PokerCardType::STRAIGHT_FLUSH_BIG:
            SortPositions(order, n, rowKey);
            break;
        case PokerCardType::FOUR_OF_KIND:
        case PokerCardType::FOUR_OF_KIND_A:
            // The four in row order, the kicker last.
            SortPositions(order, n, [&](int32_t p) {
                const int four = CountOfRank(t.nibbles, rank(p)) == 4 ? 0 : 1;
                return four * 64 + (aceLow ? 0 : codes[p]);
            });
            break;
        default:
            // Larger groups first, each group and the kickers from the highest code down.
            SortPositions(order, n,
                          [&](int32_t p) { return -(CountOfRank(t.nibbles, rank(p)) * 64 + codes[p]); });
            break;
    }
    return type;
}

}  // namespace table
