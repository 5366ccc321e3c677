#include "games/maubinh/MauBinhRule.h"

#include <array>

#include "table/KieuBaiPoker.h"

namespace maubinh {

const MauBinhRule& MauBinhRule::Inst() {
    static const MauBinhRule rule(MangMauBinh::Tables());
    return rule;
}

uint32_t MauBinhRule::find_fast(uint32_t u) {
    return detail::FindFast(u, Inst().hash_adjust());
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
    const int32_t repeated = tables_.hash_values[detail::FindFast(p, tables_.hash_adjust)];
    const int32_t distinct = tables_.unique5[q];
    const int32_t flush = tables_.flushes[q];
    const int32_t isFlush = -static_cast<int32_t>((u1 & u2 & u3 & u4 & u5 & 0xF000) != 0);
    const int32_t isDistinct = -static_cast<int32_t>(distinct != 0);
    const int32_t plain = (distinct & isDistinct) | (repeated & ~isDistinct);
    return (flush & isFlush) | (plain & ~isFlush);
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
