// KpPopupLoading: the loading cover the ad core shows for a moment before a full-screen ad. It
// dims the screen and takes every tap while it shows; IconAds (the "ad" badge) says an ad
// follows. It always hides itself after its time-out of real time, even when nobody hides it.
#pragma once

#include "engine/Component.h"
#include "engine/Object.h"

class KpPopupLoading : public engine::Component {
    PD_COMPONENT(KpPopupLoading)

public:
    engine::Handle<engine::GameObject> IconAds;

    void ShowLoading(bool isHasIconAd, float timeOut);
    void HideLoading();
    bool IsShown() const;
};
