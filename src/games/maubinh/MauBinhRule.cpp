#include "games/maubinh/MauBinhRule.h"

#include <array>

#include "table/KieuBaiPoker.h"

namespace maubinh {

namespace {
// One bit per card, by Value: a load instead of a shift by a variable count, which is slow here.
constexpr std::array<uint64_t, 52> kCardBit = [] {
    std::array<uint64_t, 52> bits{};
    for (int i = 0; i < 52; ++i) bits[i] = 1ULL << i;
    return bits;
}();
// The card integer of each Value, as SoSanhBaiMauBinh makes it from the Rank and Suit that the card's
// constructor derives from that Value (rank number Value / 4 + 1 wrapped, suit Value % 4).
constexpr std::array<int32_t, 52> kIntegerOf = [] {
    std::array<int32_t, 52> ints{};
    for (uint32_t v = 0; v < 52; ++v)
        ints[v] = static_cast<int32_t>(SoSanhBaiMauBinh::kRankPart[(v / 4 + 1) % 13] |
                                       SoSanhBaiMauBinh::kSuitBit[v % 4]);
    return ints;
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
    std::array<int32_t, 5> c{};
    uint64_t seen = 0, twice = 0;
    for (size_t i = 0; i < 5; ++i) {
        const auto v = static_cast<uint32_t>(cards[i].Value);
        if (v > 51) return 0;
        const uint64_t bit = kCardBit[v];
        twice |= seen & bit;
        seen |= bit;
        c[i] = kIntegerOf[v];
    }
    if (twice) return 0;
    return SoSanh5LaNhanh(c[0], c[1], c[2], c[3], c[4]);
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
