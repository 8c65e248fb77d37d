// PopupLoader: opens the doll maker's popups in whatever scene shows them. A popup is a layout
// file ("Popups/...") whose root carries the popup's component and an AnimationPopup. Open finds
// the scene's instance (shown or hidden) or loads the file on the outermost canvas above
// `anyObject`, brings it to the front and shows it; Close runs the hide animation.
#pragma once

#include <functional>
#include <string>

#include "engine/Engine.h"
#include "engine/GameObject.h"

namespace PopupLoader {

// The root of a fresh or reused instance of `layout`; `existing` finds the scene's instance.
// `beforeShow` runs on the popup's component after loading and before it is shown.
engine::GameObject* OpenRoot(engine::GameObject* anyObject, const std::string& layout,
                             engine::Component* (*existing)(engine::Engine&),
                             const std::function<void(engine::GameObject&)>& beforeShow);

template <class T>
T* Open(engine::GameObject* anyObject, const std::string& layout, const std::function<void(T&)>& beforeShow = nullptr) {
    engine::GameObject* root = OpenRoot(
        anyObject, layout, [](engine::Engine& e) -> engine::Component* { return e.findObjectOfType<T>(true); },
        [&](engine::GameObject& r) {
            if (auto* t = r.getComponent<T>(); t && beforeShow) beforeShow(*t);
        });
    return root ? root->getComponent<T>() : nullptr;
}

void Close(engine::GameObject* popupRoot);

}  // namespace PopupLoader
