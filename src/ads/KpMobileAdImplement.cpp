/*
 * Sits between the game's screens and the mediation core: requests go down through core(), and the
 * core's signals come back up as analytics events, stored counters and revenue reports. The
 * constructor connects the signal handlers first and initialises the core last; the destructor
 * disconnects them. ShowVideo leaves its placement and reward type in two fields that the rewarded
 * handlers read later, so those events describe the latest request. Closed interstitials and
 * videos advance counters kept in the preferences, which decide when campaign events are sent.
 * Until the policy is registered as a service, adController() answers with a fallback object.
 */
#include "ads/KpMobileAdImplement.h"

#include "ads/Advertisements.h"
#include "core/GameManagerData.h"
#include "core/ports/EventSinks.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/PrefStore.h"
#include "services/FirebaseEventController.h"

using namespace engine;

namespace {

// What answers before the policy exists: nothing is shown and nothing is granted.
class NoAdController : public IAdController {
public:
    void HideBanner() override {}
    void ShowBanner(BannerPosition) override {}
    void ShowInter(const std::string&, std::function<void()> close) override {
        if (close) close();
    }
    bool IsInterAvailable() override { return false; }
    void ShowVideo(const std::string& placement, const std::string&, std::function<void()>,
                   std::function<void(bool)> closed) override {
        Log::info("==> No ads yet: video " + placement + " not shown");
        if (closed) closed(false);
    }
    bool IsAppOpenAvailable() override { return false; }
    void ShowAppOpenAd() override {}
    void SkipOpenAd() override {}
};

// True for 5, 10, 15 and so on up to 50. The lower bound keeps out 0, which also divides by 5, and
// from 51 on nothing matches, so 55 sends no event.
bool campaignStep(int n) { return n >= 5 && n <= 50 && n % 5 == 0; }

}  // namespace

// Look the controller up for each use: a reference taken before the policy is registered stays
// bound to the fallback, even after the real one exists.
IAdController& adController(Engine& engine) {
    if (auto* c = engine.service<IAdController>()) return *c;
    static NoAdController none;
    return none;
}

KpMobileAdImplement::KpMobileAdImplement(Engine& engine) : engine_(engine) {
    screenRewarded.clear();
    rewardType.clear();
    Advertisements& c = *Advertisements::Instance(engine);
    // Connects a handler and stores the matching disconnect call, so a handler added through sub
    // needs no cleanup code of its own.
    auto sub = [this](auto& signal, auto fn) {
        auto id = signal.connect(fn);
        auto* sig = &signal;
        // The signal is kept as a raw pointer into the core, so the disconnect call first checks
        // through this handle that the core still exists. If the core goes first, there is nothing
        // left to disconnect.
        Handle<Advertisements> core(Advertisements::instance());
        unsubscribe_.push_back([core, sig, id] {
            if (core) sig->disconnect(id);
        });
    };
    // Builds the handler shared by the three load failures. The log line carries the message in
    // each case; codeIsMessage picks what goes into error_code: the message for banners, the code
    // for interstitials and rewarded videos.
    auto failure = [this](const char* line, const char* event, bool codeIsMessage) {
        return [this, line, event, codeIsMessage](const std::string&, const AdLoadFailedData& d) {
            Log::info(std::string(line) + d.ErrorMessage);
            logEvent(event, {{"error_code", codeIsMessage ? d.ErrorMessage : d.ErrorCode},
                             {"internet_status", reachabilityName()}});
        };
    };
    sub(c.OnBannerShow, [this](const std::string&) {
        Log::info("==> Banner Show");
        logEvent("ad_banner_show");
    });
    sub(c.OnBannerLoaded, [this](const std::string&) {
        Log::info("==> Banner Loaded");
        logEvent("ad_banner_load_success");
    });
    sub(c.OnBannerLoadFailed, failure("==> Banner Load Failed ", "ad_banner_load_failed", true));
    sub(c.OnInterstitialShow, [this](const std::string&, const std::string&) {
        Log::info("==> Interstitial Show");
        logEvent("ad_inter_show");
    });
    sub(c.OnInterstitialLoaded, [this](const std::string&) {
        Log::info("==> Interstitial Loaded");
        logEvent("ad_inter_load_success");
    });
    sub(c.OnInterstitialLoadFailed, failure("==> Interstitial Load Failed ", "ad_inter_load_failed", false));
    sub(c.OnInterstitialClosed, [this](const std::string&) {
        Log::info("==> Interstitial Closed");
        countInter();
    });
    sub(c.OnRewardedShow, [this](const std::string&, const std::string&) {
        Log::info("==> Rewarded Show");
        logEvent("ad_video_show", {{"screen_name", screenRewarded}});
    });
    sub(c.OnRewardedLoaded, [this](const std::string&) {
        Log::info("==> Rewarded Loaded");
        logEvent("ad_video_load_success");
    });
    sub(c.OnRewardedLoadFailed, failure("==> Rewarded Load Failed ", "ad_video_load_failed", false));
    // Counts on close without checking for a reward, so a video closed early counts too if the
    // core reports its closing.
    sub(c.OnRewardedClosed, [this](const std::string&) {
        Log::info("==> Rewarded Closed");
        countVideo();
    });
    sub(c.OnUserEarnRewarded, [this](const std::string&, const std::string&) {
        Log::info("==> User Earn Rewarded");
        logEvent("ad_video_reward", {{"screen_name", screenRewarded}, {"ad_video_rewardType", rewardType}});
    });
    sub(c.OnAppOpenShow, [this](const std::string&, const std::string&) {
        Log::info("==> On App Open Show ");
        logEvent("ad_open_show");
    });
    sub(c.OnPaid, [this](const std::string& platform, const std::string& type, const AdPaidData& d) {
        HandlePaidImpress(platform, type, d);
    });
    // Comes after the subscriptions so that an event raised during initialisation already finds
    // its handler.
    c.Initialize();
    Log::info("============> Init Ads");
}

// The handlers capture this, so they must be gone from the core's signals before the object is.
KpMobileAdImplement::~KpMobileAdImplement() {
    for (auto& u : unsubscribe_) u();
}

// Gives the core only if it belongs to this policy's engine, otherwise null. The request methods
// take null as "no ads": they do nothing, answer false or finish the caller's callback.
Advertisements* KpMobileAdImplement::core() const {
    Advertisements* c = Advertisements::instance();
    return c && &c->engine() == &engine_ ? c : nullptr;
}

std::string KpMobileAdImplement::reachabilityName() const {
    return reachability ? reachability() : std::string("ReachableViaLocalAreaNetwork");
}

// Without the analytics service the event is dropped, not queued. The parameters are copied into
// the platform's type before sending.
void KpMobileAdImplement::logEvent(const std::string& name,
                                   const std::vector<std::pair<std::string, std::string>>& params) {
    auto* fb = engine_.service<FirebaseEventController>();
    if (!fb) return;
    std::vector<platform::AnalyticsParam> p;
    for (const auto& [k, v] : params) p.push_back({k, v});
    fb->Send(name, std::move(p));
}

// --- requests -------------------------------------------------------------------------------

void KpMobileAdImplement::HideBanner() {
    if (Advertisements* c = core()) c->HideBanner();
}

void KpMobileAdImplement::ShowBanner(BannerPosition position) {
    if (Advertisements* c = core()) c->ShowBanner(position, BannerType::Adaptive);
}

void KpMobileAdImplement::ShowInter(const std::string& screenPosition, std::function<void()> actionClose) {
    // Shared by both paths below, so the caller's action also runs when there is no core and a
    // screen waiting on it can go on.
    auto done = [this, screenPosition, actionClose = std::move(actionClose)] {
        if (actionClose) actionClose();
        logEvent("ad_inter_show", {{"ad_inter_position", screenPosition}});
    };
    Advertisements* c = core();
    if (!c) {
        done();
        return;
    }
    c->ShowInterstitial(screenPosition, done);
}

bool KpMobileAdImplement::IsInterAvailable() {
    Advertisements* c = core();
    // A loaded interstitial is not enough; the core must also allow showing one now.
    return c && c->CanShowInterstitial() && c->IsInterstitialAvailable();
}

void KpMobileAdImplement::ShowVideo(const std::string& screenPosition, const std::string& _rewardType,
                                    std::function<void()> rewarded, std::function<void(bool)> closed) {
    // Set before the request, because the show and reward handlers read these fields and may run
    // while the request is in progress.
    screenRewarded = screenPosition;
    rewardType = _rewardType;
    Advertisements* c = core();
    if (!c) {
        if (closed) closed(false);
        return;
    }
    // The reward runs before closed, so a screen that refreshes in closed already sees what was
    // granted. With earned false, only closed runs.
    c->ShowRewardedVideo(screenPosition, [rewarded = std::move(rewarded), closed = std::move(closed)](bool earned) {
        if (earned && rewarded) rewarded();
        if (closed) closed(earned);
    });
}

bool KpMobileAdImplement::IsAppOpenAvailable() {
    Advertisements* c = core();
    return c && c->IsAppOpenAvailable();
}

void KpMobileAdImplement::ShowAppOpenAd() {
    if (Advertisements* c = core()) c->ShowAppOpenAd(AdPlacement::resume);
}

void KpMobileAdImplement::SkipOpenAd() {
    if (Advertisements* c = core()) c->SkipOnceShowOpenAppAd();
}

// --- counters ----------------------------------------------------------------------------------

void KpMobileAdImplement::countInter() {
    PrefStore& prefs = engine_.prefs();
    // A missing key reads as 0, so the first closed ad stores 1. With 4 stored, n becomes 5 and
    // the campaign event goes out with number 5; day and session fall back to 1 without game data.
    const int n = prefs.getInt(keyInterCount, 0) + 1;
    prefs.setInt(keyInterCount, n);
    if (campaignStep(n)) {
        auto* gm = GameManagerData::instance();
        logEvent("campaign_ad_inter_view", {{"day", std::to_string(gm ? gm->userActiveDay : 1)},
                                            {"session", std::to_string(gm ? gm->userSession : 1)},
                                            {"number", std::to_string(n)}});
    }
    totalCheck();
}

void KpMobileAdImplement::countVideo() {
    PrefStore& prefs = engine_.prefs();
    const int n = prefs.getInt(keyVideoCount, 0) + 1;
    prefs.setInt(keyVideoCount, n);
    if (campaignStep(n)) {
        auto* gm = GameManagerData::instance();
        logEvent("campaign_ad_video_view", {{"day", std::to_string(gm ? gm->userActiveDay : 1)},
                                            {"session", std::to_string(gm ? gm->userSession : 1)},
                                            {"number", std::to_string(n)}});
    }
    // Must follow the write above, since totalCheck() reads both counters back from the
    // preferences.
    totalCheck();
    const int shown = prefs.getInt(keyRewardedShownCount, 0);
    // Stops growing at 8: a stored 7 still becomes 8, and 8 is left as it is.
    if (shown <= 7) prefs.setInt(keyRewardedShownCount, shown + 1);
}

// Sums both counters: 3 interstitials and 2 videos give 5 and send campaign_ad_total_view_5. It
// runs after each single increment, so the total rises by one at a time and does not jump over a
// step.
void KpMobileAdImplement::totalCheck() {
    const int t = engine_.prefs().getInt(keyVideoCount, 0) + engine_.prefs().getInt(keyInterCount, 0);
    if (campaignStep(t)) logEvent("campaign_ad_total_view_" + std::to_string(t));
}

// Reports one paid impression to analytics and to attribution. Each has its own try block, so an
// exception in the first does not keep the second from running.
void KpMobileAdImplement::HandlePaidImpress(const std::string& platform, const std::string& adType,
                                            const AdPaidData& data) {
    Log::info("==> Paid Event " + platform + " " + adType + " " + std::to_string(data.MicroValue));
    try {
        // Admob impressions skip this analytics event and go only to attribution below. The others
        // send the value in micro units, unlike the attribution report.
        if (platform != "Admob") {
            const std::string name = platform == "IronSource" ? "paid_ad_impression_iron" : "paid_ad_impression_max";
            if (auto* fb = engine_.service<FirebaseEventController>())
                fb->Send(name, {{"ad_platform", platform},
                                {"ad_source", data.Mediation},
                                {"ad_unit_name", data.AdUnit},
                                {"ad_format", adType},
                                {"value", data.MicroValue},
                                {"currency", data.CurrencyCode}});
        }
    } catch (...) {
    }
    try {
        platform::AdRevenue r;
        r.monetizationNetwork = data.Mediation;
        // The comparison is exact, so a platform string spelled differently falls through to the
        // last name.
        r.mediationNetwork = platform == "IronSource" ? "IronSource"
                             : platform == "AppLovin" ? "AppLovinMAX"
                                                      : "GoogleAdMob";
        r.revenue = data.Value;  // already in currency units
        r.currency = data.CurrencyCode;
        r.extra = {{"ad_type", adType}};
        if (auto* sink = engine_.service<IAttributionSink>()) sink->TrackAdRevenue(r);
    } catch (...) {
    }
}
