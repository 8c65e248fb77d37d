// SoundController: plays every sound of the game. Effects are clips by index (listAudios[i] is
// the resource name of sound i, "" for an unused number); music is a list of loops of which one,
// drawn at random, plays. One persistent instance (a second copy destroys itself); it is the
// engine service ISoundHub, so the profile's sound and music switches reach it, and it gives
// every button its click sound (sound 0). The clips reach the engine's AudioDevice (SDL_mixer
// in a window, the silent recorder headless and in tests).
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "core/ports/SoundHub.h"
#include "engine/Component.h"

namespace engine {
class AudioDevice;
class ComponentRegistry;
class Engine;
class Button;
class GameObject;
class Toggle;
}  // namespace engine

class SoundController : public engine::Component, public ISoundHub {
    PD_COMPONENT_NOCLONE(SoundController)
public:
    static constexpr int SOUND_CLICK = 0;

    static SoundController* instance();

    // --- set in the layout (Sound/SoundController) -----------------------------------------
    std::vector<std::string> listAudios;  // effect clip resources by sound number
    std::vector<std::string> listMusics;  // music loop resources

    void PlaySound(int index) override;
    void PlayRandomMusic();
    void SettingSound(bool on) override;
    void SettingMusic(bool on) override;
    void AddSoundForButtons(engine::GameObject& target) override;
    void AddSoundForButton(engine::Button& button);
    void AddSoundForToggle(engine::Toggle& toggle);

    bool soundEnabled() const { return soundEnabled_; }
    bool musicEnabled() const { return musicEnabled_; }
    // The music resource last asked for ("" when none).
    const std::string& currentMusic() const { return currentMusic_; }

    void awake() override;
    void start() override;
    void onDestroy() override;

private:
    engine::AudioDevice* device() const;
    void loadClips();

    std::function<void()> soundClickAction;
    bool soundEnabled_ = true;
    bool musicEnabled_ = true;
    bool duplicate_ = false;
    std::string currentMusic_;
};

// Builds the sound controller from its layout under the persistent scene (once).
SoundController* createSoundController(engine::Engine& engine);
