/*
 * Puts a layout-file popup on screen, reusing the scene's own instance when there is one that is
 * not being destroyed. Preparation runs while the root is inactive, so data set there is in place
 * before the popup is enabled.
 */
#include "dollmaker/PopupLoader.h"

#include "engine/Log.h"
#include "engine/layout/LayoutLoader.h"
#include "engine/render/Canvas.h"
#include "ui/AnimationPopup.h"

using namespace engine;

namespace PopupLoader {

GameObject* OpenRoot(GameObject* anyObject, const std::string& layout, Component* (*existing)(Engine&),
                     const std::function<void(GameObject&)>& beforeShow) {
    if (!anyObject) return nullptr;
    Engine& e = anyObject->engine();
    GameObject* root = nullptr;
    if (Component* c = existing(e); c && !c->gameObject()->isPendingDestroy()) root = c->gameObject();
    if (!root) {
        GameObject* host = anyObject;
        // The walk does not stop at the first canvas, so the last one met wins; with no canvas
        // above, the popup goes under anyObject itself.
        for (GameObject* o = anyObject; o; o = o->parent())
            if (o->getComponent<Canvas>()) host = o;
        LayoutResult r = LayoutLoader(e).loadInactive(layout, host);
        for (auto& err : r.errors) Log::error("layout " + err.text());
        if (!r.root) {
            Log::error("popup " + layout + " could not be loaded");
            return nullptr;
        }
        root = r.root;
    }
    root->setAsLastSibling();
    // A popup already on screen is switched off first, so that the setActive(true) below is a real
    // change of state.
    if (root->activeSelf()) root->setActive(false);
    if (beforeShow) beforeShow(*root);  // a fresh showing re-reads its data
    root->setActive(true);
    return root;
}

void Close(GameObject* popupRoot) {
    if (!popupRoot) return;
    if (auto* anim = popupRoot->getComponent<AnimationPopup>())
        anim->OnHide();
    else
        popupRoot->setActive(false);
}

}  // namespace PopupLoader
