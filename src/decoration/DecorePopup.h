// DecorePopup: the list of the ten photo slots as live miniatures (and, after them, any photo
// stored past the ten). It rebuilds when the canvas was saved since it was last built.
// BackgroundDecorePopup: the same for the ten decorated backgrounds, built once.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "core/ImageDecoreData.h"
#include "engine/Component.h"
#include "engine/Object.h"

namespace engine {
class GameObject;
}
class ButtonPhotoPreview;

class DecorePopup : public engine::Component {
    PD_COMPONENT_NOCLONE(DecorePopup)
public:
    static constexpr int MAX_PHOTO_COUNT = 10;
    engine::Handle<engine::GameObject> listPhotoPreviewHolder;
    // Given to every photo slot: its preview button opens the photo large.
    std::function<void(ButtonPhotoPreview&)> onPreview;

    virtual bool HasNewImageData() const;
    virtual void SetNoNewImageData();
    virtual std::vector<std::shared_ptr<ImageDecoreData>> GetListData() const;
    virtual void ExecuteCreatePhoto();
    virtual ButtonPhotoPreview* NewSlot(engine::GameObject* parent);

    void ForceRefreshData();
    void LoadPreviewPhotos();
    ButtonPhotoPreview* SpawnNewCell(int imageId, std::shared_ptr<ImageDecoreData> data);
    // The "new photo" cell: asks to save unsaved changes on the canvas first.
    void OnCreateTapped();
    std::vector<ButtonPhotoPreview*> slots() const;
    int builds() const { return builds_; }

    void start() override { ForceRefreshData(); }
    void onEnable() override;

private:
    bool listed_ = false;
    bool started_ = false;
    int builds_ = 0;
};

class BackgroundDecorePopup : public DecorePopup {
    PD_COMPONENT_NOCLONE(BackgroundDecorePopup)
public:
    bool HasNewImageData() const override { return false; }
    void SetNoNewImageData() override {}
    std::vector<std::shared_ptr<ImageDecoreData>> GetListData() const override;
    ButtonPhotoPreview* NewSlot(engine::GameObject* parent) override;
};

// Builds one slot cell (frame, masked miniature, labels, lock and selected icons).
namespace PhotoSlotView {
constexpr float kCellW = 260, kCellH = 390;
ButtonPhotoPreview* Build(engine::GameObject* parent, bool background);
}  // namespace PhotoSlotView
