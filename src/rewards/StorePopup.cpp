#include "rewards/StorePopup.h"

#include "engine/Engine.h"
#include "engine/layout/RegisterComponent.h"
#include "engine/ui/ScrollView.h"
#include "rewards/CoinImage.h"
#include "rewards/DailyDealShop.h"
#include "rewards/RewardContext.h"
#include "rewards/RewardGrant.h"
#include "services/FirebaseEventController.h"

void StorePopup::onEnable() {
    RefreshCoin();
    if (auto* fb = rewards::analytics(engine())) fb->LogEvent("store_show");
}

void StorePopup::RefreshCoin() {
    if (txtCoin) txtCoin->RefreshCoinView(true);
}

void StorePopup::ShowPopupMoreCoin() {
    rewards::ShowPopup(engine(), "PopupMoreCoin");
}

void StorePopup::SnapToDaily() {
    if (scrollRect) {
        scrollRect->stopMovement();
        scrollRect->setVerticalNormalizedPosition(1);  // the deals head the store
    }
}

void StorePopup::OnCloseTapped() { rewards::HidePopup(gameObject()); }

PD_REGISTER_COMPONENT(StorePopup) {
    bind
        .field("txtCoin", &StorePopup::txtCoin)
        .field("scrollRect", &StorePopup::scrollRect)
        .field("dailyDealShop", &StorePopup::dailyDealShop)
        .handler("ShowPopupMoreCoin", &StorePopup::ShowPopupMoreCoin)
        .handler("SnapToDaily", &StorePopup::SnapToDaily)
        .handler("OnCloseTapped", &StorePopup::OnCloseTapped);
}
