// ScreenshotFlashPopup: the flash after a picture went into the gallery. A white flash fades,
// the captured picture pops up in a frame and shrinks away, then the popup closes and the hub's
// "saved" note shows. The picture comes as the picture itself or as a sprite's name.
#pragma once

#include <string>

#include "engine/Object.h"
#include "platform_api/Gallery.h"
#include "ui/HubViews.h"

namespace engine {
class GameObject;
class Image;
class RawImage;
}  // namespace engine

class ScreenshotFlashPopup : public ScreenshotFxView {
    PD_COMPONENT_NOCLONE(ScreenshotFlashPopup)
public:
    static constexpr float kFlashFade = 0.12f;
    static constexpr float kShownFor = 0.9f;

    engine::Handle<engine::RawImage> targetImage;   // the captured picture
    engine::Handle<engine::Image> targetSprite;     // the same, when it comes as a sprite
    engine::Handle<engine::Image> flash;            // white, over everything
    engine::Handle<engine::GameObject> photoFrame;  // pops in, shrinks away

    void setTargetSprite(const std::string& sprite) override;
    void setTargetPicture(const engine::Bitmap& picture);
    // End of the flash: closes the popup and shows the saved note.
    void OnAnimationCompleted();

    void onEnable() override;
    void onDisable() override;

private:
    void play();
};
