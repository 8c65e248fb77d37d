// StorePopup: the store: the coin balance and the daily deals (DailyDealShop) in a scroll view,
// with a shortcut to the more-coins popup. At the guided tutorial's last step it gives one deal
// for free: its guide points at the deal, whose button then takes it without a price; closing
// the store without it ends the tutorial all the same.
#pragma once

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Object.h"

namespace engine {
class ScrollView;
}
class CoinImage;
class DailyDealShop;
class RewardTutorialGuide;

class StorePopup : public engine::Component {
    PD_COMPONENT(StorePopup)
public:
    engine::Handle<CoinImage> txtCoin;
    engine::Handle<engine::ScrollView> scrollRect;
    engine::Handle<DailyDealShop> dailyDealShop;
    engine::Handle<RewardTutorialGuide> goTutorialDaily;
    bool tutorialRunning = false;

    void CheckTutorial();
    // Ends the tutorial's store step: the guide goes and the store scrolls again; advance moves
    // the tutorial on (its last step, so it is over).
    void EndTutorial(bool advance);
    void RefreshCoin();
    void ShowPopupMoreCoin();
    void SnapToDaily();
    void OnCloseTapped();
    void onEnable() override;
    void onDisable() override;
};
