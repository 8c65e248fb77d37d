// GameManagerData: the game manager. One persistent component of the first scene, reached
// through GameManagerData::instance(). It runs the start-up sequence, the banner strips and the
// coin and item reward notes, and is made of four parts, each a class of its own:
//   session()      SessionState     the state the screens share and the session clock
//   collections()  GameCollections  the saved collections and the records being edited
//   daily()        DailyCycle       what a new local day resets
//   sceneLoader()  SceneLoader      scene changes behind the loading overlay
// Their members are reachable on the manager itself too (gm->LoadToScene(...),
// gm->userData(), gm->selectedDecoreTab). New state goes to the part or the subsystem it belongs
// to (battle state to the battle folder, tutorial state to the tutorial), not here.
// All delays are scaled game time except the loading bar.
//
// Views are bound through Handles set by the layout and may be null; the logic runs without
// them (tests, headless). Subsystems are reached through engine services (core/ports/*).
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/CatalogueConfig.h"
#include "core/DailyCycle.h"
#include "core/GameCollections.h"
#include "core/SceneLoader.h"
#include "core/SessionState.h"
#include "engine/Component.h"
#include "engine/GameObject.h"

class IAdController;
class FirebaseEventController;

class GameManagerData : public engine::Component,
                        public SessionState,
                        public GameCollections,
                        public DailyCycle,
                        public SceneLoader {
    PD_COMPONENT_NOCLONE(GameManagerData)

public:
    GameManagerData();
    ~GameManagerData() override;

    static GameManagerData* instance();

    // --- set up by the scene layout ----------------------------------------------
    engine::Handle<engine::GameObject> goButtonSkipTutorial;
    engine::Handle<engine::GameObject> objBannerTop, objBannerBottom;
    engine::Handle<engine::Component> uiContainerSplash;  // repositioned after the banner strips change
    engine::Handle<engine::GameObject> objPopupCoinReward;
    engine::Handle<engine::GameObject> objPopupDaily;
    engine::Handle<engine::GameObject> objPopupReceiveItem, objButtonTryItem, imageIconPopupReceiveItem;
    engine::Handle<engine::Component> decoreController;  // an ICatalogueNotices
    // Called after the banner strips change (safe area, UIContainer); set by the UI.
    std::function<void()> onBannerPositionChanged;

    SessionState& session() { return *this; }
    GameCollections& collections() { return *this; }
    DailyCycle& daily() { return *this; }
    SceneLoader& sceneLoader() { return *this; }

    // --- start-up, scenes, overlays --------------------------------------------------
    void StartGame();
    void ForceStartGame() { StartGame(); }
    void LoadScene();
    void RequestPermissionAndroid();
    void LoadingGame();
    void ShowPopupReceiveItem(const SpriteRef& itemSprite, std::optional<ItemInfo> itemInfo = std::nullopt);
    void OnTryItemTapped();
    void OnCoinReward(int value = 100);
    void ForceSkipTutorial();
    void DisplayButtonSkip(bool isShow);
    void SetUsernameFirstTime();
    void OnResize(engine::GameObject* obj, float scaleValue);
    bool ObjResize() const;
    bool isSmallScreen() const { return isSmallScreen_; }
    engine::GameObject* GetCurrentBannerBackground() const;
    void SetBannerPosition();
    // Where the banner strip is now (a screen that moves the banner says so): shows the matching
    // strip background and lets the screens make room (onBannerPositionChanged).
    void SetBannerStrip(bool bottom);
    void SetRandomEnemyName(const std::vector<std::string>& names);

    void awake() override;
    void update() override;
    void onDestroy() override;
    void onApplicationPause(bool paused) override;
    void onApplicationQuit() override;

private:
    IAdController* ads() const;
    FirebaseEventController* analytics() const;

    std::optional<ItemInfo> rewardedItem_;
    engine::Handle<engine::GameObject> txtCoinRewardValue_;
    int shownCoinReward_ = 0;  // the amount the open coin reward popup shows
    bool isSmallScreen_ = false;
    bool isDuplicate_ = false;
};
