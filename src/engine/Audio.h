// Audio: the sound device the game's sound controller talks to. Effects are clips loaded by index
// (the index the game plays them by); music streams from a file. SilentAudio plays nothing and
// records every call, for tests and headless runs. Volumes are 0..1. Not thread-safe: main thread.
#pragma once

#include <map>
#include <string>
#include <vector>

namespace engine {

class AudioDevice {
public:
    virtual ~AudioDevice() = default;
    // Loads (or replaces) the effect clip for `index`; false (logged) when the file cannot be read.
    virtual bool loadClip(int index, const std::string& path) = 0;
    // Plays the clip once; an index without a clip, or muted effects, play nothing.
    virtual void playEffect(int index, float volume = 1.0f) = 0;
    // Starts the music file, replacing what is playing. Muted music remembers the request.
    virtual void playMusic(const std::string& path, bool loop) = 0;
    virtual void stopMusic() = 0;
    virtual void setEffectsMuted(bool muted) = 0;
    virtual void setMusicMuted(bool muted) = 0;
};

class SilentAudio : public AudioDevice {
public:
    struct Played {
        int index;
        float volume;
    };

    bool loadClip(int index, const std::string& path) override;
    void playEffect(int index, float volume = 1.0f) override;
    void playMusic(const std::string& path, bool loop) override;
    void stopMusic() override;
    void setEffectsMuted(bool muted) override { effectsMuted_ = muted; }
    void setMusicMuted(bool muted) override { musicMuted_ = muted; }

    // Effects that would have been heard (loaded clip, not muted), in order.
    const std::vector<Played>& played() const { return played_; }
    // Music that would be heard now: empty when stopped or muted.
    std::string currentMusic() const { return musicMuted_ ? std::string() : music_; }
    bool musicLoops() const { return musicLoop_; }
    bool effectsMuted() const { return effectsMuted_; }
    bool musicMuted() const { return musicMuted_; }
    bool hasClip(int index) const { return clips_.count(index) != 0; }
    void clearPlayed() { played_.clear(); }

private:
    std::map<int, std::string> clips_;
    std::vector<Played> played_;
    std::string music_;
    bool musicLoop_ = false;
    bool effectsMuted_ = false;
    bool musicMuted_ = false;
};

}  // namespace engine
