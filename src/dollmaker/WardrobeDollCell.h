// WardrobeDollCell: one ready-made look in the wardrobe: the look on a doll picture, its name,
// and either the video button with its count ("AD (1/2)") or, once open, the try button. Each
// granted video counts once; below the count it pays 100 coins, at the count it opens the look.
// A reward that arrives again for the same video, or for a look already open, is ignored.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "core/CatalogueConfig.h"
#include "engine/Component.h"
#include "engine/Object.h"

class DollImage;
class WardrobePopup;
namespace engine {
class GameObject;
class Label;
}  // namespace engine

class WardrobeDollCell : public engine::Component {
    PD_COMPONENT(WardrobeDollCell)
public:
    static constexpr const char* TEXT_FORMAT_AD_COUNT = " ({0}/{1})";
    static constexpr const char* TEXT_DEFAULT_AD = "Watch videos to unlock all";
    static constexpr int COIN_PER_VIDEO = 100;

    // --- set in the layout (the cell template) ---------------------------------------------------
    engine::Handle<engine::GameObject> adButton, tryButton;
    engine::Handle<engine::Label> adText, adButtonText, txtName;
    engine::Handle<DollImage> characterImage;

    // --- set by the wardrobe -------------------------------------------------------------------------
    engine::Handle<WardrobePopup> popupWardrobe;
    PremiumDollScriptable premiumCharacterData;
    bool isHalloweenCell = false;
    bool isShowed = false;
    bool isUnlocked = false;

    int GetUnlockAdCount() const;
    // Reads the look's state and shows it (never writes).
    void UpdateViewData(bool inHalloweenWardrobe);
    void OnAdTapped();
    // One granted video (the ad's reward callback).
    void OnVideoRewarded();
    void UnlockData();
    void OnTryTapped();
    void TryData();
    // Hides the parts a copy in the "received" overlay must not show.
    void ShowAsReceived();

    void remapHandles(const std::function<engine::HandleTable::Id(engine::HandleTable::Id)>& map) override;
};
