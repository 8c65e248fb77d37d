// The fashion battle's wiring: its component types for the layouts, the BattleMatch service
// and the battle screen (scene 4, the layout "Scenes/Battle").
#pragma once

namespace engine {
class ComponentRegistry;
class Engine;
}  // namespace engine

void registerBattleComponents(engine::ComponentRegistry& registry);
// Registers the components (when the engine has a registry) and the BattleMatch service.
void registerBattle(engine::Engine& engine);
// Builds the battle screen into the scene being loaded; false (logged) when its layout fails.
bool buildBattleScene(engine::Engine& engine);
