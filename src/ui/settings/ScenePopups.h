// ScenePopups: the settings and rating popups of one scene (main menu, doll maker, decoration
// scene). The scene's settings buttons open popupSetting; the settings popup's rate button
// opens the current scene's popupRate.
#pragma once

#include "engine/Component.h"
#include "engine/Object.h"

class CachePopup;

class ScenePopups : public engine::Component {
    PD_COMPONENT_NOCLONE(ScenePopups)
public:
    // The live scene's popups, or nullptr.
    static ScenePopups* current();

    engine::Handle<CachePopup> popupSetting, popupRate;

    void OnSettingTapped();
    void OnRateTapped();

    void awake() override;
    void onDestroy() override;
};
