// DollRewardPopup: presents a ready-made look the player has just been given: the look on a
// doll picture and up to six item icons, then marks the look obtained and unlocks its items
// (with the new mark) in the profile. Icons go to slots by category (RewardIconSlots): some
// categories fill their slot only while it is empty (the first reward wins), others always
// replace it (a later reward wins).
#pragma once

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "core/CatalogueConfig.h"
#include "engine/Component.h"
#include "engine/Object.h"

class DollImage;
namespace engine {
class GameObject;
class Image;
}  // namespace engine

class DollRewardPopup : public engine::Component {
    PD_COMPONENT(DollRewardPopup)
public:
    static constexpr const char* kLayout = "Popups/PopupDollReward";
    static constexpr int kSlots = 6;

    engine::Handle<DollImage> characterImage;
    std::vector<engine::Handle<engine::Image>> itemImages;  // six slots, 0 to 5

    // The icon of each slot for a look ("" = empty); iconOf(category, item) gives an item's icon.
    static std::array<std::string, kSlots> RewardIconSlots(
        const PremiumDollScriptable& look, const std::function<std::string(int category, int item)>& iconOf);

    void UpdateView(const PremiumDollScriptable& look);
    static void OnUnlockSkins(const PremiumDollScriptable& look);
    static void UnlockAllRewards(const PremiumDollScriptable& look);
    void OnCloseTapped();

    // Opens the popup on the root canvas of anyObject's scene and shows (and grants) the look.
    static DollRewardPopup* Show(engine::GameObject* anyObject, const PremiumDollScriptable& look);
};
