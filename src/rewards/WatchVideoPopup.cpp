#include "rewards/WatchVideoPopup.h"

#include "core/UserData.h"
#include "engine/Engine.h"
#include "engine/layout/ComponentRegistry.h"
#include "rewards/RewardGrant.h"
#include "ui/GameAdPolicy.h"

void WatchVideoPopup::OnYesTapped() {
    engine::Handle<WatchVideoPopup> self(this);
    gameAds(engine()).ShowVideo("popup_video", "video_reward", [self] {
        if (!self) return;
        if (self->adRewardAction) self->adRewardAction();
        UserData::setQuestCountAds(UserData::questCountAds() + 1);
        rewards::HidePopup(self->gameObject());
    });
}

void WatchVideoPopup::OnCloseTapped() { rewards::HidePopup(gameObject()); }

void PopupAdVideo::OnYesTapped() {
    if (actionYesTapped) actionYesTapped();
}

void PopupAdVideo::OnHide() { rewards::HidePopup(gameObject()); }

namespace rewards {
void registerWatchVideoPopups(engine::ComponentRegistry& r) {
    r.type<WatchVideoPopup>()
        .handler("OnYesTapped", &WatchVideoPopup::OnYesTapped)
        .handler("OnCloseTapped", &WatchVideoPopup::OnCloseTapped);
    r.type<PopupAdVideo>().handler("OnYesTapped", &PopupAdVideo::OnYesTapped).handler("OnHide", &PopupAdVideo::OnHide);
}
}  // namespace rewards
