// ISoundHub: the sound controller calls of the game core (settings switches, button click
// sounds). The sound controller registers itself as the engine service ISoundHub.
#pragma once

namespace engine {
class GameObject;
}

class ISoundHub {
public:
    virtual ~ISoundHub() = default;
    virtual void SettingSound(bool on) = 0;
    virtual void SettingMusic(bool on) = 0;
    // Gives every button under root its click sound.
    virtual void AddSoundForButtons(engine::GameObject& root) = 0;
};

class InertSoundHub : public ISoundHub {
public:
    void SettingSound(bool) override {}
    void SettingMusic(bool) override {}
    void AddSoundForButtons(engine::GameObject&) override {}
};
