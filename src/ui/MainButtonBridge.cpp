/*
 * Turns menu buttons into calls on the popup hub, and the paint button into a scene change through
 * the game manager. The hub is looked up again at each tap, and without it or the manager the tap
 * does nothing.
 */
#include "ui/MainButtonBridge.h"

#include "core/GameManagerData.h"
#include "core/UserData.h"
#include "engine/layout/RegisterComponent.h"
#include "ui/AnimationPopup.h"
#include "ui/CachePopup.h"
#include "ui/MainPopupBridge.h"

namespace {
MainPopupBridge* hub() { return MainPopupBridge::instance(); }
}  // namespace

void MainButtonBridge::OpenWardrobe() {
    if (auto* h = hub()) h->OnShowWardrobe();
}
void MainButtonBridge::OpenHalloween() {
    if (auto* h = hub()) h->OnShowHalloween();
}
void MainButtonBridge::OpenQuest() {
    if (auto* h = hub()) h->ShowPopup("PopupQuest");
}
void MainButtonBridge::OpenStore() {
    if (auto* h = hub()) h->ShowPopup("PopupStore");
}
// The slot name differs from the button's: sign-in opens PopupDaily, just as reward opens
// PopupFreeGift. These names must match the slots of the hub, which only warns about an unknown
// one.
void MainButtonBridge::OpenSignin() {
    if (auto* h = hub()) h->ShowPopup("PopupDaily");
}
void MainButtonBridge::OpenSpin() {
    if (auto* h = hub()) h->ShowPopup("PopupSpin");
}
void MainButtonBridge::OpenReward() {
    if (auto* h = hub()) h->ShowPopup("PopupFreeGift");
}
void MainButtonBridge::OpenGallery() {
    // The flag is read at the tap and decides whether the gallery rebuilds its data or just loads
    // its previews.
    if (auto* h = hub()) h->ShowGallery(UserData::hasNewImageData());
}
void MainButtonBridge::OnPaintTapped() {
    if (auto* gm = GameManagerData::instance()) gm->LoadToScene(3, 1);
}

PD_REGISTER_COMPONENT(MainButtonBridge) {
    bind.handler("OnWardrobeTapped", &MainButtonBridge::OnWardrobeTapped)
        .handler("OnHalloweenTapped", &MainButtonBridge::OnHalloweenTapped)
        .handler("OnQuestTapped", &MainButtonBridge::OnQuestTapped)
        .handler("OnStoreTapped", &MainButtonBridge::OnStoreTapped)
        .handler("OnSigninTapped", &MainButtonBridge::OnSigninTapped)
        .handler("OnSpinTapped", &MainButtonBridge::OnSpinTapped)
        .handler("OnRewardTapped", &MainButtonBridge::OnRewardTapped)
        .handler("OnGalleryTapped", &MainButtonBridge::OnGalleryTapped)
        .handler("OnPaintTapped", &MainButtonBridge::OnPaintTapped);
}
