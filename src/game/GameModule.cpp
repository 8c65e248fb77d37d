#include "game/GameModule.h"

#include "core/CoreModule.h"
#include "core/GameManagerData.h"
#include "dollmaker/CharacterScene.h"
#include "dollmaker/DollmakerRegistry.h"
#include "engine/Engine.h"
#include "engine/layout/ComponentRegistry.h"
#include "ui/DevAdPolicy.h"
#include "ui/GameScreens.h"
#include "ui/UiRegistry.h"

namespace game {

void registerGame(engine::Engine& engine, const GameOptions& /*options*/) {
    if (!engine.service<engine::ComponentRegistry>()) engine.setService(std::make_shared<engine::ComponentRegistry>());
    registerCore(engine);
    registerUiComponents(*engine.service<engine::ComponentRegistry>());
    registerDollmakerComponents(*engine.service<engine::ComponentRegistry>());
    installDevAdPolicy(engine);
    // Scene contents arrive with the subsystems; until then every scene is an empty root.
    const char* names[] = {"Splash", "Character", "Decore", "Main", "Battle"};
    for (int i = 0; i < 5; ++i) {
        engine.registerScene(i, names[i], [i, name = names[i]](engine::Engine& e, engine::Scene&) {
            e.createObject(std::string(name) + "Root");
            if (i == 0) {
                // The game manager lives from the first scene on; the popup hub lives under it.
                auto* gm = createCorePersistentObjects(e);
                if (gm && !gm->gameObject()->find("PopupHub")) buildPopupHub(e, gm->gameObject());
            }
            if (i == 1) buildCharacterScene(e);
            if (i == 3) buildMainScene(e);
        });
    }
}

}  // namespace game
