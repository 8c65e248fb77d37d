// DollSkinController: the dress-up screen. Holds the doll being edited, applies item choices
// and hair colours to the DollImage on screen, keeps an undo history (each change pushes the
// state before it), makes random looks, clears the look, saves the doll into the collection
// and leaves for the decoration scene. One per scene showing the dress-up UI (`instance`).
#pragma once

#include <array>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "core/DollDecoreData.h"
#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Object.h"

class DollImage;
class DollDecoreController;
class AnimationPopup;
namespace engine {
class Button;
class GameObject;
class Image;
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
    engine::Handle<engine::Button> redoButton;
    // One lock badge per catalogue tab (its image shows the state), indexed like the tabs.
    std::vector<engine::Handle<engine::Image>> listTabLocks;
    engine::Handle<AnimationPopup> objPopupSave;
    engine::Handle<engine::GameObject> objPopupFeatureSave;
    engine::Handle<engine::GameObject> objPopupSaveTryDoll;
    engine::Handle<engine::GameObject> objRandomAdImage;
    engine::Handle<engine::Label> txtRandomFreeCount;
    bool isBattle = false;

    // --- state ------------------------------------------------------------------------------
    std::shared_ptr<DollDecoreData> data;
    std::vector<int> listItemIdSelected;
    // One step of the history: the selection and the hair colours at the time.
    struct DecoreState {
        std::vector<int> items;
        engine::Color hairColor;
        DollDecoreData::LayerColors layerColors;
    };
    std::vector<DecoreState> decoreHistory;
    // Steps undone since the last change; a new change clears it. Lives as long as the screen.
    std::vector<DecoreState> redoHistory;
    // Categories the random look leaves as they are (per doll, for the whole run).
    std::array<bool, 21> lockedCategories{};
    // Which layer a colour goes to while front hair, back hair and eyebrows are not linked.
    int hairColorTarget = 1;
    bool hasChangeData = false;
    bool isTryData = false;
    std::function<void()> actionShowPopupAfterSave;
    const std::shared_ptr<DollDecoreData>& characterData() const { return data; }

    // --- operations -------------------------------------------------------------------------
    void ChangeDecoreItem(int decoreId, int itemId);
    void PushHistory();
    void OnUndoDecore();
    void OnRedoDecore();
    bool redoEnabled() const { return !redoHistory.empty(); }
    // The lock of catalogue tab `tab` (the shared tab locks face details and accessories too).
    void OnLockTapped(int tab);
    bool IsTabLocked(int tab) const;
    static std::vector<int> CategoriesOfTab(int tab);
    // Puts back into a new random selection what the locked categories wear now.
    static void KeepLockedCategories(std::vector<int>& sel, const std::vector<int>& current,
                                     const std::array<bool, 21>& locked);
    // Front hair, back hair and eyebrows take one colour (on) or each its own (off).
    void SetHairLinked(bool linked);
    bool hairLinked() const { return data ? data->layerColors.linked : true; }
    // The colour the picker edits: the hair colour, or the target layer's while unlinked.
    engine::Color CurrentHairColor() const;
    engine::Color LayerColor(int category) const;
    void OnRandomSkin();
    void UpdateViewRandomFreeCount();
    // Records an undo step and tints the hair (all three layers while linked, else the target).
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
    DecoreState currentState() const;
    void applyState(DecoreState state);
    void applyColors();
    void rememberLocks();
    void refreshLocks();
    void openFeature(std::function<void()> action);
    void refreshUndo();
    void logEvent(const char* name);
};
