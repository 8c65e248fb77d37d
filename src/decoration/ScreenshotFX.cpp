/*
 * Plays a short timed effect each time its object is switched on: onEnable loads the last captured
 * picture, starts the flash and sets two timers. The later timer switches the object off and has
 * the scene show its saved notice. Build makes the tree inactive, and showing the returned root is
 * what starts a run.
 */
#include "decoration/ScreenshotFX.h"

#include "decoration/DecoreCamera.h"
#include "decoration/DecoreSceneController.h"
#include "engine/GameObject.h"
#include "engine/layout/RegisterComponent.h"
#include "engine/render/Image.h"
#include "engine/render/RawImage.h"
#include "ui/UiKit.h"

void ScreenshotFX::onEnable() {
    auto* s = scene.get();
    if (auto* img = targetImage.get(); img && s && s->camera()) {
        const auto& pic = s->camera()->lastPicture();
        // With no picture to show, the image keeps the texture of the run before.
        if (!pic.empty()) {
            img->setTexture(std::make_shared<engine::Texture>(engine::Bitmap(pic), "screenshot"));
        }
    }
    if (auto* f = flash.get()) f->setAlpha(0.9f);
    // The flash drops from 0.9 to 0 in one step after 0.12 s; the picture stays until 0.9 s.
    invoke("FlashFade", 0.12f, [this] {
        if (auto* f = flash.get()) f->setAlpha(0);
    });
    invoke("OnAnimationCompleted", 0.9f, [this] { OnAnimationCompleted(); });
}

// Both timers use this object directly, so they end with it and cannot fire into a later run.
void ScreenshotFX::onDisable() { cancelInvoke(); }

void ScreenshotFX::OnAnimationCompleted() {
    gameObject()->setActive(false);
    if (auto* s = scene.get()) s->ShowSavedNoti();
}

engine::GameObject* ScreenshotFX::Build(engine::GameObject* parent, DecoreSceneController* scene) {
    engine::GameObject* root = uikit::fill(parent, "Flash");
    // Built hidden: the flash (and its "saved" notice) plays only when a capture shows it.
    root->setActive(false);
    auto* fx = root->addComponent<ScreenshotFX>();
    fx->flash = uikit::image(root, "", engine::Color::white());
    fx->flash.get()->setRaycastTarget(false);
    engine::GameObject* pic = uikit::rect(root, "Picture", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 100}, {560, 840});
    uikit::image(pic, "ui/panel/panel_main", engine::Color::white())->setRaycastTarget(false);
    // A margin of 16 on each side leaves 528 by 808 of the 560 by 840 panel for the picture.
    engine::GameObject* inner = uikit::fill(pic, "Photo", 16);
    fx->targetImage = inner->addComponent<engine::RawImage>();
    fx->targetImage.get()->setRaycastTarget(false);
    fx->scene = scene;
    return root;
}

PD_REGISTER_COMPONENT(ScreenshotFX) {
    bind.field("flash", &ScreenshotFX::flash)
        .field("targetImage", &ScreenshotFX::targetImage)
        .field("scene", &ScreenshotFX::scene);
}
