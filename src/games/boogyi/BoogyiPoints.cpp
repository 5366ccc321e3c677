/*
 * Sums the card values and keeps the last digit as the points; ace, nine and king make 1 + 9 + 10
 * = 20, so points is 10 and tens true.
 */
#include "games/boogyi/BoogyiPoints.h"

namespace boogyi {

int32_t CardValue(const core::Class_LaBai& card) {
    if (card.Value < 0 || card.Value > 51) return 0;
    const auto rank = static_cast<int32_t>(card.Rank);
    return rank < static_cast<int32_t>(core::SoBai::TEN) ? rank + 1 : 10;
}

GroupPoints PointsOf(std::span<const core::Class_LaBai> cards) {
    GroupPoints p;
    for (const core::Class_LaBai& c : cards) p.sum += CardValue(c);
    const int32_t digit = p.sum % 10;
    p.points = digit == 0 ? 10 : digit;
    p.tens = digit == 0;
    return p;
}

}  // namespace boogyi
