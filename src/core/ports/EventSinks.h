// The two minor event sinks the core sends doll-save and day events to, besides analytics:
// the social SDK bridge and the attribution SDK. Both are inert on desktop.
#pragma once

#include <string>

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
};

class InertSocialEventSink : public ISocialEventSink {
public:
    void LogEvent(const std::string&) override {}
};

class InertAttributionSink : public IAttributionSink {
public:
    void TrackEvent(const std::string&) override {}
};
