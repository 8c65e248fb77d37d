// FacebookController: the social SDK bridge, a persistent single component. Its events go to
// the platform's SocialSdk (the desktop one only logs them); while the SDK covers the game the
// time scale is 0, and 1 again when it gives the game back. It is also the game's
// ISocialEventSink (doll-save and day events) through SocialEventBridge.
#pragma once

#include <string>

#include "core/ports/EventSinks.h"
#include "engine/Component.h"

class FacebookController : public engine::Component {
    PD_COMPONENT_NOCLONE(FacebookController)

public:
    ~FacebookController() override;
    static FacebookController* instance();

    void LogEvent(const std::string& name);
    void LogEvent(const std::string& name, const std::string& p1, const std::string& v1);
    void LogEvent(const std::string& name, const std::string& p1, const std::string& v1, const std::string& p2,
                  const std::string& v2);

    void awake() override;
    void onApplicationPause(bool paused) override;
    void onDestroy() override;

private:
    void OnVisibility(bool shown);
    bool isDuplicate_ = false;
};

// The engine service ISocialEventSink: forwards to the live FacebookController (nothing without one).
class SocialEventBridge : public ISocialEventSink {
public:
    void LogEvent(const std::string& name) override {
        if (auto* fb = FacebookController::instance()) fb->LogEvent(name);
    }
};
