// The monkey-king theme's card-swap gamble: the pilgrims' faces, one animation per card, the multiplier
// told in words.
#pragma once

#include "slots/features/CardSwapGamble.h"

namespace slots {

class Panel_GamblingTayDuKy : public CardSwapGamble {
  public:
    Panel_GamblingTayDuKy();
    std::unique_ptr<engine::Component> Clone() const override { return CloneAs<Panel_GamblingTayDuKy>(); }

    void ChoiGameblingTayDuKy(const RoundAnswer& answer) { ChoiGambling(answer); }
};

}  // namespace slots
