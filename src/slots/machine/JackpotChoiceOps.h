// What the slot controller calls of its two jackpot-choice panels (the one that opens with the game and
// the jackpot guide); the panels live with the other slot features and implement it.
#pragma once

#include <cstdint>
#include <vector>

#include "core/records/SlotRecords.h"

namespace slots {

class JackpotChoiceOps {
  public:
    virtual ~JackpotChoiceOps() = default;
    // Counts the three tier amounts to new values.
    virtual void SetMoney(int64_t minor, int64_t major, int64_t grand) = 0;
    // Marks the tiers an amount reaches.
    virtual void CheckHu(int64_t amount) = 0;
};

}  // namespace slots
