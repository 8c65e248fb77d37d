/*
 * Shows a captured picture in one of two image objects, runs a timed flash over it and closes the
 * popup. Both setters and onEnable() go through play(), which starts the tweens and a timer. That
 * timer ends in OnAnimationCompleted(), which hides the popup and then asks the hub for its note.
 */
#include "ui/ScreenshotFlashPopup.h"

#include <memory>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/layout/RegisterComponent.h"
#include "engine/render/Image.h"
#include "engine/render/RawImage.h"
#include "engine/render/Texture.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"
#include "ui/AnimationPopup.h"
#include "ui/MainPopupBridge.h"

void ScreenshotFlashPopup::setTargetSprite(const std::string& sprite) {
    if (auto* img = targetSprite.get()) {
        img->setSprite(sprite);
        img->gameObject()->setActive(true);
    }
    if (auto* raw = targetImage.get()) raw->gameObject()->setActive(false);
    play();
}

// Works on a copy of the bitmap, so the caller keeps its own. An empty picture clears the texture
// instead of making one from no pixels.
void ScreenshotFlashPopup::setTargetPicture(const engine::Bitmap& picture) {
    if (auto* raw = targetImage.get()) {
        raw->setTexture(picture.empty() ? nullptr : std::make_shared<engine::Texture>(engine::Bitmap(picture), "screenshot"));
        raw->gameObject()->setActive(true);
    }
    if (auto* img = targetSprite.get()) img->gameObject()->setActive(false);
    play();
}

void ScreenshotFlashPopup::onEnable() { play(); }

// Without this a popup hidden early would still get its timer call and show the saved note.
void ScreenshotFlashPopup::onDisable() { cancelInvoke(); }

void ScreenshotFlashPopup::play() {
    // Each showing (and each new picture while it shows) runs the whole flash again.
    cancelInvoke();
    auto& e = engine();
    if (auto* f = flash.get()) {
        f->setAlpha(0.95f);
        // The flash holds at 0.95 for 0.12 s and then fades over 0.24 s, so it is gone 0.36 s
        // after the start.
        engine::tween::fade(e, *f, 0.0f, kFlashFade * 2).setDelay(kFlashFade).setUnscaled();
    }
    if (auto* frame = photoFrame.get()) {
        frame->transform().setLocalScale({0.6f, 0.6f, 1});
        engine::tween::scale(e, frame, 1.0f, 0.25f).setEase(engine::Ease::OutBack).setUnscaled();
        // Starts at 0.9 - 0.2 = 0.7 s, well after the pop-in ends at 0.25 s, and ends at
        // kShownFor, the delay the closing timer uses.
        engine::tween::scale(e, frame, 0.0f, 0.2f).setDelay(kShownFor - 0.2f).setEase(engine::Ease::InBack).setUnscaled();
    }
    invoke("OnAnimationCompleted", kShownFor, [this] { OnAnimationCompleted(); });
}

void ScreenshotFlashPopup::OnAnimationCompleted() {
    if (auto* anim = gameObject()->getComponent<AnimationPopup>())
        anim->OnHide();
    else
        gameObject()->setActive(false);
    if (auto* hub = MainPopupBridge::instance()) hub->ShowScreenshotNoti();
}

PD_REGISTER_COMPONENT(ScreenshotFlashPopup) {
    bind.field("targetImage", &ScreenshotFlashPopup::targetImage)
        .field("targetSprite", &ScreenshotFlashPopup::targetSprite)
        .field("flash", &ScreenshotFlashPopup::flash)
        .field("photoFrame", &ScreenshotFlashPopup::photoFrame);
}
