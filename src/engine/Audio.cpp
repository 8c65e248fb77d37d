/*
 * Stands in for a sound device by bookkeeping alone: a loaded clip is just its path kept by index,
 * and playMusic stores its request even while music is muted.
 */
#include "engine/Audio.h"

#include <filesystem>

namespace engine {

bool SilentAudio::loadClip(int index, const std::string& path) {
    std::error_code ec;
    if (index < 0 || !std::filesystem::is_regular_file(path, ec)) return false;
    clips_[index] = path;
    return true;
}

void SilentAudio::playEffect(int index, float volume) {
    if (effectsMuted_ || !hasClip(index)) return;
    played_.push_back({index, volume});
}

void SilentAudio::playMusic(const std::string& path, bool loop) {
    music_ = path;
    musicLoop_ = loop;
}

void SilentAudio::stopMusic() { music_.clear(); }

}  // namespace engine
