// ChestRewards: the coin and key rules of the end-of-battle popup and the chest room.
#pragma once

#include <vector>

namespace engine {
class Random;
}

namespace chest {

constexpr int win_diamond_reward = 110;
constexpr int lose_min_diamond_reward = 20;
constexpr int lose_max_diamond_reward = 35;  // exclusive
constexpr int ticket_reward = 1;
constexpr int max_keys = 3;       // keys held at most (one marker each); the chest room opens at 3
constexpr int chest_count = 12;

// The twelve chest amounts before shuffling (351 coins together).
const std::vector<int>& DefaultCoinRewards();
// Uniform 20..34.
int GetRandomLoseDiamond(engine::Random& random);
// Coins of an end-of-battle popup.
int BattleReward(bool isWin, engine::Random& random);
// The key count after taking one key (never above max_keys).
int KeysAfterTaking(int currentKeys);

}  // namespace chest
