/*
 * Draws six deals a day, keeps them in the preferences and sells them for a video, for coins or as
 * the tutorial's gift. Opening the shop loads the saved deal, renews it if its day is over and
 * draws the cells; a one-second timer repeats the day check while the shop is enabled. Slot 0 is
 * paid by watching a video, slots 1 to 5 by coins at the price of their tier. Sales made in the
 * shop go through grant(), which empties and saves the slot before the item is handed over.
 */
#include "rewards/DailyDealShop.h"

#include <algorithm>
#include <cmath>

#include "core/DollUtilities.h"
#include "core/UserData.h"
#include "engine/Engine.h"
#include "engine/PrefStore.h"
#include "engine/Random.h"
#include "engine/layout/RegisterComponent.h"
#include "engine/render/Image.h"
#include "engine/render/Label.h"
#include "rewards/RefreshTime.h"
#include "rewards/RewardCatalogue.h"
#include "rewards/RewardContext.h"
#include "rewards/RewardGrant.h"
#include "rewards/StorePopup.h"
#include "ads/IAdController.h"

namespace {

// Chances of the four tiers for one slot. One bad weight drops the slot's whole row for the
// defaults, as does a missing row, a wrong length or a sum of 0. The weights need not add up to
// 100 to be accepted.
std::vector<float> tierWeights(const DollConfigValues& cfg, size_t slot) {
    static const std::vector<float> defaults{40, 35, 20, 5};
    if (slot >= cfg.dailydeal_percents.size()) return defaults;
    const auto& w = cfg.dailydeal_percents[slot].item_percent;
    if (w.size() != 4) return defaults;
    float sum = 0;
    for (float v : w) {
        if (!std::isfinite(v) || v < 0) return defaults;
        sum += v;
    }
    return sum > 0 ? w : defaults;
}

}  // namespace

void DailyDealShop::RefreshConfig() {
    const auto& cfg = rewards::config(engine());
    const auto& p = cfg.dailydeal_coin_prices;
    // Prices are taken all together or not at all: the list must have four entries, each above 0.
    // The size test also guards the reads p[0] to p[3] below.
    bool ok = p.size() == coinPrices.size();
    for (int v : p) ok = ok && v > 0;
    coinPrices = ok ? std::array<int, 4>{p[0], p[1], p[2], p[3]} : std::array<int, 4>{350, 750, 1500, 3500};
    timeToReset = cfg.dailydeal_reset_time >= 0 && cfg.dailydeal_reset_time <= 23 ? cfg.dailydeal_reset_time : 7;
}

void DailyDealShop::onEnable() {
    // The order matters: the saved deal must be loaded before the day check, or a deal freshly
    // drawn there would be overwritten, and the view is drawn from whatever the two leave behind.
    RefreshConfig();
    LoadDeal();
    CheckRefreshDaily();
    RefreshView();
    RefreshTimeText();
    // The countdown runs while the store is open, and the deal turns over at the reset hour.
    invokeRepeating("RefreshTime", 1, 1, [this] {
        RefreshTimeText();
        // The stored day changes only when CheckRefreshDaily draws a new deal, so comparing it
        // before and after redraws the cells on a turnover and not every second.
        const std::string before = UserData::store().getString(keynameLastDayResetDaily, "");
        CheckRefreshDaily();
        if (UserData::store().getString(keynameLastDayResetDaily, "") != before) RefreshView();
    }, engine::TimeMode::Unscaled);
}

void DailyDealShop::onDisable() { cancelInvoke("RefreshTime"); }

// Draws and saves a new deal at most once per date. With a reset hour of 7, opening the shop at
// 03:00 keeps the old deal and 07:00 replaces it. With no day stored yet, the deal is drawn at
// once, whatever the hour.
void DailyDealShop::CheckRefreshDaily() {
    RefreshConfig();
    const std::string today = DollUtilities::GetTodayString();
    const std::string last = UserData::store().getString(keynameLastDayResetDaily, "");
    if (last == today) return;
    if (DollUtilities::GetLocalHour() < timeToReset && !last.empty()) return;  // yesterday's deal until the hour
    RefreshDailyDeal();
    UserData::store().setString(keynameLastDayResetDaily, today);
    SaveDeal();
}

void DailyDealShop::RefreshDailyDeal() {
    const auto& cfg = rewards::config(engine());
    for (size_t i = 0; i < static_cast<size_t>(DailyDealItemInfo::SLOT_COUNT); ++i) {
        // The clamp keeps the drawn index within the four tiers before it is stored and used to
        // look up items and prices.
        const int tier = std::clamp(DollUtilities::ChooseRandom(tierWeights(cfg, i), engine().random().value()), 0, 3);
        dailyDealItemInfo.itemTypes[i] = tier;
        dailyDealItemInfo.itemInfos[i] = GetNextAvailableItem(tier);
    }
}

// When a tier has nothing left, tiers 0 to 2 fall back upwards but never into tier 3: a draw of 0
// tries 0, 1, then 2. A draw of 3 tries only its own pool. If nothing is found, the ids -1 / -1
// leave the slot empty.
ItemInfo DailyDealShop::GetNextAvailableItem(int tier) {
    if (tier == 3) return GetAvailableItem(3);
    for (int t = tier; t <= 2; ++t) {
        ItemInfo item = GetAvailableItem(t);
        if (item.decoreId >= 0) return item;
    }
    return ItemInfo(-1, -1);
}

ItemInfo DailyDealShop::GetAvailableItem(int tier) {
    const auto& tiers = RewardCatalogue::of(engine()).dailyDealTiers;
    if (tier < 0 || tier >= static_cast<int>(tiers.size())) return ItemInfo(-1, -1);
    // Taken by value on purpose, since the shuffle must not reorder the shared catalogue.
    auto list = tiers[static_cast<size_t>(tier)].lockedItems;
    DollUtilities::Shuffle(list, engine().random());
    for (auto& e : list) {
        if (!rewards::IsLocked(e.itemInfo, rewards::ItemStore::Character)) continue;
        // Items handed out are remembered in listShowedItem, so two slots of one draw cannot show
        // the same item.
        if (std::find(listShowedItem.begin(), listShowedItem.end(), e.itemInfo) != listShowedItem.end()) continue;
        listShowedItem.push_back(e.itemInfo);
        return e.itemInfo;
    }
    return ItemInfo(-1, -1);
}

// If the saved text cannot be read, the deal in memory stays as it is.
void DailyDealShop::LoadDeal() {
    if (auto d = DailyDealItemInfo::FromJson(UserData::store().getString(keynameLastDailyItem, "")))
        dailyDealItemInfo = *d;
}

void DailyDealShop::SaveDeal() const { UserData::store().setString(keynameLastDailyItem, dailyDealItemInfo.ToJson()); }

// Slot 0 costs 0 because a video pays for it, and so does a slot out of range. The others take
// their tier's price: tier 1 costs 750 with the default prices.
int DailyDealShop::PriceOf(int slot) const {
    if (slot <= 0 || slot >= DailyDealItemInfo::SLOT_COUNT) return 0;
    return coinPrices[static_cast<size_t>(std::clamp(dailyDealItemInfo.itemTypes[static_cast<size_t>(slot)], 0, 3))];
}

ItemDetailData DailyDealShop::SlotItem(int slot) {
    ItemDetailData d;
    if (slot < 0 || slot >= DailyDealItemInfo::SLOT_COUNT) {
        d.itemInfo = ItemInfo(-1, -1);
        return d;
    }
    d.itemInfo = dailyDealItemInfo.itemInfos[static_cast<size_t>(slot)];
    const auto& cat = RewardCatalogue::of(engine());
    // The tier's own picture when the pool lists it, else the catalogue icon.
    for (auto& tier : cat.dailyDealTiers)
        for (auto& entry : tier.lockedItems)
            if (entry.itemInfo == d.itemInfo) {
                d.itemSprite = entry.itemSprite;
                return d;
            }
    d.itemSprite = cat.ItemPicture(d.itemInfo);
    return d;
}

void DailyDealShop::RefreshView() {
    const auto& names = RewardCatalogue::of(engine()).tierNames;
    for (int i = 0; i < DailyDealItemInfo::SLOT_COUNT; ++i) {
        const size_t s = static_cast<size_t>(i);
        const int tier = std::clamp(dailyDealItemInfo.itemTypes[s], 0, 3);
        if (s < tagItemImgs.size() && tagItemImgs[s]) tagItemImgs[s]->setSprite("ui/reward/tag_" + std::to_string(tier));
        if (s < backgroundItemImgs.size() && backgroundItemImgs[s])
            backgroundItemImgs[s]->setSprite("ui/reward/slot_" + std::to_string(tier));
        if (s < tagItemTxts.size() && tagItemTxts[s]) tagItemTxts[s]->setText(names[static_cast<size_t>(tier)]);
        // Slot 0 is left out, as it has no coin price to show.
        if (i >= 1 && s < txtPrices.size() && txtPrices[s]) txtPrices[s]->setText(std::to_string(PriceOf(i)));
        UpdateViewCell(i);
    }
}

// A slot is on offer only if it holds an item, the player has not unlocked that item yet and there
// is a picture for it. Anything else is drawn as sold out.
bool DailyDealShop::IsOffered(int slot) {
    if (slot < 0 || slot >= DailyDealItemInfo::SLOT_COUNT || dailyDealItemInfo.IsEmpty(slot)) return false;
    const ItemDetailData item = SlotItem(slot);
    return rewards::IsLocked(item.itemInfo, rewards::ItemStore::Character) && !item.itemSprite.empty();
}

void DailyDealShop::UpdateViewCell(int slot) {
    const size_t s = static_cast<size_t>(slot);
    const bool soldOut = !IsOffered(slot);
    const ItemDetailData item = soldOut ? ItemDetailData{} : SlotItem(slot);
    if (s < iconItemImgs.size() && iconItemImgs[s]) {
        iconItemImgs[s]->setSprite(soldOut ? std::string(soldoutImage) : item.itemSprite);
        iconItemImgs[s]->setPreserveAspect(true);
        iconItemImgs[s]->setEnabled(true);
    }
    if (s < buyButtons.size() && buyButtons[s]) buyButtons[s]->setActive(!soldOut);
}

void DailyDealShop::RefreshTimeText() {
    if (txtRefreshTime) txtRefreshTime->setText(rewards::RefreshTextToHour(DollUtilities::localClock().now(), timeToReset));
}

void DailyDealShop::grant(int slot, const char* unlockType) {
    // The item must be read before OnBuySuccess clears the slot; afterwards SlotItem would return
    // the ids -1 / -1 and there would be nothing to grant.
    const ItemDetailData item = SlotItem(slot);
    OnBuySuccess(slot);
    rewards::GrantItem(engine(), item, rewards::ItemStore::Character, unlockType, "buy_dailydeal");
    UserData::setQuestCountDailyDeal(UserData::questCountDailyDeal() + 1);
}

// Settles a tap in a fixed order: empty slots are ignored, the tutorial gift comes before any
// payment, an item unlocked in the meantime only redraws its cell, and then slot 0 plays a video
// while the others charge coins.
void DailyDealShop::OnBuyTapped(int slot) {
    if (slot < 0 || slot >= DailyDealItemInfo::SLOT_COUNT || dailyDealItemInfo.IsEmpty(slot)) return;
    if (slot == tutorialGiftSlot) {  // the tutorial's gift: free, whatever its price
        OnBuyFree(slot);
        return;
    }
    const ItemDetailData item = SlotItem(slot);
    if (!rewards::IsLocked(item.itemInfo, rewards::ItemStore::Character)) {
        UpdateViewCell(slot);
        return;
    }
    if (slot == 0) {
        // The video can end after the shop is gone, so the callback holds a handle to test, its
        // own copy of the item and a separate engine pointer that does not depend on the shop.
        engine::Handle<DailyDealShop> self(this);
        engine::Engine* eng = &engine();
        adController(engine()).ShowVideo("popup_store_dailydeal", "item_" + rewards::SpriteName(item.itemSprite), [self, item, eng] {
            UserData::setQuestCountAds(UserData::questCountAds() + 1);
            // The slot is emptied only if it still holds the item the video was started for;
            // otherwise a newly drawn deal would be used up.
            if (self && self->dailyDealItemInfo.itemInfos[0] == item.itemInfo) {
                self->grant(0, "ad");
                return;
            }
            // The deal turned over (or the shop went) while the video played: the watched video
            // still gives what was offered.
            rewards::GrantItem(*eng, item, rewards::ItemStore::Character, "ad", "buy_dailydeal");
            UserData::setQuestCountDailyDeal(UserData::questCountDailyDeal() + 1);
        });
        return;
    }
    RefreshConfig();
    const int price = PriceOf(slot);
    // A balance equal to the price is enough: 750 coins buy a 750 deal, while 749 open the
    // more-coins popup and leave the deal untouched.
    if (UserData::coin() < price) {
        rewards::ShowPopup(engine(), "PopupMoreCoin");
        return;
    }
    rewards::SpendCoins(engine(), price, "popup_daily_deal");
    grant(slot, "coin");
}

void DailyDealShop::OnBuySuccess(int slot) {
    if (slot < 0 || slot >= DailyDealItemInfo::SLOT_COUNT) return;
    dailyDealItemInfo.Clear(slot);
    SaveDeal();
    UpdateViewCell(slot);
}

void DailyDealShop::OnBuyFree(int slot) {
    // Cleared first, so the slot is free for one tap only and a later tap takes the normal paying
    // route.
    tutorialGiftSlot = -1;
    // The gift ends the tutorial's store step (its guide goes, the store scrolls again).
    if (auto* store = gameObject()->getComponentInParent<StorePopup>()) store->EndTutorial(true);
    // Checked after the tutorial step has ended, so a slot with nothing to give cannot hold the
    // player in the tutorial.
    if (!IsOffered(slot)) return;
    grant(slot, "free_tutorial");
}

PD_REGISTER_COMPONENT(DailyDealShop) {
    bind
        .field("txtPrices", &DailyDealShop::txtPrices)
        .field("tagItemImgs", &DailyDealShop::tagItemImgs)
        .field("tagItemTxts", &DailyDealShop::tagItemTxts)
        .field("backgroundItemImgs", &DailyDealShop::backgroundItemImgs)
        .field("iconItemImgs", &DailyDealShop::iconItemImgs)
        .field("buyButtons", &DailyDealShop::buyButtons)
        .field("txtRefreshTime", &DailyDealShop::txtRefreshTime)
        .handler("OnBuyTapped", &DailyDealShop::OnBuyTapped);
}
