// The player's own mini poker or casino jackpot on the game screen (its PanelNoHuMain): the amount counted
// up from the one shown last, for 5 s. The gold is the server's business: the spin or the table that won
// the jackpot credits it, so the popup only shows it.
//
// Part found by name below it: LblNoHu.
#pragma once

#include <cstdint>

#include "core/ports/JackpotPopupPorts.h"
#include "platform/engine/Component.h"
#include "platform/engine/Tween.h"

namespace ui {
class Label;
}

namespace slots {

class Popup_WinJackpotMain : public engine::Component, public core::Popup_WinJackpotMainPort {
  public:
    std::unique_ptr<engine::Component> Clone() const override;

    ui::Label* LblNoHu = nullptr;
    // What the label shows; kept between showings.
    int64_t _tweenMoney = 0;

    void EventWinJackpot(const core::SuKienTrungJackpot& win) override;
    void ShowWinJackpot(int64_t amount) override;
    void TatPanel();

  protected:
    void Awake() override;

  private:
    void Bind();
    void CountNoHuTo(int64_t amount);
    bool bound_ = false;
    engine::Tween count_;
};

}  // namespace slots
