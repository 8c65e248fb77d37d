// TreasureController: the free gift's treasure chest. One open gives a random locked doll item
// or decoration item (coins when nothing is left): free with the day's free ticket (the same
// ticket as the wheel's free spin), for 500 coins, or ten at once for 4500 coins. The draw picks
// among the pools that still hold locked items; every unlock is saved at once.
#pragma once

#include <optional>
#include <vector>

#include "core/UserItemManager.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Object.h"

namespace engine {
class Image;
class Label;
}

class TreasureController : public engine::Component {
    PD_COMPONENT(TreasureController)
public:
    static constexpr int open_price = 500;
    static constexpr int open_price_x10 = 4500;
    static constexpr const char* coinSprite = "ui/icon/coin";

    engine::Handle<engine::Label> txtRefreshTime;
    engine::Handle<engine::GameObject> objFreeButton, objPopupRewardX10, objChestClosed, objChestOpen;
    std::vector<engine::Handle<engine::Image>> listImages;
    std::vector<engine::Handle<engine::Label>> listTexts;
    std::vector<int> listCoinValues{100, 300, 700, 900};
    std::vector<int> listCoinValuesX10{100, 200, 300, 400, 500, 700, 900};

    struct Draw {
        ItemDetailData item;  // item info (-1, -1) for coins
        bool isCharacter = false;
        bool isCoins() const { return item.itemInfo.decoreId < 0; }
    };
    Draw GetLockedItem();
    void ExecuteOpenReward();
    void OnFreeTapped();
    void OnOpenTapped();
    void OnOpenX10Tapped();
    void OnCloseX10Tapped();
    void RefreshFreeButton();
    void RefreshTimeText();

    void onEnable() override;
    void onDisable() override;

private:
    void unlock(const Draw& d);
    void showChestOpened();
};
