/*
 * Presents a newly received item: enabling the popup plays the chest sound and springs the picture
 * up to full size. Both buttons hide the popup, and the try button then hands over to the game
 * manager.
 */
#include "rewards/ReceiveItemPopup.h"

#include "core/GameManagerData.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/layout/RegisterComponent.h"
#include "engine/tween/Tween.h"
#include "rewards/RewardContext.h"
#include "rewards/RewardGrant.h"

void ReceiveItemPopup::onEnable() {
    rewards::PlayEffect(engine(), rewards::SOUND_CHEST_REWARD);
    if (auto* item = objItem.get()) {
        // Set on each opening, since the previous one left the picture at full size.
        item->transform().setLocalScale({0.2f, 0.2f, 1});
        // OutBack overshoots 1.0 slightly before settling there.
        engine::tween::scale(engine(), item, 1.0f, 0.45f).setEase(engine::Ease::OutBack).setUnscaled();
    }
}

void ReceiveItemPopup::OnCloseTapped() { rewards::HidePopup(gameObject()); }

void ReceiveItemPopup::OnTryTapped() {
    rewards::HidePopup(gameObject());
    if (auto* gm = GameManagerData::instance()) gm->OnTryItemTapped();
}

PD_REGISTER_COMPONENT(ReceiveItemPopup) {
    bind
        .field("objItem", &ReceiveItemPopup::objItem)
        .handler("OnCloseTapped", &ReceiveItemPopup::OnCloseTapped)
        .handler("OnTryTapped", &ReceiveItemPopup::OnTryTapped);
}
