// DollConfigValues: the tunable economy values with their local defaults. The remote
// configuration replaces the whole record with the one parsed from its "config_values" JSON;
// members missing from that JSON keep these defaults.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct DailyDealPercent {
    std::vector<float> item_percent{40, 35, 20, 5};
};

struct DollConfigValues {
    int rewarded_inter_percent = 0;
    int quest_coinReward = 200;
    int daily_freeWish = 2;
    int daily_freeSpin = 1;
    int wish_price = 500;
    int spin_price = 500;
    int random_gift_timestep = 45;
    int random_gift_move_duration = 15;
    int random_gift_coin_reward = 200;
    int popup_moreCoin_reward = 200;
    std::vector<float> spin_percent{5, 30, 9, 40, 5, 5, 5, 1};
    std::vector<DailyDealPercent> dailydeal_percents = std::vector<DailyDealPercent>(6);
    std::vector<int> dailydeal_coin_prices{350, 750, 1500, 3500};
    int dailydeal_reset_time = 7;  // local hour 0..23
    int open_app_ad_timestep = 20;

    // The JSON form, members in field order, no white space.
    std::string toJson() const;
    // An empty text gives the defaults; text that does not parse as an object gives nullopt.
    static std::optional<DollConfigValues> fromJson(std::string_view text);
};
