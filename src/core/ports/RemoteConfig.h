// IRemoteConfig: the remote tuning the game core reads (tunable values, banner side).
// The service layer registers the real controller as the engine service IRemoteConfig;
// LocalRemoteConfig serves the local defaults until then.
#pragma once

#include "core/DollConfigValues.h"

class IRemoteConfig {
public:
    virtual ~IRemoteConfig() = default;
    virtual const DollConfigValues& configValues() const = 0;
    virtual bool isBannerBottom() const = 0;
};

class LocalRemoteConfig : public IRemoteConfig {
public:
    const DollConfigValues& configValues() const override { return values; }
    bool isBannerBottom() const override { return bannerBottom; }

    DollConfigValues values;
    bool bannerBottom = false;
};
