/*
 * Turns the reward constants into amounts; the random source comes from the caller, and no call
 * affects a later one.
 */
#include "battle/ChestRewards.h"

#include <algorithm>

#include "engine/Random.h"

namespace chest {

const std::vector<int>& DefaultCoinRewards() {
    static const std::vector<int> rewards{50, 10, 15, 18, 20, 22, 80, 30, 27, 6, 35, 38};
    return rewards;
}

int GetRandomLoseDiamond(engine::Random& random) { return random.range(lose_min_diamond_reward, lose_max_diamond_reward); }

int BattleReward(bool isWin, engine::Random& random) { return isWin ? win_diamond_reward : GetRandomLoseDiamond(random); }

// 2 keys become 3, and 3 stay 3; the lower bound turns a negative result into 0.
int KeysAfterTaking(int currentKeys) { return std::clamp(currentKeys + ticket_reward, 0, max_keys); }

}  // namespace chest
