// IPopupHub: the popup hub calls the core makes (hide cached popups, close the free gift,
// screenshot flash and note). The hub registers itself as the engine service IPopupHub.
#pragma once

#include <string>

#include "platform/Gallery.h"

enum class HubPopup { Spin, Store, Quest, Wardrobe };

class IPopupHub {
public:
    virtual ~IPopupHub() = default;
    // CachePopup.OnHide of that popup when it was created; nothing otherwise.
    virtual void HideCached(HubPopup popup) = 0;
    // When a free gift popup exists: deactivate its parent and destroy it.
    virtual void CloseFreeGift() = 0;
    virtual void HideScreenshotNoti() = 0;
    // Shows a captured picture in the screenshot flash: as the picture itself (gallery saves)
    // or by the name of a sprite made from it. Both do nothing unless the hub overrides them.
    virtual void OnScreenshotFz(const platform::ImageRGBA& /*picture*/) {}
    virtual void OnScreenshotFz(const std::string& /*spriteName*/) {}
};
