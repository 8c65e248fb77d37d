// DecoreSceneController: the decoration scene (scene 2). A canvas (decoreView) over a tiled
// background or a plain colour holds the placed dolls, stickers, bubbles and furniture of one
// photo, or in background edit mode of one reusable background. It loads, places, saves and
// clears them, leaves with the save question, captures the photo for the gallery and shares it.
// instance() is the live controller (also IDecoreScene::current()).
//
// Views are Handles filled by the scene builder; every one may be missing (tests).
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/ImageDecoreData.h"
#include "core/ports/DecoreScene.h"
#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Object.h"

namespace engine {
class Canvas;
class GameObject;
class Image;
class Label;
}  // namespace engine
class ButtonPhotoPreview;
class DecoreCamera;
class DecoreCatalogue;
class PreviewPhotoPopup;
class DecoreObject;
class DollDecoreData;
class GameManagerData;

class DecoreSceneController : public engine::Component, public IDecoreScene {
    PD_COMPONENT_NOCLONE(DecoreSceneController)
public:
    DecoreSceneController();
    ~DecoreSceneController() override;
    static DecoreSceneController* instance();

    // --- views ---------------------------------------------------------------------------
    engine::Handle<engine::GameObject> decoreView_, decoreHolder;
    engine::Handle<engine::Image> backgroundImage;
    engine::Handle<engine::Canvas> decoreCanvas;
    engine::Handle<engine::GameObject> objMainUIHolder;
    // objPopupSaveFirst: "save your changes first?" before anything that would drop them.
    engine::Handle<engine::GameObject> objPopupSaveFirst;
    engine::Handle<engine::GameObject> objPopupSave, objPopupSaveBackground, popupCacheGallerySave, objClearPopup,
        objColorPicker, objPopupShare;
    engine::Handle<PreviewPhotoPopup> previewPopup;
    engine::Handle<engine::GameObject> buttonYesClearPopup;
    engine::Handle<engine::GameObject> objSaveNoti, objSaveFailedNoti, objPaintNoti, objShareNoti, objScreenshotFailedNoti;
    engine::Handle<engine::Label> txtShareNoti;
    engine::Handle<engine::GameObject> objButtonBackToMain;
    engine::Handle<engine::GameObject> objFlash;  // the flash popup (ScreenshotFX)
    // Shown again after a doll was deleted (the doll list reloads from the collection).
    std::function<void()> reloadDollList;
    // The open tab's redraw (the photo list after a save).
    std::function<void(int tab)> redrawTab;
    std::function<int()> openTab;

    // --- state -----------------------------------------------------------------------------
    int selectedBackgroundId_ = 0;
    bool hasChangeData = false;
    bool isNewPhoto = false;
    std::function<void()> actionScreenshotCompleted;

    // IDecoreScene
    void SaveData() override;
    void ShowSaveFailedNoti() override;
    void ShowSavedNoti() override;
    void HideSavedNoti() override;
    void setHasChangeData(bool changed) override { hasChangeData = changed; }
    int selectedBackgroundId() const override { return selectedBackgroundId_; }
    engine::GameObject* decoreView() const override { return decoreView_.get(); }

    // --- loading and placing ------------------------------------------------------------------
    void LoadSelectedPhoto();
    void LoadDecoreFromData(const ImageDecoreData& data);
    DecoreObject* SpawnItem(int decoreId, int itemId);
    DecoreObject* SpawnItem(int decoreId, int itemId, engine::Vec3 position, engine::Vec3 scale, float rotationDeg,
                            const std::string& messageText, bool showControlPanel);
    DecoreObject* SpawnCharacter(const ImageDecoreItemData& itemData);
    DecoreObject* SpawnCharacter(int characterId, engine::Vec3 position, engine::Vec3 scale, float rotationDeg,
                                 bool showControlPanel);
    // A doll cell's tap: the doll lands in the middle of the canvas with its panel open.
    DecoreObject* PlaceCharacter(int characterId);
    void OnImageItemTapped(int decoreId, int itemId);
    void ChangeBackgroundColor(engine::Color color) override;
    // A colour picker swatch: the colour as 0..255 red, green, blue, alpha.
    void ChangeBackgroundColorRgba8(const std::vector<int>& rgba);
    void OpenColorPicker();
    void CloseColorPicker();
    void ForceChangeBackgroundDecore();
    void OnClearAll();
    void ShowPopupDeleteCharacter(std::shared_ptr<DollDecoreData> data);
    void ApplyBackground(int id, engine::Color tint);

    // --- saving and leaving ----------------------------------------------------------------------
    void SaveDecoreData() { SaveData(); }
    void OnSaveToGallery() { SaveData(); }
    void SaveDecore();
    void SaveAndBack();
    void BackToHome();
    void OnBackTapped();
    void BackToMain();
    void OnCreateNewPhoto();
    // The toolbar's "+": a new canvas, asking first when the current one has unsaved changes.
    void OnNewTapped();
    // Runs next at once without unsaved changes; otherwise asks to save first (save or discard,
    // then next; closing the question keeps the canvas as it is).
    void AskToSaveThen(std::function<void()> next);
    void SaveAndContinue();
    void DiscardAndContinue();
    void LoadCharacterDecoreScreen(bool saveData = true);
    void OnBackBackgroundEditTapped();
    void CancelBackgroundDecore();
    void SaveBackgroundDecore();
    void OnGalleryTapped();
    void CheckSaveNoti();
    void OnPaintTapped();
    void OnPreviewTapped();
    void HidePopup(engine::GameObject* popup);

    // --- screenshots and sharing ---------------------------------------------------------------------
    void OnSaveScreenshotTapped();
    void StartScreenshot();
    void SavePhotoPreview();
    void StartSavingPhoto();
    void OnShareScreenshotTapped();
    // Writes a capture of area (through cam, the scene's camera when null) to cache/sharedimg.png
    // and shares it; done always runs, with whether the share sheet took the picture.
    void TakeScreenshotAndShare(engine::GameObject* area, std::function<void(bool shared)> done,
                                DecoreCamera* cam = nullptr);
    void ShowScreenshotFailedNoti();

    // --- the photo preview ---------------------------------------------------------------------
    // Shows a photo slot large: its miniature, its background, edit (open it) and remove.
    void OpenPhotoPreview(ButtonPhotoPreview& slot);
    // Empties a photo slot (a photo past the ten slots leaves the collection) and stores the
    // photos; the canvas is cleared when it shows that photo.
    void RemovePhoto(const std::shared_ptr<ImageDecoreData>& photo);
    // A message in the share notice (a missing opener on the desktop).
    void ShowShareProblem(const std::string& message);

    // --- for screens and tests ------------------------------------------------------------------------------
    std::vector<DecoreObject*> placedObjects() const;  // drawing order, bottom first
    const DecoreCatalogue& catalogue() const;
    DecoreCamera* camera();
    std::shared_ptr<ImageDecoreData> canvasData() const;  // the photo or background on the canvas
    // The recipe of what the canvas shows now (placed objects and the dolls among them), as
    // carried by a saved picture; the saved photo itself is not changed.
    std::string CanvasRecipe() const;
    float GetBackgroundPixelPerUnit(int id) const;
    // The part of the screen (pixels) where the canvas is not under the toolbar or the catalogue;
    // empty without the controls.
    engine::Rect visibleScreenRect() const;
    static bool IsWhite(engine::Color c);
    int sharesCompleted() const { return sharesCompleted_; }
    const std::string& lastSharedFile() const { return lastSharedFile_; }

    void awake() override;
    void start() override;
    void onDestroy() override;
    void onApplicationQuit() override;

private:
    void showNotice(engine::GameObject* notice, float seconds = 1.6f);
    void setControlsShown(bool shown);
    void clearPlaced(const std::function<bool(DecoreObject&)>& keep);

    GameManagerData* gameManager_ = nullptr;
    std::unique_ptr<DecoreCamera> camera_;
    bool sharing_ = false;
    int sharesCompleted_ = 0;
    std::string lastSharedFile_;
    bool newSlotCounted_ = false;
    std::function<void()> afterSaveQuestion_;
};
