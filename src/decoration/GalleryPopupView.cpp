/*
 * Joins a list of photo slots to one large preview, which awake builds once. The list's onPreview
 * callback leads to OpenPreview, which fills the preview with the slot's miniature, its record and
 * two actions, and only then shows it. Refresh, load and create calls are handed on to the list.
 * Closing, by the button or by a scene change, hides the preview first and then asks the hub to
 * hide the gallery.
 */
#include "decoration/GalleryPopupView.h"

#include "core/GameManagerData.h"
#include "core/ports/PopupHub.h"
#include "decoration/ButtonPhotoPreview.h"
#include "decoration/DecorePopup.h"
#include "decoration/PhotoSlots.h"
#include "decoration/PreviewPhotoPopup.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/layout/RegisterComponent.h"
#include "engine/render/Image.h"
#include "services/FirebaseEventController.h"

namespace {
void hideGallery(engine::Engine& e) {
    if (auto* hub = e.service<IPopupHub>()) hub->HidePopup(GalleryPopupView::kHubName);
}
}  // namespace

void GalleryPopupView::awake() {
    // The large preview sits over the gallery on its own canvas (a capture draws it alone).
    preview_ = PreviewPhotoPopup::Build(gameObject());
    if (auto* l = list.get()) {
        preview_.get()->galleryList = l;
        engine::Handle<GalleryPopupView> self(this);
        l->onPreview = [self](ButtonPhotoPreview& slot) {
            if (auto* s = self.get()) s->OpenPreview(slot);
        };
    }
}

void GalleryPopupView::onEnable() { openedOnScene_ = engine().activeSceneIndex(); }

void GalleryPopupView::update() {
    // A photo opened from here loads the decoration scene: the gallery does not follow.
    if (openedOnScene_ >= 0 && engine().activeSceneIndex() != openedOnScene_) {
        // Back to -1 so this branch runs once for an opening; onEnable records a scene again the
        // next time the gallery shows.
        openedOnScene_ = -1;
        if (auto* p = preview_.get()) p->Hide();
        hideGallery(engine());
    }
}

void GalleryPopupView::setHolderActive(bool on) {
    if (auto* l = list.get())
        if (auto* holder = l->listPhotoPreviewHolder.get()) holder->setActive(on);
}

void GalleryPopupView::ForceRefreshData() {
    if (auto* l = list.get()) l->ForceRefreshData();
}

void GalleryPopupView::LoadPreviewPhotos() {
    if (auto* l = list.get()) l->LoadPreviewPhotos();
}

void GalleryPopupView::OnCreateTapped() {
    if (auto* l = list.get()) l->ExecuteCreatePhoto();
}

void GalleryPopupView::OnCloseTapped() {
    if (auto* p = preview_.get()) p->Hide();
    hideGallery(engine());
}

void GalleryPopupView::OpenPreview(ButtonPhotoPreview& slot) {
    auto* popup = preview_.get();
    if (!popup || !slot.data) return;
    if (auto* fb = engine().service<FirebaseEventController>()) fb->LogEvent("image_preview");
    popup->SpawnPhoto(slot.decoreView.get(), slot.data);
    popup->SetBackground(*slot.data);
    // The two actions run later, from the preview's buttons. The slot may be gone by then, so it
    // is held by a handle that is checked at the tap. The record is held by a shared pointer,
    // which keeps it alive even after RemovePhoto takes it out of the collection.
    engine::Handle<ButtonPhotoPreview> sh(&slot);
    auto photo = slot.data;
    popup->SetEditAction(
        [sh] {
            if (auto* s = sh.get(); s && !s->IsSelected()) s->OnSelectedDecore();
        },
        [photo] {
            if (auto* gm = GameManagerData::instance()) PhotoSlots::RemovePhoto(gm->userDecoreData(), photo);
        });
    popup->gameObject()->setActive(true);
}

PD_REGISTER_COMPONENT(GalleryPopupView) {
    bind.field("list", &GalleryPopupView::list)
        .handler("OnCreateTapped", &GalleryPopupView::OnCreateTapped)
        .handler("OnCloseTapped", &GalleryPopupView::OnCloseTapped);
}
