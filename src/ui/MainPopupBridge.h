// MainPopupBridge: the popup hub. Lives under the persistent game manager (so its slots survive
// scene changes) and owns the shared popups: each feature popup is a CachePopup slot opened by
// activating it; the small notes are plain views. Reached through instance(); registered as the
// engine service IPopupHub for the game core.
#pragma once

#include <functional>
#include <string>

#include "core/ports/PopupHub.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Object.h"

class CachePopup;

class MainPopupBridge : public engine::Component, public IPopupHub {
    PD_COMPONENT_NOCLONE(MainPopupBridge)
public:
    static MainPopupBridge* instance();

    engine::Handle<CachePopup> popupCacheWardrobe, popupCacheStore, popupCacheDaily, popupCacheSpin,
        popupCacheGallery, popupCacheQuest, popupPreviewPhoto, popupCacheScreenshotFz, popupCachePhotoPermission,
        popupCacheFreeGift, popupCacheMoreCoin, popupCacheSkipTutorial;
    engine::Handle<engine::GameObject> objPopupSavePhoto, objScreenshotNoti, objPopupScreenshotNotiFailed,
        objPopupTabInter, objPopupTutorialPhotoPermission;

    // Activates a slot (which builds its popup the first time).
    static void Open(const engine::Handle<CachePopup>& slot);

    void DisplayPopupSkipTutorial(bool isShow);
    void OnShowWardrobe() { DisplayWardrobe(false); }
    void OnShowHalloween() { DisplayWardrobe(true); }
    void DisplayWardrobe(bool isHalloween);
    void ShowGallery(bool refreshData);
    void ShowPopupSavePhoto(std::function<void()> actionYes, std::function<void()> actionNo);
    void PopupSavePhotoYesTapped();
    void PopupSavePhotoNoTapped();
    void HidePopupSavePhoto();
    void CheckPopupTabInter();
    void OnShowSettingPhotoPermission();
    void ShowPopupTutorialPhotoPermission();

    // IPopupHub
    void HideCached(HubPopup popup) override;
    void CloseFreeGift() override;
    void HideScreenshotNoti() override;
    void OnScreenshotFz(const std::string& spriteName) override;

    void awake() override;
    void onDestroy() override;

private:
    std::function<void()> popupSavePhotoActionYes, popupSavePhotoActionNo;
    bool isShowedTutorialPhotoPermission = false;
};
