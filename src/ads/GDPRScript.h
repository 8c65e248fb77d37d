// GDPRScript: runs the consent service at start-up. When the player's consent is neither
// obtained nor unnecessary it pauses the game (time scale 0, 0.1 s after the flow starts) while
// the service finds out and shows its consent form; the game resumes when the flow ends, on
// every path: consent known, an error (offline), the form dismissed, or the time-out. Ads wait
// for the end of the flow (Advertisements' consent gate).
#pragma once

#include "engine/Component.h"

class GDPRScript : public engine::Component {
    PD_COMPONENT_NOCLONE(GDPRScript)
public:
    // The flow gives up waiting for the service (and resumes the game) after this much real time.
    static constexpr float kFlowTimeOut = 45.0f;

    static GDPRScript* instance();

    bool isInitUMP = true;

    // Consent obtained or not required.
    bool CanRequestAds() const;
    void initUMP();
    void doneUMP();
    // The flow has ended in this launch.
    bool IsDone() const { return done_; }
    // The flow holds the game clock (time scale 0): nothing else may resume it meanwhile.
    static bool IsHoldingGameClock();

    void awake() override;
    void start() override;
    void onDestroy() override;

private:
    bool started_ = false;
    bool done_ = false;
    bool paused_ = false;
};
