/*
 * Wraps one MoneyFlight, set up with the money burst's row, in a component that can be started in
 * two ways. Being shown flies the money to a fixed point, while ThanhToan flies it to a given one.
 * Either way a routine on this component plays the flight and hides the node at the end.
 */
#include "table/effects/HieuUngTienBay.h"

#include "platform/engine/Node.h"

namespace table {

const std::vector<engine::Vec3>& MoneyStartOffsets() {
    static const std::vector<engine::Vec3> offsets = [] {
        const std::vector<engine::Vec3> first{
            {-27.29f, 0, 0},      {16, -16, 0},        {-20.4f, -29.4f, 0}, {-24.9f, -9, 0},
            {14.2f, -26.97f, 0},  {10.9f, -7.94f, 0},  {-6.7f, -24.23f, 0}, {-12.68f, -3.6f, 0},
            {-0.94f, -31.43f, 0}, {-0.24f, -26.5f, 0}, {2, -8.9f, 0},       {-14.2f, -16.8f, 0},
            {-8.6f, -15.5f, 0},   {-8.6f, -15.5f, 0},  {-8.6f, -15.5f, 0},  {-8.6f, -15.5f, 0},
            {-24.9f, -9, 0},      {14.2f, -26.97f, 0}, {10.9f, -7.94f, 0},  {-6.7f, -24.23f, 0}};
        std::vector<engine::Vec3> all = first;
        // The last ten repeat the first ten.
        all.insert(all.end(), first.begin(), first.begin() + 10);
        return all;
    }();
    return offsets;
}

HieuUngTienBay::HieuUngTienBay()
    : ListMoneyPosition(MoneyStartOffsets()), flight_(kMoneyBurst, ListMoneys, &ListMoneyPosition) {
    flight_.owner = this;
}

void HieuUngTienBay::OnEnable() {
    if (showing_) return;
    ThanhToan(kTarget, {0, 0, 0});
}

void HieuUngTienBay::ThanhToan(engine::Vec3 target, engine::Vec3 from) {
    MONEY_END_POSTION = target;
    if (!node().ActiveInHierarchy()) {
        // Activating the node calls OnEnable, which would start its own flight to kTarget; the
        // flag holds it back during this call.
        showing_ = true;
        node().SetActive(true);
        showing_ = false;
    }
    if (from.x != 0 || from.y != 0 || from.z != 0) node().SetWorldPosition(from);
    // The target is read from the field when the money flies, so a later call also redirects a
    // flight still in its burst.
    StartRoutine(flight_.Run([this] { return MONEY_END_POSTION; }, [this] { node().SetActive(false); }));
}

}  // namespace table
