// MainCanvas: the scene's main canvas, switched between camera space and overlay (the battle
// switches it while its result is captured).
#pragma once

#include "engine/Component.h"

class MainCanvas : public engine::Component {
    PD_COMPONENT_NOCLONE(MainCanvas)
public:
    static MainCanvas* instance();
    void ChangeToCameraRenderMode();
    void ChangeToOverlay();
    void awake() override;
    void onDestroy() override;
};
