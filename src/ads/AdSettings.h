// AdSettings: the ad layer's settings asset "AdSettingsData" (assets/catalogue/AdSettingsData.json):
// which networks are used, their unit ids, the mediation order or weight of each network per ad
// type, the pacing intervals and the loading-cover and app-open switches. Field names in the JSON
// are the field names below; enumerations are integers; a missing field keeps its default.
// Also the ad-order document (AdOrder) and the optional timer and unit-id overrides.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "ads/AdTypes.h"

namespace engine {
class Resources;
}

struct AdTypeSettings {
    SupportedAdTypes adType = SupportedAdTypes::None;
    int orderAndroid = 0, orderiOS = 0, orderWindows = 0;
    int weightAndroid = 0, weightiOS = 0, weightWindows = 0;
    int percentAndroid = 0, percentiOS = 0, percentWindows = 0;

    // The build is for Android: the Android fields take part; writing sets all three platforms.
    int Order() const { return orderAndroid; }
    int Weight() const { return weightAndroid; }
    int Percent() const { return percentAndroid; }
    void SetOrder(int v) { orderAndroid = orderiOS = orderWindows = v; }
    void SetWeight(int v) { weightAndroid = weightiOS = weightWindows = v; }
    void SetPercent(int v) { percentAndroid = percentiOS = percentWindows = v; }
};

struct MediationSettings {
    SupportedAdvertisers advertiser = SupportedAdvertisers::Admob;
    std::string advertiserName;
    AdTypeSettings bannerSettings{SupportedAdTypes::Banner}, interstitialSettings{SupportedAdTypes::Interstitial},
        rewardedSettings{SupportedAdTypes::Rewarded}, appOpenSettings{SupportedAdTypes::AppOpen},
        nativeSettings{SupportedAdTypes::Native}, mrecSettings{SupportedAdTypes::MREC};

    const AdTypeSettings& forType(SupportedAdTypes t) const;
};

struct AdvertiserId {
    std::string id, id2, id3, displayName;
    bool notRequired = false;
};

struct PlatformSettings {
    SupportedPlatforms platform = SupportedPlatforms::Android;
    bool enabled = false;
    AdvertiserId appId, idBanner, idInterstitial, idRewarded, idAppOpen, idNative, idMrec;
    bool hasBanner = false, hasInterstitial = false, hasRewarded = false, hasAppOpen = false, hasNative = false,
         hasMrec = false, directedForChildren = false;
};

struct AdvertiserSettings {
    SupportedAdvertisers advertiser = SupportedAdvertisers::Admob;
    bool useSDK = false;
    std::string preprocessorDirective, sdkLink;
    std::vector<PlatformSettings> platformSettings;
};

struct AdSettings {
    std::vector<MediationSettings> mediationSettings;
    std::vector<AdvertiserSettings> advertiserSettings;
    bool debugMode = false, debugLog = false;
    bool usePlaymaker = false, useBolt = false, useGameflow = false, enableATT = false;
    std::string nativePopupText;
    SupportedMediation bannerMediation = SupportedMediation::OrderMediation,
                       interstitialMediation = SupportedMediation::OrderMediation,
                       rewardedMediation = SupportedMediation::OrderMediation,
                       appOpenMediation = SupportedMediation::OrderMediation,
                       nativeMediation = SupportedMediation::OrderMediation,
                       mrecMediation = SupportedMediation::OrderMediation;
    std::string externalFileUrl;
    float IntervalAppOpenFromStart = 5, IntervalBetweenAppOpen = 5, IntervalBetweenAppOpenInterstitial = 5,
          IntervalBetweenAppOpenRewarded = 5, IntervalInterstitialFromStart = 5, IntervalBetweenInterstitial = 5,
          IntervalBetweenInterstitialRewarded = 5, IntervalBetweenInterstitialAppOpen = 5;
    float IntervalReloadNativeAd = 15;
    bool enableLoadingShow = true;
    float timeLoadingShow = 1;
    bool enableShowAppOpenAtLoading = false, enableShowAppOpenFirstOpen = false;
    float timeWaitShowAppOpen = 5;
    bool disableAutoShowAppOpenWhenAppPause = false;

    // First mediation entry of that network, or nullptr.
    const MediationSettings* GetAdvertiserSettings(SupportedAdvertisers advertiser) const;
    // Platform list of the first advertiser entry of that network (empty when none).
    std::vector<PlatformSettings> GetPlaftormSettings(SupportedAdvertisers advertiser) const;
};

struct AdOrder {
    SupportedMediation bannerMediation = SupportedMediation::OrderMediation,
                       interstitialMediation = SupportedMediation::OrderMediation,
                       rewardedMediation = SupportedMediation::OrderMediation,
                       appOpenMediation = SupportedMediation::OrderMediation,
                       nativeMediation = SupportedMediation::OrderMediation,
                       mrecMediation = SupportedMediation::OrderMediation;
    std::vector<MediationSettings> advertisers;
};

struct RemoteConfigAdsTimer {
    float IntervalAppOpenFromStart = 0, IntervalBetweenAppOpen = 0, IntervalBetweenAppOpenInterstitial = 0,
          IntervalBetweenAppOpenRewarded = 0, IntervalInterstitialFromStart = 0, IntervalBetweenInterstitial = 0,
          IntervalBetweenInterstitialRewarded = 0, IntervalBetweenInterstitialAppOpen = 0;
    bool EnableShowLoadingAds = false;
    float TimeShowLoadingAds = 0;
    bool EnableShowAppOpenWhenLoading = false, EnableShowAppOpenFirstOpen = false;
    float TimeWaitShowAppOpenWhenLoading = 0, IntervalReloadNativeAd = 0;
};

struct CustomAdsUnit {
    std::string BannerId, InterstitialId, InterstitialId2, InterstitialId3, RewardVideoId, RewardVideoId2,
        RewardVideoId3, AppOpenId, AppOpenId2, AppOpenId3, NativeAdId, NativeAdId2, NativeAdId3, MrecId, MrecId2,
        MrecId3;
};

// Reads a settings document; fields that are missing or of the wrong type keep their defaults.
AdSettings adSettingsFromJson(const nlohmann::json& j);
// Reads an ad-order document; nullopt when it is not an object.
std::optional<AdOrder> adOrderFromJson(const nlohmann::json& j);
// The asset "AdSettingsData" from the resources, or nullopt when it is missing or unreadable.
std::optional<AdSettings> loadAdSettings(const engine::Resources& resources);
