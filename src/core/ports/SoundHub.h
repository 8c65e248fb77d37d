// ISoundHub: the sound controller calls of the game (settings switches, button click sounds,
// effects by number). The sound controller registers itself as the engine service ISoundHub;
// code outside src/ui plays its cues through soundHub(engine).PlaySound(n).
#pragma once

namespace engine {
class GameObject;
}

class ISoundHub {
public:
    virtual ~ISoundHub() = default;
    virtual void SettingSound(bool on) = 0;
    virtual void SettingMusic(bool on) = 0;
    // Plays effect number `index` once (0 is the button click); unknown numbers play nothing.
    virtual void PlaySound(int index) = 0;
    // Gives every button under root its click sound.
    virtual void AddSoundForButtons(engine::GameObject& root) = 0;
};

class InertSoundHub : public ISoundHub {
public:
    void SettingSound(bool) override {}
    void SettingMusic(bool) override {}
    void PlaySound(int) override {}
    void AddSoundForButtons(engine::GameObject&) override {}
};
