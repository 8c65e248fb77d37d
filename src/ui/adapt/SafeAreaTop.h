// SafeAreaTop: moves a top bar below a notch. On a phone whose safe area is shorter than the
// screen, it takes y = safeAnchorYWhenBannerTop while the banner strip is at the top (when
// checkBannerTop) and y = safeAnchorY while it is at the bottom (when checkBannerBottom).
// Without a notch it stays where the layout put it.
#pragma once

#include "engine/Component.h"

class SafeAreaTop : public engine::Component {
    PD_COMPONENT(SafeAreaTop)
public:
    bool checkBannerBottom = true;
    float safeAnchorY = 0;
    bool checkBannerTop = false;
    float safeAnchorYWhenBannerTop = 0;

    void Apply();
    void start() override { Apply(); }
};
