// GameManagerData: the game manager. One persistent component of the first scene that owns the
// saved collections and the records being edited, runs the start-up sequence, the daily cycle
// and the session clock, and changes scenes behind the loading overlay. Reached through
// GameManagerData::instance(). All delays are scaled game time except the loading bar.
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
#include "core/CollectionStore.h"
#include "core/DollDecoreData.h"
#include "core/ImageDecoreData.h"
#include "core/LoadingOverlay.h"
#include "core/Saturating.h"
#include "core/UserItemManager.h"
#include "engine/Component.h"
#include "engine/GameObject.h"

class IAdController;
class FirebaseEventController;

class GameManagerData : public engine::Component {
    PD_COMPONENT_NOCLONE(GameManagerData)

public:
    GameManagerData();
    ~GameManagerData() override;

    static GameManagerData* instance();

    // --- set up by the scene layout ----------------------------------------------
    std::string strBackgroundDecoreDefault;  // default text of the saved backgrounds
    std::string textListTips;                // loading tips, one per line
    engine::Handle<engine::GameObject> goButtonSkipTutorial;
    engine::Handle<engine::GameObject> txtTip;
    engine::Handle<engine::GameObject> objBannerTop, objBannerBottom;
    engine::Handle<engine::Component> uiContainerSplash;  // repositioned after the banner strips change
    engine::Handle<engine::GameObject> objPopupLoading;
    engine::Handle<engine::GameObject> objPopupCoinReward;
    engine::Handle<engine::GameObject> objPopupDaily;
    engine::Handle<engine::GameObject> objPopupReceiveItem, objButtonTryItem, imageIconPopupReceiveItem;
    engine::Handle<engine::GameObject> imageLoadingProcess;  // image with fill 0..1
    engine::Handle<engine::GameObject> imageBackground;
    engine::Handle<engine::Component> characterImage;    // an IDollImageView
    engine::Handle<engine::Component> decoreController;  // an ICatalogueNotices
    PremiumSkinScriptable premiumSkin;
    std::vector<PremiumDollScriptable> premiumCharacters;
    // Called after the banner strips change (safe area, UIContainer); set by the UI.
    std::function<void()> onBannerPositionChanged;

    // --- cross-screen state ---------------------------------------------------------
    int selectedDecoreTab = 0;
    int currentTutorial = 19;
    bool isTryingWardrobe = false;
    bool isBannerBottom = false;
    bool isGameStarted = false;
    int selectedCharacterItemTab = 11;  // dress
    bool isShowPaintGallery = false, isBackgroundEdit = false, showSaveNoti = false;
    bool enablePopupTipInter = true;
    int sessionStartTime = 0;  // whole seconds since StartGame
    int playtime = 0;          // play seconds stored before this session
    int userActiveDay = 1, userSession = 1;
    AvatarStructModel enemyAvatar;
    std::string randomEnemyName = "Rosie";
    bool isEnableBattle = true;
    float scaleFactor = 1;

    // --- collections ------------------------------------------------------------------
    const UserDollData& userData() const { return m_userData; }
    UserDollData& userData() { return m_userData; }
    UserDecoreData& userDecoreData() { return m_userDecoreData; }
    UserBackgroundDecoreData& userBackgroundData() { return m_userBackgroundData; }
    UserItemManager& userItem() { return m_userItemManager; }
    std::shared_ptr<DollDecoreData> selectedCharacter() const { return m_selectedCharacter; }
    void SetSelectedCharacter(std::shared_ptr<DollDecoreData> doll) { m_selectedCharacter = std::move(doll); }
    std::shared_ptr<ImageDecoreData> selectedPhoto() const { return m_selectedPhoto; }
    void SetSelectedPhoto(std::shared_ptr<ImageDecoreData> p) { m_selectedPhoto = std::move(p); }
    std::shared_ptr<ImageDecoreData> selectedBackground() const { return m_selectedBackground; }
    void SetSelectedBackground(std::shared_ptr<ImageDecoreData> b) { m_selectedBackground = std::move(b); }

    void LoadData();
    void LoadImageDecoreData();  // photos, then unlocked items, then backgrounds
    void LoadUserItemData();
    void LoadBackgroundDecoreData();
    void SaveData();
    void SaveNewCharacter(const std::shared_ptr<DollDecoreData>& doll);
    void RemoveCharacter(const std::shared_ptr<DollDecoreData>& doll);
    std::shared_ptr<DollDecoreData> GetCharacterDataWithId(int id) const;
    void SaveItemsData();
    void AddUnlockedItemData(int decoreId, int itemId);
    void SaveDataWithImageDecore();
    void SaveImageDecoreData(bool isAddNew = true);
    void SaveBackgroundDecoreData();
    void SaveAllDecoreImageItems(bool saveBackgroundOnly = false);
    // Results of the last loads (which documents were unreadable and where they were kept).
    const std::vector<CollectionLoad>& lastLoads() const { return lastLoads_; }

    // --- start-up, scenes, overlays --------------------------------------------------
    void StartGame();
    void ForceStartGame() { StartGame(); }
    void LoadScene();
    void RequestPermissionAndroid();
    void LoadingGame();
    void LoadToScene(int sceneId, float duration);
    void LoadSceneCharacterDecore();
    void ShowLoadingPopup(float duration, std::function<void()> executeAction = nullptr, float delay = 0.2f);
    const LoadingOverlay& loadingOverlay() const { return loading_; }
    const std::string& currentTip() const { return currentTip_; }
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
    int GetPlayTime() const { return Saturating::add(playtime, sessionStartTime); }
    int GetSessionTime() const { return sessionStartTime; }
    void RefreshPlayTime();
    void ChangeDataBackgroundColor(const engine::Color& c);
    void SetBannerPosition();
    void SetRandomEnemyName(const std::vector<std::string>& names);

    // --- daily cycle ---------------------------------------------------------------------
    void CheckDailyReward();
    void ResetDaily();
    void ResetDailyFree();
    void ResetOnlineReward();
    void CheckShowPopupDelayOnStart();
    void ShowPopupDaily() {}
    bool showPopupDaily() const { return showPopupDaily_; }

    // Memory clean-ups run by the loading overlay so far.
    int memoryCleanups() const { return memoryCleanups_; }

    void awake() override;
    void update() override;
    void onDestroy() override;
    void onApplicationPause(bool paused) override;
    void onApplicationQuit() override;

private:
    void StorePlaytime();
    void DecorateLoading();
    void CleanMemory();
    IAdController* ads() const;
    FirebaseEventController* analytics() const;

    UserDollData m_userData;
    UserDecoreData m_userDecoreData;
    UserBackgroundDecoreData m_userBackgroundData;
    UserItemManager m_userItemManager;
    std::shared_ptr<DollDecoreData> m_selectedCharacter;
    std::shared_ptr<ImageDecoreData> m_selectedPhoto, m_selectedBackground;
    std::vector<CollectionLoad> lastLoads_;

    LoadingOverlay loading_;
    std::string currentTip_;
    bool showPopupDaily_ = false;
    std::optional<ItemInfo> rewardedItem_;
    engine::Handle<engine::GameObject> txtCoinRewardValue_;
    int shownCoinReward_ = 0;  // the amount the open coin reward popup shows
    bool isSmallScreen_ = false;
    bool isDuplicate_ = false;
    int memoryCleanups_ = 0;
};
