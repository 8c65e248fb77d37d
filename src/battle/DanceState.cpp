/*
 * Runs the dance's clock and creates its icons from one repeating call. onEnable() resets the
 * clock, the counter and the end flag, so each showing starts afresh, and the first tick past the
 * time limit hands the ending over to FirstGamePlay.
 */
#include "battle/DanceState.h"

#include "battle/FirstGamePlay.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/layout/RegisterComponent.h"

using namespace engine;

void DanceState::onEnable() {
    startTime = engine().time().time();
    spawned_ = 0;
    ending_ = false;
    invokeRepeating("Spawn", 0.2f, _timeSpawn, [this] { Spawn(); });
}

void DanceState::onDisable() { cancelInvoke("Spawn"); }

void DanceState::Spawn() {
    // With the default timings ticks come at 0.2, 1.0 and so on up to 9.8 s, which makes 13 icons;
    // the tick at 10.6 s creates none and schedules the end for about 14.6 s.
    if (engine().time().time() - startTime > double(_timeDance)) {
        cancelInvoke("Spawn");
        if (!ending_) {
            ending_ = true;
            // The dance ends 4 s later, on the game (this spawner is hidden by then).
            if (auto* game = FirstGamePlay::instance())
                game->invoke("EndDance", 4.0f, [game] { game->EndDance(); });
        }
        return;
    }
    if (!iconTemplate) return;
    GameObject* icon = engine().instantiate(*iconTemplate, gameObject());
    icon->setName("Icon_" + std::to_string(spawned_));
    icon->setActive(true);
    ++spawned_;
}

PD_REGISTER_COMPONENT(DanceState) {
    bind.field("iconTemplate", &DanceState::iconTemplate)
        .field("_timeSpawn", &DanceState::_timeSpawn)
        .field("_timeDance", &DanceState::_timeDance);
}
