// DecoreItemButton: one item of a decoration catalogue page. Tapping it places the item (or
// changes the background); an item behind a video asks for one first; a new tag clears on tap.
#pragma once

#include <string>

#include "dollmaker/DollArtSet.h"
#include "engine/Component.h"
#include "engine/Object.h"

namespace engine {
class GameObject;
}

class DecoreItemButton : public engine::Component {
    PD_COMPONENT_NOCLONE(DecoreItemButton)
public:
    ItemConditionType unlockCondition = ItemConditionType::NONE;
    int decoreId = 1;
    int decoreItemIndex = 0;
    std::string spriteName;  // the picture; its base name is the item's analytics id
    engine::Handle<engine::GameObject> objAdIcon, objNewTag;
    bool isAvailable = true;

    static const char* GetDecoreItemCategory(int index);
    void RefreshState();
    void OnClick();
    void OnAdTapped();
    void onEnable() override { RefreshState(); }
};
