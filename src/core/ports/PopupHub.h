// IPopupHub: the popup hub as the rest of the game reaches it (engine service IPopupHub, set by
// the hub): popups opened and hidden by their name in Popups/manifest, the free gift, the
// screenshot flash and note.
#pragma once

#include <string>

#include "platform_api/Gallery.h"

enum class HubPopup { Spin, Store, Quest, Wardrobe };

class IPopupHub {
public:
    virtual ~IPopupHub() = default;
    // Opens the popup listed under that name in Popups/manifest (built the first time, then
    // reused); an unknown name is logged and nothing opens.
    virtual void ShowPopup(const std::string& name) = 0;
    // Hides that popup (its closing animation) when it was created; nothing otherwise.
    virtual void HidePopup(const std::string& name) = 0;
    // Whether the manifest lists the name.
    virtual bool HasPopup(const std::string& name) const = 0;
    void HideCached(HubPopup popup) { HidePopup(popupName(popup)); }
    static const char* popupName(HubPopup popup) {
        switch (popup) {
            case HubPopup::Spin: return "PopupSpin";
            case HubPopup::Store: return "PopupStore";
            case HubPopup::Quest: return "PopupQuest";
            case HubPopup::Wardrobe: return "PopupWardrobe";
        }
        return "";
    }
    // When a free gift popup exists: deactivate its parent and destroy it.
    virtual void CloseFreeGift() = 0;
    virtual void HideScreenshotNoti() = 0;
    // Shows a captured picture in the screenshot flash: as the picture itself (gallery saves)
    // or by the name of a sprite made from it. Both do nothing unless the hub overrides them.
    virtual void OnScreenshotFz(const engine::Bitmap& /*picture*/) {}
    virtual void OnScreenshotFz(const std::string& /*spriteName*/) {}
    // Destroys the flash popup (a share captures the screen: the flash must not be in it).
    virtual void DropScreenshotFz() {}
    // The short "could not save the picture" note.
    virtual void ShowScreenshotNotiFailed() {}
    // A refused gallery permission: the tutorial's permission step, or else the dialog that
    // tells the player where to allow it.
    virtual void OnShowSettingPhotoPermission() {}
};
