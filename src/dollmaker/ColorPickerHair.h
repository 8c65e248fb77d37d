// ColorPickerHair: the row of ready-made hair colours over the catalogue while a hair tab (front
// hair, back hair, eyebrows) is open, with a button that opens the free colour panel. A swatch
// tap tints the hair at once (one undo step). In the decoration scene the same component only
// opens the panel (for the photo's plain background).
#pragma once

#include <vector>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Object.h"

namespace engine {
class GameObject;
}

class ColorPickerHair : public engine::Component {
    PD_COMPONENT(ColorPickerHair)
public:
    std::vector<engine::Color> listHairColors;       // the swatches, in button order
    engine::Handle<engine::GameObject> objBar;       // shown only while one of showOnTabs is open
    std::vector<int> showOnTabs{1, 2, 4};

    void OnColorTapped(int index);
    void OnShowRGB();

    void update() override;
};
