// RewardContext: what the reward screens reach for, in one place: the tuning values (the remote
// configuration, else the local defaults), the analytics sender with the currency events, the
// game manager's day and session counters, and the coin balance change with its event.
#pragma once

#include <string>

#include "core/DollConfigValues.h"

namespace engine {
class Engine;
}
class FirebaseEventController;

namespace rewards {

// The tuning values in use right now (never null: the defaults without a remote configuration).
const DollConfigValues& config(engine::Engine& engine);
// The analytics sender, or nullptr.
FirebaseEventController* analytics(engine::Engine& engine);

// The currency events, with the game manager's active day and session.
void LogCurrencyEarn(engine::Engine& engine, int value, const std::string& position);
void LogCurrencySpend(engine::Engine& engine, const std::string& itemName, int value);

// Gives coins through the game manager's coin reward (balance plus the reward popup) and sends
// the earn event for position. Without a game manager the balance still grows.
void GiveCoins(engine::Engine& engine, int value, const std::string& position);
// Takes price coins when the balance holds them and sends the spend event; false (nothing
// taken) otherwise.
bool SpendCoins(engine::Engine& engine, int price, const std::string& itemName);

}  // namespace rewards

namespace rewards {
// Plays a sound effect by its index (sounds on only); nothing without an audio device.
void PlayEffect(engine::Engine& engine, int index);
inline constexpr int SOUND_COINS = 11, SOUND_CHEST_OPEN = 16, SOUND_CHEST_REWARD = 17, SOUND_COIN_DING = 18;
}  // namespace rewards
