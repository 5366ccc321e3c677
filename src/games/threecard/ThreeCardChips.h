// The stake chips of the three-card tables: not a count of denominations but a handful of random faces,
// more for a larger stake, flown from the seat onto its stack.
#pragma once

#include <cstdint>
#include <string>

#include "platform/engine/Math.h"
#include "table/effects/ChipStack.h"
#include "table/effects/EffectRandom.h"

namespace threecard {

// How many chips a stake shows: 3 to 5 up to 900,000, 5 to 7 up to 9 million, 6 to 8 up to 9 billion, 7
// to 9 above (billions counted in thousands, trillions in millions); no chip for a stake of 0 or less.
int DrawChipCount(int64_t amount, table::EffectRandom& random);

// Appends the chips of `amount` to `list`, each from 30 below `from` to its place on the stack at `to`
// (5 higher for each chip), the i-th (from 0) in (i + 1) x 0.15 s, with a random face "Chip1" to
// "Chip13"; plays the stake sound. Returns `list`.
table::ChipStack& BuildThreeCardChips(const table::ChipStackPlace& place, table::ChipStack& list,
                                      int64_t amount, engine::Vec3 from, engine::Vec3 to,
                                      table::EffectRandom& random = table::EffectRandom::Shared());

// A chip face "Chip1" to "Chip13".
std::string RandomChipFace(table::EffectRandom& random = table::EffectRandom::Shared());

}  // namespace threecard
