// CustomBannerWithScence: a screen's say on the banner strip. Only the home screen keeps the
// collapsible banner; everywhere else (or with the remote switch collapsible_banner off) the
// banner is hidden and shown again at the top. It then tells the game manager where the strip
// is, so UIContainer and SafeAreaTop make room for it.
#pragma once

#include "engine/Component.h"

class CustomBannerWithScence : public engine::Component {
    PD_COMPONENT(CustomBannerWithScence)
public:
    bool isHomeScreen = false;
    void start() override;
};
