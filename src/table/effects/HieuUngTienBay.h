// The money burst: shown, its money objects burst from their start offsets and fly, the last one first,
// to a point; the effect hides itself 2.2 s after it was shown.
#pragma once

#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Math.h"
#include "platform/engine/Ref.h"
#include "table/effects/FlyingMoney.h"

namespace table {

class HieuUngTienBay : public engine::Component {
  public:
    HieuUngTienBay();

    std::vector<engine::Ref<engine::Node>> ListMoneys;
    float MONEY_START_Y = 50;
    // Local to each money object's parent.
    engine::Vec3 MONEY_END_POSTION;
    std::vector<engine::Vec3> ListMoneyPosition;

    // Where the burst flies when shown.
    static constexpr engine::Vec3 kTarget{10, 310, 0};

    // Flies the money to `target`; `from`, unless zero, is where the effect goes first (a world point). A
    // second call while one runs starts a second flight beside it.
    void ThanhToan(engine::Vec3 target, engine::Vec3 from);

    MoneyFlight& Flight() { return flight_; }

  protected:
    void OnEnable() override;

  private:
    MoneyFlight flight_;
    bool showing_ = false;  // ThanhToan is showing the effect: its own flight is the one to run
};

// The 30 start offsets of the money burst, by index.
const std::vector<engine::Vec3>& MoneyStartOffsets();

}  // namespace table
