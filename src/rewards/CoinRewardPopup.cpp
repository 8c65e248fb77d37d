#include "rewards/CoinRewardPopup.h"

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/layout/RegisterComponent.h"
#include "engine/render/Label.h"
#include "engine/tween/Tween.h"
#include "rewards/RewardContext.h"
#include "rewards/RewardGrant.h"

void CoinRewardPopup::onEnable() {
    rewards::PlayEffect(engine(), rewards::SOUND_COINS);
    if (auto* burst = objBurst.get()) {
        burst->transform().setLocalScale({0.2f, 0.2f, 1});
        engine::tween::scale(engine(), burst, 1.0f, 0.45f).setEase(engine::Ease::OutBack).setUnscaled();
    }
}

void CoinRewardPopup::OnCloseTapped() { rewards::HidePopup(gameObject()); }

PD_REGISTER_COMPONENT(CoinRewardPopup) {
    bind
        .field("txtCoinValue", &CoinRewardPopup::txtCoinValue)
        .field("objBurst", &CoinRewardPopup::objBurst)
        .handler("OnCloseTapped", &CoinRewardPopup::OnCloseTapped);
}
