#include "ui/MainPopupBridge.h"

#include "core/ports/SoundHub.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "ui/AnimationPopup.h"
#include "ui/CachePopup.h"
#include "ui/GameAdPolicy.h"
#include "ui/HubViews.h"

namespace {
MainPopupBridge* g_hub = nullptr;

// The IPopupHub service points at the live hub; it outlives nothing.
struct HubForwarder : IPopupHub {
    void HideCached(HubPopup p) override {
        if (g_hub) g_hub->HideCached(p);
    }
    void CloseFreeGift() override {
        if (g_hub) g_hub->CloseFreeGift();
    }
    void HideScreenshotNoti() override {
        if (g_hub) g_hub->HideScreenshotNoti();
    }
    void OnScreenshotFz(const std::string& s) override {
        if (g_hub) g_hub->OnScreenshotFz(s);
    }
};
}  // namespace

MainPopupBridge* MainPopupBridge::instance() { return g_hub; }

void MainPopupBridge::awake() {
    g_hub = this;
    if (!engine().service<IPopupHub>()) engine().setService<IPopupHub>(std::make_shared<HubForwarder>());
}

void MainPopupBridge::onDestroy() {
    if (g_hub == this) g_hub = nullptr;
}

void MainPopupBridge::Open(const engine::Handle<CachePopup>& slot) {
    if (!slot) {
        engine::Log::warning("MainPopupBridge: popup slot not set");
        return;
    }
    if (slot->gameObject()->activeSelf())
        slot->OnShow();
    else
        slot->gameObject()->setActive(true);
}

void MainPopupBridge::DisplayPopupSkipTutorial(bool isShow) {
    if (isShow)
        Open(popupCacheSkipTutorial);
    else if (popupCacheSkipTutorial)
        popupCacheSkipTutorial->OnHide();
}

void MainPopupBridge::DisplayWardrobe(bool isHalloween) {
    Open(popupCacheWardrobe);
    if (!popupCacheWardrobe) return;
    auto* view = popupCacheWardrobe->GetOriginComponent<WardrobeView>();
    if (view) {
        view->isHalloweenShow = isHalloween;
        view->RefreshTitleText();
    }
    if (auto* anim = popupCacheWardrobe->animator()) {
        engine::Handle<WardrobeView> v(view);
        anim->onAnimationCompleted = [v](bool isShow) {
            if (v) v->setListEnabled(isShow);
        };
    }
}

void MainPopupBridge::ShowGallery(bool refreshData) {
    Open(popupCacheGallery);
    if (!popupCacheGallery) return;
    auto* anim = popupCacheGallery->animator();
    if (!anim) return;
    engine::Handle<GalleryView> v(popupCacheGallery->GetOriginComponent<GalleryView>());
    anim->onAnimationCompleted = [v, refreshData](bool isShow) {
        if (!v) return;
        v->setHolderActive(isShow);
        if (!isShow) return;
        if (refreshData)
            v->ForceRefreshData();
        else
            v->LoadPreviewPhotos();
    };
}

void MainPopupBridge::ShowPopupSavePhoto(std::function<void()> actionYes, std::function<void()> actionNo) {
    popupSavePhotoActionYes = std::move(actionYes);
    popupSavePhotoActionNo = std::move(actionNo);
    if (objPopupSavePhoto) objPopupSavePhoto->setActive(true);
}

void MainPopupBridge::PopupSavePhotoYesTapped() {
    if (popupSavePhotoActionYes) popupSavePhotoActionYes();
}

void MainPopupBridge::PopupSavePhotoNoTapped() {
    if (popupSavePhotoActionNo) popupSavePhotoActionNo();
}

void MainPopupBridge::HidePopupSavePhoto() {
    if (objPopupSavePhoto) {
        if (auto* anim = objPopupSavePhoto->getComponent<AnimationPopup>())
            anim->OnHide();
        else
            objPopupSavePhoto->setActive(false);
    }
    popupSavePhotoActionYes = nullptr;
    popupSavePhotoActionNo = nullptr;
}

void MainPopupBridge::CheckPopupTabInter() {
    if (gameAds(engine()).IsInterAvailable() && objPopupTabInter) objPopupTabInter->setActive(true);
}

void MainPopupBridge::OnShowSettingPhotoPermission() {
    // The gallery permission step belongs to the guided tutorial; without a tutorial running
    // nothing is shown.
    if (isShowedTutorialPhotoPermission) return;
    isShowedTutorialPhotoPermission = true;
    invoke("ShowPopupTutorialPhotoPermission", 0.15f, [this] { ShowPopupTutorialPhotoPermission(); });
}

void MainPopupBridge::ShowPopupTutorialPhotoPermission() {
    if (objPopupTutorialPhotoPermission) objPopupTutorialPhotoPermission->setActive(true);
}

void MainPopupBridge::HideCached(HubPopup popup) {
    engine::Handle<CachePopup> slot;
    switch (popup) {
        case HubPopup::Spin: slot = popupCacheSpin; break;
        case HubPopup::Store: slot = popupCacheStore; break;
        case HubPopup::Quest: slot = popupCacheQuest; break;
        case HubPopup::Wardrobe: slot = popupCacheWardrobe; break;
    }
    if (slot && slot->instance()) slot->OnHide();
}

void MainPopupBridge::CloseFreeGift() {
    if (popupCacheFreeGift && popupCacheFreeGift->instance()) popupCacheFreeGift->ForceDestroy();
}

void MainPopupBridge::HideScreenshotNoti() {
    if (objScreenshotNoti) objScreenshotNoti->setActive(false);
}

void MainPopupBridge::OnScreenshotFz(const std::string& spriteName) {
    Open(popupCacheScreenshotFz);
    if (auto* sound = engine().service<ISoundHub>()) sound->PlaySound(13);
    if (popupCacheScreenshotFz)
        if (auto* fx = popupCacheScreenshotFz->GetOriginComponent<ScreenshotFxView>()) fx->setTargetSprite(spriteName);
}
