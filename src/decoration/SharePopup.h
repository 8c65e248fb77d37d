// SharePopup: the offer after a photo went into the gallery: the saved picture large, with
// Share, Download (save the picture again), Save (keep the canvas in the game's album),
// Done (keep it and close) and Back (close and go on decorating).
#pragma once

#include "engine/Component.h"
#include "engine/Object.h"

namespace engine {
class RawImage;
}

class SharePopup : public engine::Component {
    PD_COMPONENT_NOCLONE(SharePopup)
public:
    engine::Handle<engine::RawImage> imgImagePhoto;

    void OnDoneTapped();
    void OnSaveToGallery();
    void OnDownloadTapped();
    void OnShareTapped();
    void OnBackTapped();

    void onEnable() override;

private:
    void close();
};
