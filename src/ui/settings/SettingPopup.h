// SettingPopup: the settings popup of the main menu, the doll maker and the decoration scene.
// Sound and music switches (stored in the profile, heard at once through the sound controller),
// the language chooser and the rating popup of the current scene.
#pragma once

#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/layout/FieldCodec.h"

namespace engine {
class Image;
}
class CachePopup;

class SettingPopup : public engine::Component {
    PD_COMPONENT(SettingPopup)
public:
    engine::Handle<engine::Image> imgButtonSound, imgButtonMusic;  // the icons
    engine::Handle<engine::Image> imgSoundBG, imgMusicBG;          // the button backgrounds
    engine::SpriteName sprtSoundOn, sprtSoundOff, sprtMusicOn, sprtMusicOff, sprtButtonOn, sprtButtonOff;
    engine::Handle<CachePopup> popupLanguage;  // the language chooser's slot

    void OnSoundTapped();
    void OnMusicTapped();
    void OnRateTapped();
    void OnLanguageTapped();
    void RefreshView();

    void onEnable() override { RefreshView(); }
};
