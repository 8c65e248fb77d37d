// RewardCatalogue: the item pools the reward screens hand out (catalogue/ItemLocked: quest,
// spin, treasure and daily deal pools), the sign-in looks (catalogue/PremiumDolls) and the doll
// item pictures (catalogue/DollConfig). Read once per engine and kept as an engine service;
// a missing or broken file leaves its pools empty (logged by the loader), which every screen
// treats as "nothing left to give".
#pragma once

#include <array>
#include <string>
#include <vector>

#include "core/CatalogueConfig.h"

namespace engine {
class Engine;
class Resources;
}

struct RewardCatalogue {
    ItemLockedScriptable questLockedItems;
    ItemLockedScriptable spinLockedWings, spinLockedStickers, spinLockedPantShirts, spinLockedDress;
    ItemLockedScriptable treasureLockedItemCharacter, treasureLockedItemDecore;
    std::array<ItemLockedScriptable, 4> dailyDealTiers;
    std::array<std::string, 4> tierNames{"Common", "Rare", "Epic", "Lengendary"};
    std::vector<PremiumDollScriptable> signinLooks;  // week 1 first
    DollConfigScriptable dollConfig;

    // The doll item picture (its catalogue icon), "" when unknown.
    std::string ItemPicture(const ItemInfo& item) const;

    static RewardCatalogue load(const engine::Resources& resources);
    // The engine's catalogue, loaded on first use.
    static const RewardCatalogue& of(engine::Engine& engine);
};
