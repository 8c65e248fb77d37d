// SdlMixerAudio: the AudioDevice on SDL_mixer. The audio device opens on first use; when it cannot
// open (no sound card, headless) it logs once and every call quietly does nothing.
// Main thread only; owns every loaded clip and the current music.
#pragma once

#include "engine/Audio.h"

#include <map>
#include <string>

struct Mix_Chunk;
typedef struct _Mix_Music Mix_Music;

namespace platform {

class SdlMixerAudio : public engine::AudioDevice {
public:
    SdlMixerAudio() = default;
    ~SdlMixerAudio() override;
    SdlMixerAudio(const SdlMixerAudio&) = delete;
    SdlMixerAudio& operator=(const SdlMixerAudio&) = delete;

    bool loadClip(int index, const std::string& path) override;
    void playEffect(int index, float volume = 1.0f) override;
    void playMusic(const std::string& path, bool loop) override;
    void stopMusic() override;
    void setEffectsMuted(bool muted) override;
    void setMusicMuted(bool muted) override;

    // True once the device is open; false before first use or when it could not open.
    bool isOpen() const { return state_ == State::Open; }

private:
    enum class State { Closed, Open, Failed };
    bool ensureOpen();
    void startMusic();

    State state_ = State::Closed;
    bool ownsAudioSubsystem_ = false;
    std::map<int, Mix_Chunk*> clips_;
    Mix_Music* music_ = nullptr;
    std::string musicPath_;
    bool musicLoop_ = false;
    bool effectsMuted_ = false;
    bool musicMuted_ = false;
};

}  // namespace platform
