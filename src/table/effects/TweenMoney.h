// The money label of a seat: "+2,500K" or "-300" rising over the seat for a second and fading out between
// the third and the fourth; a payment also throws chips that fly to a point.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Math.h"
#include "platform/engine/Ref.h"
#include "table/effects/FlyingMoney.h"

namespace ui {
class Label;
}

namespace table {

class TweenMoney : public engine::Component {
  public:
    TweenMoney();

    std::vector<engine::Ref<engine::Node>> ListMoneys;
    engine::Ref<engine::Node> PanelValue;
    engine::Ref<ui::Label> lblValue;
    float MONEY_START_Y = 65;
    engine::Vec3 MONEY_END_POSTION;
    engine::Vec3 MONEY_END_POSTION2;
    std::vector<engine::Vec3> ListMoneyPosition;
    float xoffset = 0;
    engine::RoutineHandle hieuungtien;

    // A win (above 0) or a loss (below 0) over the seat for four seconds; `from`, unless zero, is where the
    // label goes first (a world point); `tracua` shows a win in green. Zero hides the label.
    void RunEffect(int64_t sotienthang, engine::Vec3 from, bool tracua);
    // The amount's label, and the chips thrown to `target` (a world point).
    void Pay(engine::Vec3 target, int64_t amount, engine::Vec3 from);

    // The label's sideways offset for the own seat at local x `seatX`, so that it stays on the screen at
    // either edge; the base table sets `xoffset` to it when a game starts.
    static float XOffsetFor(float seatX);

    MoneyFlight& Flight() { return flight_; }

  private:
    engine::Routine Effect(int64_t amount, engine::Vec3 from, bool tracua);
    // The label grows and rises for a second, stays, and fades out between 3 and 4 s.
    void TweenLabelValue();
    void HideLabel();
    MoneyFlight flight_;
};

}  // namespace table
