// Advertisements: the one place every ad of the game is asked for. It owns the network adapters
// (ICustomAds), orders them per ad type (fixed order or weighted random), keeps the pacing gaps
// between full-screen ads, shows the loading cover before a full-screen ad, keeps the banner up
// (another adapter when one fails; shown again after a full-screen ad), shows app-open ads while
// the game loads and when it comes back from the background, hands out native ads, and re-raises
// every adapter report as an event carrying the adapter's name.
//
// A persistent component on the holder "MobieAdsScripts" (Instance()). Main thread only: the
// adapters deliver their reports on the main thread.
//
// Every show request ends in its callback exactly once: an interstitial's closed when it closed
// or when nothing was shown; a rewarded video's complete(earned), earned only when the viewer
// watched it to the end. A rewarded request with no ad grants nothing and plays the no-video
// toast. No adapter is started (so no ad is requested) before the player's consent status is
// known; pacing gaps are measured from when a full-screen ad closed.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "ads/AdSettings.h"
#include "ads/AdTypes.h"
#include "ads/adapters/ICustomAds.h"
#include "core/Signal.h"
#include "engine/Component.h"

class AdCover;

struct Advertiser {
    ICustomAds* advertiserScript = nullptr;
    engine::Handle<engine::Component> component;  // the adapter's component on the holder
    SupportedAdvertisers advertiser = SupportedAdvertisers::Admob;
    MediationSettings mediationSettings;
    std::vector<PlatformSettings> platformSettings;
};

class Advertisements : public engine::Component {
    PD_COMPONENT_NOCLONE(Advertisements)
public:
    static constexpr const char* kHolderName = "MobieAdsScripts";
    static constexpr const char* kSessionKey = "KpMobileAds_Session";
    static constexpr const char* kUserConsentKey = "UserConsent";
    static constexpr const char* kCcpaConsentKey = "CcpaConsent";
    static constexpr const char* kUnknown = "Unknown";

    // The core of this engine, created (holder, component) on first use.
    static Advertisements* Instance(engine::Engine& engine);
    // The existing core, or nullptr.
    static Advertisements* instance();

    // --- set-up, before Initialize -------------------------------------------------------
    void SetConfigAdsTimer(const RemoteConfigAdsTimer& timer) { remoteConfigAdsTimer = timer; }
    void SetCustomAdsUnit(SupportedAdvertisers advertiser, const std::optional<CustomAdsUnit>& unit);
    void SetAdOrder(const std::string& json) { _adOrderJson = json; }
    // Settings to use instead of the asset (tests); nullopt behaves like a missing asset.
    void SetSettingsOverride(std::optional<AdSettings> settings);
    // Makes the adapter of a network (tests put in their own); called before Initialize.
    using AdapterFactory = std::function<ICustomAds*(engine::GameObject& holder, SupportedAdvertisers advertiser,
                                                     engine::Handle<engine::Component>& component)>;
    void SetAdapterFactory(AdapterFactory factory) { adapterFactory_ = std::move(factory); }
    // When set, adapters start only once this returns true (the consent status is known).
    void SetConsentGate(std::function<bool()> known) { consentKnown_ = std::move(known); }
    // Extra consent rule: personalised ads are not allowed although nothing is stored.
    void SetConsentFallback(std::function<UserConsent()> fallback) { consentFallback_ = std::move(fallback); }
    void Initialize();
    static bool initialized(engine::Engine& engine);
    bool IsInitialized() const { return initialized_; }
    bool AdaptersStarted() const { return adaptersStarted_; }

    // --- requests ---------------------------------------------------------------------------
    void ShowInterstitial(const std::string& placement, std::function<void()> closed);
    void ShowInterstitialWithAdvertiser(const std::string& placement, std::function<void(std::string)> closed);
    void ShowInterstitial(SupportedAdvertisers advertiser, const std::string& placement, std::function<void()> closed);
    bool IsInterstitialAvailable();
    bool CanShowInterstitial() const;
    void ShowRewardedVideo(const std::string& placement, std::function<void(bool)> complete);
    void ShowRewardedVideoWithAdvertiser(const std::string& placement, std::function<void(bool, std::string)> complete);
    void ShowRewardedVideo(SupportedAdvertisers advertiser, const std::string& placement,
                           std::function<void(bool)> complete);
    bool IsRewardVideoAvailable();
    void ShowAppOpenAd(const std::string& placement);
    bool IsAppOpenAvailable();
    bool CanShowOpenAd() const;
    void SkipOnceShowOpenAppAd() { timeShowAppOpen = now(); }
    bool IsShowAppOpenWhenLoadingDone() const { return isShowedAppOpenWhenLoading; }
    void ShowBanner(BannerPosition position, BannerType type);
    void ShowBanner(SupportedAdvertisers advertiser, BannerPosition position, BannerType type);
    void HideBanner();
    bool IsBannerAvailable();
    bool IsBannerOnScreen() const { return isBannerOnScreen; }
    void LoadNativeAd();
    bool IsNativeAdReady();
    std::optional<NativeAdData> GetNativeData(const std::string& placement);
    std::optional<NativeAdData> GetCurrentNativeData();
    void NativeAdRegisterGameObject(NativeAdComponentType type, const std::string& objectId);
    bool IsFirstOpen() const;
    // A full-screen ad is being shown (from the show request until it closed or failed).
    bool IsFullScreenAdShowing() const { return fullScreenShowing_; }

    // --- consent storage ----------------------------------------------------------------------
    void SetUserConsent(bool accept);
    void SetCCPAConsent(bool accept);
    UserConsent GetUserConsent() const { return GetConsent(kUserConsentKey); }
    UserConsent GetCCPAConsent() const { return GetConsent(kCcpaConsentKey); }
    bool UserConsentWasSet() const { return ConsentWasSet(kUserConsentKey); }
    bool CCPAConsentWasSet() const { return ConsentWasSet(kCcpaConsentKey); }
    UserConsent GetConsent(const std::string& key) const;
    bool ConsentWasSet(const std::string& key) const;
    // Consent as the adapters receive it: the stored answer, or the fallback when none is stored.
    UserConsent EffectiveUserConsent() const;
    // The consent status changed (the consent flow ended): every adapter gets the answers again.
    void PushConsent();

    const std::vector<Advertiser>& GetAllAdvertisers() const { return allAdvertisers; }
    const std::vector<Advertiser*>& GetBannerAdvertisers() const { return bannerAdvertisers; }
    const std::vector<Advertiser*>& GetInterstitialAdvertisers() const { return interstitialAdvertisers; }
    const std::vector<Advertiser*>& GetRewardedAdvertisers() const { return rewardedAdvertisers; }
    const std::vector<Advertiser*>& GetAppOpenAdvertisers() const { return appOpenAdvertisers; }
    const std::vector<Advertiser*>& GetNativeAdvertisers() const { return nativeAdvertisers; }
    // Applies an ad-order document; false (nothing changed) when it does not parse.
    bool UpdateSettings(const std::string& json);

    // --- reports from adapters (main thread) ---------------------------------------------------
    void HandleBannerLoadedEvent(SupportedAdvertisers a);
    void HandleBannerLoadFailedEvent(SupportedAdvertisers a, const AdLoadFailedData& d);
    void HandleBannerShowEvent(SupportedAdvertisers a);
    void HandleInterstitialLoadedEvent(SupportedAdvertisers a);
    void HandleInterstitialLoadFailedEvent(SupportedAdvertisers a, const AdLoadFailedData& d);
    void HandleInterstitialShowEvent(SupportedAdvertisers a);
    void HandleInterstitialShowFailedEvent(SupportedAdvertisers a);
    void HandleInterstitialClosedEvent(SupportedAdvertisers a);
    void HandleRewardedLoadedEvent(SupportedAdvertisers a);
    void HandleRewardedLoadFailedEvent(SupportedAdvertisers a, const AdLoadFailedData& d);
    void HandleRewardedShowEvent(SupportedAdvertisers a);
    void HandleRewardShowFailedEvent(SupportedAdvertisers a);
    void HandleRewardedClosedEvent(SupportedAdvertisers a);
    void HandleUserEarnRewardedEvent(SupportedAdvertisers a);
    void HandleAppOpenShowEvent(SupportedAdvertisers a);
    void HandleAppOpenShowFailedEvent(SupportedAdvertisers a);
    void HandleAppOpenClosedEvent(SupportedAdvertisers a);
    void HandleNativeAdLoadedEvent(SupportedAdvertisers a);
    void HandleNativeAdShowEvent(SupportedAdvertisers a);
    void HandleNativeAdLoadFailedEvent(SupportedAdvertisers a, const AdLoadFailedData& d);
    void HandlePaidEvent(SupportedAdvertisers a, SupportedAdTypes type, const AdPaidData& d);

    // --- events -------------------------------------------------------------------------------
    Signal<std::string> OnBannerLoaded, OnBannerShow, OnInterstitialLoaded, OnInterstitialClosed, OnRewardedLoaded,
        OnRewardedClosed, OnNativeAdLoaded;
    Signal<std::string, AdLoadFailedData> OnBannerLoadFailed, OnInterstitialLoadFailed, OnRewardedLoadFailed,
        OnNativeAdLoadFailed;
    Signal<std::string, std::string> OnInterstitialShow, OnRewardedShow, OnUserEarnRewarded, OnAppOpenShow,
        OnNativeAdShow;
    Signal<std::string, std::string, AdPaidData> OnPaid;
    Signal<SupportedAdTypes> OnAdShow, OnAdHide;

    // --- state (names as in the settings) ---------------------------------------------------------
    float intervalAppOpenFromStart = 5, intervalBetweenAppOpen = 5, intervalBetweenAppOpenInterstitial = 5,
          intervalBetweenAppOpenRewarded = 5, intervalInterstitialFromStart = 5, intervalBetweenInterstitial = 5,
          intervalBetweenInterstitialRewarded = 5, intervalBetweenInterstitialAppOpen = 5;
    float intervalReloadNativeAd = 15;
    bool enableLoadingShow = true;
    float timeLoadingShow = 1;
    bool enableShowAppOpenAtLoading = false, enableShowAppOpenFirstOpen = false;
    float timeWaitShowAppOpen = 5;
    bool disableAutoShowAppOpenWhenAppPause = false;
    std::optional<RemoteConfigAdsTimer> remoteConfigAdsTimer;
    std::optional<CustomAdsUnit> customAdmobAdsUnit, customAppLovinAdsUnit, customIronSourceAdsUnit;
    double timeShowAppOpen = 0, timeShowInterstitial = 0, timeShowRewarded = 0;
    SupportedMediation bannerMediation = SupportedMediation::OrderMediation,
                       interstitialMediation = SupportedMediation::OrderMediation,
                       rewardedMediation = SupportedMediation::OrderMediation,
                       appOpenMediation = SupportedMediation::OrderMediation,
                       nativeMediation = SupportedMediation::OrderMediation;
    Advertiser* currentBannerAdvertiser = nullptr;
    Advertiser* currentNativeAdvertiser = nullptr;
    BannerPosition bannerPosition = BannerPosition::BOTTOM;
    BannerType bannerType = BannerType::Adaptive;
    bool isBannerOnScreen = false, hideBanners = false;
    std::string positionShowInterstitial, positionShowRewarded, positionShowAppOpen, positionShowNativeAd;
    float tickWaitOpenAdWhenLoading = 0;
    bool isShowedAppOpenWhenLoading = false;
    bool debug = false, debugMode = false;
    bool isScreenOrientationLandscape = false;
    std::string _adOrderJson;

    void SetScreenOrientationLandscape(bool on) { isScreenOrientationLandscape = on; }
    // Game time in seconds since start (the clock of every pacing rule).
    double now() const;

    void awake() override;
    void onDestroy() override;
    void onApplicationPause(bool paused) override;

private:
    void continueInitialize();
    void importSettings(const AdSettings& settings);
    void createAdapters(const AdSettings& settings);
    void startAdapters();
    void ApplySettings();
    Advertiser* select(SupportedAdTypes type);
    Advertiser* UseOrder(const std::vector<Advertiser*>& list, SupportedAdTypes type);
    Advertiser* UsePercent(const std::vector<Advertiser*>& list, SupportedAdTypes type);
    bool ready(Advertiser& a, SupportedAdTypes type);
    Advertiser* find(SupportedAdvertisers a);
    Advertiser* findIn(const std::vector<Advertiser*>& list, SupportedAdvertisers a);
    void showFullScreen(SupportedAdTypes type, Advertiser* adv, std::function<void(Advertiser*)> show);
    void noVideo(std::function<void(bool)> complete);
    void loadBanner(std::optional<SupportedAdvertisers> preferred);
    void reshowBanner();
    void fullScreenEnded(SupportedAdTypes type);
    void hideCover();
    AdCover& cover();
    void log(const std::string& line) const;
    void AppOpenAtLoadingTick();

    bool initialized_ = false;
    bool adaptersStarted_ = false;
    bool fullScreenShowing_ = false;
    std::optional<std::optional<AdSettings>> settingsOverride_;
    AdapterFactory adapterFactory_;
    std::function<bool()> consentKnown_;
    std::function<UserConsent()> consentFallback_;
    std::vector<Advertiser> allAdvertisers;
    std::vector<Advertiser*> bannerAdvertisers, interstitialAdvertisers, rewardedAdvertisers, appOpenAdvertisers,
        nativeAdvertisers;
    std::shared_ptr<AdCover> ownCover_;
};
