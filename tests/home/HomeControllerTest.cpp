// The main menu's entries: one scene change per double tap, the battle entry's guard, the
// avatar shown from the profile, and the cues the popup hub plays.
#include <gtest/gtest.h>

#include "HomeFixture.h"
#include "engine/GameObject.h"
#include "engine/render/Image.h"
#include "ui/HomeController.h"
#include "ui/MainPopupBridge.h"
#include "ui/settings/AvatarPictures.h"

namespace {

class HomeControllerTest : public HomeFixture {
protected:
    void SetUp() override {
        HomeFixture::SetUp();
        gm = boot();
        ASSERT_NE(gm, nullptr);
        eng->frame();
        home = eng->createObject("Menu")->addComponent<HomeController>();
    }
    size_t modes(const std::string& mode) const {
        size_t n = 0;
        for (auto& e : analytics->events)
            if (e.name == "general_gamemode" && e.param("game_mode") == mode) ++n;
        return n;
    }

    GameManagerData* gm = nullptr;
    HomeController* home = nullptr;
};

TEST_F(HomeControllerTest, ADoubleTapEntersOnce) {
    home->OnDollMakerTapped();
    home->OnDollMakerTapped();
    home->OnCharacterTapped();  // the other mode while the first one is starting
    EXPECT_EQ(modes("dollmaker"), 1u);
    EXPECT_TRUE(gm->loadingOverlay().visible());
}

TEST_F(HomeControllerTest, BattleStartsOnceUntilTheGuardRunsOut) {
    int started = 0;
    home->battleEntry = [&] { ++started; };
    home->OnBattleTapped();
    home->OnBattleTapped();
    eng->runSeconds(0.5);
    home->OnBattleTapped();
    EXPECT_EQ(started, 1);
    eng->runSeconds(0.6);
    home->OnBattleTapped();  // a second, later entry (the intro was closed)
    EXPECT_EQ(started, 2);
    EXPECT_EQ(modes("battle"), 2u);
}

TEST_F(HomeControllerTest, TheMenuShowsTheStoredAvatarAndFrame) {
    auto* icon = eng->createObject("Icon")->addComponent<engine::Image>();
    auto* frame = eng->createObject("Frame")->addComponent<engine::Image>();
    home->imageAvatarIcon = icon;
    home->imageAvatarBackground = frame;
    UserData::setSelectedAvatar(4);
    UserData::setSelectedAvatarBackground(2);
    home->RefreshAvatar();
    const auto config = AvatarPictures::Config(*eng);
    EXPECT_EQ(icon->sprite(), config.avatarIcons[4]);
    EXPECT_EQ(frame->sprite(), config.avatarBackgrounds[2]);
}

TEST_F(HomeControllerTest, TheScreenshotFlashPlaysTheShutter) {
    auto* hub = MainPopupBridge::instance();
    ASSERT_NE(hub, nullptr);
    audio->clearPlayed();
    hub->OnScreenshotFz(std::string("ui/icon/camera"));
    EXPECT_EQ(played(), std::vector<int>{13});
}

}  // namespace
