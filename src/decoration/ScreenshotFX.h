// ScreenshotFX: the flash after a gallery save: the captured picture pops up over a white
// flash, shrinks away, and the "saved" notice shows. Runs each time its object is shown.
#pragma once

#include "engine/Component.h"
#include "engine/Object.h"

namespace engine {
class GameObject;
class RawImage;
class Image;
}  // namespace engine
class DecoreSceneController;

class ScreenshotFX : public engine::Component {
    PD_COMPONENT_NOCLONE(ScreenshotFX)
public:
    engine::Handle<engine::RawImage> targetImage;
    engine::Handle<engine::Image> flash;
    engine::Handle<DecoreSceneController> scene;
    void onEnable() override;
    void onDisable() override;  // a flash hidden early (a share) shows no notice
    void OnAnimationCompleted();
    static engine::GameObject* Build(engine::GameObject* parent, DecoreSceneController* scene);
};
