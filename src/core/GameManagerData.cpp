/*
 * Drives the game from the first scene's awake to the first playable scene, then handles banner
 * strips, rewards and the tutorial skip. The first awake claims the global pointer and starts a
 * timer that begins the game by itself; StartGame cancels that timer and queues the loads, the
 * daily check and the scene change on timers of its own. The permission request leads into
 * LoadingGame, which ends with ads and the banner. The tutorial step and coins live in UserData;
 * currentTutorial is a copy that must be kept in step with it. Views and services are tested for
 * null before use, so logic runs without them.
 */
#include "core/GameManagerData.h"

#include <cstdio>
#include <exception>

#include "core/DataKeyname.h"
#include "core/DollConst.h"
#include "core/DollUtilities.h"
#include "core/Saturating.h"
#include "core/ScreenType.h"
#include "core/TutorialProgress.h"
#include "core/UserData.h"
#include "ads/IAdController.h"
#include "core/ports/DecoreScene.h"
#include "core/ports/DollImageView.h"
#include "core/ports/EventSinks.h"
#include "core/ports/PopupHub.h"
#include "core/ports/RemoteConfig.h"
#include "core/ports/SoundHub.h"
#include "core/ports/ViewBridge.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/PrefStore.h"
#include "engine/Random.h"
#include "engine/layout/RegisterComponent.h"
#include "engine/render/Screen.h"
#include "engine/Resources.h"
#include "platform_api/AndroidRuntime.h"
#include "services/FirebaseEventController.h"

namespace {
// Null until the first awake and again once that object is gone, so callers of instance() must
// expect null.
GameManagerData* g_instance = nullptr;
constexpr const char* kNotificationPermission = "android.permission.POST_NOTIFICATIONS";
}  // namespace

// The parts receive references to bases of this same object. Component and SessionState come first
// in the class's base list, so they are already constructed when the other parts take them.
GameManagerData::GameManagerData()
    : GameCollections(static_cast<engine::Component&>(*this)),
      DailyCycle(static_cast<engine::Component&>(*this), static_cast<SessionState&>(*this)),
      SceneLoader(static_cast<engine::Component&>(*this)) {}

GameManagerData::~GameManagerData() {
    // The comparison keeps a duplicate's destruction from clearing the pointer to the manager that
    // stays.
    if (g_instance == this) g_instance = nullptr;
}

GameManagerData* GameManagerData::instance() { return g_instance; }

// Looked up on each call and possibly null, so callers test the result.
IAdController* GameManagerData::ads() const { return engine().service<IAdController>(); }
FirebaseEventController* GameManagerData::analytics() const { return engine().service<FirebaseEventController>(); }

// --- creation and lifecycle -------------------------------------------------------

void GameManagerData::awake() {
    // A second manager, for example when the first scene is loaded again, removes itself and
    // returns before setting any timer, so start-up is not scheduled twice.
    if (g_instance && g_instance != this) {
        isDuplicate_ = true;
        engine().destroy(gameObject());
        return;
    }
    g_instance = this;
    // Measured once here; OnResize uses this stored result, not the current screen size.
    isSmallScreen_ = ObjResize();
    // Climbs to the topmost ancestor, so the whole hierarchy around this component is kept across
    // scene loads.
    engine::GameObject* root = gameObject();
    while (root->parent()) root = root->parent();
    engine().dontDestroyOnLoad(root);
    // Fallback for when nothing else calls StartGame within five seconds. StartGame cancels it by
    // this exact name, so the two strings must match.
    invoke("ForceStartGame", 5, [this] { ForceStartGame(); });
    currentTutorial = UserData::currentTutorial();
    userSession = UserData::userSession();
    userActiveDay = UserData::userActiveDay();
}

void GameManagerData::onDestroy() {
    if (g_instance == this) g_instance = nullptr;
}

// Unscaled time keeps loading progress independent of the game's time scale.
void GameManagerData::update() { TickLoading(engine().time().unscaledDeltaTime()); }

void GameManagerData::onApplicationPause(bool paused) {
    // Android may end a paused app without a quit callback, so playtime is stored on entering the
    // pause, not on resuming.
    if (paused) StorePlaytime();
}

void GameManagerData::onApplicationQuit() { StorePlaytime(); }

bool GameManagerData::ObjResize() const {
    const int w = engine::Screen::width(), h = engine::Screen::height();
    // True for tall, narrow screens: 1080 by 2400 gives 0.45, while 1080 by 1920 gives 0.5625 and
    // is not small. A height of zero gives false instead of a division by zero.
    return h > 0 && static_cast<float>(w) / static_cast<float>(h) < 0.56f;
}

void GameManagerData::OnResize(engine::GameObject* obj, float scaleValue) {
    if (obj && isSmallScreen_) obj->transform().setLocalScale({scaleValue, scaleValue, scaleValue});
}

// --- start-up -------------------------------------------------------------------

void GameManagerData::StartGame() {
    // A fresh install starts the guided tutorial (at the menu's first-play check with battle
    // mode on, in the decoration scene without it).
    TutorialProgress::StartFreshInstall(isEnableBattle);
    // Read again after the call above, which can change the step awake read; LoadScene decides by
    // this copy.
    currentTutorial = TutorialProgress::Current();
    cancelInvoke("ForceStartGame");
    // The loads are due at 0.1 and the scene at 1, so the saved collections are requested before a
    // scene needs them.
    invoke("LoadData", 0.1f, [this] { LoadData(); });
    invoke("LoadImageDecoreData", 0.1f, [this] { LoadImageDecoreData(); });
    invoke("LoadScene", 1, [this] { LoadScene(); });
    RequestPermissionAndroid();
    invoke("CheckDailyReward", 0.1f, [this] { CheckDailyReward(); });
    if (auto* sound = engine().service<ISoundHub>()) sound->AddSoundForButtons(*gameObject());
    scaleFactor = 1;  // the canvas scale of the first child; the canvas reports 1 until scaled
    isGameStarted = true;
    SetBannerPosition();
    // Despite its name, this field counts up by one each second.
    invokeRepeating("CountSessionTime", 1, 1, [this] { sessionStartTime = Saturating::add(sessionStartTime, 1); });
}

void GameManagerData::LoadScene() {
    int scene;
    // Battle mode wins over everything else and leaves the first-play flag untouched. Otherwise an
    // unfinished tutorial goes to the decoration scene, also without using up the flag.
    if (isEnableBattle) {
        scene = ScreenType::main;
    } else if (!TutorialProgress::IsFinished(currentTutorial)) {
        scene = ScreenType::decore;
    } else if (UserData::isFirstPlay()) {
        scene = ScreenType::character;
        // Cleared at once, so the character scene opens this way a single time and later starts go
        // to the decoration scene.
        UserData::setIsFirstPlay(false);
    } else {
        scene = ScreenType::decore;
    }
    engine().loadScene(scene);
}

void GameManagerData::RequestPermissionAndroid() {
    if (UserData::requestPermissionAndroid13()) {
        LoadingGame();
        return;
    }
    // Stored before the answer is known, so a refusal or an interrupted dialog does not bring the
    // question back at the next start.
    UserData::setRequestPermissionAndroid13(true);
    auto* android = engine().service<platform::AndroidRuntime>();
    const std::optional<int> sdk = android ? android->sdkLevel() : std::nullopt;
    // The notification permission is a runtime one from API level 33: level 32 goes straight on,
    // 33 asks. A missing runtime leaves sdk empty and returns here too, which is why android can
    // be used unchecked below.
    if (!sdk || *sdk < 33) {
        LoadingGame();
        return;
    }
    if (auto* a = ads()) a->SkipOpenAd();
    // The answer may come after the manager is destroyed; the handle then gives null and nothing
    // runs. Granted or denied, start-up continues the same way.
    engine::Handle<GameManagerData> self(this);
    android->requestPermission(kNotificationPermission, [self](bool granted) {
        engine::Log::info(std::string(kNotificationPermission) + (granted ? " PermissionCallbacks_PermissionGranted ++"
                                                                          : " PermissionCallbacks_PermissionDenied ++"));
        if (auto* gm = self.get()) gm->LoadingGame();
    });
}

void GameManagerData::LoadingGame() {
    ShowLoadingPopup(
        2,
        [this] {
            if (auto* fb = analytics()) fb->LogEvent("loading_end", "loading_time", static_cast<int>(engine().time().time()));
            if (auto* a = ads(); a && a->IsAppOpenAvailable()) a->ShowAppOpenAd();
            invoke("ShowBannerOnStart", 2, [this] {
                // The ad service is looked up again when the timer fires, not carried over from
                // the callback.
                if (auto* a = ads()) a->ShowBanner(UserData::collapsible_banner() ? BannerPosition::BOTTOM : BannerPosition::TOP);
            });
        },
        0.8f);
}

void GameManagerData::SetBannerPosition() {
    auto* remote = engine().service<IRemoteConfig>();
    // Without remote configuration the strip goes to the top.
    SetBannerStrip(remote ? remote->isBannerBottom() : false);
}

void GameManagerData::SetBannerStrip(bool bottom) {
    // Set before the callback, so listeners that ask GetCurrentBannerBackground already get the
    // new strip.
    isBannerBottom = bottom;
    if (auto* b = objBannerBottom.get()) b->setActive(isBannerBottom);
    if (auto* t = objBannerTop.get()) t->setActive(!isBannerBottom);
    if (onBannerPositionChanged) onBannerPositionChanged();
}

engine::GameObject* GameManagerData::GetCurrentBannerBackground() const {
    return isBannerBottom ? objBannerBottom.get() : objBannerTop.get();
}

// --- rewards, items, tutorial -------------------------------------------------------

void GameManagerData::OnCoinReward(int value) {
    // A reward that arrives while the popup is still open is added to the amount it shows, so
    // no coins are ever lost and the popup tells the whole sum.
    auto* popup = objPopupCoinReward.get();
    if (popup) {
        const bool open = popup->activeSelf();
        // With 100 showing in an open popup, a reward of 50 shows 150; if the popup was closed it
        // shows 50.
        shownCoinReward_ = open ? shownCoinReward_ + value : value;
        if (!open) popup->setActive(true);
        if (!txtCoinRewardValue_ && ViewBridge::instance().findCoinRewardLabel)
            txtCoinRewardValue_ = ViewBridge::instance().findCoinRewardLabel(popup);
        ViewBridge::instance().text(txtCoinRewardValue_.get(), std::to_string(shownCoinReward_));
    }
    // Outside the popup check, so coins are credited without a view too. The balance stays within
    // 0 and kMax: 30 coins with a value of -50 give 0.
    UserData::setCoin(Saturating::clamp(Saturating::add(UserData::coin(), value), 0, Saturating::kMax));
}

void GameManagerData::ShowPopupReceiveItem(const SpriteRef& itemSprite, std::optional<ItemInfo> itemInfo) {
    ViewBridge::instance().sprite(imageIconPopupReceiveItem.get(), itemSprite);
    if (auto* p = objPopupReceiveItem.get()) p->setActive(true);
    if (auto* b = objButtonTryItem.get()) b->setActive(itemInfo.has_value());
    // Stored even when empty, so a reward without item details also clears the previous item to
    // try.
    rewardedItem_ = itemInfo;
}

void GameManagerData::OnTryItemTapped() {
    if (!rewardedItem_) return;
    const ItemInfo item = *rewardedItem_;
    selectedCharacterItemTab = item.decoreId;
    auto doll = std::make_shared<DollDecoreData>();
    // decoreId is the index into the doll's selection list. An id outside it is only logged, and
    // the character screen still opens with an otherwise default doll.
    if (item.decoreId >= 0 && item.decoreId < static_cast<int>(doll->listSelectedItemId.size()))
        doll->listSelectedItemId[static_cast<size_t>(item.decoreId)] = item.itemId;
    else
        engine::Log::warningf("tried item has no doll category: ", item.decoreId);
    // Replaces the selected doll with this new one; it is not added to the saved dolls here.
    m_selectedCharacter = doll;
    LoadToScene(ScreenType::character, 1);
    if (engine().activeSceneIndex() == ScreenType::decore)
        if (auto* scene = IDecoreScene::current()) scene->SaveData();
    if (auto* hub = engine().service<IPopupHub>()) {
        hub->HideCached(HubPopup::Spin);
        hub->HideCached(HubPopup::Store);
        hub->HideCached(HubPopup::Quest);
        hub->HideCached(HubPopup::Wardrobe);
        hub->CloseFreeGift();
    }
}

void GameManagerData::ForceSkipTutorial() {
    // Logged before the step is overwritten, so the event carries the step at which the player
    // left.
    if (auto* fb = analytics()) fb->LogEvent("tutorial_skip", "tutorial_step", std::to_string(currentTutorial));
    UserData::setCurrentTutorial(DollConst::TUTORIAL_COMPLETED);
    // The stored step and this copy are changed together, since LoadScene reads only the copy.
    currentTutorial = DollConst::TUTORIAL_COMPLETED;
    if (auto* scene = engine().activeScene()) engine().loadScene(scene->name());
    DisplayButtonSkip(false);
    if (auto* hub = engine().service<IPopupHub>()) {
        hub->HideCached(HubPopup::Quest);
        hub->HideCached(HubPopup::Store);
    }
}

void GameManagerData::DisplayButtonSkip(bool isShow) {
    if (auto* b = goButtonSkipTutorial.get()) b->setActive(isShow);
}

void GameManagerData::SetUsernameFirstTime() {
    if (UserData::store().hasKey(DataKeyname::keyUsername)) return;
    char buf[16];
    // Padded to five digits: 42 gives Player00042.
    std::snprintf(buf, sizeof buf, "%05d", engine().random().range(0, 99999));
    UserData::setUsername(std::string("Player") + buf);
}

void GameManagerData::SetRandomEnemyName(const std::vector<std::string>& names) {
    // Relies on range leaving out its upper bound: three names need an index from 0 to 2. An empty
    // list keeps the previous name.
    if (!names.empty()) randomEnemyName = names[static_cast<size_t>(engine().random().range(0, static_cast<int>(names.size())))];
}

PD_REGISTER_COMPONENT(GameManagerData) {
    // The quoted names are the keys by which layouts reach these members, so changing one breaks
    // layouts that use it.
    bind.field("strBackgroundDecoreDefault", &GameManagerData::strBackgroundDecoreDefault)
        .field("textListTips", &GameManagerData::textListTips)
        .field("goButtonSkipTutorial", &GameManagerData::goButtonSkipTutorial)
        .field("txtTip", &GameManagerData::txtTip)
        .field("objBannerTop", &GameManagerData::objBannerTop)
        .field("objBannerBottom", &GameManagerData::objBannerBottom)
        .field("objPopupLoading", &GameManagerData::objPopupLoading)
        .field("objPopupCoinReward", &GameManagerData::objPopupCoinReward)
        .field("objPopupDaily", &GameManagerData::objPopupDaily)
        .field("objPopupReceiveItem", &GameManagerData::objPopupReceiveItem)
        .field("objButtonTryItem", &GameManagerData::objButtonTryItem)
        .field("imageIconPopupReceiveItem", &GameManagerData::imageIconPopupReceiveItem)
        .field("imageLoadingProcess", &GameManagerData::imageLoadingProcess)
        .field("imageBackground", &GameManagerData::imageBackground)
        .field("isEnableBattle", &GameManagerData::isEnableBattle)
        .handler("StartGame", &GameManagerData::StartGame)
        .handler("OnTryItemTapped", &GameManagerData::OnTryItemTapped)
        .handler("ForceSkipTutorial", &GameManagerData::ForceSkipTutorial)
        .handler("OnCoinReward", &GameManagerData::OnCoinReward)
        .handler("DisplayButtonSkip", &GameManagerData::DisplayButtonSkip);
}
