// The banner of another player's mini poker jackpot on the game screen (its PanelThongBaoNoHu): it slides
// down, stays 5 s and slides back up; a new one while it shows replaces the text and waits again.
//
// Part found by name below it: LblContent.
#pragma once

#include <string>

#include "core/ports/JackpotPopupPorts.h"
#include "core/widgets/SlidingNotice.h"

namespace ui {
class Label;
}

namespace slots {

class Popup_WinJackpotMiniPoker : public core::SlidingNotice, public core::Popup_WinJackpotMiniPokerPort {
  public:
    Popup_WinJackpotMiniPoker() : core::SlidingNotice(core::kJackpotBannerSpots) {}
    std::unique_ptr<engine::Component> Clone() const override;

    ui::Label* LblContent = nullptr;

    // The text arrives whole; the caller has escaped any player's name in it.
    void SetContentShow(const std::string& text) override;

  protected:
    void Awake() override;
};

}  // namespace slots
