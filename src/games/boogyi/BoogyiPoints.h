// The points of a Boogyi group: ace 1, two to nine their number, ten and the pictures 10; the group shows
// the sum's last digit, and 10 for a round ten. A card that is not one of the deck (a back) counts nothing.
#pragma once

#include <cstdint>
#include <span>

#include "core/records/Class_LaBai.h"

namespace boogyi {

struct GroupPoints {
    int32_t sum = 0;
    int32_t points = 10;  // 1 to 10
    bool tens = true;     // the sum is a multiple of 10: the mark of the group of three
    bool operator==(const GroupPoints&) const = default;
};

int32_t CardValue(const core::Class_LaBai& card);
GroupPoints PointsOf(std::span<const core::Class_LaBai> cards);

}  // namespace boogyi
