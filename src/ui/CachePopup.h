// CachePopup: a popup slot. The first time the slot is shown it creates its popup from the
// layout "Popups/<popupFileName>" (with checkTablet, "Popups/tablet_<popupFileName>" on a screen
// shaped like a tablet when that file exists; see ui/adapt/TabletLayout.h) as its
// child and keeps it; later showings reuse the instance, so its state survives between them.
// A popup is opened by activating the slot's object and closed with OnHide; when the popup's
// hide animation ends the slot deactivates itself.
#pragma once

#include <string>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Object.h"

#include "ui/AnimationPopup.h"

class CachePopup : public engine::Component {
    PD_COMPONENT(CachePopup)
public:
    std::string popupFileName;
    bool checkTablet = false;

    void OnShow();
    void OnHide();
    void ForceDestroy();
    std::string templatePath() const;

    engine::GameObject* instance() const { return objCache.get(); }
    AnimationPopup* animator() const { return popupAnimation.get(); }
    template <class T>
    T* GetOriginComponent() const {
        if (!objCache) return nullptr;
        if (auto* t = objCache->getComponent<T>()) return t;
        return objCache->getComponentInChildren<T>(true);
    }

    void onEnable() override { OnShow(); }

private:
    engine::Handle<engine::GameObject> objCache;
    engine::Handle<AnimationPopup> popupAnimation;
};
