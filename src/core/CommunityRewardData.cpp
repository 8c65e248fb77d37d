/*
 * Writes the three milestone lists as one JSON object of integer arrays and reads them back
 * independently, without comparing their lengths.
 */
#include "core/CommunityRewardData.h"

#include "core/JsonRead.h"
#include "core/JsonWriter.h"

std::string CommunityRewardData::toJson() const {
    JsonWriter w;
    w.beginObject();
    auto list = [&](const char* name, const std::vector<int>& v) {
        w.key(name).beginArray();
        for (int x : v) w.value(x);
        w.endArray();
    };
    list("listPageLikes", listPageLikes);
    list("listGroupMembers", listGroupMembers);
    list("listCoinRewards", listCoinRewards);
    w.endObject();
    return w.take();
}

std::optional<CommunityRewardData> CommunityRewardData::fromJson(std::string_view text) {
    using namespace jsonread;
    // Already holds the built-in lists, which is why empty text can return it unchanged and why a
    // document with only listCoinRewards leaves the other two lists alone.
    CommunityRewardData d;
    if (text.empty()) return d;
    auto parsed = parseObject(text);
    if (!parsed) return std::nullopt;
    readIntArray(*parsed, "listPageLikes", d.listPageLikes);
    readIntArray(*parsed, "listGroupMembers", d.listGroupMembers);
    readIntArray(*parsed, "listCoinRewards", d.listCoinRewards);
    return d;
}
