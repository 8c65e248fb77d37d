// NetworkReachability: whether the device has a network at all (not whether the internet
// answers: that is the connectivity probe's job). Any thread.
#pragma once

namespace platform {

class NetworkReachability {
public:
    virtual ~NetworkReachability() = default;
    virtual bool hasNetwork() const = 0;
};

// Tests: answers what it is told.
class FixedReachability final : public NetworkReachability {
public:
    explicit FixedReachability(bool network = true) : network(network) {}
    bool hasNetwork() const override { return network; }
    bool network;
};

}  // namespace platform
