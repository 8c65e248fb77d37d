// DesktopReachability: a network counts as there when an interface other than loopback is up
// and running.
#pragma once

#include "platform_api/NetworkReachability.h"

namespace platform {

class DesktopReachability final : public NetworkReachability {
public:
    bool hasNetwork() const override;
};

}  // namespace platform
