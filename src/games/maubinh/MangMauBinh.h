// The five-card strength scale's tables, built from the scale's rules at first use and only read after.
//
// Strength 1 is the ace-high straight flush and 7462 seven-five-four-three-two; equal numbers are equal
// hands and suits never break a tie. The classes in order: straight flushes (1-10), four of a kind
// (11-166), full houses (167-322), flushes (323-1599), straights (1600-1609), three of a kind
// (1610-2467), two pair (2468-3325), one pair (3326-6185), high card (6186-7462).
#pragma once

#include <array>
#include <cstdint>

namespace maubinh {

// Every table of the scale, as one value so that a benchmark can build a fresh one.
struct MauBinhTables {
    // By the 13-bit pattern of rank bits of five distinct ranks; 0 elsewhere.
    std::array<int16_t, 7937> flushes{};
    std::array<int16_t, 7937> unique5{};
    // The perfect hash of the 4888 prime products of hands with a repeated rank.
    std::array<uint16_t, 512> hash_adjust{};
    std::array<uint16_t, 8192> hash_values{};

    static MauBinhTables Build();
};

class MangMauBinh {
  public:
    static constexpr std::array<int32_t, 13> primes = {2, 3, 5, 7, 11, 13, 17, 19, 23, 29, 31, 37, 41};
    static const std::array<int16_t, 7937>& flushes();
    static const std::array<int16_t, 7937>& unique5();
    // The one built set, made on the first call from any of these.
    static const MauBinhTables& Tables();
};

}  // namespace maubinh
