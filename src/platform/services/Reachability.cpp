/*
 * Scans the system's interface list for one usable IPv4 or IPv6 address; no traffic is sent, so a
 * positive answer does not prove that a server responds.
 */
#include "platform/services/Reachability.h"

#include <ifaddrs.h>
#include <net/if.h>
#include <sys/socket.h>

#include "platform/engine/Settings.h"

namespace services {

NetworkReach InterfaceReachability::Current() const {
    if (settings_ && settings_->GetBool(kForceOfflineKey)) return NetworkReach::NotReachable;
    ifaddrs* list = nullptr;
    if (::getifaddrs(&list) != 0) return NetworkReach::NotReachable;
    bool up = false;
    for (ifaddrs* i = list; i && !up; i = i->ifa_next) {
        // An entry may have no address, so this must come before the family is read.
        if (!i->ifa_addr || (i->ifa_flags & IFF_LOOPBACK)) continue;
        const int family = i->ifa_addr->sa_family;
        up = (i->ifa_flags & IFF_UP) && (i->ifa_flags & IFF_RUNNING) &&
             (family == AF_INET || family == AF_INET6);
    }
    ::freeifaddrs(list);
    // The kind of link is not examined: ViaCarrierData is not reported here.
    return up ? NetworkReach::ViaLocalAreaNetwork : NetworkReach::NotReachable;
}

}  // namespace services
