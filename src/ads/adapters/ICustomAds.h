// ICustomAds: what the mediation core asks of one ad network's adapter. The adapter reports back
// through the core's Handle...Event notifications, naming itself by its SupportedAdvertisers value,
// always on the main thread.
//
// Show callbacks end every show request exactly once: ShowInterstitial's closed callback when the
// ad closed or could not be shown, ShowRewardVideo's complete(earned) when the ad closed (earned
// true only when the viewer watched to the end) or could not be shown.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "ads/AdSettings.h"
#include "ads/AdTypes.h"

class ICustomAds {
public:
    using BannerResult = std::function<void(bool success, BannerPosition position, BannerType type)>;

    virtual ~ICustomAds() = default;
    virtual void InitializeAds(UserConsent consent, UserConsent ccpaConsent,
                               const std::vector<PlatformSettings>& platformSettings) = 0;
    virtual void LoadNativeAd() = 0;
    virtual bool IsNativeAdAvailable() = 0;
    virtual void NativeAdRegisterGameObject(NativeAdComponentType type, const std::string& objectId) = 0;
    virtual std::optional<NativeAdData> GetNativeAdData() = 0;
    virtual bool IsAppOpenAvailable() = 0;
    virtual void ShowAppOpenAd() = 0;
    virtual bool IsRewardVideoAvailable() = 0;
    virtual void ShowRewardVideo(std::function<void(bool)> CompleteMethod) = 0;
    virtual void ShowRewardVideo(std::function<void(bool, std::string)> CompleteMethod) = 0;
    virtual bool IsInterstitialAvailable() = 0;
    virtual void ShowInterstitial(std::function<void()> InterstitialClosed) = 0;
    virtual void ShowInterstitial(std::function<void(std::string)> InterstitialClosed) = 0;
    virtual bool IsBannerAvailable() = 0;
    virtual void ShowBanner(BannerPosition position, BannerType bannerType, BannerResult DisplayResult) = 0;
    virtual void HideBanner() = 0;
    virtual bool BannerAlreadyUsed() = 0;
    virtual void ResetBannerUsage() = 0;
    virtual void UpdateConsent(UserConsent consent, UserConsent ccpaConsent) = 0;
};
