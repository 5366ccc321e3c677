// The strength of a five-card row on the scale of MangMauBinh (1 strongest, 7462 weakest, 0 not judged),
// read from tables in a fixed number of lookups: no sort, no search.
//
//   int32_t s = MauBinhRule::Inst().Eval5Hand(row);   // row: five MauBinhCard
//   bool foul = middle != 0 && back != 0 && middle < back;
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "core/app/Tool.h"
#include "core/records/Class_LaBai.h"
#include "games/maubinh/MangMauBinh.h"
#include "games/maubinh/MauBinhCard.h"
#include "games/maubinh/MauBinhCardBits.h"

namespace maubinh {

class MauBinhRule {
  public:
    // The one rule object; its tables are built on this first call.
    static const MauBinhRule& Inst();

    const std::array<uint16_t, 512>& hash_adjust() const { return tables_.hash_adjust; }
    const std::array<uint16_t, 8192>& hash_values() const { return tables_.hash_values; }

    // The strength of the first five cards; 0 when there are fewer, when one is not a card (Value -1) or
    // when two are the same card.
    int32_t Eval5Hand(std::span<const MauBinhCard> cards) const;
    // The strength of five card integers. Integers whose rank bits lie outside the tables give 0; other
    // integers that are not five distinct cards give a meaningless number, but never a read outside a table.
    int32_t SoSanh5LaNhanh(int32_t c1, int32_t c2, int32_t c3, int32_t c4, int32_t c5) const;
    // The index into hash_values of a prime product; always below 8192.
    static uint32_t find_fast(uint32_t u);

    // Whether a's Value is below b's counts at this level for a hand of this strength (the cases by level:
    // 0 any pair or better, 1 three of a kind or two pair; a's Value below b's for level 0 high cards, level
    // 1 one pair, level 2 and up three of a kind).
    bool SoSanhHaiBoBai(const core::Class_LaBai& a, const core::Class_LaBai& b, int32_t level,
                        int32_t strength) const;
    // By rank with the ace low when a two sits with an ace or a three, else by Value; stable.
    static void SapXepLaBai(std::vector<core::Class_LaBai>& cards, core::Tool::Dir dir);

  private:
    explicit MauBinhRule(const MauBinhTables& tables) : tables_(tables) {}
    const MauBinhTables& tables_;
};

// Always inline (the compiler finds it too long to inline by itself): panels judge rows by the thousand,
// and the call with its saved registers costs a fifth of the work.
[[gnu::always_inline]] inline int32_t MauBinhRule::Eval5Hand(std::span<const MauBinhCard> cards) const {
    if (cards.size() < 5) return 0;
    const auto v1 = static_cast<uint32_t>(cards[0].Value), v2 = static_cast<uint32_t>(cards[1].Value),
               v3 = static_cast<uint32_t>(cards[2].Value), v4 = static_cast<uint32_t>(cards[3].Value),
               v5 = static_cast<uint32_t>(cards[4].Value);
    // A Value of 64 or more (or below 0) fails here; 52 to 63 read the mark of not a card.
    const uint32_t outside = (v1 | v2 | v3 | v4 | v5) & ~(detail::kEntries - 1);
    const uint32_t i1 = v1 & (detail::kEntries - 1), i2 = v2 & (detail::kEntries - 1),
                   i3 = v3 & (detail::kEntries - 1), i4 = v4 & (detail::kEntries - 1),
                   i5 = v5 & (detail::kEntries - 1);
    const uint64_t b1 = detail::kBitsOf[i1], b2 = detail::kBitsOf[i2], b3 = detail::kBitsOf[i3],
                   b4 = detail::kBitsOf[i4], b5 = detail::kBitsOf[i5];
    const uint32_t r1 = detail::kRankSuitOf[i1], r2 = detail::kRankSuitOf[i2], r3 = detail::kRankSuitOf[i3],
                   r4 = detail::kRankSuitOf[i4], r5 = detail::kRankSuitOf[i5];
    // Everything is read before the checks: every index is in range, and indices that stay live across a
    // branch cost spills.
    const uint32_t q = (r1 | r2 | r3 | r4 | r5) & detail::kRankBits;
    const uint32_t p = (detail::kPrimeOf[i1] * detail::kPrimeOf[i2]) *
                       (detail::kPrimeOf[i3] * detail::kPrimeOf[i4]) * detail::kPrimeOf[i5];
    // Five different cards set five different bits, so their sum equals their union; a card given twice
    // carries, and the union keeps the mark of anything that is not a card.
    const uint64_t any = b1 | b2 | b3 | b4 | b5;
    const uint64_t sum = b1 + b2 + b3 + b4 + b5;
    if (((any ^ sum) | (any & detail::kNotCard) | outside) != 0) return 0;
    // A flush has five distinct ranks; it is rare, so a branch here is predicted.
    if ((r1 & r2 & r3 & r4 & r5) != 0) return tables_.flushes[q];
    // Both lookups, then an arithmetic choice: whether a rank repeats is a coin toss over a run of hands.
    // Only five distinct ranks have an entry in unique5.
    const int32_t repeated = tables_.hash_values[detail::FindFast(p, tables_.hash_adjust)];
    const int32_t distinct = tables_.unique5[q];
    const int32_t isDistinct = -static_cast<int32_t>(distinct != 0);
    return (distinct & isDistinct) | (repeated & ~isDistinct);
}

}  // namespace maubinh
