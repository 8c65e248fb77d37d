/*
 * Passes a clip index on to the audio device, if one is registered.
 */
#include "battle/BattleSound.h"

#include "engine/Audio.h"
#include "engine/Engine.h"

namespace battle {

void PlaySound(engine::Engine& engine, int index) {
    if (auto* audio = engine.service<engine::AudioDevice>()) audio->playEffect(index);
}

}  // namespace battle
