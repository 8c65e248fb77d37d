// HomeController: the main menu. Shows the player's latest doll, and starts the doll maker
// (a new doll), the decoration scene and the battle (through its versus intro).
#pragma once

#include "engine/Component.h"
#include "engine/Object.h"

class DollImage;
class CachePopup;

class HomeController : public engine::Component {
    PD_COMPONENT_NOCLONE(HomeController)
public:
    static HomeController* instance();

    engine::Handle<DollImage> characterImage;
    engine::Handle<CachePopup> popupBattle;

    void OnCharacterTapped();   // the doll maker with a new doll
    void OnDollMakerTapped();   // the decoration scene, where saved dolls are listed
    void OnBattleTapped();
    void RefreshDoll();

    void awake() override;
    void start() override { RefreshDoll(); }
    void onDestroy() override;
};
