// WardrobeLooks: the ready-made looks of the wardrobe, the Halloween wardrobe and the random gift
// (catalogue "PremiumDolls"), and the rules every screen that offers a look shares: how many
// videos a look needs (a Halloween look three, any other two), whether the player has it (its
// video count reached, or stored as obtained), and granting it (items unlocked with the new
// mark, the look stored as obtained, red dot and quest counted). Reading never writes.
#pragma once

#include <memory>
#include <vector>

#include "core/CatalogueConfig.h"

namespace engine {
class Engine;
class Resources;
}  // namespace engine

namespace WardrobeLooks {

// Videos a look needs; the remote configuration sets both ("unlock_skin_ad_count",
// "halloween_ad_count", each checked to be at least 1) when it applies its values.
inline int COUNT_AD_UNLOCK = 2;            // a regular look
inline int COUNT_AD_UNLOCK_HALLOWEEN = 3;  // a seasonal look

struct Catalogue {
    std::vector<PremiumDollScriptable> wardrobe, halloween, gift, signin;
    std::vector<int> halloweenIds;
    const PremiumDollScriptable* find(int characterId) const;
};

// Loaded once per process from the resources (an empty catalogue when the file is missing).
std::shared_ptr<const Catalogue> shared(engine::Resources& resources);
void setShared(std::shared_ptr<const Catalogue> catalogue);  // tests

bool IsHalloween(const Catalogue& c, int characterId);
int AdsToUnlock(const Catalogue& c, int characterId);
bool IsOpen(const Catalogue& c, int characterId);

// Unlocks the look's reward items (new mark) and saves them, stores the look as obtained, sets
// the new-skin red dot and counts the wardrobe quest. `position` goes with "wardrobe_unlock".
void Grant(engine::Engine& engine, const PremiumDollScriptable& look, const char* position);
// Pays coins through the game manager's coin reward and sends the currency-earn event.
void PayCoins(engine::Engine& engine, int coins, const char* source);

}  // namespace WardrobeLooks
