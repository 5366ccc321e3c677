// The fruit theme's card-swap gamble: suit faces, two animations per card, the explanation with its icons.
#pragma once

#include "slots/features/CardSwapGamble.h"

namespace slots {

class Panel_GamblingHoaQua : public CardSwapGamble {
  public:
    Panel_GamblingHoaQua();
    std::unique_ptr<engine::Component> Clone() const override { return CloneAs<Panel_GamblingHoaQua>(); }

    void ChoiGameblingHoaQua(const RoundAnswer& answer) { ChoiGambling(answer); }
    // Nothing to set up beyond the template.
    void KhoiTao() {}
};

}  // namespace slots
