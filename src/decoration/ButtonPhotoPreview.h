// ButtonPhotoPreview: one photo slot of the gallery, shown as a live miniature built from the
// saved record (never from a stored picture). Slot 0 is always open; the others open once by a
// rewarded video. ButtonBackgroundPreview is the form for the ten decorated backgrounds: it
// puts its background on the canvas, and its edit button opens background edit mode.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "core/ImageDecoreData.h"
#include "engine/Component.h"
#include "engine/Object.h"

namespace engine {
class GameObject;
class Image;
class Label;
}  // namespace engine

class ButtonPhotoPreview : public engine::Component {
    PD_COMPONENT_NOCLONE(ButtonPhotoPreview)
public:
    static constexpr float BG_SCALE = 3.0f;

    engine::Handle<engine::Label> txtName, txtmName;
    engine::Handle<engine::GameObject> objLockIcon, objSelectedIcon;
    // The preview button (photo slots): shown on an open slot with something on it.
    engine::Handle<engine::GameObject> objButtonPreview;
    std::function<void(ButtonPhotoPreview&)> onPreview;
    engine::Handle<engine::Image> backgroundImage;
    engine::Handle<engine::GameObject> decoreView;
    int imageId = 0;
    std::shared_ptr<ImageDecoreData> data;
    bool isLocked = true;

    void LoadDecoreFromData(std::shared_ptr<ImageDecoreData> decoreData);
    void SpawnItem(const ImageDecoreItemData& item);
    void SpawnCharacter(const ImageDecoreItemData& item);
    // Open slot: opens it. Locked slot: offers the video that opens it (watch or decline).
    void OnClick();
    bool IsPhotoLocked() const;
    void UnlockPhoto();

    virtual std::string GetKeynameDataLocked() const;
    virtual bool IsSelected() const;
    virtual void OnSelectedDecore();
    virtual std::string GetVideoEventName() const { return "photo_gallery"; }
    virtual std::string GetVideoRewardName() const { return "unlock_new_photo"; }
    virtual void UpdateView();
    virtual void UpdateTextName();
    virtual void UpdateSelectedState();
    virtual void OnApply() { OnSelectedDecore(); }

    // Placed objects of the miniature, bottom first (tests).
    int miniatureObjectCount() const;
};

class ButtonBackgroundPreview : public ButtonPhotoPreview {
    PD_COMPONENT_NOCLONE(ButtonBackgroundPreview)
public:
    engine::Handle<engine::GameObject> objButtonEdit;

    std::string GetKeynameDataLocked() const override;
    bool IsSelected() const override { return false; }
    void OnSelectedDecore() override;
    std::string GetVideoEventName() const override { return "background_slot"; }
    std::string GetVideoRewardName() const override { return "unlock_background_slot"; }
    void UpdateView() override;
    void UpdateTextName() override;
    void UpdateSelectedState() override {}
    void OnApply() override { OnEditTapped(); }
    void OnEditTapped();
};
