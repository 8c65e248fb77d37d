// The rewards subsystem's wiring (its components register themselves): attachRewardHub() when
// the persistent popup hub exists puts the game manager's coin reward and received-item popups
// on top of it, tells the core where the coin reward's amount label is, and watches the day.
#pragma once

namespace engine {
class Engine;
class GameObject;
}
class GameManagerData;

namespace rewards {
// Builds Popups/PopupCoinReward and Popups/PopupReceiveItem (inactive) as the last children of
// the hub canvas, so they draw over every other popup, and adds the DailyCycleWatcher.
void attachRewardHub(engine::Engine& engine, GameManagerData& gm, engine::GameObject& hub);
}  // namespace rewards
