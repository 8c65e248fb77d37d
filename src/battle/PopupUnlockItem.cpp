/*
 * Offers two ways to unlock an item and runs the callback of the one chosen. Show stores both
 * callbacks; a button that goes through clears both, so one showing leads to one action at most.
 * The panel is told to hide before the action runs.
 */
#include "battle/PopupUnlockItem.h"

#include "battle/BattleSound.h"
#include "core/GameManagerData.h"
#include "core/UserData.h"
#include "engine/layout/RegisterComponent.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/render/Label.h"
#include "engine/ui/Button.h"
#include "services/FirebaseEventController.h"
#include "ui/AnimationPopup.h"

void PopupUnlockItem::Show(std::function<void()> watchAd, std::function<void()> useCoins) {
    watchAdAction = std::move(watchAd);
    useGemAction = std::move(useCoins);
    if (gameObject()->activeSelf()) onEnable();  // already open: re-read the balance
    gameObject()->setActive(true);
}

void PopupUnlockItem::onEnable() {
    // 499 coins disable the button, 500 enable it.
    if (auto* b = buttonPrice.get()) b->setInteractable(UserData::coin() >= unlock_price);
    if (auto* t = textPrice.get()) t->setText(std::to_string(unlock_price));
}

void PopupUnlockItem::hide() {
    AnimationPopup* anim = popupAnimation.get();
    if (!anim) anim = gameObject()->getComponentInChildren<AnimationPopup>(true);
    // An inactive animation could not play the hide, so the object is switched off directly.
    if (anim && anim->isActiveAndEnabled())
        anim->OnHide();
    else
        gameObject()->setActive(false);
}

void PopupUnlockItem::OnWatchAdTapped() {
    battle::PlaySound(engine(), battle::sound::click);
    // Taken into a local and run last, so the action may call Show again without its new callbacks
    // being cleared here.
    auto action = std::move(watchAdAction);
    watchAdAction = nullptr;
    useGemAction = nullptr;
    hide();
    if (action) action();
}

void PopupUnlockItem::OnPriceTapped() {
    battle::PlaySound(engine(), battle::sound::click);
    if (UserData::coin() < unlock_price || !useGemAction) return;  // a stale tap pays nothing
    // Taken before the action runs, which therefore sees the reduced balance: 620 becomes 120.
    UserData::setCoin(UserData::coin() - unlock_price);
    auto action = std::move(useGemAction);
    watchAdAction = nullptr;
    useGemAction = nullptr;
    hide();
    action();
    if (auto* fb = engine().service<FirebaseEventController>()) {
        auto* gm = GameManagerData::instance();
        // Without game data the event reports day 1 and session 1.
        fb->LogEventCurrencySpend("popup_unlock_item", unlock_price, gm ? gm->userActiveDay : 1, gm ? gm->userSession : 1);
    }
}

void PopupUnlockItem::OnCloseTapped() {
    battle::PlaySound(engine(), battle::sound::click);
    watchAdAction = nullptr;
    useGemAction = nullptr;
    hide();
}

PD_REGISTER_COMPONENT(PopupUnlockItem) {
    bind
        .field("buttonPrice", &PopupUnlockItem::buttonPrice)
        .field("textPrice", &PopupUnlockItem::textPrice)
        .field("popupAnimation", &PopupUnlockItem::popupAnimation)
        .handler("OnWatchAdTapped", &PopupUnlockItem::OnWatchAdTapped)
        .handler("OnPriceTapped", &PopupUnlockItem::OnPriceTapped)
        .handler("OnCloseTapped", &PopupUnlockItem::OnCloseTapped);
}
