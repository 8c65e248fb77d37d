// The catalogue configuration assets: doll item sprites per category, decoration sprites,
// icons, ready-made looks, loading backdrops, lockable items, random-look pools, avatars, arm
// pieces, item placements. Sprites are referenced by name (the atlas resolves them).
// Authored data: the game reads it and never writes it. Loading: CatalogueLoader.h.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/UserItemManager.h"
#include "engine/Math.h"

namespace engine {
class Random;
}

using SpriteRef = std::string;  // a sprite name; "" for none

// How an item is obtained (set per item in the catalogue data).
enum class ItemConditionType : int32_t { NONE = 0, AD = 1, BUY = 2 };

struct ListSpriteData {
    ListSpriteData() = default;
    explicit ListSpriteData(std::vector<SpriteRef> s) : sprites(std::move(s)) {}
    std::vector<SpriteRef> sprites;
    std::vector<ItemConditionType> conditions;  // per sprite; missing entries read as NONE
};

// listDecoreSprites[c].sprites[i] is item i of doll category c (21 categories).
struct DollConfigScriptable {
    std::vector<ListSpriteData> listDecoreSprites;
};

struct DecoreItemConfigScriptable {
    std::vector<SpriteRef> backgrounds, stickers, bubbleChats, furniture, exterior, events;
    // The six arrays in decoration category order (0 backgrounds .. 5 events).
    std::vector<std::vector<SpriteRef>> listItems() const {
        return {backgrounds, stickers, bubbleChats, furniture, exterior, events};
    }
};

struct DecoreIconConfigScriptable {
    std::vector<SpriteRef> listIcons;
    // The first icon named "ic_" + target or target, in list order; else target itself.
    SpriteRef FindSprite(const SpriteRef& target) const;
};

struct PremiumDollScriptable {
    int characterId = 0;
    int characterTopicId = 0;
    bool canGotInWardrobe = false;
    std::string skinName;
    engine::Color hairColor = engine::Color::white();
    std::vector<int> itemIds = std::vector<int>(21, 0);
    std::vector<SpriteRef> rewardItemsSprite;
    std::vector<ItemInfo> rewardItems;
    // Unlocks rewardItems[index] with the new mark; an index outside the list is logged.
    void UnlockItem(int index) const;
};

struct PremiumSkinScriptable {
    std::vector<SpriteRef> listBackgroundLoading;
    std::vector<std::string> listSkinsRef;
};

struct ItemLockedScriptable {
    std::vector<ItemDetailData> lockedItems;
};

struct ListItemScriptable {
    std::vector<ListDecoreItemsInfor> listItemsInfo;  // indexed by category
};

struct AvatarStructModel {
    SpriteRef icon;
    SpriteRef background;
};

struct AvatarSpriteConfigScriptable {
    std::vector<SpriteRef> avatarIcons, avatarBackgrounds;
    // Uniform icon index and, independently, uniform background index (-1 for an empty list).
    std::pair<int, int> GetRandomIndex(engine::Random& random) const;
    struct RandomAvatar {
        AvatarStructModel model;
        int iconIndex = -1, backgroundIndex = -1;
    };
    RandomAvatar GetRandomAvatarData(engine::Random& random) const;
    AvatarStructModel GetRandomAvatar(engine::Random& random) const;
};

struct ArmsConfigUIScriptable {
    std::vector<std::string> listArmsBottom, listArmsTop;  // view template names
    std::vector<engine::Color> listSkinColors;
};

struct ItemTransform {
    std::string itemName;
    float posX = 0, posY = 0;
    float width = 100, height = 100;
    void CopyValue(const ItemTransform& target) {
        posX = target.posX;
        posY = target.posY;
        width = target.width;
        height = target.height;
    }
    bool IsNameEquals(std::string_view name) const { return itemName == name; }
};

struct DollItemTypeTransformScriptable {
    std::vector<ItemTransform> itemTransforms;
    const ItemTransform* GetItemTransform(std::string_view itemName) const {
        for (auto& t : itemTransforms)
            if (t.IsNameEquals(itemName)) return &t;
        return nullptr;
    }
};
