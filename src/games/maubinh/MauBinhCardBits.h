// What each card adds to a five-card row, for the strength scale's evaluation inlined into its callers.
#pragma once

#include <array>
#include <cstdint>

#include "games/maubinh/MangMauBinh.h"

namespace maubinh::detail {

// What one card adds to a hand, by Value, in three tables read by scaled index (one load each, no shift
// by a variable count). Entries 52 to 63 stand for anything that is not a card.
inline constexpr uint32_t kEntries = 64;
inline constexpr uint64_t kNotCard = 1ULL << 63;
inline constexpr uint32_t kRankBits = 0x1FFF;
inline constexpr int kSuitShift = 16;
// Rank number Value / 4 + 1 wrapped (the two is 0), suit Value % 4, as the card's constructor derives them.
constexpr uint32_t RankOf(uint32_t v) {
    return (v / 4 + 1) % 13;
}
// The card's own bit; bit 63 for not a card.
inline constexpr std::array<uint64_t, kEntries> kBitsOf = [] {
    std::array<uint64_t, kEntries> bits{};
    for (uint32_t v = 0; v < kEntries; ++v) bits[v] = v < 52 ? 1ULL << v : kNotCard;
    return bits;
}();
// The rank's bit (0-12, as the card integer's rank bits shifted down by 16) and the suit's (16-19): five
// cards never share a rank, so what all five share is their suit.
inline constexpr std::array<uint32_t, kEntries> kRankSuitOf = [] {
    std::array<uint32_t, kEntries> ranks{};
    for (uint32_t v = 0; v < 52; ++v) ranks[v] = 1u << RankOf(v) | 1u << (kSuitShift + v % 4);
    return ranks;
}();
// The rank's prime: the product of five names the ranks with their counts.
inline constexpr std::array<uint32_t, kEntries> kPrimeOf = [] {
    std::array<uint32_t, kEntries> primes{};
    for (uint32_t v = 0; v < kEntries; ++v)
        primes[v] = v < 52 ? static_cast<uint32_t>(MangMauBinh::primes[RankOf(v)]) : 1;
    return primes;
}();

inline uint32_t FindFast(uint32_t u, const std::array<uint16_t, 512>& adjust) {
    // The hash's mixing steps; unsigned, so every step wraps.
    u += 0xE91AAA35u;
    u ^= u >> 16;
    u += u << 8;
    u ^= u >> 4;
    const uint32_t b = (u >> 8) & 0x1FF;
    const uint32_t a = (u + (u << 2)) >> 19;
    return a ^ adjust[b];
}

}  // namespace maubinh::detail
