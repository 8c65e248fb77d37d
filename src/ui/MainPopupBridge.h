// MainPopupBridge: the popup hub. Lives under the persistent game manager (so its slots survive
// scene changes) and owns the shared popups: one CachePopup slot per line of Popups/manifest
// (see PopupManifest.h), opened by name with ShowPopup("PopupStore"), from code or from a layout
// button ({"handler": "MainPopupBridge.ShowPopup", "args": "PopupStore"}); the small notes are
// plain views. Reached through instance(); registered as the engine service IPopupHub.
#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "core/ports/PopupHub.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Object.h"

class CachePopup;

class MainPopupBridge : public engine::Component, public IPopupHub {
    PD_COMPONENT_NOCLONE(MainPopupBridge)
public:
    static MainPopupBridge* instance();

    engine::Handle<engine::GameObject> objPopupSavePhoto, objScreenshotNoti, objPopupScreenshotNotiFailed,
        objPopupTabInter, objPopupTutorialPhotoPermission;

    // Activates a slot (which builds its popup the first time).
    static void Open(const engine::Handle<CachePopup>& slot);
    // The slot of a manifest popup (its popup exists once shown), or nullptr for an unknown name.
    CachePopup* Slot(const std::string& name) const;
    // Adds the slot of a manifest popup (buildPopupHub does it for every line); the slot list
    // keeps the order they were added in.
    void AddSlot(const std::string& name, CachePopup* slot);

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
    void OnShowSettingPhotoPermission() override;
    void ShowPopupTutorialPhotoPermission();
    // The tutorial's permission question answered (the tutorial goes to its save or skip step).
    void OnTutorialPhotoPermissionYes();
    void OnTutorialPhotoPermissionNo();
    // The "saved to your gallery" note (shown by the flash when it ends).
    void ShowScreenshotNoti();

    // IPopupHub
    void ShowPopup(const std::string& name) override;
    void HidePopup(const std::string& name) override;
    bool HasPopup(const std::string& name) const override { return Slot(name) != nullptr; }
    void CloseFreeGift() override;
    void HideScreenshotNoti() override;
    void OnScreenshotFz(const std::string& spriteName) override;
    void OnScreenshotFz(const engine::Bitmap& picture) override;
    void DropScreenshotFz() override;
    void ShowScreenshotNotiFailed() override;

    void awake() override;
    void onDestroy() override;

private:
    // A note's view: the handle when a layout set it, else the object of its manifest slot.
    engine::GameObject* view(engine::Handle<engine::GameObject>& handle, const char* slotName);
    void hideView(engine::GameObject* v);
    // Opens the screenshot flash with its sound; its view of that type, if it has one.
    template <class View>
    View* openFlash();

    std::vector<std::pair<std::string, engine::Handle<CachePopup>>> slots_;
    std::function<void()> popupSavePhotoActionYes, popupSavePhotoActionNo;
    bool isShowedTutorialPhotoPermission = false;
};
