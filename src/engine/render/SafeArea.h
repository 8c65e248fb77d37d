// SafeArea: fits its rect into the screen's safe area (Screen::safeArea), so what is below stays
// clear of notches. It sets its anchors to the safe area's fraction of its canvas's screen area
// (offsets zero) whenever the safe area or the screen size changes.
#pragma once

#include "engine/Component.h"
#include "engine/Math.h"

namespace engine {

class SafeArea : public Component {
    PD_COMPONENT(SafeArea)
public:
    SafeArea() = default;
    // Applies the current safe area now (also runs on enable and in every lateUpdate).
    void apply();
    void onEnable() override { apply(); }
    void lateUpdate() override { apply(); }
    // Which edges follow the safe area (the others stay at the full screen).
    bool fitTop = true, fitBottom = true, fitLeft = true, fitRight = true;
};

}  // namespace engine
