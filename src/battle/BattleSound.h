// The battle's sounds, played by their index in the game's clip list (assets/audio/sfx_N.wav).
#pragma once

namespace engine {
class Engine;
}

namespace battle {

namespace sound {
constexpr int danceTap = 0, click = 1, intro = 6, appear = 9, win = 11, submit = 13, chestLose = 14,
              chestWin = 15, chestOpen = 16, chestReward = 17, collect = 18, sparkFly = 22;
}

// Plays an effect through the engine's audio device (nothing without one).
void PlaySound(engine::Engine& engine, int index);

}  // namespace battle
