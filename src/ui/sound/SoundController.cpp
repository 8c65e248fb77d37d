/*
 * Turns numbered sound requests, switch changes and music picks into calls on the engine's
 * AudioDevice. awake() claims g_sound, registers the services that lead to it and loads the clips;
 * start() then applies the stored switches and begins a loop. Outside calls pass through a
 * forwarder that looks up g_sound each time. Without an audio device the state is still kept, but
 * nothing is heard.
 */
#include "ui/sound/SoundController.h"

#include "core/UserData.h"
#include "engine/Audio.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Object.h"
#include "engine/Random.h"
#include "engine/Resources.h"
#include "engine/layout/ComponentRegistry.h"
#include "engine/layout/LayoutLoader.h"
#include "engine/layout/RegisterComponent.h"
#include "engine/ui/Button.h"
#include "engine/ui/ClickSound.h"
#include "engine/ui/Toggle.h"

namespace {

SoundController* g_sound = nullptr;

// The ISoundHub service and the engine's default click point at the live controller.
struct SoundForwarder : ISoundHub {
    void SettingSound(bool on) override {
        if (g_sound) g_sound->SettingSound(on);
    }
    void SettingMusic(bool on) override {
        if (g_sound) g_sound->SettingMusic(on);
    }
    void PlaySound(int index) override {
        if (g_sound) g_sound->PlaySound(index);
    }
    void AddSoundForButtons(engine::GameObject& root) override {
        if (g_sound) g_sound->AddSoundForButtons(root);
    }
};

constexpr const char* kLayout = "Sound/SoundController";

}  // namespace

SoundController* SoundController::instance() { return g_sound; }

engine::AudioDevice* SoundController::device() const { return engine().service<engine::AudioDevice>(); }

void SoundController::awake() {
    if (g_sound && g_sound != this) {
        // The flag makes start() return early on the extra copy, so it cannot reapply the switches
        // or restart the music.
        duplicate_ = true;
        engine().destroy(gameObject());
        return;
    }
    g_sound = this;
    // Buttons and toggles keep copies of this action and may outlive the controller, so it holds a
    // handle and tests it at each click.
    engine::Handle<SoundController> self(this);
    soundClickAction = [self] {
        if (self) self->PlaySound(SOUND_CLICK);
    };
    // The forwarder has no state of its own, so it can stay registered after the controller is
    // gone; its calls then do nothing.
    engine().setService<ISoundHub>(std::make_shared<SoundForwarder>());
    engine().setService(std::make_shared<engine::ClickSound>(engine::ClickSound{soundClickAction}));
    engine().dontDestroyOnLoad(gameObject());
    loadClips();
}

void SoundController::loadClips() {
    auto* audio = device();
    if (!audio) {
        engine::Log::warning("SoundController: no audio device, the game is silent");
        return;
    }
    // The list position is the clip number, so skipped entries must not shift later ones: "a", "",
    // "b" load as clips 0 and 2.
    for (size_t i = 0; i < listAudios.size(); ++i) {
        if (listAudios[i].empty()) continue;
        auto path = engine().resources().resolve(listAudios[i], {".wav", ".ogg"});
        if (!path) {
            engine::Log::warning("SoundController: sound " + std::to_string(i) + " (" + listAudios[i] + ") not found");
            continue;
        }
        audio->loadClip(int(i), path->string());
    }
}

void SoundController::start() {
    if (duplicate_) return;
    SettingSound(UserData::soundOn());
    // Set directly, because SettingMusic() would pick a loop itself and the call below would then
    // pick a second one.
    musicEnabled_ = UserData::musicOn();
    if (auto* audio = device()) audio->setMusicMuted(!musicEnabled_);
    PlayRandomMusic();
}

void SoundController::onDestroy() {
    // A destroyed extra copy must neither clear the live pointer nor stop the music.
    if (g_sound != this) return;
    g_sound = nullptr;
    if (auto* audio = device()) audio->stopMusic();
}

void SoundController::SettingSound(bool on) {
    soundEnabled_ = on;
    if (auto* audio = device()) audio->setEffectsMuted(!on);
}

void SoundController::SettingMusic(bool on) {
    musicEnabled_ = on;
    if (auto* audio = device()) audio->setMusicMuted(!on);
    // Runs for off as well as on: each change of the switch picks again, so the loop may differ
    // afterwards.
    PlayRandomMusic();
}

void SoundController::PlayRandomMusic() {
    // An empty list plays nothing (and draws no random number).
    if (listMusics.empty()) return;
    // Relies on range() leaving out its upper bound: with three loops the valid picks are 0 to 2.
    const std::string& pick = listMusics[size_t(engine().random().range(0, int(listMusics.size())))];
    auto path = engine().resources().resolve(pick, {".wav", ".ogg"});
    if (!path) {
        engine::Log::warning("SoundController: music " + pick + " not found");
        return;
    }
    // Reached only when the file was found; otherwise the earlier name stays. It is set even
    // without an audio device.
    currentMusic_ = pick;
    // The loops are made to repeat seamlessly; the player keeps the request while music is off.
    if (auto* audio = device()) audio->playMusic(path->string(), true);
}

void SoundController::PlaySound(int index) {
    // A number outside the list, or an unused one, plays nothing.
    if (!soundEnabled_ || !isActiveAndEnabled() || index < 0 || index >= int(listAudios.size())) return;
    if (listAudios[size_t(index)].empty()) return;
    if (auto* audio = device()) audio->playEffect(index);
}

void SoundController::AddSoundForButton(engine::Button& button) { button.clickSound = soundClickAction; }
void SoundController::AddSoundForToggle(engine::Toggle& toggle) { toggle.clickSound = soundClickAction; }

// Covers the controls present at the time of the call and replaces the click sound they had;
// controls added later need another call.
void SoundController::AddSoundForButtons(engine::GameObject& target) {
    for (auto* b : target.getComponentsInChildren<engine::Button>(true)) AddSoundForButton(*b);
    for (auto* t : target.getComponentsInChildren<engine::Toggle>(true)) AddSoundForToggle(*t);
}

SoundController* createSoundController(engine::Engine& engine) {
    // Repeated calls return the live controller instead of building the layout again.
    if (g_sound) return g_sound;
    engine::LayoutResult r = engine::loadLayout(engine, kLayout);
    if (!r.root) {
        engine::Log::error("SoundController: layout " + std::string(kLayout) + " could not be built; the game is silent");
        return nullptr;
    }
    return r.root->getComponent<SoundController>();
}

PD_REGISTER_COMPONENT(SoundController) {
    bind.field("listAudios", &SoundController::listAudios)
        .field("listMusics", &SoundController::listMusics)
        .handler("PlaySound", &SoundController::PlaySound)
        .handler("PlayRandomMusic", &SoundController::PlayRandomMusic)
        .handler("SettingSound", &SoundController::SettingSound)
        .handler("SettingMusic", &SoundController::SettingMusic);
}
