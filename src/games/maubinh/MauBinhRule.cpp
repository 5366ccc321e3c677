#include "games/maubinh/MauBinhRule.h"

#include <array>

#include "table/KieuBaiPoker.h"

namespace maubinh {

namespace {
// What one card adds to a hand, by Value, in three tables read by scaled index (one load each, no shift
// by a variable count). Entries 52 to 63 stand for anything that is not a card.
constexpr uint32_t kEntries = 64;
constexpr uint64_t kCardBits = (1ULL << 52) - 1;
constexpr int kSuitShift = 52;
constexpr uint64_t kNotCard = 1ULL << 63;
// Rank number Value / 4 + 1 wrapped (the two is 0), suit Value % 4, as the card's constructor derives them.
constexpr uint32_t RankOf(uint32_t v) {
    return (v / 4 + 1) % 13;
}
// The card's own bit (0-51), its suit's bit (52-55); bit 63 for not a card.
constexpr std::array<uint64_t, kEntries> kBitsOf = [] {
    std::array<uint64_t, kEntries> bits{};
    for (uint32_t v = 0; v < kEntries; ++v)
        bits[v] = v < 52 ? (1ULL << v) | (1ULL << (kSuitShift + v % 4)) : kNotCard;
    return bits;
}();
// The rank's bit, as the card integer's rank bits shifted down by 16.
constexpr std::array<uint32_t, kEntries> kRankOf = [] {
    std::array<uint32_t, kEntries> ranks{};
    for (uint32_t v = 0; v < 52; ++v) ranks[v] = 1u << RankOf(v);
    return ranks;
}();
// The rank's prime: the product of five names the ranks with their counts.
constexpr std::array<uint32_t, kEntries> kPrimeOf = [] {
    std::array<uint32_t, kEntries> primes{};
    for (uint32_t v = 0; v < kEntries; ++v)
        primes[v] = v < 52 ? static_cast<uint32_t>(MangMauBinh::primes[RankOf(v)]) : 1;
    return primes;
}();
}  // namespace

const MauBinhRule& MauBinhRule::Inst() {
    static const MauBinhRule rule(MangMauBinh::Tables());
    return rule;
}

namespace {
uint32_t FindFast(uint32_t u, const std::array<uint16_t, 512>& adjust) {
    // The hash's mixing steps; unsigned, so every step wraps.
    u += 0xE91AAA35u;
    u ^= u >> 16;
    u += u << 8;
    u ^= u >> 4;
    const uint32_t b = (u >> 8) & 0x1FF;
    const uint32_t a = (u + (u << 2)) >> 19;
    return a ^ adjust[b];
}
}  // namespace

uint32_t MauBinhRule::find_fast(uint32_t u) {
    return FindFast(u, Inst().hash_adjust());
}

int32_t MauBinhRule::SoSanh5LaNhanh(int32_t c1, int32_t c2, int32_t c3, int32_t c4, int32_t c5) const {
    const auto u1 = static_cast<uint32_t>(c1), u2 = static_cast<uint32_t>(c2), u3 = static_cast<uint32_t>(c3),
               u4 = static_cast<uint32_t>(c4), u5 = static_cast<uint32_t>(c5);
    const uint32_t q = (u1 | u2 | u3 | u4 | u5) >> 16;
    // Five cards set no rank bit above the ace's; anything higher is not a hand and has no entry.
    if (q >= tables_.flushes.size()) return 0;
    // All three lookups, then an arithmetic choice: whether a hand repeats a rank is a coin toss over a
    // run of hands, and a mispredicted branch costs more than the hash.
    const uint32_t p = ((u1 & 0xFF) * (u2 & 0xFF)) * ((u3 & 0xFF) * (u4 & 0xFF)) * (u5 & 0xFF);
    const int32_t repeated = tables_.hash_values[FindFast(p, tables_.hash_adjust)];
    const int32_t distinct = tables_.unique5[q];
    const int32_t flush = tables_.flushes[q];
    const int32_t isFlush = -static_cast<int32_t>((u1 & u2 & u3 & u4 & u5 & 0xF000) != 0);
    const int32_t isDistinct = -static_cast<int32_t>(distinct != 0);
    const int32_t plain = (distinct & isDistinct) | (repeated & ~isDistinct);
    return (flush & isFlush) | (plain & ~isFlush);
}

int32_t MauBinhRule::Eval5Hand(std::span<const MauBinhCard> cards) const {
    if (cards.size() < 5) return 0;
    const auto v1 = static_cast<uint32_t>(cards[0].Value), v2 = static_cast<uint32_t>(cards[1].Value),
               v3 = static_cast<uint32_t>(cards[2].Value), v4 = static_cast<uint32_t>(cards[3].Value),
               v5 = static_cast<uint32_t>(cards[4].Value);
    // A Value of 64 or more (or below 0) fails here; 52 to 63 read the mark of not a card.
    const uint32_t outside = (v1 | v2 | v3 | v4 | v5) & ~(kEntries - 1);
    const uint32_t i1 = v1 & (kEntries - 1), i2 = v2 & (kEntries - 1), i3 = v3 & (kEntries - 1),
                   i4 = v4 & (kEntries - 1), i5 = v5 & (kEntries - 1);
    const uint64_t b1 = kBitsOf[i1], b2 = kBitsOf[i2], b3 = kBitsOf[i3], b4 = kBitsOf[i4], b5 = kBitsOf[i5];
    // Everything is read before the checks: every index is in range, and indices that stay live across a
    // branch cost spills.
    const uint32_t q = kRankOf[i1] | kRankOf[i2] | kRankOf[i3] | kRankOf[i4] | kRankOf[i5];
    const uint32_t rankSum = kRankOf[i1] + kRankOf[i2] + kRankOf[i3] + kRankOf[i4] + kRankOf[i5];
    const uint32_t p = (kPrimeOf[i1] * kPrimeOf[i2]) * (kPrimeOf[i3] * kPrimeOf[i4]) * kPrimeOf[i5];
    // Five different cards set five different bits, so their sum equals their union; a card given twice
    // carries, and the union keeps the mark of anything that is not a card.
    const uint64_t any = b1 | b2 | b3 | b4 | b5;
    const uint64_t sum = b1 + b2 + b3 + b4 + b5;
    if ((((any ^ sum) & kCardBits) | (any & kNotCard) | outside) != 0) return 0;
    // A flush has five distinct ranks; it is rare, so a branch here is predicted.
    if (((b1 & b2 & b3 & b4 & b5) >> kSuitShift) != 0) return tables_.flushes[q];
    // Both lookups, then an arithmetic choice: whether a rank repeats is a coin toss over a run of hands.
    // Five distinct ranks sum to their union; a repeated one carries.
    const int32_t repeated = tables_.hash_values[FindFast(p, tables_.hash_adjust)];
    const int32_t distinct = tables_.unique5[q];
    const int32_t isDistinct = -static_cast<int32_t>(q == rankSum);
    return (distinct & isDistinct) | (repeated & ~isDistinct);
}

bool MauBinhRule::SoSanhHaiBoBai(const core::Class_LaBai& a, const core::Class_LaBai& b, int32_t level,
                                 int32_t strength) const {
    const bool below = a.Value < b.Value;
    if (level == 0 && strength < 6186) return true;
    if (level == 1 && strength >= 1610 && strength <= 3325) return true;
    if (level == 0) return below;
    if (level == 1 && strength >= 3326 && strength <= 6185) return below;
    if (level >= 2 && strength >= 1610 && strength <= 2467) return below;
    return false;
}

void MauBinhRule::SapXepLaBai(std::vector<core::Class_LaBai>& cards, core::Tool::Dir dir) {
    table::KieuBaiPoker::SapXepMangBai(cards, dir);
}

}  // namespace maubinh
