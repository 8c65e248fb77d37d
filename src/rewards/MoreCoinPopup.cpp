/*
 * Pays a configured number of coins for a watched video. Enabling the popup reads the amount, a
 * tap on the ad button starts the video, and its callback pays that amount, counts the ad for the
 * quests and hides the popup.
 */
#include "rewards/MoreCoinPopup.h"

#include "core/UserData.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/layout/RegisterComponent.h"
#include "engine/render/Label.h"
#include "rewards/RewardContext.h"
#include "rewards/RewardGrant.h"
#include "ads/IAdController.h"

void MoreCoinPopup::onEnable() {
    rewardCoin = rewards::config(engine()).popup_moreCoin_reward;
    // A negative config value becomes 0, so -50 shows as "+0" and cannot take coins away.
    if (rewardCoin < 0) rewardCoin = 0;
    if (txtReward) txtReward->setText("+" + std::to_string(rewardCoin));
}

void MoreCoinPopup::OnAdTapped() {
    engine::Handle<MoreCoinPopup> self(this);
    adController(engine()).ShowVideo("popup_more_coin", "coin_" + std::to_string(rewardCoin), [self] {
        // The callback may run after the popup is gone, hence the handle test.
        if (self) self->OnAdRewarded();
    });
}

void MoreCoinPopup::OnAdRewarded() {
    rewards::GiveCoins(engine(), rewardCoin, "popup_more_coin");
    UserData::setQuestCountAds(UserData::questCountAds() + 1);
    rewards::HidePopup(gameObject());
}

void MoreCoinPopup::OnCloseTapped() { rewards::HidePopup(gameObject()); }

PD_REGISTER_COMPONENT(MoreCoinPopup) {
    bind
        .field("txtReward", &MoreCoinPopup::txtReward)
        .field("rewardCoin", &MoreCoinPopup::rewardCoin)
        .handler("OnAdTapped", &MoreCoinPopup::OnAdTapped)
        .handler("OnCloseTapped", &MoreCoinPopup::OnCloseTapped);
}
