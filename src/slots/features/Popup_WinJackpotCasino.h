// Another player's casino jackpot on the game screen (PanelTrungJackPotCasino); see Popup_WinJackpotSlot.h.
#pragma once

#include "slots/features/Popup_WinJackpotSlot.h"

namespace slots {

class Popup_WinJackpotCasino : public JackpotNotice, public core::Popup_WinJackpotCasinoPort {
  public:
    std::unique_ptr<engine::Component> Clone() const override;
    void ShowWinJackpot(const std::string& name, const std::string& jackpotName, int64_t amount) override;
};

}  // namespace slots
