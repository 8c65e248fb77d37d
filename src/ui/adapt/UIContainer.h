// UIContainer: a screen part that makes room for the banner strip. With the banner at the
// bottom it sits 150 units up (250 on a phone with a notch, whose safe area is shorter than
// the screen); with the banner at the top it goes back to 0, so a banner moved from the bottom
// to the top leaves no gap. The game manager updates every container after placing the strip.
// Where the platform takes the banner's strip beside the game (Screen::platformReservesStrips,
// the desktop's test ad network) the canvases already leave it out and the container stays at 0.
#pragma once

#include "engine/Component.h"

class UIContainer : public engine::Component {
    PD_COMPONENT(UIContainer)
public:
    static constexpr float positionYForBannerBottom = 150;
    static constexpr float positionYForBannerBottomNotch = 250;
    static constexpr float positionYForBannerTop = 0;

    bool UpdateOnStart = true;

    void UpdatePosition();
    // The position for a banner strip at the bottom or the top.
    static float PositionY(bool bannerBottom, bool notch);
    // Every live container (after the banner strip moved).
    static void UpdateAll(engine::Engine& engine);

    void start() override {
        if (UpdateOnStart) UpdatePosition();
    }
};
