// The buy-in popup of the seated card games: how much of the player's gold to bring to a free seat, as a
// multiple of the table's stake chosen on a slider.
#pragma once

#include <cstdint>

#include "platform/engine/Component.h"

namespace ui {
class Label;
class Slider;
}  // namespace ui

namespace lobby {

class Popup_BuyAndSit : public engine::Component {
  public:
    ui::Label* labelMoney = nullptr;
    ui::Slider* BetSlider = nullptr;
    ui::Label* lblminBet = nullptr;
    ui::Label* lblmaxBet = nullptr;
    int64_t money = 0;
    int32_t vitrichon = 0;
    int32_t hstoithieu = 0;
    int32_t hstoida = 0;
    int64_t Bet = 0;

    static void Register();
    // The buy-in for slider value `v`: v snapped to steps of 0.05, then rounded to a multiple of the stake.
    static int64_t BuyIn(int64_t stake, int32_t smallest, int32_t largest, float v);
    void Set(int64_t stake, int32_t smallest, int32_t largest, int32_t seat);
    void clickToiThieu();
    void clickToiDa();
    void clickBtnCancel();
    void clickMuaVaoNgoiXuong();

  protected:
    void Awake() override;
    void Update() override;
    void OnDisable() override;

  private:
    void Bind();
    void Refresh();
    bool bound_ = false;
};

}  // namespace lobby
