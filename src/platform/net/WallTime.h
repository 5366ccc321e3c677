// Calendar time as a TimeSource, for dates that must mean the same thing after a restart (cache ages, log
// stamps).
#pragma once

#include "platform/engine/Clock.h"

namespace net {

// Seconds since 1970-01-01 UTC.
class WallTimeSource final : public engine::TimeSource {
  public:
    double NowSeconds() const override;
};

}  // namespace net
