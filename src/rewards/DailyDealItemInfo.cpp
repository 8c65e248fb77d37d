/*
 * Converts the day's deals to and from JSON and tells whether a slot holds an item. FromJson
 * rejects a text without both arrays as a whole, but drops damaged slots one by one, so one bad
 * entry does not cost the other deals.
 */
#include "rewards/DailyDealItemInfo.h"

#include "core/JsonRead.h"
#include "core/JsonWriter.h"

using namespace jsonread;

// A slot number out of range counts as empty, and one negative id is enough to make a slot empty.
bool DailyDealItemInfo::IsEmpty(int slot) const {
    if (slot < 0 || slot >= SLOT_COUNT) return true;
    const ItemInfo& i = itemInfos[static_cast<size_t>(slot)];
    return i.decoreId < 0 || i.itemId < 0;
}

std::string DailyDealItemInfo::ToJson() const {
    JsonWriter w;
    w.beginObject().key("itemInfos").beginArray();
    for (auto& i : itemInfos) w.beginObject().member("decoreId", i.decoreId).member("itemId", i.itemId).endObject();
    w.endArray().key("itemTypes").beginArray();
    for (int t : itemTypes) w.value(t);
    w.endArray().endObject();
    return w.take();
}

std::optional<DailyDealItemInfo> DailyDealItemInfo::FromJson(std::string_view text) {
    if (text.empty()) return std::nullopt;
    auto j = parseObject(text);
    if (!j) return std::nullopt;
    auto* infos = member(*j, "itemInfos");
    auto* types = member(*j, "itemTypes");
    if (!infos || !infos->isArray() || !types || !types->isArray()) return std::nullopt;
    DailyDealItemInfo d;
    for (size_t i = 0; i < static_cast<size_t>(SLOT_COUNT); ++i) {
        // Slots past the end of either list keep the constructor's values, ids -1 and tier 0.
        if (i >= infos->items().size() || i >= types->items().size()) break;
        // Starting at -1, outside the tier range, means a tier that asInt leaves untouched is
        // rejected below.
        int tier = -1;
        asInt(types->items()[i], tier);
        const Json& e = infos->items()[i];
        ItemInfo item(-1, -1);
        readInt(e, "decoreId", item.decoreId);
        readInt(e, "itemId", item.itemId);
        if (tier < 0 || tier >= TIER_COUNT) {
            d.itemTypes[i] = 0;
            continue;  // a damaged slot stays empty
        }
        d.itemTypes[i] = tier;
        d.itemInfos[i] = item;
    }
    return d;
}
