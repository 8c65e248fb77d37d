/*
 * Connects the buttons of two video prompts to actions set from outside. WatchVideoPopup starts
 * the video itself and hides once its callback has run, whereas PopupAdVideo just calls its action
 * and leaves the rest to it.
 */
#include "rewards/WatchVideoPopup.h"

#include "core/UserData.h"
#include "engine/Engine.h"
#include "engine/layout/RegisterComponent.h"
#include "rewards/RewardGrant.h"
#include "ads/IAdController.h"

void WatchVideoPopup::OnYesTapped() {
    engine::Handle<WatchVideoPopup> self(this);
    adController(engine()).ShowVideo("popup_video", "video_reward", [self] {
        // The callback may come after the popup has gone, and the reward action with it.
        if (!self) return;
        if (self->adRewardAction) self->adRewardAction();
        // Counts even when no reward action is set.
        UserData::setQuestCountAds(UserData::questCountAds() + 1);
        rewards::HidePopup(self->gameObject());
    });
}

void WatchVideoPopup::OnCloseTapped() { rewards::HidePopup(gameObject()); }

void PopupAdVideo::OnYesTapped() {
    auto action = actionYesTapped;  // the action may close the popup, which clears it
    if (action) action();
}

void PopupAdVideo::OnHide() { rewards::HidePopup(gameObject()); }

PD_REGISTER_COMPONENT(WatchVideoPopup) {
    bind
        .handler("OnYesTapped", &WatchVideoPopup::OnYesTapped)
        .handler("OnCloseTapped", &WatchVideoPopup::OnCloseTapped);
}

PD_REGISTER_COMPONENT(PopupAdVideo) {
    bind.handler("OnYesTapped", &PopupAdVideo::OnYesTapped).handler("OnHide", &PopupAdVideo::OnHide);
}
