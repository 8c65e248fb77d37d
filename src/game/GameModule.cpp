#include "game/GameModule.h"

#include "engine/Engine.h"

namespace game {

void registerGame(engine::Engine& engine, const GameOptions& /*options*/) {
    // Scene contents arrive with the subsystems; until then every scene is an empty root.
    const char* names[] = {"Splash", "Character", "Decore", "Main", "Battle"};
    for (int i = 0; i < 5; ++i) {
        engine.registerScene(i, names[i], [name = names[i]](engine::Engine& e, engine::Scene&) {
            e.createObject(std::string(name) + "Root");
        });
    }
}

}  // namespace game
