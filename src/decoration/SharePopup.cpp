/*
 * Shows the last captured picture with a row of choices and passes nearly all of them to the
 * decoration scene. The scene is looked up at every tap and not stored, so without one the scene
 * calls are skipped while Done and Back still close the popup. Done and Back are the handlers that
 * close it; the others leave it open.
 */
#include "decoration/SharePopup.h"

#include <memory>

#include "core/TutorialProgress.h"
#include "decoration/DecoreCamera.h"
#include "decoration/DecoreSceneController.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/layout/RegisterComponent.h"
#include "engine/render/RawImage.h"
#include "engine/render/Texture.h"
#include "ui/AnimationPopup.h"

namespace {
DecoreSceneController* scene() { return DecoreSceneController::instance(); }
}  // namespace

void SharePopup::onEnable() {
    // The picture just saved; a popup opened without one shows an empty frame.
    auto* img = imgImagePhoto.get();
    auto* s = scene();
    if (!img || !s || !s->camera()) return;
    const auto& picture = s->camera()->lastPicture();
    if (!picture.empty()) img->setTexture(std::make_shared<engine::Texture>(engine::Bitmap(picture), "shared photo"));
}

void SharePopup::close() {
    // A popup with an AnimationPopup is closed through OnHide; one without it is switched off
    // directly.
    if (auto* anim = gameObject()->getComponent<AnimationPopup>())
        anim->OnHide();
    else
        gameObject()->setActive(false);
}

void SharePopup::OnDoneTapped() {
    if (auto* s = scene()) s->SaveData();
    close();
}

void SharePopup::OnSaveToGallery() {
    if (auto* s = scene()) s->OnSaveToGallery();
}

void SharePopup::OnDownloadTapped() {
    if (auto* s = scene()) s->OnSaveScreenshotTapped();
}

void SharePopup::OnShareTapped() {
    if (auto* s = scene()) {
        // Cleared before the share starts, so a completion action left from an earlier screenshot
        // is not run for this one.
        s->actionScreenshotCompleted = nullptr;
        s->OnShareScreenshotTapped();
    }
}

void SharePopup::OnBackTapped() {
    // Back does not save. During a running tutorial it also moves the tutorial on, as leaving the
    // popup counts as finishing the step.
    if (TutorialProgress::IsRunning(TutorialProgress::Current()))
        if (auto* tutorial = TutorialProgress::Live(engine())) tutorial->ForceNextTutorialStep();
    close();
}

PD_REGISTER_COMPONENT(SharePopup) {
    bind.field("imgImagePhoto", &SharePopup::imgImagePhoto)
        .handler("OnDoneTapped", &SharePopup::OnDoneTapped)
        .handler("OnSaveToGallery", &SharePopup::OnSaveToGallery)
        .handler("OnDownloadTapped", &SharePopup::OnDownloadTapped)
        .handler("OnShareTapped", &SharePopup::OnShareTapped)
        .handler("OnBackTapped", &SharePopup::OnBackTapped);
}
