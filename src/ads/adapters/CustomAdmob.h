// CustomAdmob: the adapter of the AdMob network, over the mobile ads SDK (platform/MobileAds.h,
// an engine service). Banners (adaptive and collapsible), interstitials, rewarded, app-open and
// native ads; up to three unit ids per full-screen type tried in order, then one retry of the
// whole list after 2 s; consent extras on every request; paid-impression records.
//
// The SDK's completions and events may come from any thread. They are never handled in place:
// each one is posted to this adapter's locked mailbox and handled, in arrival order, in the next
// update() on the main thread. Two events of one kind in a frame are two events.
#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "ads/adapters/ICustomAds.h"
#include "engine/Component.h"
#include "platform_api/MobileAds.h"

class CustomAdmob : public engine::Component, public ICustomAds {
    PD_COMPONENT_NOCLONE(CustomAdmob)
public:
    static constexpr double APPOPEN_TIMEOUT = 4.0 * 3600.0;  // seconds a loaded app-open ad stays valid
    // A rewarded ad that closed before its reward arrived waits this long (real time) for it.
    static constexpr float kRewardAfterCloseGrace = 0.5f;
    static constexpr float kNextUnitDelay = 0.1f;
    int maxRetryCount = 1;

    // --- ICustomAds -------------------------------------------------------------------------
    void InitializeAds(UserConsent consent, UserConsent ccpaConsent,
                       const std::vector<PlatformSettings>& platformSettings) override;
    void LoadNativeAd() override;
    bool IsNativeAdAvailable() override { return !isNativeAdLoading && nativeAdReady && nativeAd_; }
    void NativeAdRegisterGameObject(NativeAdComponentType type, const std::string& objectId) override;
    std::optional<NativeAdData> GetNativeAdData() override;
    bool IsAppOpenAvailable() override;
    void ShowAppOpenAd() override;
    bool IsRewardVideoAvailable() override { return rewarded_.ad && rewarded_.ad->canShowAd(); }
    void ShowRewardVideo(std::function<void(bool)> CompleteMethod) override;
    void ShowRewardVideo(std::function<void(bool, std::string)> CompleteMethod) override;
    bool IsInterstitialAvailable() override { return interstitial_.ad && interstitial_.ad->canShowAd(); }
    void ShowInterstitial(std::function<void()> InterstitialClosed) override;
    void ShowInterstitial(std::function<void(std::string)> InterstitialClosed) override;
    bool IsBannerAvailable() override { return true; }
    void ShowBanner(BannerPosition position, BannerType bannerType, BannerResult DisplayResult) override;
    void HideBanner() override;
    bool BannerAlreadyUsed() override { return bannerUsed; }
    void ResetBannerUsage() override { bannerUsed = false; }
    void UpdateConsent(UserConsent consent, UserConsent ccpaConsent) override;

    // --- what tests and the driver look at -------------------------------------------------------
    const std::vector<std::string>& interstitialIds() const { return interstitial_.ids; }
    const std::vector<std::string>& rewardedVideoIds() const { return rewarded_.ids; }
    const std::vector<std::string>& appOpenIds() const { return appOpen_.ids; }
    const std::vector<std::string>& nativeIds() const { return native_.ids; }
    int retryCount(SupportedAdTypes type) const;
    std::string consent = "0", ccpaConsent = "0", designedForFamilies = "false";
    bool directedForChildren = false;
    std::string bannerId, UUID;
    bool bannerLoaded = false, bannerUsed = false, forceReload = false;
    bool nativeAdReady = false, isNativeAdLoading = false;
    bool initialized = false, debug = false;
    AdPaidData bannerPaidData, interstitialPaidData, rewardedPaidData, appOpenPaidData, nativePaidData;
    AdLoadFailedData bannerErrorLoadFailed, interstitialErrorLoadFailed, rewardedErrorLoadFailed;

    void update() override;
    void onApplicationFocus(bool focused) override;

    // Any thread: hands work to the next update().
    class Mailbox {
    public:
        void post(std::function<void(CustomAdmob&)> fn);
        std::vector<std::function<void(CustomAdmob&)>> take();

    private:
        std::mutex mutex_;
        std::vector<std::function<void(CustomAdmob&)>> queue_;
    };

private:
    // One full-screen kind (interstitial, rewarded, app-open) or native: its unit list and state.
    struct Unit {
        SupportedAdTypes type = SupportedAdTypes::None;
        std::vector<std::string> ids;
        int index = 0, retry = 0;
        bool loading = false;
        float reloadTime = 30;
        std::shared_ptr<platform::ads::FullScreenAd> ad;
        std::string filledUnit, sourceName;
        const char* label = "";
    };

    platform::ads::MobileAdsSdk* sdk() const;
    platform::ads::AdRequest request(bool banner) const;
    void log(const std::string& line) const;
    void post(std::function<void(CustomAdmob&)> fn) { mailbox_->post(std::move(fn)); }
    void scheduleLoad(Unit& u, float delay);
    void startLoad(Unit& u);
    void loadFailed(Unit& u, const platform::ads::AdError& e);
    void loaded(Unit& u, std::shared_ptr<platform::ads::FullScreenAd> ad, const std::string& unit);
    void fullScreenEvents(Unit& u);
    void LoadNativeNow();
    AdPaidData paid(const platform::ads::AdValue& v, const std::string& unit, const std::string& source) const;
    static AdLoadFailedData failure(const platform::ads::AdError& e);
    void rewardFinished(bool earned);
    void LoadBanner();

    std::shared_ptr<Mailbox> mailbox_ = std::make_shared<Mailbox>();
    Unit interstitial_{SupportedAdTypes::Interstitial}, rewarded_{SupportedAdTypes::Rewarded},
        appOpen_{SupportedAdTypes::AppOpen}, native_{SupportedAdTypes::Native};
    double appOpenExpireTime = 0;  // on the engine clock (real time: it runs on in the background)
    std::function<void()> OnInterstitialClosed;
    std::function<void(std::string)> OnInterstitialClosedWithAdvertiser;
    std::function<void(bool)> OnCompleteMethod;
    std::function<void(bool, std::string)> OnCompleteMethodWithAdvertiser;
    bool rewardEarned_ = false;
    BannerResult DisplayResult;
    BannerPosition position = BannerPosition::BOTTOM;
    BannerType bannerType = BannerType::Adaptive;
    std::shared_ptr<platform::ads::BannerView> banner_;
    std::string bannerSource_;
    std::shared_ptr<platform::ads::NativeAd> nativeAd_;
};
