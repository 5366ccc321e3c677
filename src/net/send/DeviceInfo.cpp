/*
 * Asks uname once, on the first call, and gives all callers that same record; if uname fails, its
 * fields stay unfilled.
 */
#include "net/send/DeviceInfo.h"

#include <sys/utsname.h>

namespace net {

const DeviceInfo& DeviceInfo::Local() {
    static const DeviceInfo info = [] {
        DeviceInfo d;
        utsname u{};
        if (::uname(&u) == 0) {
            d.model = u.machine;
            d.name = u.nodename;
            d.operatingSystem = std::string(u.sysname) + " " + u.release;
        }
        return d;
    }();
    return info;
}

}  // namespace net
