// TapFX: a sparkle where the player touches. Every frame in which the primary pointer goes
// down, the effect moves to the pointer and restarts. Lives on the persistent popup hub, so it
// shows over every scene and popup.
#pragma once

#include "engine/Component.h"
#include "engine/Object.h"

namespace engine {
class GameObject;
}

class TapFX : public engine::Component {
    PD_COMPONENT(TapFX)
public:
    engine::Handle<engine::GameObject> tapFz;  // carries a ParticleBurst
    int taps() const { return taps_; }

    void start() override;
    void update() override;

private:
    int taps_ = 0;
};
