// WatchVideoPopup: "watch a video for this?" with yes/no. The opener sets adRewardAction, run
// when the video pays out (the ads quest counts it too). PopupAdVideo: the decoration scene's
// confirmation before a video; the opener sets actionYesTapped, cleared when it closes.
#pragma once

#include <functional>

#include "engine/Component.h"

class WatchVideoPopup : public engine::Component {
    PD_COMPONENT(WatchVideoPopup)
public:
    std::function<void()> adRewardAction;
    void OnYesTapped();
    void OnCloseTapped();
};

class PopupAdVideo : public engine::Component {
    PD_COMPONENT(PopupAdVideo)
public:
    std::function<void()> actionYesTapped;
    void OnYesTapped();
    void OnHide();
    void onDisable() override { actionYesTapped = nullptr; }
};
