/*
 * Converts the economy values to one JSON object and back. toJson and fromJson spell out the same
 * key strings, so a key renamed on one side alone would no longer survive a round trip. Reading
 * starts from a record full of defaults and offers each member, with its key, to a jsonread
 * helper.
 */
#include "core/DollConfigValues.h"

#include "core/JsonRead.h"
#include "core/JsonWriter.h"

std::string DollConfigValues::toJson() const {
    JsonWriter w;
    w.beginObject();
    w.member("rewarded_inter_percent", rewarded_inter_percent);
    w.member("quest_coinReward", quest_coinReward);
    w.member("daily_freeWish", daily_freeWish);
    w.member("daily_freeSpin", daily_freeSpin);
    w.member("wish_price", wish_price);
    w.member("spin_price", spin_price);
    w.member("random_gift_timestep", random_gift_timestep);
    w.member("random_gift_move_duration", random_gift_move_duration);
    w.member("random_gift_coin_reward", random_gift_coin_reward);
    w.member("popup_moreCoin_reward", popup_moreCoin_reward);
    w.key("spin_percent").beginArray();
    for (float f : spin_percent) w.value(f);
    w.endArray();
    w.key("dailydeal_percents").beginArray();
    // Each deal becomes an object holding one "item_percent" array, not a bare array, because
    // fromJson looks that key up in every element. The six default deals give six such objects,
    // each with 40, 35, 20 and 5.
    for (auto& d : dailydeal_percents) {
        w.beginObject().key("item_percent").beginArray();
        for (float f : d.item_percent) w.value(f);
        w.endArray().endObject();
    }
    w.endArray();
    w.key("dailydeal_coin_prices").beginArray();
    for (int p : dailydeal_coin_prices) w.value(p);
    w.endArray();
    w.member("dailydeal_reset_time", dailydeal_reset_time);
    w.member("open_app_ad_timestep", open_app_ad_timestep);
    w.endObject();
    return w.take();
}

std::optional<DollConfigValues> DollConfigValues::fromJson(std::string_view text) {
    using namespace jsonread;
    DollConfigValues v;
    // Tested before parsing, so empty text gives the defaults and never reaches the nullopt return
    // below.
    if (text.empty()) return v;
    auto parsed = parseObject(text);
    if (!parsed) return std::nullopt;
    const Json& j = *parsed;
    readInt(j, "rewarded_inter_percent", v.rewarded_inter_percent);
    readInt(j, "quest_coinReward", v.quest_coinReward);
    readInt(j, "daily_freeWish", v.daily_freeWish);
    readInt(j, "daily_freeSpin", v.daily_freeSpin);
    readInt(j, "wish_price", v.wish_price);
    readInt(j, "spin_price", v.spin_price);
    readInt(j, "random_gift_timestep", v.random_gift_timestep);
    readInt(j, "random_gift_move_duration", v.random_gift_move_duration);
    readInt(j, "random_gift_coin_reward", v.random_gift_coin_reward);
    readInt(j, "popup_moreCoin_reward", v.popup_moreCoin_reward);
    readFloatArray(j, "spin_percent", v.spin_percent);
    // The lambda fills one DailyDealPercent from one array element, mirroring the object per deal
    // that toJson writes.
    readArray(j, "dailydeal_percents", v.dailydeal_percents,
              [](const Json& e, DailyDealPercent& d) { readFloatArray(e, "item_percent", d.item_percent); });
    readIntArray(j, "dailydeal_coin_prices", v.dailydeal_coin_prices);
    readInt(j, "dailydeal_reset_time", v.dailydeal_reset_time);
    readInt(j, "open_app_ad_timestep", v.open_app_ad_timestep);
    return v;
}
