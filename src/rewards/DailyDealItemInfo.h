// DailyDealItemInfo: the day's six deals as saved in the preference "keynameLastDailyItem":
// {"itemInfos":[{"decoreId":..,"itemId":..} x6],"itemTypes":[tier x6]}. A slot that is sold
// out or was never filled holds the ids -1 / -1 (so the real item 0 of category 0 is never taken
// for an empty slot). Reading checks every value: a tier outside 0..3 or a short list leaves
// that slot empty rather than charging a wrong price.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "core/UserItemManager.h"

struct DailyDealItemInfo {
    static constexpr int SLOT_COUNT = 6;
    static constexpr int TIER_COUNT = 4;

    std::array<ItemInfo, SLOT_COUNT> itemInfos;
    std::array<int, SLOT_COUNT> itemTypes{};

    DailyDealItemInfo() { itemInfos.fill(ItemInfo(-1, -1)); }

    bool IsEmpty(int slot) const;
    void Clear(int slot) { itemInfos[static_cast<size_t>(slot)] = ItemInfo(-1, -1); }

    std::string ToJson() const;
    // nullopt for an empty text or one that is not a deal record.
    static std::optional<DailyDealItemInfo> FromJson(std::string_view text);
};
