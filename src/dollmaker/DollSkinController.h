// DollSkinController: the dress-up screen. Holds the doll being edited, applies item choices
// and hair colours to the DollImage on screen, keeps an undo history (each change pushes the
// state before it), makes random looks, clears the look, saves the doll into the collection
// and leaves for the decoration scene. One per scene showing the dress-up UI (`instance`).
#pragma once

#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Object.h"

class DollDecoreData;
class DollImage;
class DollDecoreController;
class AnimationPopup;
namespace engine {
class Button;
class GameObject;
class Label;
}  // namespace engine

class DollSkinController : public engine::Component {
    PD_COMPONENT_NOCLONE(DollSkinController)
public:
    static DollSkinController* instance();
    static int MAX_FREE_RANDOM_COUNT;  // the remote "random_free_count" replaces it

    // --- set up by the screen ------------------------------------------------------------
    engine::Handle<DollImage> characterImage;
    engine::Handle<DollDecoreController> decoreController;
    engine::Handle<engine::Button> undoButton;
    engine::Handle<AnimationPopup> objPopupSave;
    engine::Handle<engine::GameObject> objPopupFeatureSave;
    engine::Handle<engine::GameObject> objPopupSaveTryDoll;
    engine::Handle<engine::GameObject> objRandomAdImage;
    engine::Handle<engine::Label> txtRandomFreeCount;
    bool isBattle = false;

    // --- state ------------------------------------------------------------------------------
    std::shared_ptr<DollDecoreData> data;
    std::vector<int> listItemIdSelected;
    std::vector<std::pair<std::vector<int>, engine::Color>> decoreHistory;
    bool hasChangeData = false;
    bool isTryData = false;
    std::function<void()> actionShowPopupAfterSave;
    const std::shared_ptr<DollDecoreData>& characterData() const { return data; }

    // --- operations -------------------------------------------------------------------------
    void ChangeDecoreItem(int decoreId, int itemId);
    void PushHistory();
    void OnUndoDecore();
    void OnRandomSkin();
    void UpdateViewRandomFreeCount();
    void ChangeHairColor(engine::Color color);
    void ClearSkinDecore();
    void OnLayerOrderTapped();
    void HideArm();
    void GenerateArm(int skinIndex, const std::string& armName);
    void RefreshColorCurrentArm(int skinIndex);
    void RefreshArmColor();
    void UpdateSkinWithData();
    void SaveDecoreData(const std::string& name);
    void SaveCurrentCharacter();
    // The save button: in try mode the question of objPopupSaveTryDoll, else the naming popup.
    void OnSaveTapped();
    // The naming popup's save: stores the doll under `name` (empty keeps the current name),
    // then runs the pending feature action if there is one, else leaves for the decoration scene.
    void SaveWithName(const std::string& name);
    void LoadImageDecoreScreen();
    void ApplyDataToCurrent();
    void ApplyTryData();
    void SaveCharacter();
    void CreateNewDoll();
    void OnWardrobeTapped();
    void OnQuestTapped();
    void OnGalleryTapped();
    void OnFeatureShowAfterSave(bool saveData);
    void OnCancelOpenFeature();
    void OnBackToHomeTapped();
    void LoadImageScene();
    void OnBackTapped();
    void OnSwitchDecore();
    void OnPreviewTapped();
    bool undoEnabled() const;

    // The category of the open catalogue tab (-1 without a catalogue).
    int openTab() const;

    void awake() override;
    void start() override;
    void onDestroy() override;

private:
    void RandomRoutine();
    void openFeature(std::function<void()> action);
    void refreshUndo();
    void logEvent(const char* name);
};
