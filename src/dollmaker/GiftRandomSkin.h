// GiftRandomSkin: the gift box's popup (hub popup "PopupGiftRandom"). It offers a ready-made
// look the player has not got, opened by rewarded videos (100 coins for each video before the
// last; a Halloween look needs three, any other two), with the look's item icons; or, when every
// offered look is owned, a coin gift claimed with one video. An opened look is presented in the
// "received" overlay and can be tried on in the doll maker as a new doll. A reused popup shows
// exactly the icons of the look it offers now.
#pragma once

#include <optional>
#include <vector>

#include "core/CatalogueConfig.h"
#include "engine/Component.h"
#include "engine/Object.h"

class DollImage;
class GiftRandomController;
namespace engine {
class GameObject;
class Image;
class Label;
}  // namespace engine

class GiftRandomSkin : public engine::Component {
    PD_COMPONENT(GiftRandomSkin)
public:
    static constexpr const char* TEXT_FORMAT_AD_COUNT = " ({0}/{1})";
    static constexpr const char* TEXT_DEFAULT_AD = "Watch videos to unlock all";
    static constexpr const char* TEXT_TITLE_REWARD = "REWARD";
    static constexpr const char* TEXT_TITLE_HALLOWEEN = "HALLOWEEN";
    static constexpr int HALLOWEEN_AD_COUNT = 3;
    static constexpr int COIN_PER_VIDEO = 100;

    // --- set in the layout ----------------------------------------------------------------------
    engine::Handle<DollImage> characterImage;
    engine::Handle<engine::Label> adText, coinText, titleText, btnAdText;
    std::vector<engine::Handle<engine::Image>> listItemImages;  // each inside its frame (its parent)
    engine::Handle<engine::GameObject> objSkinPopup, objCoinPopup, objTitle, objPopupReceive, popupReceiveContent,
        objButtonTry;

    // --- set by the opener ----------------------------------------------------------------------------
    std::optional<PremiumDollScriptable> premiumCharacter;
    engine::Handle<GiftRandomController> giftController;
    bool isHalloween = false;
    int coinReward = 200;

    void RefreshReward();
    void RefreshTextAdCount();
    int GetUnlockAdCount() const;
    void OnAdTapped();
    void OnVideoRewarded();
    void OnCoinClaimTapped();
    void OnCoinRewarded();
    void UnlockData();
    void ShowPopupReceiveSkin();
    void OnTryTapped();
    void TryData();
    void OnCloseTapped();

    void onEnable() override;
    void onDisable() override;
};
