// CustomBannerWithScence: a screen's say on the banner strip. Only the home screen keeps the
// collapsible banner; everywhere else (or with the remote switch collapsible_banner off) the
// banner is hidden and shown again at the top.
#pragma once

#include "engine/Component.h"

class CustomBannerWithScence : public engine::Component {
    PD_COMPONENT(CustomBannerWithScence)
public:
    bool isHomeScreen = false;
    void start() override;
};
