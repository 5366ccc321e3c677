// The small label beside a seat that counts up (or down) to the seat's bet.
#pragma once

#include <cstdint>

#include "platform/engine/Component.h"
#include "platform/engine/Math.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Tween.h"

namespace ui {
class Label;
class Sprite;
}  // namespace ui

namespace table {

class BetPanel : public engine::Component {
  public:
    engine::Ref<ui::Label> lblBet;
    engine::Ref<ui::Sprite> nenBet;
    int64_t betValue = 0;
    int64_t stepChangeBet = 0;
    int64_t newBetValue = 0;
    int64_t tweenMoney = 0;  // what the label shows while it counts

    // Places the panel; side 1 puts the label to the right of the seat, anything else to the left.
    void Init(engine::Vec3 position, int side);
    // Counts the label from what it shows to `amount` over a second.
    void SetBet(int64_t amount);
    void Active(bool state);
    // Forgets the bet; the label keeps its text, so the next count starts from it.
    void Reset() { betValue = 0; }

  private:
    engine::Tween count_;
};

}  // namespace table
