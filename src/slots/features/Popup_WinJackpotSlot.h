// Another player's jackpot on the game screen: the slot notice (PanelThongBaoNoHuSlot, from event 180) and
// the casino notice (PanelTrungJackPotCasino, from event 223). Both slide in from the left, stay 5 s and
// slide out; a new win while one shows replaces its texts and waits again.
//
// Parts found by name below each: LblUser, LblHu, LblTien (a label drawn in the number font).
#pragma once

#include <cstdint>
#include <string>

#include "core/ports/JackpotPopupPorts.h"
#include "core/widgets/SlidingNotice.h"

namespace ui {
class Label;
}

namespace slots {

class JackpotNotice : public core::SlidingNotice {
  public:
    ui::Label *LblUser = nullptr, *LblHu = nullptr, *LblTien = nullptr;

  protected:
    JackpotNotice() : core::SlidingNotice(core::kJackpotNoticeSpots) {}
    void Awake() override;
    void Bind();
    // Shows the winner and the amount and slides the notice in.
    void Announce(const std::string& name, int64_t amount);
    // The jackpot's name as the template has it, for wins this client has no name of its own for.
    std::string templateHu_;

  private:
    bool bound_ = false;
};

class Popup_WinJackpotSlot : public JackpotNotice, public core::Popup_WinJackpotSlotPort {
  public:
    std::unique_ptr<engine::Component> Clone() const override;
    void EventWinJackpot(const core::SuKienTrungJackpot& win) override;
};

}  // namespace slots
