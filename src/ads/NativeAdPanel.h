// NativeAdPanel: one native ad inside the game's own layout (picture, icon, headline,
// advertiser, rating, call to action, store badge, AdChoices badge). It takes each loaded native
// ad from the mediation core, registers every piece with the ad network (for impressions and
// clicks), hides while a full-screen ad is up and comes back after it. The panel stays hidden
// until it has been filled once, so an empty frame is never shown.
#pragma once

#include <optional>
#include <string>

#include "ads/AdTypes.h"
#include "engine/Component.h"

namespace engine {
class GameObject;
class Label;
class RawImage;
}  // namespace engine

class NativeAdPanel : public engine::Component {
    PD_COMPONENT(NativeAdPanel)
public:
    std::string AdsPosition = "native";
    engine::Handle<engine::GameObject> ContainerObj;
    engine::Handle<engine::RawImage> ContentImage, IconLogoImage, IconAdChoicesImage;
    engine::Handle<engine::Label> HeadLineText, CallToActionText, AdvertiserText, RatingText;
    engine::Handle<engine::GameObject> StoreGoogleObj, StoreAppleObj;
    bool initAds = false;

    void Show();
    void Hide();
    void Init(const std::optional<NativeAdData>& data);
    void HandleNativeAdLoaded(const std::string& network);

    // "4.3" for 4.25: one decimal, halves away from zero.
    static std::string RatingText1(double stars);

    void awake() override;
    void start() override;
    void onEnable() override;
    void onDisable() override;
    void onDestroy() override;

private:
    int showId_ = 0, hideId_ = 0, loadedId_ = 0;
};
