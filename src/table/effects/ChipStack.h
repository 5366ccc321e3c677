// Chip stacks: an amount of gold as a column of chip sprites flown from a seat or a point into place. The
// poker, Hong Kong poker and Lieng tables share this one builder.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/engine/Math.h"
#include "platform/engine/Ref.h"

namespace engine {
class Node;
}

namespace table {

// The caller's list of chips; the caller destroys them.
using ChipStack = std::vector<engine::Ref<engine::Node>>;

// Where a table makes its chips: the parent of every chip (all positions are local to it) and the chip
// template, whose sprite gets the chip's face.
struct ChipStackPlace {
    engine::Node& ListChipCuoc;
    const engine::Node& chipTemplate;
};

// One row of the chip table: chips of `denomination` wear `face`; `flies` is false for the row that
// appears in place at once.
struct ChipRow {
    int32_t denomination;
    const char* face;
    bool flies;
};
extern const std::vector<ChipRow> kChipRows;

// The value the chips count: billions in thousands, trillions in millions. What does not fit a 32-bit
// count is held at its largest value; zero or less gives 0 (no chips).
int32_t ReduceChipAmount(int64_t amount);

// Appends the chips of `amount` to `list`: each starts 30 below `start` and rises to its slot, 5 above
// the previous one from `stackBase`; the k-th chip of a row arrives after 0.1 k s. Returns `list`.
ChipStack& BuildChipStack(const ChipStackPlace& place, ChipStack& list, int64_t amount, engine::Vec3 start,
                          engine::Vec3 stackBase);

}  // namespace table
