// ReceiveItemPopup: the game manager's "new item" popup: the item's picture in a burst of light,
// an OK button and, for doll items, a button that tries the item on in the doll maker.
#pragma once

#include "engine/Component.h"
#include "engine/Object.h"

namespace engine {
class GameObject;
}

class ReceiveItemPopup : public engine::Component {
    PD_COMPONENT(ReceiveItemPopup)
public:
    engine::Handle<engine::GameObject> objItem;  // pops in when the popup opens

    void OnCloseTapped();
    void OnTryTapped();
    void onEnable() override;
};
