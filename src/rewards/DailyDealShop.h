// DailyDealShop: the store's six daily deals. Each slot draws a rarity tier by its weights and
// then a still-locked item of that tier (a lower tier falls back to higher ones up to Epic; a
// Legendary slot only takes Legendary). Slot 0 is taken for a video, slots 1..5 for the tier's
// coin price. A taken slot is sold out until the next refresh at the reset hour (7:00 by
// default). The deal is kept in the preferences across restarts; prices and the reset hour are
// the remote values, read on every showing.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "core/UserItemManager.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "rewards/DailyDealItemInfo.h"

namespace engine {
class Image;
class Label;
}
class StorePopup;

class DailyDealShop : public engine::Component {
    PD_COMPONENT(DailyDealShop)
public:
    static constexpr const char* keynameLastDayResetDaily = "keynameLastDayResetDaily";
    static constexpr const char* keynameLastDailyItem = "keynameLastDailyItem";
    static constexpr const char* soldoutImage = "ui/reward/soldout";

    std::vector<engine::Handle<engine::Label>> txtPrices;  // slots 1..5 (index 0 unused); parent = buy button
    std::vector<engine::Handle<engine::Image>> tagItemImgs, backgroundItemImgs, iconItemImgs;
    std::vector<engine::Handle<engine::Label>> tagItemTxts;
    std::vector<engine::Handle<engine::GameObject>> buyButtons;  // per slot
    engine::Handle<engine::Label> txtRefreshTime;

    DailyDealItemInfo dailyDealItemInfo;
    std::vector<ItemInfo> listShowedItem;
    std::array<int, 4> coinPrices{350, 750, 1500, 3500};
    int timeToReset = 7;

    // Draws a new deal when the reset hour of a new day has come (or none was ever drawn).
    void CheckRefreshDaily();
    void RefreshDailyDeal();
    ItemInfo GetNextAvailableItem(int tier);
    ItemInfo GetAvailableItem(int tier);
    void LoadDeal();
    void SaveDeal() const;
    void RefreshConfig();  // prices and reset hour from the remote values
    void RefreshView();
    void UpdateViewCell(int slot);
    void RefreshTimeText();
    int PriceOf(int slot) const;
    // The slot's item with its picture (the doll item's catalogue icon).
    ItemDetailData SlotItem(int slot);

    // The slot holds an item that can still be taken.
    bool IsOffered(int slot);
    // The slot the guided tutorial gives for free (-1: none); a tap on its buy button takes it.
    int tutorialGiftSlot = -1;

    void OnBuyTapped(int slot);
    void OnBuySuccess(int slot);
    void OnBuyFree(int slot);

    void onEnable() override;
    void onDisable() override;

private:
    void grant(int slot, const char* unlockType);
};
