/*
 * Builds a slot's popup on the first showing and reuses it until it is destroyed. Enabling the
 * slot runs OnShow, which loads the instance if needed and activates it; OnHide hands over to the
 * popup's animator, whose onCompleted(false) switches the slot off.
 */
#include "ui/CachePopup.h"

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/layout/LayoutLoader.h"
#include "engine/layout/RegisterComponent.h"
#include "ui/AnimationPopup.h"
#include "ui/adapt/TabletLayout.h"

using namespace engine;

std::string CachePopup::templatePath() const {
    // checkTablet: the slot has a tablet variant, used when the screen has a tablet's shape.
    const std::string phone = "Popups/" + popupFileName;
    return checkTablet ? TabletLayout::Choose(engine().resources(), phone) : phone;
}

void CachePopup::OnShow() {
    // An instance already queued for destruction counts as gone; reusing it would show a popup
    // about to vanish.
    if (!objCache || objCache->isPendingDestroy()) {
        popupAnimation.reset();
        // Loaded inactive so that onCompleted is set before the popup is first enabled.
        LayoutResult r = LayoutLoader(engine()).loadInactive(templatePath(), gameObject());
        for (auto& e : r.errors) Log::error("layout " + e.text());
        if (!r.root) {
            Log::error("CachePopup " + gameObject()->path() + ": no popup " + templatePath());
            return;
        }
        objCache = r.root;
        if (auto* anim = r.root->getComponentInChildren<AnimationPopup>(true)) {
            popupAnimation = anim;
            Handle<GameObject> slot(gameObject());
            anim->onCompleted = [slot](bool isShow) {
                if (!isShow && slot) slot->setActive(false);
            };
        }
    }
    objCache->setActive(true);
}

void CachePopup::OnHide() {
    // An animator that is missing or inactive cannot play a hide and report back, so the slot is
    // switched off directly.
    if (popupAnimation && objCache && objCache->activeInHierarchy())
        popupAnimation->OnHide();
    else
        gameObject()->setActive(false);
}

void CachePopup::ForceDestroy() {
    if (objCache) engine().destroy(objCache.get());
    // Clearing both handles makes the next showing load a fresh popup.
    objCache.reset();
    popupAnimation.reset();
    gameObject()->setActive(false);
}

PD_REGISTER_COMPONENT(CachePopup) {
    bind.field("popupFileName", &CachePopup::popupFileName)
        .field("checkTablet", &CachePopup::checkTablet)
        .handler("OnHide", &CachePopup::OnHide)
        .handler("OnShow", &CachePopup::OnShow)
        .handler("ForceDestroy", &CachePopup::ForceDestroy);
}
