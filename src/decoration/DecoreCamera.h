// DecoreCamera: the decoration scene's camera for the shared capture helpers: point
// conversions over the decoration canvas, and a one-off render of that canvas (only) into a
// picture. The captured region is centred on the capture area, as high as the safe area and
// as wide as the picture's aspect asks (a 2:3 picture shows a little past the screen edges).
#pragma once

#include "core/ports/CameraView.h"
#include "engine/Object.h"

namespace engine {
class Canvas;
class Engine;
class GameObject;
}  // namespace engine

class DecoreCamera final : public ICameraView {
public:
    DecoreCamera(engine::Engine& engine, engine::Canvas* canvas, engine::GameObject* area);

    engine::Vec3 ScreenToWorldPoint(engine::Vec3 screen) const override;
    engine::Vec3 WorldToScreenPoint(engine::Vec3 world) const override;
    engine::Bitmap RenderToImage(int width, int height) override;

    // The last picture rendered (the flash shows it after a gallery save).
    const engine::Bitmap& lastPicture() const { return last_; }

private:
    engine::Engine& engine_;
    engine::Handle<engine::Canvas> canvas_;
    engine::Handle<engine::GameObject> area_;
    engine::Bitmap last_;
};
