// DanceState: the spawner of falling dance icons inside the mini-game's dance area. When it is
// shown it notes the time, creates an icon after 0.2 s and then every `_timeSpawn` seconds while
// no more than `_timeDance` seconds have passed, and 4 s after that ends the dance.
//
// The timings are chosen so the game can be won: an icon falls for 3 s and is tappable in its
// last-but-0.6 s window of 0.9 s, and icons come every 0.8 s for 10 s, so about twelve icons
// reach the player and eight taps (two in three) win.
#pragma once

#include "engine/Component.h"
#include "engine/Object.h"

namespace engine {
class GameObject;
}

class DanceState : public engine::Component {
    PD_COMPONENT_NOCLONE(DanceState)
public:
    engine::Handle<engine::GameObject> iconTemplate;  // a ButtonDance, inactive
    float _timeSpawn = 0.8f;
    float _timeDance = 10.0f;
    double startTime = 0;
    int spawned() const { return spawned_; }

    void onEnable() override;
    void onDisable() override;

private:
    void Spawn();
    int spawned_ = 0;
    bool ending_ = false;
};
