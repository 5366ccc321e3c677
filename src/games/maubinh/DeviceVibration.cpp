/*
 * Passes each vibration to the installed callback, or adds one to a counter while none is set.
 */
#include "games/maubinh/DeviceVibration.h"

#include <utility>

#include "platform/engine/Log.h"

namespace maubinh {

namespace {
DeviceVibration::Motor motor;
int counted = 0;
}  // namespace

void DeviceVibration::Vibrate() {
    if (motor) {
        motor();
        return;
    }
    ++counted;
    engine::log::Debug("vibration (no motor on this device)");
}

void DeviceVibration::Install(Motor m) {
    // The count stays as it was; only ResetCount clears it.
    motor = std::move(m);
}

int DeviceVibration::Count() {
    return counted;
}

void DeviceVibration::ResetCount() {
    counted = 0;
}

}  // namespace maubinh
