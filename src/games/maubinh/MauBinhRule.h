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

}  // namespace maubinh
