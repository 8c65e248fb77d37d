/*
 * Holds the shared catalogue of ready-made looks and the rules for opening and rewarding them. The
 * catalogue is loaded on first request into one slot and reused until setShared replaces it.
 * Whether a look is open is worked out from UserData and the catalogue's Halloween ids, while
 * Grant and PayCoins write the results.
 */
#include "dollmaker/WardrobeLooks.h"

#include <algorithm>

#include "core/CatalogueLoader.h"
#include "core/GameManagerData.h"
#include "core/UserData.h"
#include "engine/Engine.h"
#include "services/FirebaseEventController.h"

namespace WardrobeLooks {

namespace {
std::shared_ptr<const Catalogue>& slot() {
    static std::shared_ptr<const Catalogue> c;
    return c;
}
}  // namespace

const PremiumDollScriptable* Catalogue::find(int characterId) const {
    // The list order settles duplicates: an id in both wardrobe and gift returns the wardrobe
    // entry. The pointer refers into this catalogue, so keep the catalogue alive while using it.
    for (auto* list : {&wardrobe, &halloween, &gift, &signin})
        for (auto& l : *list)
            if (l.characterId == characterId) return &l;
    return nullptr;
}

std::shared_ptr<const Catalogue> shared(engine::Resources& resources) {
    // A failed load still fills the slot, with an empty catalogue, so later calls do not retry.
    // Passing null to setShared makes the next call load again.
    if (!slot()) {
        auto c = std::make_shared<Catalogue>();
        if (auto f = CatalogueLoader::premiumDolls(resources)) {
            c->wardrobe = f->select(f->wardrobeLooks);
            c->halloween = f->select(f->halloweenLooks);
            c->gift = f->select(f->giftLooks);
            c->signin = f->select(f->dailySigninLooks);
            c->halloweenIds = f->halloweenLooks;
        }
        slot() = c;
    }
    return slot();
}

void setShared(std::shared_ptr<const Catalogue> catalogue) { slot() = std::move(catalogue); }

bool IsHalloween(const Catalogue& c, int id) {
    return std::find(c.halloweenIds.begin(), c.halloweenIds.end(), id) != c.halloweenIds.end();
}

int AdsToUnlock(const Catalogue& c, int id) { return IsHalloween(c, id) ? COUNT_AD_UNLOCK_HALLOWEEN : COUNT_AD_UNLOCK; }

bool IsOpen(const Catalogue& c, int id) {
    return UserData::IsPremiumUnlocked(id) || UserData::GetAdCountWardrobeCell(id) >= AdsToUnlock(c, id);
}

// Does not test whether the look is already open, and each call logs an event and raises the quest
// count, so callers must check first.
void Grant(engine::Engine& engine, const PremiumDollScriptable& look, const char* position) {
    for (int i = 0; i < int(look.rewardItems.size()); ++i) look.UnlockItem(i);
    if (auto* gm = GameManagerData::instance()) gm->SaveItemsData();
    if (auto* fb = engine.service<FirebaseEventController>())
        fb->LogEvent("wardrobe_unlock", "wardrobe_id", std::to_string(look.characterId), "position", position);
    UserData::SetPremiumUnlocked(look.characterId);
    UserData::setIsGotNewSkin(true);
    // Emitted after the flags above are set, so listeners that read them see the new state.
    UserData::hooks().wardrobeMarkerChanged.emit();
    UserData::setQuestCountWardrobe(UserData::questCountWardrobe() + 1);
}

void PayCoins(engine::Engine& engine, int coins, const char* source) {
    // Without a game manager the coins go straight into UserData, and the event reports day 1 and
    // session 1.
    auto* gm = GameManagerData::instance();
    if (gm)
        gm->OnCoinReward(coins);
    else
        UserData::setCoin(UserData::coin() + coins);
    if (auto* fb = engine.service<FirebaseEventController>())
        fb->LogEventCurrencyEarn(coins, source, gm ? gm->userActiveDay : 1, gm ? gm->userSession : 1);
}

}  // namespace WardrobeLooks
