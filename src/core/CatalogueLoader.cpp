/*
 * Turns the catalogue's JSON resources into the configuration structs. Each loader follows the
 * same path: loadObject fetches and parses one named file, the jsonread helpers copy its members
 * into a fresh struct, and the struct is returned by value. A file that is missing or is not a
 * JSON object gives nullopt, so callers must check the result before using it. Nothing is cached
 * here: each call loads and parses again.
 */
#include "core/CatalogueLoader.h"

#include "core/JsonRead.h"
#include "engine/Log.h"
#include "engine/Resources.h"

using namespace jsonread;

namespace {

// Both failures end as nullopt, but only the parse failure is logged here.
std::optional<Json> loadObject(const engine::Resources& r, const std::string& name) {
    auto text = r.loadText(name);
    if (!text) return std::nullopt;  // Resources logged the miss
    auto j = parseObject(*text);
    if (!j) engine::Log::errorf("catalogue file '", name, "' is not a JSON object");
    return j;
}

void readItems(const Json& j, std::string_view name, std::vector<ItemInfo>& out) {
    readArray(j, name, out, [](const Json& e, ItemInfo& i) {
        readInt(e, "decoreId", i.decoreId);
        readInt(e, "itemId", i.itemId);
    });
}

// "NONE" / "AD" / "BUY", or 0 / 1 / 2; anything else is free.
ItemConditionType readCondition(const Json& v) {
    // Integers are settled on this line: 1 is AD, 2 is BUY, and 0, 7 or -1 all read as NONE.
    if (v.isInt()) return v.asInt() == 1 ? ItemConditionType::AD : v.asInt() == 2 ? ItemConditionType::BUY : ItemConditionType::NONE;
    if (v.isString()) {
        if (v.asString() == "AD") return ItemConditionType::AD;
        if (v.asString() == "BUY") return ItemConditionType::BUY;
    }
    return ItemConditionType::NONE;
}

}  // namespace

// The result follows the order of ids, not of looks. An id without a look is skipped, a repeated
// id gives a repeated copy, and the first look wins when several share an id: {7, 3, 7} with no
// look 3 gives look 7 twice.
std::vector<PremiumDollScriptable> PremiumDollsFile::select(const std::vector<int>& ids) const {
    std::vector<PremiumDollScriptable> out;
    for (int id : ids)
        for (auto& l : looks)
            if (l.characterId == id) {
                out.push_back(l);
                break;
            }
    return out;
}

namespace CatalogueLoader {

std::optional<DollConfigScriptable> dollConfig(const engine::Resources& r) {
    auto j = loadObject(r, "catalogue/DollConfig");
    if (!j) return std::nullopt;
    DollConfigScriptable c;
    readArray(*j, "listDecoreSprites", c.listDecoreSprites, [](const Json& e, ListSpriteData& l) {
        readStringArray(e, "sprites", l.sprites);
        // Conditions are optional; a missing member or one that is not an array leaves the list
        // empty for the resize below to fill.
        if (auto* conds = member(e, "conditions"); conds && conds->isArray())
            for (auto& v : conds->items()) l.conditions.push_back(readCondition(v));
        // Keeps both lists the same length, so an item index is valid in either. With 5 sprites
        // and 2 conditions, three NONE entries are added; with 3 sprites and 5 conditions, the
        // last two are dropped.
        l.conditions.resize(l.sprites.size(), ItemConditionType::NONE);
    });
    return c;
}

std::optional<DecoreItemConfigScriptable> decoreConfig(const engine::Resources& r) {
    auto j = loadObject(r, "catalogue/DecoreConfig");
    if (!j) return std::nullopt;
    DecoreItemConfigScriptable c;
    auto list = [&](const char* name, std::vector<SpriteRef>& out) {
        // Each category is an object that holds its names under "sprites", not a bare array. A
        // category absent from the file keeps an empty list.
        if (auto* m = member(*j, name)) readStringArray(*m, "sprites", out);
    };
    list("backgrounds", c.backgrounds);
    list("stickers", c.stickers);
    list("bubbleChats", c.bubbleChats);
    list("furniture", c.furniture);
    list("exterior", c.exterior);
    list("events", c.events);
    return c;
}

std::optional<DecoreIconConfigScriptable> decoreIcons(const engine::Resources& r) {
    auto j = loadObject(r, "catalogue/DecoreIconConfig");
    if (!j) return std::nullopt;
    DecoreIconConfigScriptable c;
    readStringArray(*j, "listIcons", c.listIcons);
    return c;
}

std::optional<PremiumDollsFile> premiumDolls(const engine::Resources& r) {
    auto j = loadObject(r, "catalogue/PremiumDolls");
    if (!j) return std::nullopt;
    PremiumDollsFile f;
    readArray(*j, "looks", f.looks, [](const Json& e, PremiumDollScriptable& l) {
        readInt(e, "characterId", l.characterId);
        readInt(e, "characterTopicId", l.characterTopicId);
        readBool(e, "canGotInWardrobe", l.canGotInWardrobe);
        readString(e, "skinName", l.skinName);
        // Without this member the colour keeps the struct's default, white.
        if (auto* c = member(e, "hairColor")) {
            readFloat(*c, "r", l.hairColor.r);
            readFloat(*c, "g", l.hairColor.g);
            readFloat(*c, "b", l.hairColor.b);
            readFloat(*c, "a", l.hairColor.a);
        }
        readIntArray(e, "itemIds", l.itemIds);
        readItems(e, "rewardItems", l.rewardItems);
        readStringArray(e, "rewardItemsSprite", l.rewardItemsSprite);
    });
    // Plain integer lists, read without checking them against the looks above; select() passes
    // over ids that have no look.
    readIntArray(*j, "wardrobeLooks", f.wardrobeLooks);
    readIntArray(*j, "halloweenLooks", f.halloweenLooks);
    readIntArray(*j, "dailySigninLooks", f.dailySigninLooks);
    readIntArray(*j, "giftLooks", f.giftLooks);
    readIntArray(*j, "loadingLooks", f.loadingLooks);
    return f;
}

std::optional<PremiumSkinScriptable> premiumSkin(const engine::Resources& r) {
    auto j = loadObject(r, "catalogue/PremiumSkin");
    if (!j) return std::nullopt;
    PremiumSkinScriptable s;
    readStringArray(*j, "listBackgroundLoading", s.listBackgroundLoading);
    readStringArray(*j, "listSkinsRef", s.listSkinsRef);
    return s;
}

std::optional<AvatarSpriteConfigScriptable> avatars(const engine::Resources& r) {
    auto j = loadObject(r, "catalogue/AvatarConfig");
    if (!j) return std::nullopt;
    AvatarSpriteConfigScriptable a;
    // The two lists are read independently and may differ in length, so an icon index says nothing
    // about a valid background index.
    readStringArray(*j, "avatarIcons", a.avatarIcons);
    readStringArray(*j, "avatarBackgrounds", a.avatarBackgrounds);
    return a;
}

std::optional<ListItemScriptable> listItemAvailable(const engine::Resources& r) {
    auto j = loadObject(r, "catalogue/ListItemAvailable");
    if (!j) return std::nullopt;
    ListItemScriptable l;
    // The same key occurs at two levels: the outer array has one object per category, and each
    // object holds its items under "listItemsInfo" again. The outer position is the category
    // number, so entries must not be reordered or left out in the data.
    readArray(*j, "listItemsInfo", l.listItemsInfo,
              [](const Json& e, ListDecoreItemsInfor& list) { readItems(e, "listItemsInfo", list.listItemsInfo); });
    return l;
}

}  // namespace CatalogueLoader
