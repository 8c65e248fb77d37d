// PreviewPhotoPopup: one photo shown large, opened from the preview button of a photo slot in
// the scene's photo list. Its buttons edit the photo (open it on the canvas), remove it, save a
// picture of it to the gallery and share it. The shown copy is a duplicate of the slot's
// miniature (built from the saved record), never a stored picture.
//
// Call order: SpawnPhoto, SetBackground, SetEditAction, then show the object.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "core/ImageDecoreData.h"
#include "engine/Component.h"
#include "engine/Object.h"

namespace engine {
class Canvas;
class GameObject;
class Image;
}  // namespace engine
class DecoreCamera;
class DecorePopup;

class PreviewPhotoPopup : public engine::Component {
    PD_COMPONENT_NOCLONE(PreviewPhotoPopup)
public:
    PreviewPhotoPopup();
    ~PreviewPhotoPopup() override;

    engine::Handle<engine::Image> imgBackground;
    engine::Handle<engine::GameObject> previewImage;  // holder of the shown copy
    engine::Handle<engine::GameObject> decoreView;    // the captured area
    engine::Handle<engine::GameObject> objUI;         // the buttons, hidden in pictures
    engine::Handle<engine::Canvas> canvas;            // the popup's own canvas (captures draw it alone)
    engine::Handle<DecorePopup> galleryList;          // refreshed after a removal
    std::function<void()> actionEdit, actionRemove;
    std::shared_ptr<ImageDecoreData> data;

    // Copies the miniature view under previewImage at scale 1 (the previous copy goes).
    void SpawnPhoto(engine::GameObject* miniature, std::shared_ptr<ImageDecoreData> imageData);
    void SetEditAction(std::function<void()> edit, std::function<void()> remove);
    // Sprite and tint of the slot's background; stretched for the named default backgrounds,
    // else tiled at the slot's density / 3 (the scene's density).
    // The photo's background, laid out as in the scene (same arrangement as the saved picture).
    void SetBackground(const ImageDecoreData& photo);

    void OnEditTapped();
    void OnRemoveTapped();
    void OnDownloadTapped();
    void StartScreenshot();
    void OnShareTapped();
    // A share that could not go out: the note of the screen below (the hub's failed note).
    void ShowProblem(const std::string& message);
    void Hide();

    engine::GameObject* shownCopy() const { return copy_.get(); }
    DecoreCamera* camera();

    // The popup (inactive) on its own canvas under parent.
    static PreviewPhotoPopup* Build(engine::GameObject* parent);

    void onDestroy() override;

private:
    engine::Handle<engine::GameObject> copy_;
    std::unique_ptr<DecoreCamera> camera_;
    bool sharing_ = false;
};
