// The tutorial manager, its hints and the one stored tutorial index.
#include <gtest/gtest.h>

#include "HomeFixture.h"
#include "core/DataKeyname.h"
#include "core/TutorialProgress.h"
#include "engine/GameObject.h"
#include "engine/render/Canvas.h"
#include "ui/HomeController.h"
#include "ui/MainPopupBridge.h"
#include "ui/tutorial/BlurResize.h"
#include "ui/tutorial/TutorialManager.h"

namespace {

// The base fixture supplies eng and analytics, and tests add their manager through makeManager.
// The canvas stays reachable as a member so that a test can ask whether it receives taps.
class TutorialTest : public HomeFixture {
protected:
    // A scene canvas with one target and a manager showing hint "TutorialAddDoll" at step 3
    // and "TutorialShare" at step 4.
    TutorialManager* makeManager(int maxIndex = 17) {
        canvasObj = eng->createObject("Screen");
        canvasObj->transform().setRect(true);
        canvas = canvasObj->addComponent<engine::Canvas>();
        auto* target = eng->createObject("Target", canvasObj);
        target->transform().setRect(true);
        auto* holder = eng->createObject("Tutorial", canvasObj);
        // The object is off while the manager is added and filled in, so the manager only becomes
        // active with its limit and step list already set.
        holder->setActive(false);
        auto* m = holder->addComponent<TutorialManager>();
        m->maxTutorialIndex = maxIndex;
        TutorialStepConfig a;
        a.stepIndex = 3;
        // This path runs from the root object's name to its child, so it must match the names
        // given to the two objects above.
        a.targetTransform = "Screen/Target";
        a.filename = "TutorialAddDoll";
        TutorialStepConfig b = a;
        b.stepIndex = 4;
        b.filename = "TutorialShare";
        m->stepConfigs = {a, b};
        holder->setActive(true);
        return m;
    }
    std::vector<std::string> progress() const {
        std::vector<std::string> out;
        // A progress event without the step parameter is listed as "?", so a comparison with the
        // expected steps fails instead of passing over it.
        for (auto& e : analytics->events)
            if (e.name == "tutorial_progress") out.push_back(e.param("tutorial_step").value_or("?"));
        return out;
    }

    engine::GameObject* canvasObj = nullptr;
    engine::Canvas* canvas = nullptr;
};

TEST_F(TutorialTest, OneStoredValueDrivesEveryReaderAndBothEndValuesReadAsFinished) {
    TutorialProgress::Set(3);
    auto* m = makeManager();
    eng->runSeconds(0.1);
    EXPECT_EQ(m->currentTutorial(), 3);
    // Whoever writes the index, the manager reads the same value.
    UserData::setCurrentTutorial(4);
    EXPECT_EQ(m->currentTutorial(), 4);
    m->SetTutorial(3);
    EXPECT_EQ(UserData::currentTutorial(), 3);
    // Both 17 and 19 count as finished, while 16 just below still runs and -1, the not-started
    // value, is not finished either.
    for (int finished : {17, 19}) {
        EXPECT_TRUE(TutorialProgress::IsFinished(finished));
        EXPECT_FALSE(TutorialProgress::IsRunning(finished));
    }
    for (int running : {0, 12, 16}) EXPECT_FALSE(TutorialProgress::IsFinished(running));
    EXPECT_FALSE(TutorialProgress::IsFinished(-1));
}

TEST_F(TutorialTest, StepsShowTheirHintAndTheLastOneCompletesTheTutorial) {
    TutorialProgress::Set(3);
    auto* m = makeManager();
    eng->runSeconds(0.1);
    ASSERT_NE(m->currentHint(), nullptr);
    EXPECT_EQ(m->currentHint()->name(), "TutorialAddDoll");
    m->NextTutorialStep();
    eng->frame();
    ASSERT_NE(m->currentHint(), nullptr);
    EXPECT_EQ(m->currentHint()->name(), "TutorialShare");
    // Only the move from 3 to 4 is reported, with the new index; starting the manager at stored
    // step 3 sends no event.
    EXPECT_EQ(progress(), std::vector<std::string>{"4"});

    // No step config has index 16, so the hint of step 4 goes and nothing replaces it. One more
    // step gives 17, the manager's maxIndex, which ends the tutorial.
    m->SetTutorial(16);
    EXPECT_EQ(m->currentHint(), nullptr);
    m->ForceNextTutorialStep();
    eng->frame();
    EXPECT_EQ(UserData::currentTutorial(), 17);
    EXPECT_EQ(analytics->count("tutorial_complete"), 1u);
    EXPECT_EQ(TutorialManager::instance(), nullptr);  // done: the manager removed itself
}

TEST_F(TutorialTest, NothingMovesBeforeTheFirstPlay) {
    TutorialProgress::Set(TutorialProgress::NOT_STARTED);
    auto* m = makeManager();
    eng->runSeconds(0.1);
    // Both ways to advance are tried, through the manager and through TutorialProgress, because
    // each must leave -1 alone and send no event.
    m->NextTutorialStep();
    TutorialProgress::Next(*eng);
    EXPECT_EQ(UserData::currentTutorial(), -1);
    EXPECT_TRUE(progress().empty());
}

TEST_F(TutorialTest, AManagerPastItsStepsLeavesAtOnce) {
    TutorialProgress::Set(19);
    makeManager(5);
    eng->runSeconds(0.1);
    EXPECT_EQ(TutorialManager::instance(), nullptr);
    EXPECT_TRUE(progress().empty());
}

TEST_F(TutorialTest, TapsStopWhileTheHintZoomsAndComeBackAfter) {
    TutorialProgress::Set(3);
    auto* m = makeManager();
    eng->runSeconds(0.1);
    ASSERT_NE(m->currentHint(), nullptr);
    EXPECT_FALSE(canvas->receivesTaps());
    // At 0.1 seconds the zoom still runs and blocks taps; by 0.9 seconds it has ended at scale 1.
    eng->runSeconds(0.8);
    EXPECT_TRUE(canvas->receivesTaps());
    EXPECT_FLOAT_EQ(m->currentHint()->transform().localScale().x, 1.0f);
}

TEST_F(TutorialTest, AHintRemovedWhileItBlocksTapsGivesThemBack) {
    TutorialProgress::Set(3);
    auto* m = makeManager();
    eng->runSeconds(0.1);
    ASSERT_NE(m->currentHint(), nullptr);
    auto* overlay = m->currentHint()->getComponentInChildren<BlurResize>();
    ASSERT_NE(overlay, nullptr);
    ASSERT_TRUE(overlay->isBlockingTaps());
    m->DestroyAllStepTutorial();  // e.g. a photo capture removes the hints mid-zoom
    eng->frame();
    EXPECT_TRUE(canvas->receivesTaps());
    // A second look one second later shows that nothing left over from the cut-off zoom blocks the
    // taps again.
    eng->runSeconds(1);
    EXPECT_TRUE(canvas->receivesTaps());
}

TEST_F(TutorialTest, ReachingTheMenuMidTutorialFinishesIt) {
    struct Case {
        int stored, after;
    };
    // Running steps 0, 5 and 16 jump straight to 17, while 17 and 19 stay as stored, so a finished
    // tutorial keeps its own end value.
    for (const Case& c : {Case{5, 17}, Case{0, 17}, Case{16, 17}, Case{19, 19}, Case{17, 17}}) {
        TutorialProgress::Set(c.stored);
        auto* home = eng->createObject("Menu")->addComponent<HomeController>();
        home->CheckHomeTutorial();
        EXPECT_EQ(UserData::currentTutorial(), c.after) << "stored " << c.stored;
        eng->destroy(home->gameObject());
        eng->frame();
    }
    EXPECT_EQ(analytics->count("tutorial_progress"), 0u);
}

TEST_F(TutorialTest, AFreshInstallStartsAtTheMenuWithBattleAndInTheSceneWithout) {
    TutorialProgress::StartFreshInstall(true);
    EXPECT_EQ(UserData::currentTutorial(), -1);
    TutorialProgress::StartFreshInstall(false);  // a stored index is never replaced
    EXPECT_EQ(UserData::currentTutorial(), -1);
    // With the key gone the install counts as fresh again, and this time the false argument stores
    // 0 instead of -1.
    prefs->deleteKey(DataKeyname::keynameCurrentTutorialIndex);
    TutorialProgress::StartFreshInstall(false);
    EXPECT_EQ(UserData::currentTutorial(), 0);
}

}  // namespace

namespace {

TEST_F(TutorialTest, TheGalleryQuestionComesOnlyAtItsStepAndOnceASession) {
    boot();
    auto* hub = MainPopupBridge::instance();
    ASSERT_NE(hub, nullptr);
    TutorialProgress::Set(5);
    hub->OnShowSettingPhotoPermission();  // not its step: nothing
    EXPECT_EQ(UserData::currentTutorial(), 5);
    // The step constant equals 12, as the next check shows. The first call here only asks and
    // keeps 12; the question is remembered, so the second call moves on to 13.
    TutorialProgress::Set(TutorialProgress::PHOTO_PERMISSION_STEP);
    hub->OnShowSettingPhotoPermission();  // asked now
    EXPECT_EQ(UserData::currentTutorial(), 12);
    hub->OnShowSettingPhotoPermission();  // asked before: the tutorial goes on
    EXPECT_EQ(UserData::currentTutorial(), 13);
}

}  // namespace
