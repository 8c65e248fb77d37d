// HomeController: the main menu. Shows the player's avatar (its popup is the profile) and the
// latest doll, starts the doll maker, the decoration scene and the battle, and on a first play
// shows the first-play introduction or the doll maker hint of the guided tutorial.
// A second tap on a mode while the first one is starting does nothing.
#pragma once

#include <functional>

#include "engine/Component.h"
#include "engine/Object.h"

namespace engine {
class GameObject;
class Image;
}  // namespace engine
class DollImage;
class CachePopup;

class HomeController : public engine::Component {
    PD_COMPONENT_NOCLONE(HomeController)
public:
    static constexpr const char* dollMakerTutorialPath = "Tutorial/TutorialDollMaker";
    static HomeController* instance();

    // --- set in the layout (Scenes/Main) --------------------------------------------------
    engine::Handle<DollImage> characterImage;
    engine::Handle<CachePopup> goPopupRate, goPopupAvatar, goPopupProfile;
    engine::Handle<engine::GameObject> FirstGamePlay;    // first-play introduction (may be absent)
    engine::Handle<engine::GameObject> dollMakerButton;  // the doll maker hint is placed on it
    engine::Handle<engine::Image> imageAvatarIcon, imageAvatarBackground;
    // The created doll maker hint, when present.
    engine::Handle<engine::GameObject> goTutorialDollMaker;
    // Set by the battle: what OnBattleTapped starts instead of the placeholder popup.
    std::function<void()> battleEntry;

    void RefreshAvatar();
    void RefreshDoll();
    void CheckFirstPlay();
    void OnShowTutHomeMakerDoll();
    void CheckHomeTutorial();
    void OnCharacterTapped();  // the doll maker with a new doll
    void OnDollMakerTapped();  // the decoration scene, where saved dolls are listed
    void OnBattleTapped();
    void OnShowPopupAvatar();
    void OnShowPopupProfile();

    void awake() override;
    void start() override;
    void onDestroy() override;

private:
    bool leaving_ = false;           // a scene change was asked for
    double lastBattleTap_ = -1e9;    // unscaled time of the last battle start
};
