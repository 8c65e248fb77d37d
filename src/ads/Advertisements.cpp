/*
 * Runs ad mediation on one persistent component: it creates an adapter per enabled network, picks
 * one for each request and passes adapter reports on as events. Initialize imports the settings,
 * creates the adapters, builds a list per ad type and starts the adapters once consent is known. A
 * full-screen show goes through select and showFullScreen to the adapter, and a closed or failed
 * report ends it in fullScreenEnded. In between, fullScreenShowing_ keeps a second show out. The
 * type lists point into allAdvertisers, so that vector must not change without a new
 * ApplySettings.
 */
#include "ads/Advertisements.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "ads/AdCoverView.h"
#include "ads/adapters/CustomAdmob.h"
#include "ads/adapters/EmptyCustomAds.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/PrefStore.h"
#include "engine/Random.h"
#include "engine/Routine.h"
#include "services/KPCONST.h"

using namespace engine;

namespace {

// Set by the first core to awake and cleared when that core is destroyed.
Advertisements* g_instance = nullptr;

// Upper limit in seconds for the cover; a show, close or failure report from the adapter hides it
// earlier.
constexpr float kCoverTimeOut = 15.0f;
constexpr float kNoVideoCoverSeconds = 1.0f;
constexpr float kBannerReshowDelay = 0.5f;

// Wraps a callback so that it runs at most once.
template <class... A>
std::function<void(A...)> once(std::function<void(A...)> fn) {
    // The flag is shared because std::function copies its target: with a plain bool, each copy
    // handed to an adapter would be allowed a first call of its own.
    auto done = std::make_shared<bool>(false);
    return [fn = std::move(fn), done](A... a) {
        if (*done) return;
        *done = true;
        // The flag is already set here, so a callback that ends the same request again from inside
        // does nothing. An empty fn is accepted.
        if (fn) fn(a...);
    };
}

int orderOf(const Advertiser& a, SupportedAdTypes t) { return a.mediationSettings.forType(t).orderAndroid; }
int weightOf(const Advertiser& a, SupportedAdTypes t) { return a.mediationSettings.forType(t).weightAndroid; }

}  // namespace

// Creates the core on first use, on an object that survives scene changes; later calls with the
// same engine get the existing one.
Advertisements* Advertisements::Instance(Engine& engine) {
    if (g_instance && &g_instance->engine() == &engine) return g_instance;
    GameObject* holder = engine.createObject(kHolderName);
    engine.dontDestroyOnLoad(holder);
    return holder->addComponent<Advertisements>();
}

Advertisements* Advertisements::instance() { return g_instance; }

bool Advertisements::initialized(Engine& engine) {
    return g_instance && &g_instance->engine() == &engine && g_instance->initialized_;
}

void Advertisements::awake() {
    // The first core wins: a second one removes itself and leaves g_instance alone.
    if (g_instance && g_instance != this) {
        engine().destroy(this);
        return;
    }
    g_instance = this;
}

void Advertisements::onDestroy() {
    // A duplicate rejected by awake is destroyed too, and it must not clear the pointer to the
    // live core.
    if (g_instance == this) g_instance = nullptr;
}

double Advertisements::now() const { return engine().time().time(); }

void Advertisements::log(const std::string& line) const {
    if (debug) Log::info(line);
}

// An empty unit leaves an earlier one in place, and networks other than these three are ignored.
void Advertisements::SetCustomAdsUnit(SupportedAdvertisers advertiser, const std::optional<CustomAdsUnit>& unit) {
    if (!unit) return;
    if (advertiser == SupportedAdvertisers::Admob) customAdmobAdsUnit = unit;
    else if (advertiser == SupportedAdvertisers::AppLovin) customAppLovinAdsUnit = unit;
    else if (advertiser == SupportedAdvertisers::IronSource) customIronSourceAdsUnit = unit;
}

// Has to be called before Initialize, which reads the override once in place of the asset.
void Advertisements::SetSettingsOverride(std::optional<AdSettings> settings) { settingsOverride_ = std::move(settings); }

// --- initialisation ---------------------------------------------------------------------------

void Advertisements::Initialize() {
    if (initialized_) return;
    // Set before the work starts, so a nested call returns at once. It also stays set when no
    // settings are found, so a later call does not try again.
    initialized_ = true;
    continueInitialize();
}

void Advertisements::continueInitialize() {
    std::optional<AdSettings> settings =
        settingsOverride_ ? *settingsOverride_ : loadAdSettings(engine().resources());
    if (!settings) {
        Log::error(
            "Kp Ads Plugin is not properly configured. Go to KpPlugins > Mobile Ads to set up the plugin. See the "
            "documentation");
    } else {
        importSettings(*settings);
    }
    // Count the launch.
    PrefStore& prefs = engine().prefs();
    // The first launch stores 0 and each later one adds 1, which is why IsFirstOpen tests for 0.
    // The launch is counted even when the settings are missing.
    prefs.setInt(kSessionKey, prefs.hasKey(kSessionKey) ? prefs.getInt(kSessionKey, 0) + 1 : 0);
    if (!settings) return;

    createAdapters(*settings);
    log(std::string("User GDPR consent is set to: ") + toString(GetUserConsent()));
    log(std::string("User CCPA consent is set to: ") + toString(GetCCPAConsent()));
    // The lists are built from the settings first, because UpdateSettings returns early on a bad
    // order document and these lists then remain in use.
    ApplySettings();
    if (!_adOrderJson.empty()) UpdateSettings(_adOrderJson);

    // No ad request goes out before the consent status is known.
    if (consentKnown_ && !consentKnown_()) {
        log("==> Ads wait for the consent status");
        // Asks ten times a second until the gate opens, on unscaled time so that a paused game
        // does not stop the wait. The repeat has a name so that it can cancel itself.
        invokeRepeating("WaitConsent", 0.1f, 0.1f, [this] {
            if (consentKnown_ && !consentKnown_()) return;
            cancelInvoke("WaitConsent");
            startAdapters();
        }, TimeMode::Unscaled);
    } else {
        startAdapters();
    }
}

void Advertisements::startAdapters() {
    if (adaptersStarted_) return;
    adaptersStarted_ = true;
    // Consent is read here and not in Initialize because the answer may arrive during the wait,
    // when SetUserConsent stores it without pushing it to the adapters.
    const UserConsent consent = EffectiveUserConsent();
    const UserConsent ccpa = GetCCPAConsent();
    for (auto& a : allAdvertisers) a.advertiserScript->InitializeAds(consent, ccpa, a.platformSettings);
    // True means there is no app-open ad left to wait for at loading: it is so from the start when
    // the feature is off, and otherwise the tick sets it.
    isShowedAppOpenWhenLoading = !enableShowAppOpenAtLoading;
    if (enableShowAppOpenAtLoading) invokeRepeating("AppOpenAtLoading", 0.1f, 0.1f, [this] { AppOpenAtLoadingTick(); });
}

// Copies the settings into the working fields, then lets remoteConfigAdsTimer replace some of
// them. A remote interval counts when it is above 0, as 0 is the struct's value for a field nobody
// filled: remote 30 replaces 5, remote 0 keeps 5.
void Advertisements::importSettings(const AdSettings& s) {
    intervalAppOpenFromStart = s.IntervalAppOpenFromStart;
    intervalBetweenAppOpen = s.IntervalBetweenAppOpen;
    intervalBetweenAppOpenInterstitial = s.IntervalBetweenAppOpenInterstitial;
    intervalBetweenAppOpenRewarded = s.IntervalBetweenAppOpenRewarded;
    intervalInterstitialFromStart = s.IntervalInterstitialFromStart;
    intervalBetweenInterstitial = s.IntervalBetweenInterstitial;
    intervalBetweenInterstitialRewarded = s.IntervalBetweenInterstitialRewarded;
    intervalBetweenInterstitialAppOpen = s.IntervalBetweenInterstitialAppOpen;
    intervalReloadNativeAd = s.IntervalReloadNativeAd;
    enableLoadingShow = s.enableLoadingShow;
    timeLoadingShow = s.timeLoadingShow;
    enableShowAppOpenAtLoading = s.enableShowAppOpenAtLoading;
    enableShowAppOpenFirstOpen = s.enableShowAppOpenFirstOpen;
    timeWaitShowAppOpen = s.timeWaitShowAppOpen;
    disableAutoShowAppOpenWhenAppPause = s.disableAutoShowAppOpenWhenAppPause;
    if (remoteConfigAdsTimer) {
        const RemoteConfigAdsTimer& t = *remoteConfigAdsTimer;
        auto over = [](float v, float& field) {
            if (v > 0) field = v;
        };
        over(t.IntervalAppOpenFromStart, intervalAppOpenFromStart);
        over(t.IntervalBetweenAppOpen, intervalBetweenAppOpen);
        over(t.IntervalBetweenAppOpenInterstitial, intervalBetweenAppOpenInterstitial);
        over(t.IntervalBetweenAppOpenRewarded, intervalBetweenAppOpenRewarded);
        over(t.IntervalInterstitialFromStart, intervalInterstitialFromStart);
        over(t.IntervalBetweenInterstitial, intervalBetweenInterstitial);
        over(t.IntervalBetweenInterstitialRewarded, intervalBetweenInterstitialRewarded);
        over(t.IntervalBetweenInterstitialAppOpen, intervalBetweenInterstitialAppOpen);
        over(t.IntervalReloadNativeAd, intervalReloadNativeAd);
        // A bool cannot say that it was not given, so the time next to it decides: a time of 2
        // with the switch false turns the cover off, while a time of 0 leaves both local values
        // alone.
        if (t.TimeShowLoadingAds > 0) {
            timeLoadingShow = t.TimeShowLoadingAds;
            enableLoadingShow = t.EnableShowLoadingAds;
        }
        // The same rule, with one wait time deciding for two switches.
        if (t.TimeWaitShowAppOpenWhenLoading > 0) {
            timeWaitShowAppOpen = t.TimeWaitShowAppOpenWhenLoading;
            enableShowAppOpenAtLoading = t.EnableShowAppOpenWhenLoading;
            enableShowAppOpenFirstOpen = t.EnableShowAppOpenFirstOpen;
        }
    }
    bannerMediation = s.bannerMediation;
    interstitialMediation = s.interstitialMediation;
    rewardedMediation = s.rewardedMediation;
    appOpenMediation = s.appOpenMediation;
    nativeMediation = s.nativeMediation;
    // A product build (KpCommon's switches, set before the ad core starts) turns both off.
    debug = s.debugLog && !KPCONST::DisableAllDebugLog;
    debugMode = s.debugMode && !KPCONST::DisableAllDebugMode;
}

// Goes through the networks in enumeration order, which later settles ties in the sorted lists. A
// network gets an adapter when its first advertiser entry has useSDK set; further entries for it
// are not looked at.
void Advertisements::createAdapters(const AdSettings& settings) {
    // Pointers into the old entries end here, so ApplySettings must rebuild the type lists after
    // this method.
    allAdvertisers.clear();
    allAdvertisers.reserve(kAdvertiserCount);  // the type lists point into it
    for (int i = 0; i < kAdvertiserCount; ++i) {
        const auto value = static_cast<SupportedAdvertisers>(i);
        const AdvertiserSettings* first = nullptr;
        for (const auto& a : settings.advertiserSettings)
            if (a.advertiser == value) {
                first = &a;
                break;
            }
        if (!first || !first->useSDK) continue;
        Advertiser adv;
        adv.advertiser = value;
        if (const MediationSettings* m = settings.GetAdvertiserSettings(value)) adv.mediationSettings = *m;
        // A network without a mediation entry keeps order and weight 0 and so enters no type list.
        // Its id is set by hand because the struct defaults to Admob, and UpdateSettings finds
        // entries by this field.
        adv.mediationSettings.advertiser = value;
        adv.platformSettings = settings.GetPlaftormSettings(value);
        GameObject& holder = *gameObject();
        // A factory set from outside goes first and fills in both the script and the component
        // handle; if it returns nothing, the built-in adapter is attached.
        if (adapterFactory_) {
            adv.advertiserScript = adapterFactory_(holder, value, adv.component);
        }
        if (!adv.advertiserScript) {
            // Both members refer to the same component: calls go through the script pointer, and
            // the handle tells showFullScreen whether the component still exists.
            auto attach = [&](auto* c) {
                adv.component = Handle<Component>(c);
                adv.advertiserScript = c;
            };
            switch (value) {
                case SupportedAdvertisers::Admob: attach(holder.addComponent<CustomAdmob>()); break;
                case SupportedAdvertisers::Vungle: attach(holder.addComponent<CustomVungle>()); break;
                case SupportedAdvertisers::AdColony: attach(holder.addComponent<CustomAdColony>()); break;
                case SupportedAdvertisers::Chartboost: attach(holder.addComponent<CustomChartboost>()); break;
                case SupportedAdvertisers::EngineAds: attach(holder.addComponent<CustomEngineAds>()); break;
                case SupportedAdvertisers::Heyzap: attach(holder.addComponent<CustomHeyzap>()); break;
                case SupportedAdvertisers::AppLovin: attach(holder.addComponent<CustomAppLovin>()); break;
                case SupportedAdvertisers::Facebook: attach(holder.addComponent<CustomFacebook>()); break;
                case SupportedAdvertisers::MoPub: attach(holder.addComponent<CustomMoPub>()); break;
                case SupportedAdvertisers::IronSource: attach(holder.addComponent<CustomIronSource>()); break;
            }
        }
        allAdvertisers.push_back(std::move(adv));
    }
}

// Rebuilds the five type lists from the current rules and mediation settings. It can run again at
// any time after createAdapters, as UpdateSettings does.
void Advertisements::ApplySettings() {
    log(std::string("Banner mediation type: ") + toString(bannerMediation));
    log(std::string("Interstitial mediation type: ") + toString(interstitialMediation));
    log(std::string("Rewarded mediation type: ") + toString(rewardedMediation));
    auto build = [this](std::vector<Advertiser*>& list, SupportedAdTypes type, SupportedMediation rule) {
        list.clear();
        for (auto& a : allAdvertisers) {
            // A key of 0 leaves the network out of this ad type. With orders Admob 2, AppLovin 1
            // and Facebook 0, the list becomes AppLovin, Admob.
            const int key = rule == SupportedMediation::OrderMediation ? orderOf(a, type) : weightOf(a, type);
            if (key != 0) list.push_back(&a);
        }
        // Orders sort upwards and weights downwards, and the stable sort keeps equal keys in
        // enumeration order. Under percent mediation the position does not change a network's
        // chance, which comes from its weight.
        if (rule == SupportedMediation::OrderMediation)
            std::stable_sort(list.begin(), list.end(),
                             [type](Advertiser* x, Advertiser* y) { return orderOf(*x, type) < orderOf(*y, type); });
        else
            std::stable_sort(list.begin(), list.end(),
                             [type](Advertiser* x, Advertiser* y) { return weightOf(*x, type) > weightOf(*y, type); });
    };
    build(bannerAdvertisers, SupportedAdTypes::Banner, bannerMediation);
    build(interstitialAdvertisers, SupportedAdTypes::Interstitial, interstitialMediation);
    build(rewardedAdvertisers, SupportedAdTypes::Rewarded, rewardedMediation);
    build(appOpenAdvertisers, SupportedAdTypes::AppOpen, appOpenMediation);
    build(nativeAdvertisers, SupportedAdTypes::Native, nativeMediation);
}

bool Advertisements::UpdateSettings(const std::string& text) {
    // With exceptions switched off, a syntax error gives a discarded value. That and a document
    // that is not an object both return false before a setting is changed.
    nlohmann::json j = nlohmann::json::parse(text, nullptr, false);
    std::optional<AdOrder> order = j.is_discarded() ? std::nullopt : adOrderFromJson(j);
    if (!order) {
        if (debug) Log::warning("File was not in correct format");
        return false;
    }
    bannerMediation = order->bannerMediation;
    interstitialMediation = order->interstitialMediation;
    rewardedMediation = order->rewardedMediation;
    appOpenMediation = order->appOpenMediation;
    nativeMediation = order->nativeMediation;
    // An entry replaces the network's mediation settings whole, so an ad type it leaves out drops
    // to 0 and out of its list. Networks the document does not name keep their values, and entries
    // for networks without an adapter have no effect.
    for (const auto& m : order->advertisers)
        for (auto& a : allAdvertisers)
            if (a.mediationSettings.advertiser == m.advertiser) a.mediationSettings = m;
    log("File Config Loaded");
    ApplySettings();
    return true;
}

// --- selection -----------------------------------------------------------------------------

bool Advertisements::ready(Advertiser& a, SupportedAdTypes type) {
    ICustomAds& s = *a.advertiserScript;
    switch (type) {
        // An adapter that reports its banner as already used is passed over, which lets the
        // retries in loadBanner move on to other networks.
        case SupportedAdTypes::Banner: return s.IsBannerAvailable() && !s.BannerAlreadyUsed();
        case SupportedAdTypes::Interstitial: return s.IsInterstitialAvailable();
        case SupportedAdTypes::Rewarded: return s.IsRewardVideoAvailable();
        case SupportedAdTypes::AppOpen: return s.IsAppOpenAvailable();
        case SupportedAdTypes::Native: return s.IsNativeAdAvailable();
        default: return false;
    }
}

// The list is sorted by order already, so the first ready network is the preferred one.
Advertiser* Advertisements::UseOrder(const std::vector<Advertiser*>& list, SupportedAdTypes type) {
    for (Advertiser* a : list)
        if (ready(*a, type)) return a;
    return nullptr;
}

// Draws among the ready networks in proportion to their weights. With weights 50, 30 and 20 and
// the second not ready, the bounds are 50 and 70: a draw of 49 picks the first, a draw of 50 the
// third. The weights need not add up to 100.
Advertiser* Advertisements::UsePercent(const std::vector<Advertiser*>& list, SupportedAdTypes type) {
    std::vector<Advertiser*> candidates;
    std::vector<int> bounds;
    int total = 0;
    for (Advertiser* a : list) {
        if (!ready(*a, type)) continue;
        total += weightOf(*a, type);
        candidates.push_back(a);
        bounds.push_back(total);
    }
    if (candidates.empty() || total <= 0) return nullptr;
    const int r = engine().random().range(0, total);
    // The bounds are running totals, so the first one above r marks the network whose share
    // contains r.
    for (size_t i = 0; i < candidates.size(); ++i)
        if (bounds[i] > r) return candidates[i];
    return nullptr;
}

// Pairs the ad type with its list and rule. nullptr means that no network is ready, or that the
// type has no list here, as with MREC.
Advertiser* Advertisements::select(SupportedAdTypes type) {
    const std::vector<Advertiser*>* list = nullptr;
    SupportedMediation rule = SupportedMediation::OrderMediation;
    switch (type) {
        case SupportedAdTypes::Banner: list = &bannerAdvertisers; rule = bannerMediation; break;
        case SupportedAdTypes::Interstitial: list = &interstitialAdvertisers; rule = interstitialMediation; break;
        case SupportedAdTypes::Rewarded: list = &rewardedAdvertisers; rule = rewardedMediation; break;
        case SupportedAdTypes::AppOpen: list = &appOpenAdvertisers; rule = appOpenMediation; break;
        case SupportedAdTypes::Native: list = &nativeAdvertisers; rule = nativeMediation; break;
        default: return nullptr;
    }
    return rule == SupportedMediation::OrderMediation ? UseOrder(*list, type) : UsePercent(*list, type);
}

Advertiser* Advertisements::find(SupportedAdvertisers a) {
    for (auto& adv : allAdvertisers)
        if (adv.advertiser == a) return &adv;
    return nullptr;
}

// Searches one type's list, so a network excluded from that type by a zero order or weight is not
// found even though it has an adapter.
Advertiser* Advertisements::findIn(const std::vector<Advertiser*>& list, SupportedAdvertisers a) {
    for (Advertiser* adv : list)
        if (adv->advertiser == a) return adv;
    return nullptr;
}

// --- pacing ------------------------------------------------------------------------------

bool Advertisements::CanShowInterstitial() const {
    const double t = now();
    // Before the first full-screen ad the three stamps are 0, which would read as ads shown at
    // time 0. Only the start delay counts then: with a delay of 5 s and a gap of 30 s, an
    // interstitial at 10 s is allowed and not held until 30 s.
    if (!(timeShowAppOpen > 0 || timeShowInterstitial > 0 || timeShowRewarded > 0))
        return t > intervalInterstitialFromStart;
    // All three gaps must have passed: a rewarded video closed at 100 s with a gap of 30 s blocks
    // interstitials until 130 s.
    return t > intervalInterstitialFromStart && t - timeShowAppOpen >= intervalBetweenInterstitialAppOpen &&
           t - timeShowInterstitial >= intervalBetweenInterstitial &&
           t - timeShowRewarded >= intervalBetweenInterstitialRewarded;
}

bool Advertisements::CanShowOpenAd() const {
    // Works as CanShowInterstitial does, with the app-open intervals. ShowAppOpenAd does not ask
    // this itself; onApplicationPause asks before calling it.
    const double t = now();
    if (!(timeShowAppOpen > 0 || timeShowInterstitial > 0 || timeShowRewarded > 0)) return t > intervalAppOpenFromStart;
    return t > intervalAppOpenFromStart && t - timeShowAppOpen >= intervalBetweenAppOpen &&
           t - timeShowInterstitial >= intervalBetweenAppOpenInterstitial &&
           t - timeShowRewarded >= intervalBetweenAppOpenRewarded;
}

// --- full-screen shows ------------------------------------------------------------------------

AdCover& Advertisements::cover() {
    // The service is looked up on each call, so one registered later takes over. The built-in view
    // is created on first need and then kept.
    if (auto* c = engine().service<AdCover>()) return *c;
    if (!ownCover_) ownCover_ = std::make_shared<AdCoverView>(engine(), gameObject());
    return *ownCover_;
}

void Advertisements::hideCover() { cover().HideLoading(); }

// Common path of the full-screen shows, called once an adapter is chosen. The flag goes up before
// the cover delay, so a request made during the delay is refused too, and it comes down in
// fullScreenEnded.
void Advertisements::showFullScreen(SupportedAdTypes type, Advertiser* adv, std::function<void(Advertiser*)> show) {
    fullScreenShowing_ = true;
    // The adapter's component can be destroyed during the delay, so its handle is tested again
    // just before the show.
    Handle<Component> component = adv->component;
    auto go = [this, type, adv, component, show = std::move(show)] {
        if (!component) {  // the adapter is gone: the request still ends
            fullScreenEnded(type);
            return;
        }
        show(adv);
        // Banners come down for the length of the ad; the close and failure handlers bring one
        // back through reshowBanner.
        HideBanner();
        OnAdShow.emit(type);
    };
    if (enableLoadingShow) {
        cover().ShowLoading(true, kCoverTimeOut);
        // The adapter is called after timeLoadingShow seconds, 1 by default, while the cover is
        // up. The cover itself goes when the adapter reports.
        invoke(std::string("ShowFullScreen") + toString(type), timeLoadingShow, go);
    } else {
        go();
    }
}

void Advertisements::fullScreenEnded(SupportedAdTypes type) {
    // The gaps of the pacing rules count from the moment the ad went away.
    const double t = now();
    // Replaces the stamp taken at the request. A rewarded video requested at 100 s and closed at
    // 130 s, with a gap of 30 s, holds interstitials back until 160 s and not 130 s.
    if (type == SupportedAdTypes::Interstitial) timeShowInterstitial = t;
    if (type == SupportedAdTypes::Rewarded) timeShowRewarded = t;
    if (type == SupportedAdTypes::AppOpen) timeShowAppOpen = t;
    fullScreenShowing_ = false;
}

void Advertisements::ShowInterstitial(const std::string& placement, std::function<void()> closed) {
    // A refused request runs the callback before this method returns, so the caller's flow goes on
    // without an ad. The wrapper also absorbs a second report from the adapter.
    auto done = once(std::move(closed));
    // One full-screen ad at a time: a request during another one ends at once.
    if (debugMode || fullScreenShowing_ || !CanShowInterstitial()) {
        done();
        return;
    }
    Advertiser* adv = select(SupportedAdTypes::Interstitial);
    if (!adv) {
        done();
        return;
    }
    log(std::string("Interstitial loaded from ") + toString(adv->advertiser));
    // Kept because the adapter's show report names just the network; HandleInterstitialShowEvent
    // adds the placement to the event.
    positionShowInterstitial = placement;
    timeShowInterstitial = now();
    showFullScreen(SupportedAdTypes::Interstitial, adv, [done](Advertiser* a) {
        a->advertiserScript->ShowInterstitial(std::function<void()>(done));
    });
}

// The same steps as the plain version, but the callback receives a string from the adapter; a
// request that ends without an ad passes kUnknown.
void Advertisements::ShowInterstitialWithAdvertiser(const std::string& placement,
                                                    std::function<void(std::string)> closed) {
    auto done = once(std::move(closed));
    if (debugMode || fullScreenShowing_ || !CanShowInterstitial()) {
        done(kUnknown);
        return;
    }
    Advertiser* adv = select(SupportedAdTypes::Interstitial);
    if (!adv) {
        done(kUnknown);  // the request still ends
        return;
    }
    positionShowInterstitial = placement;
    timeShowInterstitial = now();
    showFullScreen(SupportedAdTypes::Interstitial, adv, [done](Advertiser* a) {
        a->advertiserScript->ShowInterstitial(std::function<void(std::string)>(done));
    });
}

void Advertisements::ShowInterstitial(SupportedAdvertisers advertiser, const std::string& placement,
                                      std::function<void()> closed) {
    if (debugMode || fullScreenShowing_ || !CanShowInterstitial()) {
        if (closed) closed();
        return;
    }
    // The named network is tried first. If it is not in the interstitial list or has no ad ready,
    // the request falls through to ordinary selection.
    Advertiser* adv = findIn(interstitialAdvertisers, advertiser);
    if (adv && adv->advertiserScript->IsInterstitialAvailable()) {
        log(std::string("Interstitial from ") + toString(advertiser) + " is available");
        auto done = once(std::move(closed));
        positionShowInterstitial = placement;
        timeShowInterstitial = now();
        showFullScreen(SupportedAdTypes::Interstitial, adv, [done](Advertiser* a) {
            a->advertiserScript->ShowInterstitial(std::function<void()>(done));
        });
        return;
    }
    log(std::string("Interstitial from ") + toString(advertiser) + " is NOT available");
    // The callback is still intact here, because the branch that moves from it has returned. The
    // general version wraps it and repeats the checks.
    ShowInterstitial(placement, std::move(closed));
}

// Tells whether an ad is loaded, not whether it may be shown: the pacing rules can still refuse
// the show.
bool Advertisements::IsInterstitialAvailable() {
    for (Advertiser* a : interstitialAdvertisers)
        if (a->advertiserScript->IsInterstitialAvailable()) return true;
    return false;
}

// Shows the cover without the ad badge for a second, then plays the toast and answers false. The
// answer therefore comes after the call has returned, and the cover needs no hiding because its
// own time-out is that same second.
void Advertisements::noVideo(std::function<void(bool)> complete) {
    cover().ShowLoading(false, kNoVideoCoverSeconds);
    invoke("NoVideo", kNoVideoCoverSeconds, [this, complete] {
        cover().ShowNoVideoToast();
        if (complete) complete(false);
    }, TimeMode::Unscaled);
}

void Advertisements::ShowRewardedVideo(const std::string& placement, std::function<void(bool)> complete) {
    // The callback's argument says whether the reward is due. Debug mode grants it at once without
    // an ad, a request during another ad gets false at once, and a request with no ad ready goes
    // to noVideo.
    auto done = once(std::move(complete));
    if (debugMode) {
        done(true);
        return;
    }
    if (fullScreenShowing_) {
        done(false);
        return;
    }
    // No reward without an ad: with no rewarded network at all (or no settings) the player sees
    // the no-video toast, as when no ad is ready.
    Advertiser* adv = rewardedAdvertisers.empty() ? nullptr : select(SupportedAdTypes::Rewarded);
    if (!adv) {
        noVideo(done);
        return;
    }
    log(std::string("Rewarded video loaded from ") + toString(adv->advertiser));
    positionShowRewarded = placement;
    // Rewarded videos are not paced themselves; this stamp holds back the interstitials and
    // app-open ads that follow.
    timeShowRewarded = now();
    showFullScreen(SupportedAdTypes::Rewarded, adv, [done](Advertiser* a) {
        a->advertiserScript->ShowRewardVideo(std::function<void(bool)>(done));
    });
}

void Advertisements::ShowRewardedVideoWithAdvertiser(const std::string& placement,
                                                     std::function<void(bool, std::string)> complete) {
    auto done = once(std::move(complete));
    if (debugMode) {
        done(true, kUnknown);
        return;
    }
    if (fullScreenShowing_) {
        done(false, kUnknown);
        return;
    }
    Advertiser* adv = rewardedAdvertisers.empty() ? nullptr : select(SupportedAdTypes::Rewarded);
    // Unlike the version without the network name, this one answers at once and shows neither
    // cover nor toast.
    if (!adv) {
        done(false, kUnknown);
        return;
    }
    positionShowRewarded = placement;
    timeShowRewarded = now();
    showFullScreen(SupportedAdTypes::Rewarded, adv, [done](Advertiser* a) {
        a->advertiserScript->ShowRewardVideo(std::function<void(bool, std::string)>(done));
    });
}

void Advertisements::ShowRewardedVideo(SupportedAdvertisers advertiser, const std::string& placement,
                                       std::function<void(bool)> complete) {
    if (debugMode) {
        if (complete) complete(true);
        return;
    }
    // During another full-screen ad the lookup is skipped, and the general version called at the
    // end answers false.
    Advertiser* adv = fullScreenShowing_ ? nullptr : findIn(rewardedAdvertisers, advertiser);
    if (adv && adv->advertiserScript->IsRewardVideoAvailable()) {
        log(std::string("Rewarded Video from ") + toString(advertiser) + " is available");
        auto done = once(std::move(complete));
        positionShowRewarded = placement;
        timeShowRewarded = now();
        showFullScreen(SupportedAdTypes::Rewarded, adv, [done](Advertiser* a) {
            a->advertiserScript->ShowRewardVideo(std::function<void(bool)>(done));
        });
        return;
    }
    log(std::string("Rewarded Video from ") + toString(advertiser) + " is NOT available");
    ShowRewardedVideo(placement, std::move(complete));
}

bool Advertisements::IsRewardVideoAvailable() {
    for (Advertiser* a : rewardedAdvertisers)
        if (a->advertiserScript->IsRewardVideoAvailable()) return true;
    return false;
}

// There is no callback, so a refused request ends silently. Pacing is left to the caller.
void Advertisements::ShowAppOpenAd(const std::string& placement) {
    if (debugMode || fullScreenShowing_) return;
    Advertiser* adv = select(SupportedAdTypes::AppOpen);
    if (!adv) return;
    log(std::string("App Open Show from ") + toString(adv->advertiser));
    positionShowAppOpen = placement;
    timeShowAppOpen = now();
    showFullScreen(SupportedAdTypes::AppOpen, adv, [](Advertiser* a) { a->advertiserScript->ShowAppOpenAd(); });
}

bool Advertisements::IsAppOpenAvailable() {
    for (Advertiser* a : appOpenAdvertisers)
        if (a->advertiserScript->IsAppOpenAvailable()) return true;
    return false;
}

void Advertisements::onApplicationPause(bool paused) {
    // The event arrives both when the game leaves and when it returns, and only the return matters
    // here. Before the adapters have started there is no ad to offer.
    if (paused || !adaptersStarted_) return;
    // Coming back from a full-screen ad is not coming back from the background.
    if (fullScreenShowing_ || disableAutoShowAppOpenWhenAppPause) return;
    if (CanShowOpenAd() && IsAppOpenAvailable()) ShowAppOpenAd("resume");
}

// Runs every 0.1 s from startAdapters until finish cancels it. It ends at the first of three
// events: this is the first launch and the first-open switch is off, an app-open ad is ready, or
// the wait is used up.
void Advertisements::AppOpenAtLoadingTick() {
    auto finish = [this] {
        isShowedAppOpenWhenLoading = true;
        cancelInvoke("AppOpenAtLoading");
    };
    if (!enableShowAppOpenFirstOpen && IsFirstOpen()) {
        finish();
        return;
    }
    if (!isShowedAppOpenWhenLoading && IsAppOpenAvailable()) {
        ShowAppOpenAd("loading");
        // The wait ends even if ShowAppOpenAd refused, as it does in debug mode.
        finish();
        return;
    }
    // Counts ticks instead of reading a clock: with a wait of 5 s it gives up after about 50
    // ticks.
    tickWaitOpenAdWhenLoading += 0.1f;
    if (!(tickWaitOpenAdWhenLoading < timeWaitShowAppOpen)) finish();
}

bool Advertisements::IsFirstOpen() const {
    // Stays true for the whole first launch, since continueInitialize stores 0 on that launch. A
    // missing key counts as a first launch too.
    return !engine().prefs().hasKey(kSessionKey) || engine().prefs().getInt(kSessionKey, 0) == 0;
}

// --- banner --------------------------------------------------------------------------------

void Advertisements::ShowBanner(BannerPosition position, BannerType type) {
    if (debugMode) return;
    // Makes networks used for an earlier banner eligible again; otherwise ready could go on
    // skipping them.
    for (Advertiser* a : bannerAdvertisers) a->advertiserScript->ResetBannerUsage();
    // Allows the retries in loadBanner, which an earlier HideBanner had switched off.
    hideBanners = false;
    bannerPosition = position;
    bannerType = type;
    loadBanner(std::nullopt);
}

void Advertisements::ShowBanner(SupportedAdvertisers advertiser, BannerPosition position, BannerType type) {
    if (debugMode) return;
    for (Advertiser* a : bannerAdvertisers) a->advertiserScript->ResetBannerUsage();
    hideBanners = false;
    bannerPosition = position;
    bannerType = type;
    loadBanner(advertiser);
}

// A preferred network found in the banner list is asked directly, without a readiness check. If it
// fails, the callback goes on with ordinary selection, as it does for a network that selection
// chose.
void Advertisements::loadBanner(std::optional<SupportedAdvertisers> preferred) {
    Advertiser* adv = nullptr;
    if (preferred) {
        adv = findIn(bannerAdvertisers, *preferred);
        if (adv) log(std::string("Specific banner loaded from ") + toString(*preferred));
        else log(std::string(toString(*preferred)) + " has no banner ads");
    }
    if (!adv) adv = select(SupportedAdTypes::Banner);
    if (!adv) {
        isBannerOnScreen = false;
        log("No Banners Available");
        return;
    }
    log(std::string("Banner loaded from ") + toString(adv->advertiser));
    // Remembered so that reshowBanner can bring back the banner of the same network after a
    // full-screen ad.
    currentBannerAdvertiser = adv;
    // The load result may arrive after this component was destroyed, so the callback holds a
    // handle and checks it.
    Handle<Advertisements> self(this);
    adv->advertiserScript->ShowBanner(bannerPosition, bannerType, [self](bool ok, BannerPosition, BannerType) {
        Advertisements* s = self.get();
        if (!s) return;
        if (ok) {
            s->isBannerOnScreen = true;
            s->log("Banner is on screen");
            return;
        }
        s->log("Banner failed to load -> trying another advertiser");
        // Each failure starts a new selection, and the chain ends with a success or when no
        // network is ready. HideBanner can also end it by setting hideBanners while a load is
        // under way.
        if (!s->hideBanners) s->loadBanner(std::nullopt);
        else s->log("Stop Loading Banners");
    });
}

void Advertisements::HideBanner() {
    log("Hide Banners");
    hideBanners = true;
    // Goes to each adapter, not just the current one, because a failed attempt may have involved
    // several networks. currentBannerAdvertiser is kept for reshowBanner.
    for (auto& a : allAdvertisers) a.advertiserScript->HideBanner();
    isBannerOnScreen = false;
}

bool Advertisements::IsBannerAvailable() {
    for (Advertiser* a : bannerAdvertisers)
        if (a->advertiserScript->IsBannerAvailable()) return true;
    return false;
}

// Brings back the last banner network with the last position and type, without a new selection.
// Before a first banner was chosen there is nothing to bring back.
void Advertisements::reshowBanner() {
    if (!currentBannerAdvertiser) return;
    invoke("ReshowBanner", kBannerReshowDelay, [this] {
        if (!currentBannerAdvertiser) return;
        currentBannerAdvertiser->advertiserScript->ShowBanner(bannerPosition, bannerType,
                                                              [this](bool ok, BannerPosition, BannerType) {
                                                                  log(std::string("Delay Show Banner ") +
                                                                      (ok ? "True" : "False"));
                                                              });
    });
}

// --- native ---------------------------------------------------------------------------------

bool Advertisements::IsNativeAdReady() { return select(SupportedAdTypes::Native) != nullptr; }

std::optional<NativeAdData> Advertisements::GetNativeData(const std::string& placement) {
    positionShowNativeAd = placement;
    // The choice is kept, null included, and the other native methods work on it. Under percent
    // mediation each selection draws anew, so reading the same ad again should go through
    // GetCurrentNativeData.
    currentNativeAdvertiser = select(SupportedAdTypes::Native);
    if (!currentNativeAdvertiser) return std::nullopt;
    return currentNativeAdvertiser->advertiserScript->GetNativeAdData();
}

std::optional<NativeAdData> Advertisements::GetCurrentNativeData() {
    if (!currentNativeAdvertiser) return std::nullopt;
    return currentNativeAdvertiser->advertiserScript->GetNativeAdData();
}

void Advertisements::NativeAdRegisterGameObject(NativeAdComponentType type, const std::string& objectId) {
    if (!currentNativeAdvertiser) {
        Log::warning("[Error] Current Native Advertiser NULL");
        return;
    }
    currentNativeAdvertiser->advertiserScript->NativeAdRegisterGameObject(type, objectId);
}

void Advertisements::LoadNativeAd() {
    if (currentNativeAdvertiser) {
        currentNativeAdvertiser->advertiserScript->LoadNativeAd();
        return;
    }
    // With no network chosen yet, each network in the native list is asked to load, so that a
    // later GetNativeData may find one ready.
    for (Advertiser* a : nativeAdvertisers) a->advertiserScript->LoadNativeAd();
    Log::warning("[Error] Current Native Advertiser NULL");
}

// --- consent ------------------------------------------------------------------------------

UserConsent Advertisements::GetConsent(const std::string& key) const {
    // The stored numbers match UserConsent: 1 is Accept and 2 is Deny. A missing key or another
    // number reads as Unset.
    const int v = engine().prefs().getInt(key, 0);
    return v == 1 ? UserConsent::Accept : v == 2 ? UserConsent::Deny : UserConsent::Unset;
}

bool Advertisements::ConsentWasSet(const std::string& key) const { return engine().prefs().hasKey(key); }

// A stored answer wins. The fallback is asked when there is none, and without a fallback the
// result is Unset.
UserConsent Advertisements::EffectiveUserConsent() const {
    const UserConsent stored = GetUserConsent();
    if (stored != UserConsent::Unset || !consentFallback_) return stored;
    return consentFallback_();
}

void Advertisements::SetUserConsent(bool accept) {
    engine().prefs().setInt(kUserConsentKey, accept ? 1 : 2);
    // Before the start there is nothing to push: startAdapters reads the stored answer itself when
    // it initialises the adapters.
    if (adaptersStarted_) PushConsent();
}

void Advertisements::SetCCPAConsent(bool accept) {
    engine().prefs().setInt(kCcpaConsentKey, accept ? 1 : 2);
    if (adaptersStarted_) PushConsent();
}

// Both consents go out together, whichever of them changed, as UpdateConsent takes the pair.
void Advertisements::PushConsent() {
    for (auto& a : allAdvertisers) a.advertiserScript->UpdateConsent(EffectiveUserConsent(), GetCCPAConsent());
}

// --- adapter reports -----------------------------------------------------------------------

void Advertisements::HandleBannerLoadedEvent(SupportedAdvertisers a) { OnBannerLoaded.emit(toString(a)); }
void Advertisements::HandleBannerLoadFailedEvent(SupportedAdvertisers a, const AdLoadFailedData& d) {
    OnBannerLoadFailed.emit(toString(a), d);
}
void Advertisements::HandleBannerShowEvent(SupportedAdvertisers a) { OnBannerShow.emit(toString(a)); }

void Advertisements::HandleInterstitialLoadedEvent(SupportedAdvertisers a) { OnInterstitialLoaded.emit(toString(a)); }
void Advertisements::HandleInterstitialLoadFailedEvent(SupportedAdvertisers a, const AdLoadFailedData& d) {
    OnInterstitialLoadFailed.emit(toString(a), d);
}
// The ad is on screen now, so the cover can go. The show is not over: fullScreenShowing_ stays set
// until a closed or failed report.
void Advertisements::HandleInterstitialShowEvent(SupportedAdvertisers a) {
    OnInterstitialShow.emit(toString(a), positionShowInterstitial);
    hideCover();
}
// Ends the show as a close does, but without OnInterstitialClosed. The banner has to come back
// here too, because showFullScreen took it down when it called the adapter.
void Advertisements::HandleInterstitialShowFailedEvent(SupportedAdvertisers) {
    fullScreenEnded(SupportedAdTypes::Interstitial);
    reshowBanner();
    OnAdHide.emit(SupportedAdTypes::Interstitial);
    hideCover();
}
void Advertisements::HandleInterstitialClosedEvent(SupportedAdvertisers a) {
    // Comes before the events so that listeners find the flag down and the stamp set; a listener
    // that asks for a rewarded video would otherwise be refused.
    fullScreenEnded(SupportedAdTypes::Interstitial);
    reshowBanner();
    OnInterstitialClosed.emit(toString(a));
    OnAdHide.emit(SupportedAdTypes::Interstitial);
    hideCover();
}

void Advertisements::HandleRewardedLoadedEvent(SupportedAdvertisers a) { OnRewardedLoaded.emit(toString(a)); }
void Advertisements::HandleRewardedLoadFailedEvent(SupportedAdvertisers a, const AdLoadFailedData& d) {
    OnRewardedLoadFailed.emit(toString(a), d);
}
void Advertisements::HandleRewardedShowEvent(SupportedAdvertisers a) {
    OnRewardedShow.emit(toString(a), positionShowRewarded);
    hideCover();
}
void Advertisements::HandleRewardShowFailedEvent(SupportedAdvertisers) {
    // Releases the full-screen slot first; otherwise later shows would be refused as if this video
    // were still running.
    fullScreenEnded(SupportedAdTypes::Rewarded);
    reshowBanner();
    hideCover();
    OnAdHide.emit(SupportedAdTypes::Rewarded);
}
// Closing says nothing about the reward, which HandleUserEarnRewardedEvent reports separately.
void Advertisements::HandleRewardedClosedEvent(SupportedAdvertisers a) {
    fullScreenEnded(SupportedAdTypes::Rewarded);
    reshowBanner();
    OnRewardedClosed.emit(toString(a));
    OnAdHide.emit(SupportedAdTypes::Rewarded);
    hideCover();
}
// Passes the earned reward on with its placement and leaves the show state alone, since the closed
// report is what ends the show. The callback given to ShowRewardedVideo goes to the adapter and is
// not called from here.
void Advertisements::HandleUserEarnRewardedEvent(SupportedAdvertisers a) {
    OnUserEarnRewarded.emit(toString(a), positionShowRewarded);
}

void Advertisements::HandleAppOpenShowEvent(SupportedAdvertisers a) {
    OnAppOpenShow.emit(toString(a), positionShowAppOpen);
    hideCover();
}
void Advertisements::HandleAppOpenShowFailedEvent(SupportedAdvertisers) {
    fullScreenEnded(SupportedAdTypes::AppOpen);
    reshowBanner();
    hideCover();
    OnAdHide.emit(SupportedAdTypes::AppOpen);
}
// App-open ads have no closed event of their own here; listeners learn of the end through OnAdHide
// with the AppOpen type.
void Advertisements::HandleAppOpenClosedEvent(SupportedAdvertisers) {
    fullScreenEnded(SupportedAdTypes::AppOpen);
    reshowBanner();
    OnAdHide.emit(SupportedAdTypes::AppOpen);
    hideCover();
}

void Advertisements::HandleNativeAdLoadedEvent(SupportedAdvertisers a) { OnNativeAdLoaded.emit(toString(a)); }
// The placement is the one from the latest GetNativeData call, even if that call found no ad.
void Advertisements::HandleNativeAdShowEvent(SupportedAdvertisers a) {
    OnNativeAdShow.emit(toString(a), positionShowNativeAd);
}
void Advertisements::HandleNativeAdLoadFailedEvent(SupportedAdvertisers a, const AdLoadFailedData& d) {
    OnNativeAdLoadFailed.emit(toString(a), d);
}
// Network and ad type are passed on as text, and the payment data goes through unchanged.
void Advertisements::HandlePaidEvent(SupportedAdvertisers a, SupportedAdTypes type, const AdPaidData& d) {
    OnPaid.emit(toString(a), toString(type), d);
}
