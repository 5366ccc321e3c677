/*
 * Reads the system clock as fractional seconds, through the TimeSource interface.
 */
#include "platform/net/WallTime.h"

#include <chrono>

namespace net {

double WallTimeSource::NowSeconds() const {
    using namespace std::chrono;
    return duration<double>(system_clock::now().time_since_epoch()).count();
}

}  // namespace net
