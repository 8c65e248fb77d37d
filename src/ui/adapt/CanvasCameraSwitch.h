// CanvasCameraSwitch: keeps a scene's main canvas on the main camera at its sorting layer and
// lets the tutorial stop its taps while a hint zooms in (ActiveRaycaster).
#pragma once

#include "engine/Component.h"
#include "engine/Object.h"

namespace engine {
class Canvas;
}

class CanvasCameraSwitch : public engine::Component {
    PD_COMPONENT_NOCLONE(CanvasCameraSwitch)
public:
    static CanvasCameraSwitch* instance();

    int sortOrderLayer = 20;

    void ActiveRaycaster(bool enable);
    engine::Canvas* canvas() const { return canvas_.get(); }

    void awake() override;
    void start() override;
    void onDestroy() override;

private:
    engine::Handle<engine::Canvas> canvas_;
};
