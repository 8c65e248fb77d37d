// GameConfigScriptable: the game's service configuration record held by
// GameServiceController::gameConfig. Only remoteConfig is read by the game; the ad ids and
// the cross-promotion list are carried for the ad layer.
#pragma once

#include <string>
#include <vector>

#include "engine/Math.h"

// Local defaults of the remote switches and timings (overwritten by several remote keys).
struct RemoteConfigData {
    int interTimestep = 20;
    int interVideoTimestep = 20;
    int interOpenAppAdTimestep = 20;
    int interFirstShowSecond = 20;
    int interFirstShowLevel = 3;
    int rateFirstShowLevel = 2;
    bool bannerEnable = true;
    bool tutorialEnable = false;
    bool battleEnable = true;
    bool tabAdEnable = false;
    int popupTipShowFirstSecond = 20;
    int popupTipInterTimestep = 20;
};

struct AdsConfigID {
    std::string androidID, iosID;
    const std::string& GetID() const { return androidID; }
    void SetID(const std::string& id) { androidID = id; }
};

struct AdsConfigData {
    bool enableTestID = true;
    engine::Color bannerBackgroundColor{0, 0, 0, 1};
    std::string admobAppID;
    AdsConfigID openAppAdId, bannerId, interId, videoId, rewardedInterId, nativeId;
};

struct ServiceCrossProduct {
    std::string productName, productID, videoClip;
};

struct CrossPromotionConfigData {
    std::vector<ServiceCrossProduct> crossProducts;
};

struct GameConfigScriptable {
    AdsConfigData adsConfig;
    RemoteConfigData remoteConfig;
    CrossPromotionConfigData crossPromotionConfigData;
};
