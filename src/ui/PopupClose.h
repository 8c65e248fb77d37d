// ClosePopup: hides the popup an object belongs to the way its owner expects: through its
// CachePopup slot when it has one (the slot deactivates after the hide animation), else its
// own AnimationPopup, else by deactivating it.
#pragma once

namespace engine {
class GameObject;
}

void ClosePopup(engine::GameObject& popupRoot);
