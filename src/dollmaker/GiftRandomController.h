// GiftRandomController: the gift box that now and then drifts down over every screen the popup
// hub serves. The first box falls one pause (the tuning value "random_gift_timestep", seconds of
// game time) after the controller starts; each fall lasts "random_gift_move_duration" seconds
// in a random column; the next waits one pause after the fall ends or the gift popup closes.
// No box falls during the tutorial (the try moves on one pause). A tap opens the gift popup
// (GiftRandomSkin, hub popup "PopupGiftRandom") with a look the player has not got, or coins.
#pragma once

#include <limits>
#include <optional>
#include <vector>

#include "core/CatalogueConfig.h"
#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/tween/Tween.h"

namespace engine {
class GameObject;
}

class GiftRandomController : public engine::Component {
    PD_COMPONENT_NOCLONE(GiftRandomController)
public:
    static constexpr const char* kPopup = "PopupGiftRandom";
    static GiftRandomController* instance();

    // --- set in the layout ----------------------------------------------------------------------
    engine::Handle<engine::GameObject> movingGift;  // the box (a rect under the hub canvas)
    float boundVertical = 200;                       // canvas units above and below the screen
    float stepCount = 6;                             // columns across the screen

    // --- timing (game seconds) ---------------------------------------------------------------------
    int secondTimestepEnableGift = 30;
    float movingDuration = 15;
    double nextTimeEnableGift = 30;  // game time of the next fall
    std::vector<PremiumDollScriptable> listLockedSkins;  // the looks a gift may offer (catalogue)

    void RefreshConfigValue();
    void EnableGift();
    void OnGiftTapped();
    // A look of listLockedSkins the player has not got (none when every one is owned).
    std::optional<PremiumDollScriptable> GetLockedPremium();
    void DisableGiftImmediate();
    void UpdateNextTime();
    bool isFalling() const;
    // During the tutorial the box stays away (scene and step as the tutorial uses them).
    bool InTutorial() const;

    void awake() override;
    void start() override;
    void update() override;
    void onDestroy() override;

private:
    double now() const;
    engine::TweenHandle move_;
};
