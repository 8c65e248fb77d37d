// Sound players: the silent recorder's rules, the SDL_mixer player on a dummy device, and the
// synthesised clips the game plays by index.
#include "PipelineSupport.h"

#include "engine/Audio.h"
#include "engine/Log.h"
#include "platform/SdlMixerAudio.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>

using namespace pipeline_test;

namespace {

// These are the indexes the device test loads; 5 is not among them, which lets that test play an
// index without a clip.
const int kGameClips[] = {0, 1, 6, 9, 11, 13, 14, 15, 16, 17, 18, 22};

fs::path audioDir() { return fs::path(PD_SOURCE_ASSETS) / "audio"; }
std::string clip(int index) { return (audioDir() / ("sfx_" + std::to_string(index) + ".wav")).string(); }

}  // namespace

TEST(SilentAudio, PlaysOnlyLoadedUnmutedClips) {
    engine::SilentAudio audio;
    ASSERT_TRUE(audio.loadClip(0, clip(0)));
    ASSERT_TRUE(audio.loadClip(13, clip(13)));
    EXPECT_FALSE(audio.loadClip(2, (audioDir() / "sfx_no_such.wav").string()));

    audio.playEffect(0);
    audio.playEffect(2);  // never loaded
    audio.playEffect(13, 0.5f);
    audio.setEffectsMuted(true);
    audio.playEffect(0);
    audio.setEffectsMuted(false);
    audio.playEffect(0);

    // Of five plays, the unloaded index 2 and the muted 0 leave no entry, and unmuting does not
    // bring the muted one back.
    ASSERT_EQ(audio.played().size(), 3u);
    EXPECT_EQ(audio.played()[0].index, 0);
    EXPECT_EQ(audio.played()[1].index, 13);
    EXPECT_FLOAT_EQ(audio.played()[1].volume, 0.5f);
    EXPECT_EQ(audio.played()[2].index, 0);
}

TEST(SilentAudio, MutedMusicIsRememberedAndComesBack) {
    engine::SilentAudio audio;
    audio.setMusicMuted(true);
    audio.playMusic("music_menu.wav", true);
    // Muted music reports no current track, yet the name and the loop flag are kept, so unmuting
    // brings it back without a second playMusic.
    EXPECT_EQ(audio.currentMusic(), "");
    audio.setMusicMuted(false);
    EXPECT_EQ(audio.currentMusic(), "music_menu.wav");
    EXPECT_TRUE(audio.musicLoops());
    audio.stopMusic();
    EXPECT_EQ(audio.currentMusic(), "");
}

TEST(SdlMixerAudio, LoadsEverySynthesisedClipTheGamePlays) {
    ::setenv("SDL_AUDIODRIVER", "dummy", 1);
    auto sink = std::make_shared<engine::MemorySink>();
    engine::Log::addSink(sink);
    {
        // The driver variable is set before the player exists, and the block destroys the player
        // before the sink and the variable go, so messages from its shutdown are still counted.
        platform::SdlMixerAudio audio;
        for (int index : kGameClips) EXPECT_TRUE(audio.loadClip(index, clip(index))) << "sfx_" << index;
        EXPECT_TRUE(audio.isOpen()) << (sink->lines.empty() ? "" : sink->lines.back());
        audio.playEffect(0);
        audio.playEffect(5);  // no clip: nothing
        audio.playMusic((audioDir() / "music_menu.wav").string(), true);
        audio.setMusicMuted(true);
        audio.setMusicMuted(false);
        audio.playMusic((audioDir() / "music_battle.wav").string(), true);
        audio.stopMusic();
        EXPECT_FALSE(audio.loadClip(3, (audioDir() / "sfx_missing.wav").string()));
    }
    engine::Log::removeSink(sink);
    // A count of exactly one also shows that playing index 5 without a clip, and switching music
    // without a stop, log no error.
    EXPECT_EQ(sink->count("[error]"), 1u) << "only the missing clip is an error";
    EXPECT_TRUE(sink->contains("sfx_missing.wav"));
    ::unsetenv("SDL_AUDIODRIVER");
}

TEST(SdlMixerAudio, WithoutADeviceItWarnsOnceAndStaysQuiet) {
    ::setenv("SDL_AUDIODRIVER", "no_such_driver", 1);
    auto sink = std::make_shared<engine::MemorySink>();
    engine::Log::addSink(sink);
    {
        platform::SdlMixerAudio audio;
        EXPECT_TRUE(audio.loadClip(0, clip(0)));  // accepted, plays silently
        EXPECT_TRUE(audio.loadClip(1, clip(1)));
        audio.playEffect(0);
        audio.playMusic((audioDir() / "music_menu.wav").string(), true);
        EXPECT_FALSE(audio.isOpen());
    }
    engine::Log::removeSink(sink);
    // Two loads, one effect and one track all meet the missing device but share a single warning.
    // Loading still returns true, so callers need no special path for a machine without sound.
    EXPECT_EQ(sink->count("[warning] audio:"), 1u);
    ::unsetenv("SDL_AUDIODRIVER");
}
