// KpCanvas: the root of the shared service canvas (layout Services/KpPluginCanvas): the
// loading cover and the no-video toast the ad core shows. KpCommon builds it once.
#pragma once

#include "engine/Component.h"
#include "engine/Object.h"
#include "services/KpPopupLoading.h"

class KpCanvas : public engine::Component {
    PD_COMPONENT(KpCanvas)

public:
    engine::Handle<KpPopupLoading> PopupLoading;
    engine::Handle<engine::GameObject> goToastNoVideo;

    // Plays the toast from its start (it replays by being switched off and on again).
    void ShowToastNoVideo();
};
