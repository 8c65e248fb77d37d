// The game manager on the simulated clock: the start-up sequence, the first scene choice, the
// daily cycle across midnight and the reset hour, the session clock, the loading overlay,
// coin rewards, tutorial skip and the collection saves with their edge cases.
#include <gtest/gtest.h>

#include "CoreFixture.h"
#include "core/DataKeyname.h"
#include "core/ports/DecoreScene.h"
#include "core/ports/ViewBridge.h"
#include "engine/GameObject.h"
#include "platform_api/AndroidRuntime.h"

using namespace DataKeyname;

namespace {

// Drives the game manager through start-ups, scene changes, rewards and saves on the simulated
// clock, then reads the results from the active scene, preferences, analytics and ad calls. The
// common path is boot, StartGame and runSeconds, which lets the delayed steps happen; makeEngine
// before it plays a restart over the same preferences. Values that a start-up reads have to be
// stored before it runs. Fakes for the decoration scene, its objects and an Android 13 device
// record requests or hold them back, so a test decides what the manager sees.
struct FakeDecoreObject : engine::Component, IDecoreObject {
    PD_COMPONENT_NOCLONE(FakeDecoreObject)
public:
    FakeDecoreObject(int doll, int item) : doll_(doll), item_(item) {}
    std::string messageText() const override { return ""; }
    int characterId() const override { return doll_; }
    // A doll id of -1 marks a sticker, reported as kind 1; a real doll id gives kind 0.
    int decoreId() const override { return doll_ == -1 ? 1 : 0; }
    int itemId() const override { return item_; }

private:
    int doll_, item_;
};

struct FakeDecoreScene : IDecoreScene {
    // The object is the current scene for exactly its own lifetime, so a test must keep it in
    // scope while the manager saves.
    FakeDecoreScene() { current() = this; }
    ~FakeDecoreScene() override { current() = nullptr; }
    void SaveData() override { ++saves; }
    void ShowSaveFailedNoti() override { notes.push_back("failed"); }
    void ShowSavedNoti() override { notes.push_back("saved"); }
    void HideSavedNoti() override {}
    void setHasChangeData(bool c) override { hasChange = c; }
    int selectedBackgroundId() const override { return 4; }
    engine::GameObject* decoreView() const override { return view; }
    void ChangeBackgroundColor(engine::Color) override {}

    engine::GameObject* view = nullptr;
    std::vector<std::string> notes;
    // Starts as true, so a test can see that a save has cleared it.
    bool hasChange = true;
    int saves = 0;
};

struct Android13 : platform::AndroidRuntime {
    // API level 33 is Android 13, where showing notifications became a runtime permission.
    std::optional<int> sdkLevel() const override { return 33; }
    void requestPermission(const std::string& p, std::function<void(bool)> done) override {
        asked = p;
        // The callback is kept and not run, which lets the test choose the moment of the user's
        // answer.
        pending = std::move(done);
    }
    std::string asked;
    std::function<void(bool)> pending;
};

}  // namespace

class GameManagerTest : public CoreFixture {
protected:
    GameManagerData* startGame() {
        auto* gm = boot();
        gm->StartGame();
        return gm;
    }
};

TEST_F(GameManagerTest, FreshInstallReachesTheMainMenuOneSecondAfterStartAndCountsTheDay) {
    auto* gm = startGame();
    // 0.98 s stops just short of the one-second delay, and the next 0.05 s crosses it.
    eng->runSeconds(0.98);
    EXPECT_EQ(eng->activeSceneIndex(), 0);
    eng->runSeconds(0.05);
    EXPECT_EQ(eng->activeSceneIndex(), 3);
    EXPECT_EQ(GameManagerData::instance(), gm) << "the manager survives the scene change";
    EXPECT_EQ(UserData::userActiveDay(), 1);
    EXPECT_EQ(UserData::dateActive(), "202635");
    // The default of -1 tells a stored zero apart from a missing key.
    EXPECT_EQ(prefs->getInt(keyQuestCountLogin, -1), 0) << "the daily reset writes the zeroed counters";
    const auto* active = analytics->last("general_user_active");
    ASSERT_NE(active, nullptr);
    // The event carries the day count from before the increment: 0 is sent while 1 is already
    // stored.
    EXPECT_EQ(active->intParam("day"), 0);
    EXPECT_EQ(active->intParam("session"), 1);
    EXPECT_EQ(analytics->last("campaign_day")->intParam("day"), 0);
    EXPECT_EQ(analytics->last("campagin_session")->intParam("session"), 1);
    // This start was reported as session 1, and the stored counter is already at 2 for the next
    // one.
    EXPECT_EQ(UserData::userSession(), 2);
    EXPECT_TRUE(gm->isGameStarted);
    EXPECT_TRUE(gm->showPopupDaily());
}

TEST_F(GameManagerTest, StartUpOverlayEndsWithTheLoadingEventAppOpenAdAndBanner) {
    ads->appOpenAvailable = true;
    auto* gm = startGame();
    EXPECT_TRUE(gm->loadingOverlay().visible());
    eng->runSeconds(2.1);  // 0.8 s delay + 0.68 x 2 s = 2.16 s
    EXPECT_EQ(analytics->count("loading_end"), 0u);
    // Brings the total to 2.2 s, just past the 2.16 s mark.
    eng->runSeconds(0.1);
    ASSERT_EQ(analytics->count("loading_end"), 1u);
    EXPECT_EQ(analytics->last("loading_end")->intParam("loading_time"), 2);
    EXPECT_EQ(gm->memoryCleanups(), 1);
    EXPECT_NE(std::find(ads->calls.begin(), ads->calls.end(), "ShowAppOpenAd"), ads->calls.end());
    // The total is now 2.9 s, and the bar is full at 0.8 + 2 = 2.8 s.
    eng->runSeconds(0.7);
    EXPECT_FALSE(gm->loadingOverlay().visible()) << "gone once the bar is full at 2.8 s";
    eng->runSeconds(1.5);
    EXPECT_EQ(ads->calls.back(), "ShowBanner bottom");
}

TEST_F(GameManagerTest, TheFallbackStartsTheGameAfterFiveSeconds) {
    auto* gm = boot();
    // 4.9 s and then 5.1 s in total bracket the five-second fallback.
    eng->runSeconds(4.9);
    EXPECT_FALSE(gm->isGameStarted);
    eng->runSeconds(0.2);
    EXPECT_TRUE(gm->isGameStarted);
    gm->StartGame();  // an early call cancels the fallback; a late one just runs again
    eng->runSeconds(6);
    EXPECT_EQ(eng->activeSceneIndex(), 3);
}

TEST_F(GameManagerTest, FirstSceneChoice) {
    struct Case {
        bool battle;
        int tutorial;
        bool firstPlay;
        int scene;
        bool firstPlayAfter;
    } cases[] = {{true, 5, true, 3, true}, {false, 5, true, 2, true}, {false, 19, true, 1, false}, {false, 19, false, 2, false}};
    // Row by row: battle enabled opens scene 3; tutorial step 5 without battle opens scene 2; a
    // finished tutorial on first play opens scene 1 and clears the flag; the same without first
    // play opens scene 2.
    for (auto c : cases) {
        prefs->deleteAll();
        // Emptied preferences need a new engine as well, since the old manager still holds the
        // state of the previous row.
        makeEngine();
        UserData::setCurrentTutorial(c.tutorial);
        UserData::setIsFirstPlay(c.firstPlay);
        auto* gm = boot();
        // The flag lives on the manager, so it can be set after boot at the earliest and has to be
        // in place before the scene is chosen.
        gm->isEnableBattle = c.battle;
        gm->StartGame();
        eng->runSeconds(1.05);
        EXPECT_EQ(eng->activeSceneIndex(), c.scene) << c.battle << " " << c.tutorial << " " << c.firstPlay;
        EXPECT_EQ(UserData::isFirstPlay(), c.firstPlayAfter);
    }
}

TEST_F(GameManagerTest, DailyCycleAcrossMidnightAndTheResetHour) {
    remote->values.dailydeal_reset_time = 2;
    // The engine already exists here, so the clock is set directly; changing `now` would take
    // effect at the next makeEngine.
    localClock->set({2026, 3, 5, 23, 50, 0});
    startGame();
    eng->runSeconds(1.5);
    EXPECT_EQ(UserData::dateOnlineReward(), "202635") << "23:50 is past the reset hour";
    // Leftovers from the first day, so the next start shows which values the daily reset touches
    // and which it leaves alone.
    UserData::setQuestCountSpin(3);
    UserData::setPlaytimeSecond(500);
    UserData::setSpinTicket(0);

    // 00:30 the next day: a new active day, but the online reward waits for 02:00.
    now = {2026, 3, 6, 0, 30, 0};
    makeEngine();
    // makeEngine creates a new remote config, so the reset hour must be set again after each
    // restart.
    remote->values.dailydeal_reset_time = 2;
    startGame();
    eng->runSeconds(1.5);
    EXPECT_EQ(UserData::userActiveDay(), 2);
    EXPECT_EQ(UserData::questCountSpin(), 0);
    EXPECT_EQ(UserData::spinTicket(), 1) << "the daily free spin replaces what was left";
    EXPECT_EQ(UserData::dateOnlineReward(), "202635");
    // Play time belongs to the online reward and not to the daily reset, so it survives until
    // 02:00.
    EXPECT_EQ(UserData::playtimeSecond(), 500);
    EXPECT_EQ(analytics->last("general_user_active")->intParam("session"), 2);

    // 02:00 the same day: the online reward resets, the daily reset does not run again.
    now = {2026, 3, 6, 2, 0, 0};
    makeEngine();
    remote->values.dailydeal_reset_time = 2;
    // Stands for a reward cell already claimed, which the online reset has to put back to 0.
    prefs->setInt("onlinecellreward30", 1);
    startGame();
    eng->runSeconds(1.5);
    EXPECT_EQ(UserData::userActiveDay(), 2);
    // The recorder is new for this engine, so zero means that this start sent no such event.
    EXPECT_EQ(analytics->count("campaign_day"), 0u);
    // Exactly 02:00 already counts as having reached the reset hour.
    EXPECT_EQ(UserData::dateOnlineReward(), "202636");
    EXPECT_EQ(UserData::playtimeSecond(), 0);
    EXPECT_EQ(prefs->getInt("onlinecellreward30", -1), 0);
    EXPECT_EQ(prefs->getInt("onlinecellreward120", -1), 0);
    // Three starts, each adding one to the initial 1.
    EXPECT_EQ(UserData::userSession(), 4);
}

TEST_F(GameManagerTest, ActiveDaysAfterThirtyAreCountedWithoutTheCampaignEvent) {
    UserData::setUserActiveDay(31);
    startGame();
    // The daily cycle is done well before the scene change at one second, so a short run is
    // enough.
    eng->runSeconds(0.2);
    EXPECT_EQ(UserData::userActiveDay(), 32);
    EXPECT_EQ(analytics->count("campaign_day"), 0u);
    // The event carries the count from before this start, 31, while 32 is stored.
    EXPECT_EQ(analytics->last("general_user_active")->intParam("day"), 31);
}

TEST_F(GameManagerTest, SessionClockIsStoredOnPauseAndQuitOnTopOfThePreviousPlaytime) {
    UserData::setPlaytimeSecond(100);
    UserData::setDateOnlineReward("202635");  // no online reset today
    auto* gm = startGame();
    eng->runSeconds(3.5);
    // 3.5 s count as 3 whole seconds, and the stored base of 100 makes the play time 103.
    EXPECT_EQ(gm->GetSessionTime(), 3);
    EXPECT_EQ(gm->GetPlayTime(), 103);
    eng->sendApplicationPause(true);
    EXPECT_EQ(UserData::playtimeSecond(), 103);
    eng->sendApplicationPause(false);
    eng->runSeconds(2);
    eng->sendApplicationQuit();
    // 5.5 s of session give 100 + 5. Taking the 103 saved at the pause as a new base would count
    // the first three seconds twice.
    EXPECT_EQ(UserData::playtimeSecond(), 105) << "resuming does not reload the base";
}

TEST_F(GameManagerTest, GameClockAtZeroHoldsTheStartUpBack) {
    auto* gm = startGame();
    // The start-up delay and the session clock both run on scaled time, so a scale of 0 freezes
    // them.
    eng->time().setTimeScale(0);
    eng->runSeconds(3);
    EXPECT_EQ(eng->activeSceneIndex(), 0);
    EXPECT_EQ(gm->GetSessionTime(), 0);
    eng->time().setTimeScale(1);
    // No part of the delay passed during the freeze, so the full second still has to run.
    eng->runSeconds(1.1);
    EXPECT_EQ(eng->activeSceneIndex(), 3);
}

TEST_F(GameManagerTest, LoadToSceneRequestsTheSceneAtSixtyEightPercentAndHidesWhenFull) {
    auto* gm = boot();
    UserData::setRequestPermissionAndroid13(true);
    gm->LoadToScene(2, 1);
    // The ad is requested inside the LoadToScene call, before any frame runs.
    EXPECT_EQ(ads->calls.back(), "ShowInter switch_scene");
    // The scene change falls between 0.85 s and 0.95 s, and the overlay stays up after it until
    // the bar is full.
    eng->runSeconds(0.85);
    EXPECT_EQ(eng->activeSceneIndex(), 0);
    eng->runSeconds(0.1);
    EXPECT_EQ(eng->activeSceneIndex(), 2);
    EXPECT_TRUE(gm->loadingOverlay().visible());
    eng->runSeconds(0.3);
    EXPECT_FALSE(gm->loadingOverlay().visible());
}

TEST_F(GameManagerTest, OverlayWithoutActionStillCleansUpAndRunsOnUnscaledTime) {
    auto* gm = boot();
    auto* overlay = eng->createObject("Loading");
    gm->objPopupLoading = overlay;
    gm->textListTips = "Dress up!";
    gm->ShowLoadingPopup(1, nullptr, 0);
    EXPECT_TRUE(overlay->activeSelf());
    EXPECT_EQ(gm->currentTip(), "Tips: Dress up!");
    // With game time stopped, whatever the overlay still does must come from unscaled time.
    eng->time().setTimeScale(0);
    // 0.6 s is short of the 68 percent mark of the one-second bar; the next 0.15 s goes past it.
    eng->runSeconds(0.6);
    EXPECT_EQ(gm->memoryCleanups(), 0);
    eng->runSeconds(0.15);
    EXPECT_EQ(gm->memoryCleanups(), 1);
    eng->runSeconds(0.4);
    // At 1.15 s the bar has filled and the overlay is gone, without a second cleanup.
    EXPECT_EQ(gm->memoryCleanups(), 1);
    EXPECT_FALSE(overlay->activeSelf());
}

TEST_F(GameManagerTest, TipsKeepEmptyLines) {
    auto* gm = boot();
    gm->textListTips = "a\n\nb";
    std::set<std::string> seen;
    // One showing reveals one tip, so many are needed to collect the three lines, the empty middle
    // one included.
    for (int i = 0; i < 60; ++i) {
        gm->ShowLoadingPopup(0, nullptr, 0);
        seen.insert(gm->currentTip());
    }
    EXPECT_EQ(seen, (std::set<std::string>{"Tips: a", "Tips: ", "Tips: b"}));
}

TEST_F(GameManagerTest, CoinRewardWhileThePopupShowsIsAddedToItsAmountNotDropped) {
    auto* gm = boot();
    auto* popup = eng->createObject("CoinReward");
    auto* label = eng->createObject("Value", popup);
    std::string shown;
    // Stands in for the label lookup, so the manager writes its amount into an object that the
    // test can recognise.
    ViewBridge::instance().findCoinRewardLabel = [label](engine::GameObject*) { return label; };
    auto keepText = ViewBridge::instance().setText;
    ViewBridge::instance().setText = [&](engine::GameObject* o, std::string_view t) {
        if (o == label) shown = std::string(t);
    };
    // Hidden at first, so the 50 opens a new showing; the 30 then arrives while the popup is
    // active and is added to it.
    popup->setActive(false);
    gm->objPopupCoinReward = popup;
    gm->OnCoinReward(50);
    EXPECT_EQ(shown, "50");
    gm->OnCoinReward(30);
    EXPECT_EQ(UserData::coin(), 80);
    EXPECT_EQ(shown, "80") << "the open popup tells the whole sum";
    popup->setActive(false);
    gm->OnCoinReward();
    // A call without an amount gives 100, so 80 becomes 180, while the label restarts at 100
    // because the popup had been closed.
    EXPECT_EQ(UserData::coin(), 180);
    EXPECT_EQ(shown, "100") << "a new showing starts from the new reward";
    // The bridge is shared beyond this test and the hooks capture its local variables, so leaving
    // them in place would give later calls dangling references.
    ViewBridge::instance().setText = keepText;
    ViewBridge::instance().findCoinRewardLabel = nullptr;
}

TEST_F(GameManagerTest, AndroidThirteenAsksForNotificationsBeforeTheOverlay) {
    auto android = std::make_shared<Android13>();
    eng->setService<platform::AndroidRuntime>(android);
    auto* gm = startGame();
    EXPECT_EQ(android->asked, "android.permission.POST_NOTIFICATIONS");
    EXPECT_EQ(ads->calls.front(), "SkipOpenAd");
    // The overlay waits for the answer to the permission request, which Android13 is still
    // holding.
    EXPECT_FALSE(gm->loadingOverlay().visible());
    eng->runSeconds(0.5);
    // Plays the user's answer half a second later; the overlay must appear within this call.
    android->pending(true);
    EXPECT_TRUE(gm->loadingOverlay().visible());
    EXPECT_TRUE(log->contains("android.permission.POST_NOTIFICATIONS PermissionCallbacks_PermissionGranted ++"));
    EXPECT_TRUE(UserData::requestPermissionAndroid13());
}

TEST_F(GameManagerTest, SkipTutorialLogsTheStepStoresCompletionAndReloadsTheScene) {
    auto* gm = boot();
    eng->loadSceneNow(3);
    UserData::setCurrentTutorial(5);
    auto* skip = eng->createObject("Skip");
    gm->goButtonSkipTutorial = skip;
    gm->ForceSkipTutorial();
    EXPECT_EQ(analytics->last("tutorial_skip")->param("tutorial_step"), "5");
    // intParam yields nothing for a value sent as text, which proves the type of the parameter.
    EXPECT_FALSE(analytics->last("tutorial_skip")->intParam("tutorial_step")) << "sent as text";
    EXPECT_EQ(UserData::currentTutorial(), 19);
    // The manager keeps its own copy of the step, and it has to move together with the stored one.
    EXPECT_EQ(gm->currentTutorial, 19);
    // No frame has run since the request, so the reload is still pending.
    EXPECT_EQ(eng->pendingSceneIndex(), 3);
    EXPECT_FALSE(skip->activeSelf());
}

TEST_F(GameManagerTest, ASecondManagerFromAReloadedFirstSceneGoesAway) {
    auto* gm = boot();
    eng->loadSceneNow(0);
    // Gives the engine one frame to finish removing the duplicate before the objects are counted.
    eng->runFrames(1);
    EXPECT_EQ(GameManagerData::instance(), gm);
    EXPECT_EQ(eng->findObjectsOfType<GameManagerData>().size(), 1u);
}

TEST_F(GameManagerTest, UsernameIsDrawnOnceAsFiveDigits) {
    auto* gm = boot();
    gm->SetUsernameFirstTime();
    const std::string name = UserData::username();
    // Six letters of "Player" plus five digits make 11 characters.
    ASSERT_EQ(name.size(), 11u);
    EXPECT_EQ(name.rfind("Player", 0), 0u);
    gm->SetUsernameFirstTime();
    EXPECT_EQ(UserData::username(), name);
}

TEST_F(GameManagerTest, TryingAReceivedItemOpensTheDollMakerWithIt) {
    auto* gm = boot();
    gm->OnTryItemTapped();  // nothing remembered: nothing happens
    EXPECT_EQ(gm->selectedCharacter(), nullptr);
    // ItemInfo(11, 4) is category 11 and item 4; the checks below find both again in the new doll
    // and the selected tab.
    gm->ShowPopupReceiveItem("dress_04", ItemInfo(11, 4));
    gm->OnTryItemTapped();
    ASSERT_NE(gm->selectedCharacter(), nullptr);
    EXPECT_EQ(gm->selectedCharacter()->listSelectedItemId[11], 4);
    EXPECT_EQ(gm->selectedCharacterItemTab, 11);
    eng->runSeconds(1);
    EXPECT_EQ(eng->activeSceneIndex(), 1);
}

// --- collections ---------------------------------------------------------------

TEST_F(GameManagerTest, DollSavesCountTheFirstFiveOnlyAndResavingSendsNothing) {
    auto* gm = boot();
    std::vector<std::shared_ptr<DollDecoreData>> dolls;
    // Six dolls, one more than the number of saves that get an event of their own.
    for (int i = 1; i <= 6; ++i) {
        dolls.push_back(std::make_shared<DollDecoreData>(i, "d" + std::to_string(i)));
        gm->SaveNewCharacter(dolls.back());
    }
    for (int n = 1; n <= 5; ++n) EXPECT_EQ(analytics->count("campaign_doll_save_" + std::to_string(n)), 1u);
    EXPECT_EQ(analytics->count("campaign_doll_save_6"), 0u);
    EXPECT_EQ(UserData::currentCharacterIdCount(), 6);
    dolls[0]->characterName = "renamed";
    // The id is already in the list, so the save updates that entry: the counter stays at 6 and no
    // event is sent again.
    gm->SaveNewCharacter(dolls[0]);
    EXPECT_EQ(UserData::currentCharacterIdCount(), 6);
    EXPECT_EQ(analytics->count("campaign_doll_save_1"), 1u);
    EXPECT_EQ(gm->userData().listCharacters.size(), 6u);
    EXPECT_NE(UserData::userData().find("\"renamed\""), std::string::npos) << "stored in the frame of the request";
    EXPECT_TRUE(UserData::hasNewImageData());
    // Compares pointers, so the lookup must return the very object that was saved and not an equal
    // copy.
    EXPECT_EQ(gm->GetCharacterDataWithId(3), dolls[2]);
    gm->RemoveCharacter(dolls[2]);
    EXPECT_EQ(gm->GetCharacterDataWithId(3), nullptr);
}

TEST_F(GameManagerTest, FirstNewPhotoGetsIdTenAndAnEmptyOneIsNotAdded) {
    FakeDecoreScene scene;
    auto* gm = boot();
    gm->LoadImageDecoreData();
    // With nothing stored, loading fills the list with ten entries, which is why the first new
    // photo gets id 10.
    ASSERT_EQ(gm->userDecoreData().listImageDatas.size(), 10u);
    auto empty = std::make_shared<ImageDecoreData>(UserData::currentPhotoCount());
    gm->SetSelectedPhoto(empty);
    gm->SaveImageDecoreData();
    EXPECT_EQ(scene.notes.back(), "failed");
    EXPECT_EQ(gm->userDecoreData().listImageDatas.size(), 10u);
    EXPECT_EQ(UserData::selectedPhoto(), 10) << "the rest of the save still runs";
    EXPECT_FALSE(scene.hasChange);

    auto photo = std::make_shared<ImageDecoreData>(UserData::currentPhotoCount());
    // A single default item is enough for the photo to count as not empty.
    photo->listImageDecoreItems.emplace_back();
    gm->SetSelectedPhoto(photo);
    gm->SaveImageDecoreData();
    EXPECT_EQ(scene.notes.back(), "saved");
    EXPECT_EQ(gm->userDecoreData().listImageDatas.back()->imageId, 10);
    EXPECT_EQ(UserData::currentPhotoCount(), 11);
    // Two saves have run, and the count of 1 shows that the refused empty photo added nothing.
    EXPECT_EQ(UserData::questCountPhoto(), 1);
    EXPECT_NE(UserData::userDecoreImageData().find("{\"imageId\":10,"), std::string::npos);
}

TEST_F(GameManagerTest, BackgroundSaveKeepsStickersOnlyInReverseHierarchyOrder) {
    FakeDecoreScene scene;
    auto* gm = boot();
    auto* view = eng->createObject("DecoreView");
    scene.view = view;
    const int layout[][2] = {{-1, 1}, {7, 0}, {-1, 2}, {8, 0}, {-1, 3}};  // sticker, doll, sticker, doll, sticker
    for (auto& l : layout) {
        auto* o = eng->createObject("obj", view);
        o->addComponent<FakeDecoreObject>(l[0], l[1]);
        // Sticker 3 sits at x = 32.1, stored as 32; y = -3.9 becomes -3, where rounding down would
        // give -4.
        o->transform().setLocalPosition({10.7f * l[1], -3.9f, 0});
    }
    gm->SetSelectedBackground(gm->userBackgroundData().listBackgroundDatas[2]);
    gm->SaveBackgroundDecoreData();
    auto& items = gm->selectedBackground()->listImageDecoreItems;
    ASSERT_EQ(items.size(), 3u);
    // The children are read from last to first and the two dolls are left out, so the stickers
    // come out as 3, 2, 1.
    EXPECT_EQ(items[0].itemId, 3);
    EXPECT_EQ(items[1].itemId, 2);
    EXPECT_EQ(items[2].itemId, 1);
    EXPECT_EQ(items[0].posX, 32);
    EXPECT_EQ(items[0].posY, -3) << "truncated toward zero";
    // The id is the 4 that FakeDecoreScene reports as its selected background.
    EXPECT_EQ(gm->selectedBackground()->idBackground, 4);
    EXPECT_EQ(UserData::questCountPhoto(), 1);
    EXPECT_NE(UserData::userBackgroundData().find("\"idBackground\":4"), std::string::npos);
}

TEST_F(GameManagerTest, AMalformedDollDocumentDoesNotStopTheOtherLoads) {
    prefs->setString(keyUserData, "{{{ not json");
    UserDecoreData photos;
    photos.listImageDatas.resize(2);
    // resize leaves null pointers, so both slots must be filled before the list is turned into
    // JSON.
    photos.listImageDatas[1] = std::make_shared<ImageDecoreData>(42);
    photos.listImageDatas[0] = std::make_shared<ImageDecoreData>(41);
    prefs->setString(keyUserDecoreImageData, toJson(photos));
    UserItemManager items;
    // The list index 6 and the category in ItemInfo(6, 2) have to agree.
    items.listUnlockedItems[6].listItemsInfo.emplace_back(6, 2);
    prefs->setString(keyUserItemData, toJson(items));
    auto* gm = startGame();
    eng->runSeconds(0.2);
    EXPECT_TRUE(gm->userData().listCharacters.empty());
    // The two stored photos are loaded in place of the ten default entries, although the doll
    // document before them could not be read.
    EXPECT_EQ(gm->userDecoreData().listImageDatas.size(), 2u);
    EXPECT_EQ(gm->userItem().listUnlockedItems[6].listItemsInfo.size(), 1u);
    // No backgrounds were stored, so this list gets its ten defaults.
    EXPECT_EQ(gm->userBackgroundData().listBackgroundDatas.size(), 10u);
    // The raw text is copied to a key of its own, because the next doll save writes new JSON over
    // the original key.
    EXPECT_EQ(prefs->getString("keyUserData_unreadable_backup"), "{{{ not json");
    // Saving a new doll now cannot lose the unreadable text.
    gm->SaveNewCharacter(std::make_shared<DollDecoreData>(1, "new"));
    EXPECT_EQ(prefs->getString("keyUserData_unreadable_backup"), "{{{ not json");
}
