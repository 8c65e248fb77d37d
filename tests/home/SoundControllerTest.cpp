// The sound controller: clips by number, the switches, music, the click on every button, and
// what happens with numbers outside the list or an empty music list.
#include <gtest/gtest.h>

#include "HomeFixture.h"
#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Toggle.h"
#include "ui/sound/SoundController.h"

namespace {

class SoundTest : public HomeFixture {
protected:
    SoundController* boot() {
        eng->loadSceneNow(0);
        eng->frame();
        return SoundController::instance();
    }
};

TEST_F(SoundTest, PlaysEveryGameSoundByNumberAndNothingOutsideTheList) {
    auto* sound = boot();
    ASSERT_NE(sound, nullptr);
    const int gameSounds[] = {0, 1, 6, 9, 11, 13, 14, 15, 16, 17, 18, 22};
    for (int i : gameSounds) {
        EXPECT_TRUE(audio->hasClip(i)) << "sound " << i;
        sound->PlaySound(i);
    }
    // Unused numbers, negative ones and numbers past the list play nothing.
    for (int i : {2, 12, 23, 500, -1}) sound->PlaySound(i);
    EXPECT_EQ(played(), std::vector<int>(std::begin(gameSounds), std::end(gameSounds)));
}

TEST_F(SoundTest, SwitchesFollowTheProfileAndMusicLoops) {
    UserData::setSoundOn(false);
    auto* sound = boot();
    ASSERT_NE(sound, nullptr);
    EXPECT_TRUE(audio->effectsMuted());
    sound->PlaySound(0);
    EXPECT_TRUE(played().empty());
    EXPECT_NE(audio->currentMusic(), "");
    EXPECT_TRUE(audio->musicLoops());

    // The profile's setters reach the controller through the sound hub.
    UserData::setSoundOn(true);
    sound->PlaySound(1);
    EXPECT_EQ(played(), std::vector<int>{1});
    UserData::setMusicOn(false);
    EXPECT_TRUE(audio->musicMuted());
    EXPECT_EQ(audio->currentMusic(), "");
    UserData::setMusicOn(true);
    EXPECT_NE(audio->currentMusic(), "");
}

TEST_F(SoundTest, MusicOffAtStartStaysSilentUntilSwitchedOn) {
    UserData::setMusicOn(false);
    boot();
    EXPECT_EQ(audio->currentMusic(), "");
    UserData::setMusicOn(true);
    EXPECT_NE(audio->currentMusic(), "");
}

TEST_F(SoundTest, EmptyMusicListPlaysNothing) {
    auto* sound = boot();
    ASSERT_NE(sound, nullptr);
    audio->stopMusic();
    sound->listMusics.clear();
    sound->PlayRandomMusic();
    sound->SettingMusic(true);
    EXPECT_EQ(audio->currentMusic(), "");
}

TEST_F(SoundTest, EveryButtonClickPlaysTheClickOnce) {
    auto* sound = boot();
    ASSERT_NE(sound, nullptr);
    // A button made in code, never given a sound, and one given it twice.
    auto* plain = eng->createObject("Plain")->addComponent<engine::Button>();
    auto* given = eng->createObject("Given")->addComponent<engine::Button>();
    sound->AddSoundForButton(*given);
    sound->AddSoundForButton(*given);
    auto* inactiveRoot = eng->createObject("Panel");
    auto* toggle = eng->createObject("Toggle", inactiveRoot)->addComponent<engine::Toggle>();
    inactiveRoot->setActive(false);
    sound->AddSoundForButtons(*inactiveRoot);
    EXPECT_TRUE(bool(toggle->clickSound));

    plain->press();
    given->press();
    EXPECT_EQ(played(), (std::vector<int>{0, 0}));
}

TEST_F(SoundTest, SecondControllerDestroysItself) {
    auto* first = boot();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(createSoundController(*eng), first);
    eng->createObject("Copy")->addComponent<SoundController>();
    eng->frame();
    EXPECT_EQ(SoundController::instance(), first);
    EXPECT_EQ(eng->findObjectsOfType<SoundController>(true).size(), 1u);
}

}  // namespace
