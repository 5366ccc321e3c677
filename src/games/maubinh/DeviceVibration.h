// The device's vibration. A desktop has no motor: until a platform installs one, a vibration is only
// counted (and logged at debug level), so tests and the log can see it.
#pragma once

#include <functional>

namespace maubinh {

class DeviceVibration {
  public:
    using Motor = std::function<void()>;

    static void Vibrate();
    // Null goes back to the counted no-op.
    static void Install(Motor motor);
    // Vibrations the counted no-op has taken since the last reset.
    static int Count();
    static void ResetCount();
};

}  // namespace maubinh
