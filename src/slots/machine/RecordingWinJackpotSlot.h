// The stand-in of the own-jackpot celebration (the template "PanelHieuUngTrungJackPot"): it records the
// effect it was asked for and, as the real panel does when its collect ends, lets the machine land the
// reels after `holdSeconds` (5 by default; a scene or test may set it, 0 holds until told).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/engine/Component.h"
#include "slots/machine/SlotFeaturePanels.h"

namespace slots {

class RecordingWinJackpotSlot : public engine::Component, public WinJackpotSlotOps {
  public:
    std::unique_ptr<engine::Component> Clone() const override;
    void ReadProperties(const nlohmann::json& properties) override;

    std::vector<std::string> calls;
    float holdSeconds = 5;

    void SetEffect(int32_t type, int64_t amount) override;
    // The end of the celebration: the machine goes on and the panel goes.
    void Done();
};

}  // namespace slots
