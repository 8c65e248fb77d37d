// The fashion battle's wiring: the BattleMatch service and the battle screen (scene 4, the
// layout "Scenes/Battle").
#pragma once

namespace engine {
class ComponentRegistry;
class Engine;
}  // namespace engine

// Registers the BattleMatch service (the components register themselves).
void registerBattle(engine::Engine& engine);
// Builds the battle screen into the scene being loaded; false (logged) when its layout fails.
bool buildBattleScene(engine::Engine& engine);
