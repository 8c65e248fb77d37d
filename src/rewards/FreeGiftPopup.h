// FreeGiftPopup: the free gifts, four tabs (daily sign-in, online reward, treasure, community)
// each with a marker that shows while something can be taken there (checked every second while
// the popup is open, so a cell completed by play time shows at once). instance() is the open one.
#pragma once

#include <vector>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Object.h"

class CoinImage;
class PopupOnlineReward;

class FreeGiftPopup : public engine::Component {
    PD_COMPONENT(FreeGiftPopup)
public:
    static FreeGiftPopup* instance();

    engine::Handle<CoinImage> coinText;
    std::vector<engine::Handle<engine::GameObject>> listTabs;       // children: selected look, unselected look
    std::vector<engine::Handle<engine::GameObject>> listTabPopups;  // one content per tab
    engine::Handle<engine::GameObject> objNotiDaily, objNotiOnline, objNotiTreasure, objNotiCommunity;
    engine::Handle<PopupOnlineReward> onlineReward;
    int selectedTab = 0;

    void CheckNoti();
    void CheckNotiDaily();
    void CheckNotiOnline();
    void CheckNotiTreasure();
    void CheckNotiCommunity();
    void OnTabSelected(int tabIndex);
    void AddCoinTapped();
    void RefreshCoin();
    void OnCloseTapped();

    void awake() override;
    void onEnable() override;
    void onDisable() override;
    void start() override;
    void onDestroy() override;
};
