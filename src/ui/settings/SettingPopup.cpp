/*
 * Switches sound and music and leads on to the rating and language popups. The handlers work on
 * the stored settings: a tap inverts the stored value, writes it back, redraws all four images and
 * logs the new value. The rating popup is found through the current scene, while the language
 * popup is a field of this one.
 */
#include "ui/settings/SettingPopup.h"

#include "core/UserData.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/layout/RegisterComponent.h"
#include "engine/render/Image.h"
#include "services/FirebaseEventController.h"
#include "ui/CachePopup.h"
#include "ui/MainPopupBridge.h"
#include "ui/settings/ScenePopups.h"

namespace {

// A missing image or an unset sprite leaves the picture as it is, so a layout may omit either.
void show(const engine::Handle<engine::Image>& img, const engine::SpriteName& sprite) {
    if (img && !sprite.empty()) img->setSprite(sprite.name);
}

// Gives the logged setting_value its fixed spelling, "True" or "False".
const char* boolText(bool v) { return v ? "True" : "False"; }

}  // namespace

// Reads the settings afresh, so it must run after a setter, not before; both rows are redrawn
// whichever one changed.
void SettingPopup::RefreshView() {
    const bool sound = UserData::soundOn(), music = UserData::musicOn();
    show(imgButtonSound, sound ? sprtSoundOn : sprtSoundOff);
    // The background sprites are shared by the sound and music rows; only the icons differ.
    show(imgSoundBG, sound ? sprtButtonOn : sprtButtonOff);
    show(imgButtonMusic, music ? sprtMusicOn : sprtMusicOff);
    show(imgMusicBG, music ? sprtButtonOn : sprtButtonOff);
}

void SettingPopup::OnSoundTapped() {
    // Inverts the stored value, not what the image shows, so a tap is right even if the picture is
    // out of date.
    const bool on = !UserData::soundOn();
    UserData::setSoundOn(on);
    RefreshView();
    if (auto* fb = engine().service<FirebaseEventController>()) fb->LogEvent("setting_sound", "setting_value", boolText(on));
}

void SettingPopup::OnMusicTapped() {
    const bool on = !UserData::musicOn();
    UserData::setMusicOn(on);
    RefreshView();
    if (auto* fb = engine().service<FirebaseEventController>()) fb->LogEvent("setting_music", "setting_value", boolText(on));
}

void SettingPopup::OnRateTapped() {
    // The rating popup belongs to the scene the settings were opened in.
    if (auto* popups = ScenePopups::current())
        MainPopupBridge::Open(popups->popupRate);
    else
        engine::Log::warning("SettingPopup: this scene has no rating popup");
}

void SettingPopup::OnLanguageTapped() { MainPopupBridge::Open(popupLanguage); }

PD_REGISTER_COMPONENT(SettingPopup) {
    bind.field("imgButtonSound", &SettingPopup::imgButtonSound)
        .field("imgButtonMusic", &SettingPopup::imgButtonMusic)
        .field("imgSoundBG", &SettingPopup::imgSoundBG)
        .field("imgMusicBG", &SettingPopup::imgMusicBG)
        .field("sprtSoundOn", &SettingPopup::sprtSoundOn)
        .field("sprtSoundOff", &SettingPopup::sprtSoundOff)
        .field("sprtMusicOn", &SettingPopup::sprtMusicOn)
        .field("sprtMusicOff", &SettingPopup::sprtMusicOff)
        .field("sprtButtonOn", &SettingPopup::sprtButtonOn)
        .field("sprtButtonOff", &SettingPopup::sprtButtonOff)
        .field("popupLanguage", &SettingPopup::popupLanguage)
        .handler("OnSoundTapped", &SettingPopup::OnSoundTapped)
        .handler("OnMusicTapped", &SettingPopup::OnMusicTapped)
        .handler("OnRateTapped", &SettingPopup::OnRateTapped)
        .handler("OnLanguageTapped", &SettingPopup::OnLanguageTapped);
}
