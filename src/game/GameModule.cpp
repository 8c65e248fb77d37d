#include "game/GameModule.h"

#include "core/CoreModule.h"
#include "engine/Engine.h"

namespace game {

void registerGame(engine::Engine& engine, const GameOptions& /*options*/) {
    registerCore(engine);
    // Scene contents arrive with the subsystems; until then every scene is an empty root.
    const char* names[] = {"Splash", "Character", "Decore", "Main", "Battle"};
    for (int i = 0; i < 5; ++i) {
        engine.registerScene(i, names[i], [i, name = names[i]](engine::Engine& e, engine::Scene&) {
            e.createObject(std::string(name) + "Root");
            if (i == 0) createCorePersistentObjects(e);  // the game manager lives from the first scene on
        });
    }
}

}  // namespace game
