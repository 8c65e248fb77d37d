// ItemInfo: one item reference (category, item). ListDecoreItemsInfor: a list of them.
// UserItemManager: the unlocked doll items, one list per DollItemType ("keyUserItemData").
// ItemDetailData / ItemPositionIndex: unsaved helpers for reward screens.
#pragma once

#include <string>
#include <vector>

struct ItemInfo {
    ItemInfo() = default;
    ItemInfo(int decore, int item) : decoreId(decore), itemId(item) {}
    int decoreId = 0;
    int itemId = 0;
    bool operator==(const ItemInfo&) const = default;
};

struct ListDecoreItemsInfor {
    std::vector<ItemInfo> listItemsInfo;
};

struct UserItemManager {
    UserItemManager();  // 21 empty lists
    std::vector<ListDecoreItemsInfor> listUnlockedItems;
};

// An item with its sprite (by name), passed around by reward screens.
struct ItemDetailData {
    ItemInfo itemInfo;
    std::string itemSprite;
};

struct ItemPositionIndex {
    int decoreId = 1;
    int itemId = -1;
};
