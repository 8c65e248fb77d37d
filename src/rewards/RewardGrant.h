// RewardGrant: handing out items from a reward pool: the first still-locked entry of a pool,
// and the grant itself (the received-item popup, the unlock in the profile, the unlocked-item
// collection saved at once, the "item_unlock" event).
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/UserItemManager.h"

namespace engine {
class Engine;
class GameObject;
}

namespace rewards {

enum class ItemStore { Character, Image };  // doll items / decoration items

// A picture's own name, without its folder ("icon/dress/ic_dress_07" -> "ic_dress_07").
std::string SpriteName(const std::string& sprite);

bool IsLocked(const ItemInfo& item, ItemStore store);
// The first entry of list that is still locked, in list order.
std::optional<ItemDetailData> FirstLocked(const std::vector<ItemDetailData>& list, ItemStore store);

// Shows the received-item popup (with the item info for doll items), unlocks the item with the
// new mark, saves the unlocked items (doll items) and sends "item_unlock".
void GrantItem(engine::Engine& engine, const ItemDetailData& item, ItemStore store, const std::string& unlockType,
               const std::string& position);

// Opens a popup of the hub by its name (Popups/manifest); nothing without a hub.
void ShowPopup(engine::Engine& engine, const std::string& name);

// Closes a popup: through its slot when it lives in one, else its own animation, else at once.
void HidePopup(engine::GameObject* popupRoot);

}  // namespace rewards
