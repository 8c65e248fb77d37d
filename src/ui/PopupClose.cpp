/*
 * Climbs from the given object to an AnimationPopup and on to a CachePopup, and lets the outermost
 * of the two that it finds do the hiding.
 */
#include "ui/PopupClose.h"

#include "engine/GameObject.h"
#include "ui/AnimationPopup.h"
#include "ui/CachePopup.h"

void ClosePopup(engine::GameObject& popupRoot) {
    if (auto* anim = popupRoot.getComponentInParent<AnimationPopup>()) {
        if (auto* slot = anim->gameObject()->getComponentInParent<CachePopup>()) {
            slot->OnHide();
            return;
        }
        anim->OnHide();
        return;
    }
    // Covers a slot whose popup has no AnimationPopup.
    if (auto* slot = popupRoot.getComponentInParent<CachePopup>()) {
        slot->OnHide();
        return;
    }
    popupRoot.setActive(false);
}
