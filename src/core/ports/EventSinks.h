// The two minor event sinks the game sends to besides analytics: the social SDK bridge
// (doll-save and day events) and the attribution SDK (doll-save events, and the revenue of
// paid ad impressions from the ad policy). The service layer registers the real ones
// (services/FacebookController, services/AttributionController); the inert stand-ins drop
// everything.
#pragma once

#include <string>

#include "platform_api/AttributionService.h"

class ISocialEventSink {
public:
    virtual ~ISocialEventSink() = default;
    virtual void LogEvent(const std::string& name) = 0;
};

class IAttributionSink {
public:
    virtual ~IAttributionSink() = default;
    // May throw; callers catch and ignore.
    virtual void TrackEvent(const std::string& name) = 0;
    // A paid ad impression: revenue in currency units, extra pairs such as ("ad_type", format).
    // May throw; callers catch and ignore.
    virtual void TrackAdRevenue(const platform::AdRevenue& record) = 0;
};

class InertSocialEventSink : public ISocialEventSink {
public:
    void LogEvent(const std::string&) override {}
};

class InertAttributionSink : public IAttributionSink {
public:
    void TrackEvent(const std::string&) override {}
    void TrackAdRevenue(const platform::AdRevenue&) override {}
};
