// StorePopup: the store: the coin balance and the daily deals (DailyDealShop) in a scroll view,
// with a shortcut to the more-coins popup.
#pragma once

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Object.h"

namespace engine {
class ScrollView;
}
class CoinImage;
class DailyDealShop;

class StorePopup : public engine::Component {
    PD_COMPONENT(StorePopup)
public:
    engine::Handle<CoinImage> txtCoin;
    engine::Handle<engine::ScrollView> scrollRect;
    engine::Handle<DailyDealShop> dailyDealShop;

    void RefreshCoin();
    void ShowPopupMoreCoin();
    void SnapToDaily();
    void OnCloseTapped();
    void onEnable() override;
};
