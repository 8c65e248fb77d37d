// The battle result's picture buttons: permission first, the first grant waits a second, later
// ones 0.05 s; a refusal opens only the settings hint; the controls come back after every
// picture, shared or saved, whatever happened; one picture at a time.
#include <gtest/gtest.h>

#include "BattleFixture.h"
#include "battle/ScreenshotController.h"
#include "core/DataKeyname.h"
#include "core/UserData.h"
#include "engine/GameObject.h"
#include "engine/render/CanvasGroup.h"
#include "platform_api/Gallery.h"

using engine::GameObject;

namespace {

class FakeGallery : public platform::Gallery {
public:
    void requestWritePermission(std::function<void(bool)> done) override {
        ++asked;
        if (done) done(grant);
    }
    void saveImage(const engine::Bitmap&, const std::string& album, const std::string& fileName,
                   std::function<void(bool, const std::string&)> done) override {
        saved.push_back(album + "/" + fileName);
        if (done) done(true, saved.back());
    }
    bool grant = true;
    int asked = 0;
    std::vector<std::string> saved;
};

class BattleScreenshot : public BattleFixture {
protected:
    void SetUp() override {
        BattleFixture::SetUp();
        gallery = std::make_shared<FakeGallery>();
        eng->setService<platform::Gallery>(gallery);
        battle = openBattle();
        ASSERT_NE(battle, nullptr);
        shot = battle->gameObject()->getComponent<ScreenshotController>();
        ASSERT_NE(shot, nullptr) << "the battle screen has its picture buttons";
        ASSERT_TRUE(shot->goBottomButtons);
    }
    void run(double seconds) { eng->runSeconds(seconds); }
    std::shared_ptr<FakeGallery> gallery;
    BattleController* battle = nullptr;
    ScreenshotController* shot = nullptr;
};

TEST_F(BattleScreenshot, ButtonsShowWithTheHomeButton) {
    EXPECT_FALSE(shot->buttonShare->activeSelf());
    EXPECT_FALSE(shot->buttonDownload->activeSelf());
    battle->ShowHomeButton();
    run(0.4);
    EXPECT_TRUE(shot->buttonShare->activeInHierarchy());
    EXPECT_TRUE(shot->buttonDownload->activeInHierarchy());
    EXPECT_TRUE(battle->homeButton->activeInHierarchy());
}

TEST_F(BattleScreenshot, FirstDownloadWaitsASecondLaterOnesAFewFrames) {
    ASSERT_FALSE(UserData::store().hasKey(DataKeyname::keyPhotoAccepted));
    shot->OnDownloadTapped();
    EXPECT_EQ(gallery->asked, 1);
    EXPECT_EQ(analytics->count("battle_screenshot"), 1u);
    run(0.9);
    EXPECT_TRUE(gallery->saved.empty()) << "the first grant waits 1 s";
    run(0.2);
    ASSERT_EQ(gallery->saved.size(), 1u);
    EXPECT_EQ(gallery->saved[0].rfind("Paper Doll Atelier/decore_", 0), 0u) << gallery->saved[0];
    EXPECT_TRUE(shot->goBottomButtons->activeSelf()) << "the buttons come back";
    EXPECT_EQ(shot->savesCompleted(), 1);

    shot->OnDownloadTapped();
    run(0.1);
    EXPECT_EQ(gallery->saved.size(), 2u) << "later grants wait 0.05 s";
    EXPECT_EQ(gallery->asked, 2);
}

TEST_F(BattleScreenshot, RefusedPermissionNeverCaptures) {
    gallery->grant = false;
    shot->OnDownloadTapped();
    run(1.5);
    EXPECT_TRUE(gallery->saved.empty());
    EXPECT_TRUE(shot->goBottomButtons->activeSelf());
    EXPECT_FALSE(shot->busy());
    EXPECT_EQ(analytics->count("image_accept_permission"), 1u);
}

TEST_F(BattleScreenshot, ShareHidesTheResultControlsAndBringsThemBack) {
    battle->ShowHomeButton();
    run(0.4);
    shot->OnShareTapped();
    EXPECT_FALSE(shot->goBottomButtons->activeSelf()) << "no buttons in the picture";
    shot->OnShareTapped();  // a second tap while the first picture is taken does nothing
    run(0.2);
    EXPECT_TRUE(shot->goBottomButtons->activeSelf());
    EXPECT_FALSE(shot->busy());
    EXPECT_EQ(shot->sharesCompleted(), 1);
    EXPECT_EQ(analytics->count("battle_share"), 1u);
    // A second share is possible once the first is over.
    shot->OnShareTapped();
    run(0.2);
    EXPECT_EQ(shot->sharesCompleted(), 2);
}

TEST_F(BattleScreenshot, AnOpenRewardPopupStepsOutOfThePictureWithoutStopping) {
    battle->popupCacheWinReward->gameObject()->setActive(true);
    run(0.1);
    GameObject* slot = battle->popupCacheWinReward->gameObject();
    shot->StartScreenshot();  // the gallery answers at once: hidden and back within the call
    auto* group = slot->getComponent<engine::CanvasGroup>();
    ASSERT_NE(group, nullptr);
    EXPECT_FLOAT_EQ(group->alpha(), 1.0f);
    EXPECT_TRUE(group->blocksRaycasts());
    EXPECT_TRUE(slot->activeSelf()) << "faded, never switched off: its coin flights go on";
    EXPECT_EQ(gallery->saved.size(), 1u);
    // While a share waits for the end of the frame the popup is faded out.
    shot->OnShareTapped();
    EXPECT_FLOAT_EQ(group->alpha(), 0.0f);
    EXPECT_FALSE(group->blocksRaycasts());
    run(0.2);
    EXPECT_FLOAT_EQ(group->alpha(), 1.0f);
}

}  // namespace
