// GalleryPopupView: the gallery the home screen opens (the hub's "PopupGallery"): the ten
// photo slots as live miniatures, a "new photo" card, and the large preview of a photo with
// edit, remove, download and share. Opening a photo (or a new one) goes to the decoration
// scene, and the gallery closes with the screen it was opened on.
#pragma once

#include "engine/Object.h"
#include "ui/HubViews.h"

class ButtonPhotoPreview;
class DecorePopup;
class PreviewPhotoPopup;

class GalleryPopupView : public GalleryView {
    PD_COMPONENT_NOCLONE(GalleryPopupView)
public:
    static constexpr const char* kHubName = "PopupGallery";

    engine::Handle<DecorePopup> list;

    void setHolderActive(bool on) override;
    void ForceRefreshData() override;
    void LoadPreviewPhotos() override;
    void OnCreateTapped();
    void OnCloseTapped();
    void OpenPreview(ButtonPhotoPreview& slot);
    PreviewPhotoPopup* preview() const { return preview_.get(); }

    void awake() override;
    void onEnable() override;
    void update() override;

private:
    engine::Handle<PreviewPhotoPopup> preview_;
    int openedOnScene_ = -1;
};
