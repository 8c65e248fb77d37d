// The battle's entry from the home screen: draws an opponent name and plays the versus intro,
// which loads the battle screen. Without the intro (no game manager) the battle screen loads
// behind the loading overlay. False when an intro is already running (the tap is ignored).
#pragma once

namespace engine {
class Engine;
}

bool StartBattleFromHome(engine::Engine& engine);
