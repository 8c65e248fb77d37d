/*
 * Looks through the system's interface list and stops at the first one that could carry traffic.
 */
#include <ifaddrs.h>
#include <net/if.h>

#include "platform/desktop/DesktopReachability.h"

namespace platform {

bool DesktopReachability::hasNetwork() const {
    ifaddrs* list = nullptr;
    if (getifaddrs(&list) != 0) return true;  // cannot tell: let the probe decide
    bool found = false;
    for (ifaddrs* a = list; a && !found; a = a->ifa_next) {
        // getifaddrs may list interfaces without an address; these do not count as a network.
        if (!a->ifa_addr) continue;
        const unsigned flags = a->ifa_flags;
        if ((flags & IFF_UP) && (flags & IFF_RUNNING) && !(flags & IFF_LOOPBACK)) found = true;
    }
    freeifaddrs(list);
    return found;
}

}  // namespace platform
