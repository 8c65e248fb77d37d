// The rewards subsystem's wiring: registerRewards() once at start-up (component types, the
// coin reward label lookup of the game core), attachRewardHub() when the persistent popup hub
// exists (the coin reward and received-item popups on top of it, the daily cycle watcher).
#pragma once

namespace engine {
class ComponentRegistry;
class Engine;
class GameObject;
}
class GameManagerData;

namespace rewards {
void registerRewards(engine::Engine& engine);
void registerRewardComponents(engine::ComponentRegistry& registry);
// Builds the game manager's coin reward and received-item popups (layouts Popups/PopupCoinReward
// and Popups/PopupReceiveItem) as the last children of the hub canvas and watches the day.
void attachRewardHub(engine::Engine& engine, GameManagerData& gm, engine::GameObject& hub);
}  // namespace rewards
