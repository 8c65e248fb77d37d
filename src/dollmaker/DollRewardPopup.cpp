/*
 * Shows a granted look and hands it over in the same pass. Show opens the popup and calls
 * UpdateView, which dresses the doll, places the reward icons by category and ends by unlocking
 * the look and its items, so calling UpdateView is already the grant and closing the popup adds
 * nothing. The slot choice is a static function fed by a callback, so it needs neither a scene nor
 * an art set.
 */
#include "dollmaker/DollRewardPopup.h"

#include "core/GameManagerData.h"
#include "core/UserData.h"
#include "dollmaker/DollArtSet.h"
#include "dollmaker/DollImage.h"
#include "dollmaker/PopupLoader.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/layout/RegisterComponent.h"
#include "engine/render/Image.h"
#include "ui/AnimationPopup.h"

using namespace engine;

std::array<std::string, DollRewardPopup::kSlots> DollRewardPopup::RewardIconSlots(
    const PremiumDollScriptable& look, const std::function<std::string(int, int)>& iconOf) {
    struct Rule {
        int slot;
        bool always;
    };
    auto ruleOf = [](int category, Rule& r) {
        switch (category) {
            case 1: r = {2, false}; return true;   // front hair
            case 2: r = {5, false}; return true;   // back hair
            case 3: r = {1, false}; return true;   // eyes
            case 5: case 13: r = {4, false}; return true;  // mouth, shoes
            case 7: r = {0, true}; return true;    // inside shirt
            case 10: r = {0, false}; return true;  // skirt
            case 11: r = {3, false}; return true;  // dress
            case 12: r = {4, true}; return true;   // socks
            case 14: r = {3, true}; return true;   // hat
            case 17: r = {5, true}; return true;   // wings
            default: return false;
        }
    };
    std::array<std::string, kSlots> slots;
    for (const ItemInfo& item : look.rewardItems) {
        Rule r{};
        // Categories without a rule, such as 4 or 8, get no icon; UnlockAllRewards still unlocks
        // those items.
        if (item.decoreId < 1 || item.decoreId > 17 || !ruleOf(item.decoreId, r)) continue;
        const std::string icon = iconOf ? iconOf(item.decoreId, item.itemId) : std::string();
        if (icon.empty()) continue;  // an "always" slot takes only an existing icon
        // Dress 11 and hat 14 share slot 3: the hat replaces a dress icon, while a dress listed
        // after the hat finds the slot filled and is dropped.
        if (r.always || slots[size_t(r.slot)].empty()) slots[size_t(r.slot)] = icon;
    }
    return slots;
}

void DollRewardPopup::UpdateView(const PremiumDollScriptable& look) {
    if (auto* doll = characterImage.get()) {
        // The layers must exist before the look can be put on them.
        if (!doll->hasLayers()) doll->buildLayers();
        std::vector<int> ids = look.itemIds;
        doll->UpdateSkinWithData(ids, look.hairColor);
    }
    auto art = DollArtSet::shared(engine().resources());
    const auto slots = RewardIconSlots(look, [&](int c, int i) {
        const std::string& s = art->sprite(c, i);
        return s.empty() ? std::string() : art->iconFor(s);
    });
    // Images beyond the six slots are hidden like empty ones.
    for (size_t k = 0; k < itemImages.size(); ++k) {
        Image* img = itemImages[k].get();
        if (!img) continue;
        const bool has = k < slots.size() && !slots[k].empty();
        img->setSprite(has ? slots[k] : "");
        img->gameObject()->setActive(has);
        // An empty slot's card goes too: no blank frames beside the look.
        if (GameObject* frame = img->gameObject()->parent(); frame && frame != gameObject()) frame->setActive(has);
    }
    OnUnlockSkins(look);
}

void DollRewardPopup::OnUnlockSkins(const PremiumDollScriptable& look) {
    UserData::UnlockPremiumCharacter(look.characterId);
    UnlockAllRewards(look);
}

void DollRewardPopup::UnlockAllRewards(const PremiumDollScriptable& look) {
    // Each item is unlocked by its index in rewardItems; the profile is then saved once for the
    // whole list.
    for (int i = 0; i < int(look.rewardItems.size()); ++i) look.UnlockItem(i);
    if (auto* gm = GameManagerData::instance()) gm->SaveItemsData();
}

void DollRewardPopup::OnCloseTapped() { PopupLoader::Close(gameObject()); }

DollRewardPopup* DollRewardPopup::Show(GameObject* anyObject, const PremiumDollScriptable& look) {
    auto* p = PopupLoader::Open<DollRewardPopup>(anyObject, kLayout);
    // If the popup could not be opened, nothing is granted and the caller gets null.
    if (p) p->UpdateView(look);
    return p;
}

PD_REGISTER_COMPONENT(DollRewardPopup) {
    bind.field("characterImage", &DollRewardPopup::characterImage)
        .field("itemImages", &DollRewardPopup::itemImages)
        .handler("OnCloseTapped", &DollRewardPopup::OnCloseTapped);
}
