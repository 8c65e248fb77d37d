/*
 * Shows the loading cover and makes sure it goes away again, either through HideLoading() or
 * through a timer started with each showing.
 */
#include "services/KpPopupLoading.h"

#include "engine/GameObject.h"
#include "engine/layout/RegisterComponent.h"

void KpPopupLoading::ShowLoading(bool isHasIconAd, float timeOut) {
    gameObject()->setActive(true);
    if (engine::GameObject* icon = IconAds.get()) icon->setActive(isHasIconAd);
    // A delayed call runs on an inactive object too, so the cover's own timer is enough.
    engine::Handle<engine::GameObject> self(gameObject());
    // Unscaled time lets the cover close while the game is paused. A zero or negative timeOut
    // becomes a delay of 0, not an unlimited showing.
    invoke("HideLoading", timeOut > 0 ? timeOut : 0, [self] {
        if (engine::GameObject* o = self.get()) o->setActive(false);
    }, engine::TimeMode::Unscaled);
}

void KpPopupLoading::HideLoading() {
    // Otherwise the old timer could close a later showing early.
    cancelInvoke("HideLoading");
    gameObject()->setActive(false);
}

bool KpPopupLoading::IsShown() const { return gameObject()->activeSelf(); }

PD_REGISTER_COMPONENT(KpPopupLoading) {
    bind.field("IconAds", &KpPopupLoading::IconAds)
        .handler("HideLoading", &KpPopupLoading::HideLoading);
}
