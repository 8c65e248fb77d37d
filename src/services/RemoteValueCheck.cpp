/*
 * Checks parsed remote records against fixed ranges and list shapes before the game may use them.
 * The two checked() overloads leave their input alone and return a usable record, adding one
 * message to problems for each fallback. They differ in how much a fault costs: the tuning record
 * loses only the faulty number or list, while the community table is replaced whole. The default
 * record supplies both the replacement values and the expected list lengths.
 */
#include "services/RemoteValueCheck.h"

#include <cmath>

namespace remotecheck {

namespace {

void checkInt(const char* name, int& value, int def, IntRange range, std::vector<std::string>& problems) {
    // A good value returns without a message; the message below is built before value is
    // overwritten, so it shows the rejected number.
    if (range.contains(value)) return;
    problems.push_back(std::string("config_values.") + name + " = " + std::to_string(value) + " is outside " +
                       std::to_string(range.min) + ".." + std::to_string(range.max) + "; using " + std::to_string(def));
    value = def;
}

// Weights for a weighted draw: the given count, each finite and >= 0, and not all zero.
bool goodWeights(const std::vector<float>& w, size_t count) {
    if (w.size() != count) return false;
    // Summed as double, so adding large but finite float weights does not overflow to infinity.
    double sum = 0;
    for (float f : w) {
        if (!std::isfinite(f) || f < 0) return false;
        sum += f;
    }
    // All-zero weights, and an empty list if count is 0, fail here because a draw would have
    // nothing to choose from.
    return sum > 0;
}

}  // namespace

DollConfigValues checked(const DollConfigValues& parsed, std::vector<std::string>& problems) {
    const DollConfigValues def;
    DollConfigValues v = parsed;
    // contains() includes both ends, so the ceiling is lowered by one: 999999 passes and 1000000
    // does not. Zero is refused as well.
    const IntRange price{1, kPriceCeiling - 1};
    checkInt("rewarded_inter_percent", v.rewarded_inter_percent, def.rewarded_inter_percent, {0, 100}, problems);
    checkInt("quest_coinReward", v.quest_coinReward, def.quest_coinReward, price, problems);
    checkInt("daily_freeWish", v.daily_freeWish, def.daily_freeWish, {0, 100}, problems);
    checkInt("daily_freeSpin", v.daily_freeSpin, def.daily_freeSpin, {0, 100}, problems);
    checkInt("wish_price", v.wish_price, def.wish_price, price, problems);
    checkInt("spin_price", v.spin_price, def.spin_price, price, problems);
    checkInt("random_gift_timestep", v.random_gift_timestep, def.random_gift_timestep, {1, kSecondsCeiling}, problems);
    checkInt("random_gift_move_duration", v.random_gift_move_duration, def.random_gift_move_duration, {1, 600}, problems);
    checkInt("random_gift_coin_reward", v.random_gift_coin_reward, def.random_gift_coin_reward, price, problems);
    checkInt("popup_moreCoin_reward", v.popup_moreCoin_reward, def.popup_moreCoin_reward, price, problems);
    checkInt("dailydeal_reset_time", v.dailydeal_reset_time, def.dailydeal_reset_time, {0, 23}, problems);
    checkInt("open_app_ad_timestep", v.open_app_ad_timestep, def.open_app_ad_timestep, {0, kSecondsCeiling}, problems);
    if (!goodWeights(v.spin_percent, def.spin_percent.size())) {
        problems.push_back("config_values.spin_percent needs 8 weights >= 0, not all 0; using the defaults");
        v.spin_percent = def.spin_percent;
    }
    // The slot count is compared first because the loop indexes the default list with the same i.
    // One bad slot ends the loop and replaces all the slots, not just that one.
    bool dealsOk = v.dailydeal_percents.size() == def.dailydeal_percents.size();
    for (size_t i = 0; dealsOk && i < v.dailydeal_percents.size(); ++i)
        dealsOk = goodWeights(v.dailydeal_percents[i].item_percent, def.dailydeal_percents[i].item_percent.size());
    if (!dealsOk) {
        problems.push_back("config_values.dailydeal_percents needs 6 slots of 4 tier weights >= 0; using the defaults");
        v.dailydeal_percents = def.dailydeal_percents;
    }
    bool pricesOk = v.dailydeal_coin_prices.size() == def.dailydeal_coin_prices.size();
    // A single price outside the range rejects the whole list, even when its length is right.
    for (int p : v.dailydeal_coin_prices) pricesOk = pricesOk && price.contains(p);
    if (!pricesOk) {
        problems.push_back("config_values.dailydeal_coin_prices needs 4 prices from 1 to " +
                           std::to_string(kPriceCeiling - 1) + "; using the defaults");
        v.dailydeal_coin_prices = def.dailydeal_coin_prices;
    }
    return v;
}

CommunityRewardData checked(const CommunityRewardData& parsed, std::vector<std::string>& problems) {
    const size_t n = parsed.listPageLikes.size();
    // The lengths must agree before the loop runs, since one index reads all three lists. Empty
    // tables fail here too.
    bool ok = n >= 1 && n <= 50 && parsed.listGroupMembers.size() == n && parsed.listCoinRewards.size() == n;
    for (size_t i = 0; ok && i < n; ++i)
        ok = parsed.listPageLikes[i] >= 0 && parsed.listGroupMembers[i] >= 0 && parsed.listCoinRewards[i] > 0 &&
             parsed.listCoinRewards[i] < kPriceCeiling;
    if (ok) return parsed;
    problems.push_back("community_reward needs three lists of one length (1..50), counts >= 0 and rewards from 1 to " +
                       std::to_string(kPriceCeiling - 1) + "; using the default table");
    // Rows belong together across the three lists, so mending one entry alone could pair a
    // threshold with the wrong reward.
    return CommunityRewardData{};
}

}  // namespace remotecheck
