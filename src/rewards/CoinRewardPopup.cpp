/*
 * Plays the coin sound and pops the burst in on each opening, then hides the popup on close and
 * moves the tutorial on if it is at the quest claim step.
 */
#include "rewards/CoinRewardPopup.h"

#include "core/TutorialProgress.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/layout/RegisterComponent.h"
#include "engine/render/Label.h"
#include "engine/tween/Tween.h"
#include "rewards/RewardContext.h"
#include "rewards/RewardGrant.h"
#include "rewards/RewardTutorialGuide.h"

void CoinRewardPopup::onEnable() {
    rewards::PlayEffect(engine(), rewards::SOUND_COINS);
    if (auto* burst = objBurst.get()) {
        // The scale is put back to a fifth on every enable, because the tween leaves it at 1 and a
        // second opening would otherwise show no growth.
        burst->transform().setLocalScale({0.2f, 0.2f, 1});
        engine::tween::scale(engine(), burst, 1.0f, 0.45f).setEase(engine::Ease::OutBack).setUnscaled();
    }
}

void CoinRewardPopup::OnCloseTapped() {
    rewards::HidePopup(gameObject());
    // The tutorial's quest step waits for the claimed coins to be put away.
    if (TutorialProgress::Current() == rewards::TUTORIAL_QUEST_CLAIM_STEP) rewards::AdvanceTutorial(engine());
}

PD_REGISTER_COMPONENT(CoinRewardPopup) {
    bind
        .field("txtCoinValue", &CoinRewardPopup::txtCoinValue)
        .field("objBurst", &CoinRewardPopup::objBurst)
        .handler("OnCloseTapped", &CoinRewardPopup::OnCloseTapped);
}
