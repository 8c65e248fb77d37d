/*
 * Plays effects and one music track through SDL_mixer, opening the device when the first clip or
 * track needs it. The state moves once from Closed to Open or to Failed and stays there, and the
 * other methods test it before they call the mixer. Clips are kept by index. The music path is
 * remembered apart from the loaded track, so music asked for while muted can start when the mute
 * ends.
 */
#include "platform/SdlMixerAudio.h"

#include "engine/Log.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <filesystem>

namespace platform {

SdlMixerAudio::~SdlMixerAudio() {
    // Clips and music are loaded only after a successful open, so without one there is nothing to
    // free. Playback stops before its data is freed, and the mixer closes before the audio
    // subsystem under it.
    if (state_ != State::Open) return;
    Mix_HaltChannel(-1);
    Mix_HaltMusic();
    for (auto& [index, chunk] : clips_) Mix_FreeChunk(chunk);
    if (music_) Mix_FreeMusic(music_);
    Mix_CloseAudio();
    if (ownsAudioSubsystem_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

bool SdlMixerAudio::ensureOpen() {
    if (state_ != State::Closed) return state_ == State::Open;
    // Set in advance so that each early return below leaves Failed: one warning, and no new
    // attempt on later calls.
    state_ = State::Failed;
    if (!SDL_WasInit(SDL_INIT_AUDIO)) {
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
            engine::Log::warningf("audio: no sound device (", SDL_GetError(), "), playing silently");
            return false;
        }
        ownsAudioSubsystem_ = true;
    }
    if (Mix_OpenAudio(22050, AUDIO_S16SYS, 2, 1024) != 0) {
        engine::Log::warningf("audio: cannot open the mixer (", Mix_GetError(), "), playing silently");
        // Undone here because the destructor returns early in the Failed state. A subsystem that
        // was already running is left alone.
        if (ownsAudioSubsystem_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
        ownsAudioSubsystem_ = false;
        return false;
    }
    Mix_AllocateChannels(16);
    state_ = State::Open;
    return true;
}

bool SdlMixerAudio::loadClip(int index, const std::string& path) {
    std::error_code ec;
    // Checked before the device, so a missing file is reported even on a machine without sound.
    if (index < 0 || !std::filesystem::is_regular_file(path, ec)) {
        engine::Log::errorf("audio: clip ", index, ": ", path, ": no such file");
        return false;
    }
    if (!ensureOpen()) return true;  // accepted; plays silently
    Mix_Chunk* chunk = Mix_LoadWAV(path.c_str());
    if (!chunk) {
        engine::Log::errorf("audio: clip ", index, ": ", path, ": ", Mix_GetError());
        return false;
    }
    auto it = clips_.find(index);
    if (it != clips_.end()) {
        Mix_HaltChannel(-1);  // the old chunk may still be playing
        Mix_FreeChunk(it->second);
    }
    clips_[index] = chunk;
    return true;
}

void SdlMixerAudio::playEffect(int index, float volume) {
    if (effectsMuted_ || state_ != State::Open) return;
    auto it = clips_.find(index);
    if (it == clips_.end()) return;
    // Pick the channel first so its volume is set before the clip starts.
    int channel = Mix_GroupAvailable(-1);
    // With all 16 channels busy, the effect that has played longest gives way.
    if (channel < 0) channel = Mix_GroupOldest(-1);
    if (channel < 0) return;
    // The mixer takes whole steps up to MIX_MAX_VOLUME, which is 128: a volume of 0.5 becomes 64,
    // and 1.7 is clamped to 128.
    Mix_Volume(channel, static_cast<int>(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME));
    if (Mix_PlayChannel(channel, it->second, 0) < 0)
        engine::Log::warningf("audio: clip ", index, " did not play: ", Mix_GetError());
}

void SdlMixerAudio::startMusic() {
    // Muted music returns with its path kept, and setMusicMuted(false) comes back here to start
    // it.
    if (musicPath_.empty() || musicMuted_ || !ensureOpen()) return;
    if (!music_) {
        music_ = Mix_LoadMUS(musicPath_.c_str());
        if (!music_) {
            engine::Log::errorf("audio: music ", musicPath_, ": ", Mix_GetError());
            // Forgets a file that cannot be loaded, so unmuting does not try it and log it again.
            musicPath_.clear();
            return;
        }
    }
    if (Mix_PlayMusic(music_, musicLoop_ ? -1 : 1) != 0)
        engine::Log::warningf("audio: music ", musicPath_, " did not play: ", Mix_GetError());
}

void SdlMixerAudio::playMusic(const std::string& path, bool loop) {
    // Asking for the track that is already playing must not start it over.
    if (path == musicPath_ && loop == musicLoop_ && state_ == State::Open && Mix_PlayingMusic()) return;
    stopMusic();
    musicPath_ = path;
    musicLoop_ = loop;
    startMusic();
}

void SdlMixerAudio::stopMusic() {
    if (state_ == State::Open) Mix_HaltMusic();
    if (music_) Mix_FreeMusic(music_);
    music_ = nullptr;
    musicPath_.clear();
}

void SdlMixerAudio::setEffectsMuted(bool muted) {
    effectsMuted_ = muted;
    // Cuts off what is sounding now; those effects do not come back on unmuting.
    if (muted && state_ == State::Open) Mix_HaltChannel(-1);
}

void SdlMixerAudio::setMusicMuted(bool muted) {
    // Without this, a repeated unmute would reach startMusic() and restart the track from its
    // beginning.
    if (muted == musicMuted_) return;
    musicMuted_ = muted;
    if (muted) {
        if (state_ == State::Open) Mix_HaltMusic();
    } else {
        startMusic();
    }
}

}  // namespace platform
