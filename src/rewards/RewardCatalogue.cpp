/*
 * Reads the reward pools, the sign-in looks and the doll configuration from JSON catalogues into
 * one value and shares it as an engine service. Each catalogue is loaded on its own, so one that
 * is absent does not stop the others. ItemPicture() then answers from the loaded doll
 * configuration alone, without reading files again.
 */
#include "rewards/RewardCatalogue.h"

#include <memory>

#include "core/CatalogueLoader.h"
#include "core/JsonRead.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Resources.h"

using namespace jsonread;

namespace {

// A name that is absent from root leaves out as it was, which for a fresh catalogue means an empty
// pool.
void readPool(const Json& root, const char* name, ItemLockedScriptable& out) {
    auto* pool = member(root, name);
    if (!pool) return;
    readArray(*pool, "lockedItems", out.lockedItems, [](const Json& e, ItemDetailData& d) {
        readString(e, "itemSprite", d.itemSprite);
        if (auto* info = member(e, "itemInfo")) {
            readInt(*info, "decoreId", d.itemInfo.decoreId);
            readInt(*info, "itemId", d.itemInfo.itemId);
        }
    });
}

}  // namespace

// decoreId picks the category and itemId the sprite inside it, both counted from 0. An index
// outside its list gives an empty string, so ids from the pools need no check beforehand.
std::string RewardCatalogue::ItemPicture(const ItemInfo& item) const {
    const auto& cats = dollConfig.listDecoreSprites;
    if (item.decoreId < 0 || item.decoreId >= static_cast<int>(cats.size())) return {};
    const auto& sprites = cats[static_cast<size_t>(item.decoreId)].sprites;
    if (item.itemId < 0 || item.itemId >= static_cast<int>(sprites.size())) return {};
    // The catalogue icon of doll/<category>/<name> is icon/<category>/ic_<name>.
    const std::string& s = sprites[static_cast<size_t>(item.itemId)];
    const size_t slash = s.rfind('/');
    const size_t first = s.find('/');
    // For "doll/dress/dress_07" first is 4 and slash is 10, so the middle part is "dress/" with
    // its slash and the result is "icon/dress/ic_dress_07". A name with fewer than two slashes has
    // no category part and is returned unchanged.
    if (slash == std::string::npos || first == std::string::npos || first == slash) return s;
    return "icon/" + s.substr(first + 1, slash - first) + "ic_" + s.substr(slash + 1);
}

RewardCatalogue RewardCatalogue::load(const engine::Resources& r) {
    RewardCatalogue c;
    if (r.resolve("catalogue/ItemLocked", {".json"})) {
        if (auto text = r.loadText("catalogue/ItemLocked")) {
            if (auto j = parseObject(*text)) {
                readPool(*j, "questLockedItems", c.questLockedItems);
                readPool(*j, "spinLockedWings", c.spinLockedWings);
                readPool(*j, "spinLockedStickers", c.spinLockedStickers);
                readPool(*j, "spinLockedPantShirts", c.spinLockedPantShirts);
                readPool(*j, "spinLockedDress", c.spinLockedDress);
                readPool(*j, "treasureLockedItemCharacter", c.treasureLockedItemCharacter);
                readPool(*j, "treasureLockedItemDecore", c.treasureLockedItemDecore);
                // Tiers are matched by position, not by typeName. Entries beyond the size of
                // dailyDealTiers are ignored, and with fewer entries the remaining tiers keep
                // their default names and empty pools.
                if (auto* tiers = member(*j, "dailyDealTiers"); tiers && tiers->isArray()) {
                    size_t i = 0;
                    for (auto& t : tiers->items()) {
                        if (i >= c.dailyDealTiers.size()) break;
                        readString(t, "typeName", c.tierNames[i]);
                        readArray(t, "lockedItems", c.dailyDealTiers[i].lockedItems, [](const Json& e, ItemDetailData& d) {
                            readString(e, "itemSprite", d.itemSprite);
                            if (auto* info = member(e, "itemInfo")) {
                                readInt(*info, "decoreId", d.itemInfo.decoreId);
                                readInt(*info, "itemId", d.itemInfo.itemId);
                            }
                        });
                        ++i;
                    }
                }
            } else {
                engine::Log::error("catalogue file 'catalogue/ItemLocked' is not a JSON object");
            }
        }
    } else {
        engine::Log::warning("catalogue/ItemLocked not found: the reward pools are empty");
    }
    if (r.resolve("catalogue/PremiumDolls", {".json"}))
        if (auto dolls = CatalogueLoader::premiumDolls(r)) c.signinLooks = dolls->select(dolls->dailySigninLooks);
    if (r.resolve("catalogue/DollConfig", {".json"}))
        if (auto dc = CatalogueLoader::dollConfig(r)) c.dollConfig = *dc;
    return c;
}

// The first call loads and registers the catalogue, and later calls return the registered one. The
// local shared pointer ends with the call, so the reference stays valid only as long as the engine
// holds the service. A catalogue with empty pools is registered just the same, so the files are
// not tried again while it is there.
const RewardCatalogue& RewardCatalogue::of(engine::Engine& engine) {
    if (auto* c = engine.service<RewardCatalogue>()) return *c;
    auto c = std::make_shared<RewardCatalogue>(load(engine.resources()));
    engine.setService<RewardCatalogue>(c);
    return *c;
}
