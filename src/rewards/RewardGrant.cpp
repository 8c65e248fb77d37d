/*
 * Finds the next item to give from a pool, hands it out, and opens or closes popups for the reward
 * screens. The usual path is FirstLocked() on a pool and then GrantItem() with the entry it
 * returned, using the same store for both.
 */
#include "rewards/RewardGrant.h"

#include "core/GameManagerData.h"
#include "core/UserData.h"
#include "core/ports/PopupHub.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "rewards/RewardContext.h"
#include "services/FirebaseEventController.h"
#include "ui/AnimationPopup.h"
#include "ui/CachePopup.h"

namespace rewards {

std::string SpriteName(const std::string& sprite) {
    const size_t slash = sprite.rfind('/');
    return slash == std::string::npos ? sprite : sprite.substr(slash + 1);
}

// Each store has its own unlock record, so the same pair of ids can be locked in one and owned in
// the other.
bool IsLocked(const ItemInfo& item, ItemStore store) {
    return store == ItemStore::Character ? !UserData::IsCharacterItemUnlock(item.decoreId, item.itemId)
                                         : !UserData::IsImageItemUnlock(item.decoreId, item.itemId);
}

// An empty list and a list whose items are all owned both give nullopt, so a caller that treats
// them differently must test for emptiness itself.
std::optional<ItemDetailData> FirstLocked(const std::vector<ItemDetailData>& list, ItemStore store) {
    for (auto& e : list)
        if (IsLocked(e.itemInfo, store)) return e;
    return std::nullopt;
}

// The lock is not checked here, so the caller has to pick a locked item first. The popup gets the
// ids only for doll items.
void GrantItem(engine::Engine& engine, const ItemDetailData& item, ItemStore store, const std::string& unlockType,
               const std::string& position) {
    auto* gm = GameManagerData::instance();
    if (gm)
        gm->ShowPopupReceiveItem(item.itemSprite, store == ItemStore::Character ? std::optional<ItemInfo>(item.itemInfo)
                                                                                : std::nullopt);
    if (store == ItemStore::Character) {
        UserData::SetCharacterItemUnlock(item.itemInfo.decoreId, item.itemInfo.itemId, true, true);
        if (gm) gm->SaveItemsData();
    } else {
        UserData::SetImageItemUnlock(item.itemInfo.decoreId, item.itemInfo.itemId, true, true);
    }
    if (auto* fb = analytics(engine))
        fb->LogEvent("item_unlock", "unlock_type", unlockType, "position", position, "item_id", SpriteName(item.itemSprite));
}

void ShowPopup(engine::Engine& engine, const std::string& name) {
    if (auto* hub = engine.service<IPopupHub>()) hub->ShowPopup(name);
}

void HidePopup(engine::GameObject* popupRoot) {
    if (!popupRoot) return;
    // A popup's own animation also closes the slot it lives in (the slot listens to it).
    if (auto* anim = popupRoot->getComponent<AnimationPopup>()) {
        anim->OnHide();
        return;
    }
    // Reached only by a popup without its own animation; the slot may be on the root or on an
    // ancestor.
    if (auto* slot = popupRoot->getComponentInParent<CachePopup>()) {
        slot->OnHide();
        return;
    }
    popupRoot->setActive(false);
}

}  // namespace rewards
