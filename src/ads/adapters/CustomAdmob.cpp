/*
 * Loads, shows and reports banner, interstitial, rewarded, app-open and native ads through the
 * mobile ads SDK. SDK callbacks do not change state themselves: they post closures to the mailbox,
 * and update runs those on the component. InitializeAds has to come first, since it fills the unit
 * ids and starts the first loads once the SDK reports that it is ready. From there a load ends in
 * success or in loadFailed, which tries the next id or a later retry, while banners load only on
 * request. Results go to the Advertisements core when there is one, and callers' callbacks are
 * cleared before they are called.
 */
#include "ads/adapters/CustomAdmob.h"

#include <cmath>
#include <cstdio>
#include <random>

#include "ads/Advertisements.h"
#include "core/UserData.h"
#include "engine/Engine.h"
#include "engine/Log.h"

using namespace engine;
namespace sdkns = platform::ads;

namespace {

Advertisements* core() { return Advertisements::instance(); }

constexpr SupportedAdvertisers kMe = SupportedAdvertisers::Admob;

std::string newUuid() {
    std::random_device rd;
    // Two draws from the random device are joined into one 64-bit seed, the first in the upper
    // half.
    std::mt19937_64 gen((uint64_t(rd()) << 32) ^ rd());
    uint64_t a = gen(), b = gen();
    // Clears the top four bits of the third group and sets them to 4, so that group always reads
    // 4xxx.
    a = (a & 0xffffffffffff0fffULL) | 0x0000000000004000ULL;  // version 4
    // Forces the top two bits to 10, so the fourth group starts with 8, 9, a or b.
    b = (b & 0x3fffffffffffffffULL) | 0x8000000000000000ULL;  // variant 1
    // 32 hex digits and 4 hyphens make 36 characters, plus one for the terminator.
    char out[37];
    std::snprintf(out, sizeof out, "%08x-%04x-%04x-%04x-%012llx", unsigned(a >> 32), unsigned((a >> 16) & 0xffff),
                  unsigned(a & 0xffff), unsigned(b >> 48), static_cast<unsigned long long>(b & 0xffffffffffffULL));
    return out;
}

// The collapsible-banner request id: made once, kept for the whole process.
std::string& processUuid() {
    static std::string id;
    if (id.empty()) id = newUuid();
    return id;
}

TextureRef texture(const sdkns::NativeImage& img) {
    // Rejects an empty size or a buffer too short for four bytes per pixel: a 2 by 2 image needs
    // at least 16 bytes. The cast comes first so that the product is computed in size_t and not in
    // int.
    if (img.width <= 0 || img.height <= 0 || img.rgba.size() < size_t(img.width) * img.height * 4) return nullptr;
    Bitmap b;
    b.width = img.width;
    b.height = img.height;
    b.rgba = img.rgba;
    return std::make_shared<Texture>(std::move(b), "native_ad");
}

}  // namespace

// --- mailbox ---------------------------------------------------------------------------------

void CustomAdmob::Mailbox::post(std::function<void(CustomAdmob&)> fn) {
    // The lock lets an SDK callback post from another thread while update is taking the queue.
    std::lock_guard<std::mutex> lock(mutex_);
    queue_.push_back(std::move(fn));
}

std::vector<std::function<void(CustomAdmob&)>> CustomAdmob::Mailbox::take() {
    std::lock_guard<std::mutex> lock(mutex_);
    std::vector<std::function<void(CustomAdmob&)>> out;
    // Swapping empties the queue under the lock, and the closures run after it is released. A
    // closure can therefore cause another post without a deadlock; that new event waits for the
    // next update.
    out.swap(queue_);
    return out;
}

void CustomAdmob::update() {
    for (auto& fn : mailbox_->take()) {
        // Each event has its own try block, so one that throws is logged and the rest of the batch
        // still runs.
        try {
            fn(*this);
        } catch (const std::exception& e) {
            Log::error(std::string("==> Admob event failed: ") + e.what());
        }
    }
    // An app-open ad that is too old is dropped and replaced.
    if (appOpen_.ad && engine().clock().now() >= appOpenExpireTime) {
        log("==> Admob App Open expired, loading a new one");
        // The ad is destroyed before the pointer is dropped, and with the pointer empty this
        // branch is not entered again until another app-open ad has loaded.
        appOpen_.ad->destroy();
        appOpen_.ad.reset();
        scheduleLoad(appOpen_, kNextUnitDelay);
    }
}

// --- helpers -----------------------------------------------------------------------------------

sdkns::MobileAdsSdk* CustomAdmob::sdk() const { return engine().service<sdkns::MobileAdsSdk>(); }

void CustomAdmob::log(const std::string& line) const {
    if (debug) Log::info(line);
}

// Banners have no Unit and no retry counter, so they fall to the default of 0.
int CustomAdmob::retryCount(SupportedAdTypes type) const {
    switch (type) {
        case SupportedAdTypes::Interstitial: return interstitial_.retry;
        case SupportedAdTypes::Rewarded: return rewarded_.retry;
        case SupportedAdTypes::AppOpen: return appOpen_.retry;
        case SupportedAdTypes::Native: return native_.retry;
        default: return 0;
    }
}

sdkns::AdRequest CustomAdmob::request(bool banner) const {
    sdkns::AdRequest r;
    // These values are read for each request, so a change made by UpdateConsent reaches the loads
    // that start after it. An ad that is already loaded keeps the values it was requested with.
    r.extras["npa"] = consent;
    r.extras["is_designed_for_families"] = designedForFamilies;
    r.extras["rdp"] = ccpaConsent;
    if (banner && UserData::collapsible_banner()) {
        // The collapse side follows the banner's current position, so ShowBanner has to store the
        // new position before it calls LoadBanner.
        r.extras["collapsible"] = position == BannerPosition::TOP ? "top" : "bottom";
        r.extras["collapsible_request_id"] = processUuid();
    }
    return r;
}

AdLoadFailedData CustomAdmob::failure(const sdkns::AdError& e) {
    AdLoadFailedData d;
    d.ErrorDomain = e.domain;
    d.ErrorCode = std::to_string(e.code);
    d.ErrorMessage = e.message;
    d.ErrorResponse = e.response;
    return d;
}

AdPaidData CustomAdmob::paid(const sdkns::AdValue& v, const std::string& unit, const std::string& source) const {
    AdPaidData d;
    d.DefaultValue = double(v.micros);
    // The SDK counts in millionths of a currency unit: 2500000 micros become 2.5. The step through
    // float limits Value to about seven significant digits, while MicroValue and DefaultValue keep
    // the raw count.
    d.Value = double(float(double(v.micros) / 1000000.0));
    d.MicroValue = double(v.micros);
    d.Precision = sdkns::precisionName(v.precision);
    d.Mediation = source;
    d.AdUnit = unit;  // the unit id that filled this ad
    d.CurrencyCode = v.currencyCode;
    return d;
}

// --- initialisation ---------------------------------------------------------------------------------

void CustomAdmob::InitializeAds(UserConsent userConsent, UserConsent ccpa,
                                const std::vector<PlatformSettings>& platformSettings) {
    // The debug flag is copied before the initialized check, so a repeated call still refreshes
    // logging even though it changes nothing else.
    if (Advertisements* c = core()) debug = c->debug;
    if (initialized) return;
    log("Admob Start Initialization");
    // The first Android entry wins. Without one, the default settings below stand in, and only the
    // core's own unit ids can fill the gaps.
    const PlatformSettings* android = nullptr;
    for (const auto& p : platformSettings)
        if (p.platform == SupportedPlatforms::Android) {
            android = &p;
            break;
        }
    // Declared at function level because p may refer to it for the rest of the method.
    PlatformSettings none;
    const PlatformSettings& p = android ? *android : none;
    bannerId = p.idBanner.id;
    // The rows are interstitial, rewarded, app-open and native. The override table, the units and
    // the labels below use the same order, so a new format has to take the same row in all of
    // them.
    std::string ids[4][3] = {{p.idInterstitial.id, p.idInterstitial.id2, p.idInterstitial.id3},
                             {p.idRewarded.id, p.idRewarded.id2, p.idRewarded.id3},
                             {p.idAppOpen.id, p.idAppOpen.id2, p.idAppOpen.id3},
                             {p.idNative.id, p.idNative.id2, p.idNative.id3}};
    if (Advertisements* c = core(); c && c->customAdmobAdsUnit) {
        const CustomAdsUnit& u = *c->customAdmobAdsUnit;
        // An empty override keeps the id from the platform settings, so the core can replace
        // single ids without repeating the others.
        auto over = [](const std::string& v, std::string& field) {
            if (!v.empty()) field = v;
        };
        over(u.BannerId, bannerId);
        const std::string* src[4][3] = {{&u.InterstitialId, &u.InterstitialId2, &u.InterstitialId3},
                                        {&u.RewardVideoId, &u.RewardVideoId2, &u.RewardVideoId3},
                                        {&u.AppOpenId, &u.AppOpenId2, &u.AppOpenId3},
                                        {&u.NativeAdId, &u.NativeAdId2, &u.NativeAdId3}};
        for (int t = 0; t < 4; ++t)
            for (int k = 0; k < 3; ++k) over(*src[t][k], ids[t][k]);
    }
    Unit* units[4] = {&interstitial_, &rewarded_, &appOpen_, &native_};
    const char* labels[4] = {"Interstitial", "Reward Video", "App Open", "Native Ad"};
    for (int t = 0; t < 4; ++t) {
        units[t]->label = labels[t];
        // The first id goes in even when it is empty, so ids[0] can be read after this method has
        // run. An empty ids[0] switches the format off, whatever the later ids hold.
        units[t]->ids.clear();
        // Only the first id is required; later ones join when they are set.
        units[t]->ids.push_back(ids[t][0]);
        // Unset ids leave no gap: with "A", "" and "C" the list is A, C, and index 1 loads C.
        if (!ids[t][1].empty()) units[t]->ids.push_back(ids[t][1]);
        if (!ids[t][2].empty()) units[t]->ids.push_back(ids[t][2]);
    }
    directedForChildren = p.directedForChildren;
    sdkns::RequestConfiguration config;
    if (directedForChildren) {
        designedForFamilies = "true";
        config.maxAdContentRating = "G";
        config.tagForChildDirectedTreatment = sdkns::Tag::True;
        config.tagForUnderAgeOfConsent = sdkns::Tag::True;
    } else {
        designedForFamilies = "false";
    }
    log("Admob Banner ID: " + bannerId);
    log("Admob Interstitial ID: " + ids[0][0]);
    log("Admob Interstitial ID2: " + ids[0][1]);
    log("Admob Interstitial ID3: " + ids[0][2]);
    log("Admob Rewarded Video ID: " + ids[1][0]);
    log("Admob Rewarded Video ID2: " + ids[1][1]);
    log("Admob Rewarded Video ID3: " + ids[1][2]);
    log("Admob App Open ID: " + ids[2][0]);
    log("Admob App Open ID2: " + ids[2][1]);
    log("Admob App Open ID3: " + ids[2][2]);
    log("Admob Native Ad ID: " + ids[3][0]);
    log(std::string("Admob Directed for children: ") + (directedForChildren ? "True" : "False"));
    // Only an explicit Deny gives "1"; any other consent state is sent as "0".
    consent = userConsent == UserConsent::Deny ? "1" : "0";
    ccpaConsent = ccpa == UserConsent::Deny ? "1" : "0";
    // Set before the SDK check, so on a device without the SDK a second call does not repeat the
    // setup.
    initialized = true;
    sdkns::MobileAdsSdk* s = sdk();
    if (!s) {
        Log::warning("==> Admob: no mobile ads SDK on this device; no ads");
        return;
    }
    // The configuration is handed over before initialize, so the child-directed tags and the
    // content rating are in place before the first ad is requested.
    s->setRequestConfiguration(config);
    s->setIosAppPauseOnBackground(true);
    s->setRaiseAdEventsOnMainThread(true);
    // The callback keeps the mailbox and not the component, so whatever it brings waits there
    // until update hands it a live CustomAdmob.
    auto box = mailbox_;
    s->initialize([box](std::vector<sdkns::AdapterStatus> states) {
        box->post([states](CustomAdmob& self) {
            self.log("Admob Init Complete: ");
            for (const auto& st : states)
                self.log(st.name + " " + (st.ready ? "Ready" : "NotReady") + " " + st.description);
            // First loads wait for the SDK's completion event, and formats without a first id are
            // skipped. Native goes through its own method because startLoad treats any type other
            // than interstitial or rewarded as app-open.
            if (!self.rewarded_.ids[0].empty()) self.startLoad(self.rewarded_);
            if (!self.interstitial_.ids[0].empty()) self.startLoad(self.interstitial_);
            if (!self.appOpen_.ids[0].empty()) self.startLoad(self.appOpen_);
            if (!self.native_.ids[0].empty()) self.LoadNativeAd();
        });
    });
}

void CustomAdmob::UpdateConsent(UserConsent userConsent, UserConsent ccpa) {
    // Only the stored strings change here; nothing is reloaded.
    consent = userConsent == UserConsent::Deny ? "1" : "0";
    ccpaConsent = ccpa == UserConsent::Deny ? "1" : "0";
    log(std::string("Admob Update consent to ") + toString(userConsent) + " and CCPA " + toString(ccpa));
}

// --- loads, fall-through and retry -----------------------------------------------------------------

void CustomAdmob::scheduleLoad(Unit& u, float delay) {
    u.reloadTime = delay;
    // The units are members of this component, so the pointer stays good for as long as the
    // component that owns the timer.
    Unit* up = &u;
    // The timer's name contains the ad type, which keeps the formats apart. Unscaled time lets the
    // wait run on while game time is slowed or stopped.
    invoke(std::string("Load") + toString(u.type), delay, [this, up] {
        if (up->type == SupportedAdTypes::Native) LoadNativeNow();
        else startLoad(*up);
    }, TimeMode::Unscaled);
}

void CustomAdmob::loadFailed(Unit& u, const sdkns::AdError& e) {
    // Falls through the ids first and counts a retry only when the last one has failed. With three
    // ids, index goes 0, 1, 2 with the short delay between them; then it returns to 0 and the
    // whole list is tried again after a longer wait.
    u.loading = false;
    log(std::string("Admob ") + u.label + " Load Failed, Index Unit [" + std::to_string(u.index) + "], Retry Number [" +
        std::to_string(u.retry) + "]");
    if (u.index < int(u.ids.size()) - 1) {
        ++u.index;
        log(std::string("Try load ") + u.label + " with unit id order " +
            (u.type == SupportedAdTypes::Native ? "lower " : "lowder ") + std::to_string(u.index));
        scheduleLoad(u, kNextUnitDelay);
        return;
    }
    u.index = 0;
    if (u.retry < maxRetryCount) {
        ++u.retry;
        log(std::string("Admob RETRY ") + u.label + " " + std::to_string(u.retry));
        // The wait doubles with each round: 2, 4, 8, 16, 32 and then 64 seconds, where the cap of
        // 6 holds it. Once retry has reached maxRetryCount no timer is set, and onApplicationFocus
        // can start a full-screen unit again.
        scheduleLoad(u, float(std::pow(2.0, std::min(6, u.retry))));
    }
    (void)e;
}

void CustomAdmob::startLoad(Unit& u) {
    sdkns::MobileAdsSdk* s = sdk();
    // The loading flag allows one request per unit at a time, so a timer that fires during a load
    // does nothing. loaded and loadFailed both clear it.
    if (!s || u.ids.empty() || u.ids[0].empty() || u.loading) return;
    // An ad still held is given up before the new request goes out, so from here until loaded runs
    // the unit has nothing to show.
    if (u.ad) {
        u.ad->destroy();
        u.ad.reset();
    }
    u.loading = true;
    // An index outside the list falls back to the first id. The id is copied because u.index can
    // move on, and the callback needs the one this request used.
    const std::string unit = u.ids[size_t(u.index) < u.ids.size() ? u.index : 0];
    auto box = mailbox_;
    const SupportedAdTypes type = u.type;
    auto done = [box, unit, type](std::shared_ptr<sdkns::FullScreenAd> ad, std::optional<sdkns::AdError> err) {
        // The closure carries the type and finds the unit again on the component it is given, so
        // no reference to a unit passes through the SDK.
        box->post([=](CustomAdmob& self) {
            Unit& me = type == SupportedAdTypes::Interstitial ? self.interstitial_
                       : type == SupportedAdTypes::Rewarded   ? self.rewarded_
                                                              : self.appOpen_;
            if (ad && !err) {
                self.loaded(me, ad, unit);
                return;
            }
            // The SDK may report neither an ad nor an error; a substitute error with code 0 then
            // lets the failure path run as usual. An ad that comes together with an error also
            // counts as failed.
            const sdkns::AdError e = err ? *err : sdkns::AdError{"com.google.android.gms.ads", 0, "no ad", ""};
            if (type == SupportedAdTypes::Interstitial) {
                self.interstitialErrorLoadFailed = failure(e);
                // The core hears of an interstitial failure before loadFailed moves index and
                // retry, so a handler that reads retryCount sees the old number. The rewarded
                // branch reports afterwards, with the new one.
                if (Advertisements* c = core()) c->HandleInterstitialLoadFailedEvent(kMe, self.interstitialErrorLoadFailed);
                Log::info("Load error string: " + e.message);
                self.loadFailed(me, e);
            } else if (type == SupportedAdTypes::Rewarded) {
                self.rewardedErrorLoadFailed = failure(e);
                self.loadFailed(me, e);
                if (Advertisements* c = core()) c->HandleRewardedLoadFailedEvent(kMe, self.rewardedErrorLoadFailed);
            } else {
                self.log("App open ad failed to load with error: " + e.message);
                self.loadFailed(me, e);
            }
        });
    };
    if (type == SupportedAdTypes::Interstitial) s->loadInterstitial(unit, request(false), done);
    else if (type == SupportedAdTypes::Rewarded) s->loadRewarded(unit, request(false), done);
    else
        s->loadAppOpen(unit, sdkns::AdRequest{},
                       core() && core()->isScreenOrientationLandscape ? sdkns::Orientation::Landscape
                                                                      : sdkns::Orientation::Portrait,
                       done);
}

void CustomAdmob::loaded(Unit& u, std::shared_ptr<sdkns::FullScreenAd> ad, const std::string& unit) {
    u.loading = false;
    u.ad = std::move(ad);
    // A success starts the next round from the first id with the full number of retries.
    u.index = 0;
    u.retry = 0;
    // The id and the source name have to be stored before fullScreenEvents, which copies both into
    // the paid handler.
    u.filledUnit = unit;
    u.sourceName = u.ad->responseSourceName();
    fullScreenEvents(u);
    Advertisements* c = core();
    if (u.type == SupportedAdTypes::Interstitial) {
        if (c) c->HandleInterstitialLoadedEvent(kMe);
    } else if (u.type == SupportedAdTypes::Rewarded) {
        log("Admob Rewarded Video Loaded.");
        if (c) c->HandleRewardedLoadedEvent(kMe);
    } else {
        log("App Open ad loaded. Please background the app and return.");
        // The lifetime starts when this event is handled in update, on the same clock that update
        // and IsAppOpenAvailable compare with.
        appOpenExpireTime = engine().clock().now() + APPOPEN_TIMEOUT;
    }
}

void CustomAdmob::fullScreenEvents(Unit& u) {
    auto box = mailbox_;
    const SupportedAdTypes type = u.type;
    // Copies, because a paid event can be handled after the unit has loaded its next ad, and the
    // revenue belongs to the id and source of this one.
    const std::string unit = u.filledUnit, source = u.sourceName;
    sdkns::FullScreenEvents ev;
    ev.opened = [box, type] {
        box->post([type](CustomAdmob&) {
            Advertisements* c = core();
            if (!c) return;
            if (type == SupportedAdTypes::Interstitial) c->HandleInterstitialShowEvent(kMe);
            else if (type == SupportedAdTypes::Rewarded) c->HandleRewardedShowEvent(kMe);
            else c->HandleAppOpenShowEvent(kMe);
        });
    };
    ev.closed = [box, type] {
        box->post([type](CustomAdmob& self) {
            Advertisements* c = core();
            if (type == SupportedAdTypes::Interstitial) {
                self.log("Admob Reload Interstitial");
                // The next load starts before the caller is told. A callback that asks for another
                // interstitial at once therefore finds the old ad gone and gets the failure path.
                self.startLoad(self.interstitial_);
                // Both callbacks are moved out and cleared before either runs, so each is called
                // once and a callback may start a new show without having its own callback wiped.
                auto closed = std::move(self.OnInterstitialClosed);
                auto closedText = std::move(self.OnInterstitialClosedWithAdvertiser);
                self.OnInterstitialClosed = nullptr;
                self.OnInterstitialClosedWithAdvertiser = nullptr;
                if (closed) closed();
                if (closedText) closedText("Admob");
                if (c) c->HandleInterstitialClosedEvent(kMe);
            } else if (type == SupportedAdTypes::Rewarded) {
                self.log("Admob OnAdClosed");
                self.startLoad(self.rewarded_);
                // With no reward seen so far and a caller still waiting, the timer below gives a
                // late reward its chance. If the reward comes in time, rewardFinished cancels the
                // timer; if not, the caller hears false.
                if (c) c->HandleRewardedClosedEvent(kMe);
                // The reward may still be on its way (some networks send it after the close).
                if (!self.rewardEarned_ && (self.OnCompleteMethod || self.OnCompleteMethodWithAdvertiser))
                    self.invoke("RewardAfterClose", kRewardAfterCloseGrace, [&self] { self.rewardFinished(false); },
                                TimeMode::Unscaled);
            } else {
                self.startLoad(self.appOpen_);
                if (c) c->HandleAppOpenClosedEvent(kMe);
            }
        });
    };
    ev.failedToShow = [box, type](const sdkns::AdError& e) {
        box->post([type, e](CustomAdmob& self) {
            Advertisements* c = core();
            if (type == SupportedAdTypes::Interstitial) {
                // A failed show waits for the short delay before loading again, and the caller's
                // callback still runs, so a game flow that waits for the close goes on without the
                // ad.
                self.scheduleLoad(self.interstitial_, kNextUnitDelay);
                auto closed = std::move(self.OnInterstitialClosed);
                auto closedText = std::move(self.OnInterstitialClosedWithAdvertiser);
                self.OnInterstitialClosed = nullptr;
                self.OnInterstitialClosedWithAdvertiser = nullptr;
                if (closed) closed();
                if (closedText) closedText("Admob");
                if (c) c->HandleInterstitialShowFailedEvent(kMe);
            } else if (type == SupportedAdTypes::Rewarded) {
                self.log("Admob OnAdFailedToShow " + e.message);
                self.scheduleLoad(self.rewarded_, kNextUnitDelay);
                if (c) c->HandleRewardShowFailedEvent(kMe);
                // No reward can follow a failed show, so the caller gets false now, without the
                // grace period.
                self.rewardFinished(false);
            } else {
                self.startLoad(self.appOpen_);
                if (c) c->HandleAppOpenShowFailedEvent(kMe);
            }
        });
    };
    ev.paid = [box, type, unit, source](const sdkns::AdValue& v) {
        box->post([type, unit, source, v](CustomAdmob& self) {
            AdPaidData d = self.paid(v, unit, source);
            const std::string line = " received a paid event. (currency: " + v.currencyCode +
                                     ", value: " + std::to_string(v.micros);
            if (type == SupportedAdTypes::Interstitial) {
                self.interstitialPaidData = d;
                self.log("Interstitial" + line);
            } else if (type == SupportedAdTypes::Rewarded) {
                self.rewardedPaidData = d;
                self.log("Rewarded" + line);
            } else {
                self.appOpenPaidData = d;
                self.log("App open ad" + line);
            }
            if (Advertisements* c = core()) c->HandlePaidEvent(kMe, type, d);
        });
    };
    u.ad->setEvents(std::move(ev));
}

void CustomAdmob::onApplicationFocus(bool focused) {
    if (!focused || !initialized) return;
    // These are the units that startLoad serves; native ads have their own loader and flags.
    Unit* units[3] = {&interstitial_, &rewarded_, &appOpen_};
    for (Unit* u : units) {
        if (u->ids.empty() || u->ids[0].empty()) continue;
        // Only a unit that has used up its retries is restarted. The counter stays at the maximum,
        // so another failure runs through the remaining ids once and then stops until focus
        // returns again.
        if (!u->ad && !u->loading && u->retry == maxRetryCount) startLoad(*u);
    }
}

// --- interstitial ---------------------------------------------------------------------------------

void CustomAdmob::ShowInterstitial(std::function<void()> closed) {
    if (IsInterstitialAvailable()) {
        // The callback is stored before show, so it is in place when the close or failure event is
        // handled.
        OnInterstitialClosed = std::move(closed);
        interstitial_.ad->show();
        return;
    }
    // The ad went away between the check and the show: the request still ends.
    scheduleLoad(interstitial_, kNextUnitDelay);
    if (closed) closed();
    if (Advertisements* c = core()) c->HandleInterstitialShowFailedEvent(kMe);
}

void CustomAdmob::ShowInterstitial(std::function<void(std::string)> closed) {
    if (IsInterstitialAvailable()) {
        // Each overload fills its own callback slot. The close and failure handlers look at both,
        // so either kind of caller is answered.
        OnInterstitialClosedWithAdvertiser = std::move(closed);
        interstitial_.ad->show();
        return;
    }
    scheduleLoad(interstitial_, kNextUnitDelay);
    if (closed) closed("Admob");
    if (Advertisements* c = core()) c->HandleInterstitialShowFailedEvent(kMe);
}

// --- rewarded ---------------------------------------------------------------------------------------

void CustomAdmob::rewardFinished(bool earned) {
    // Stops the grace timer first, so a later timeout cannot answer a caller of the next show.
    // With both callbacks already taken, a second call has no one left to tell.
    cancelInvoke("RewardAfterClose");
    auto complete = std::move(OnCompleteMethod);
    auto completeText = std::move(OnCompleteMethodWithAdvertiser);
    OnCompleteMethod = nullptr;
    OnCompleteMethodWithAdvertiser = nullptr;
    if (complete) complete(earned);
    if (completeText) completeText(earned, "Admob");
}

void CustomAdmob::ShowRewardVideo(std::function<void(bool)> complete) {
    if (IsRewardVideoAvailable()) {
        OnCompleteMethod = std::move(complete);
        // Reset for each show, because the close handler reads it to decide whether a reward is
        // still outstanding.
        rewardEarned_ = false;
        auto box = mailbox_;
        rewarded_.ad->show([box] {
            box->post([](CustomAdmob& self) {
                Log::info("==> On Reward Ad Complete => ");
                self.rewardEarned_ = true;
                // The player's reward callback runs before the core is told. If the grace period
                // has already answered false, the callbacks are empty and the caller is not called
                // twice.
                self.rewardFinished(true);
                if (Advertisements* c = core()) c->HandleUserEarnRewardedEvent(kMe);
            });
        });
        return;
    }
    scheduleLoad(rewarded_, kNextUnitDelay);
    if (Advertisements* c = core()) c->HandleRewardShowFailedEvent(kMe);
    // An unavailable ad still answers the caller, with false, after a new load has been scheduled
    // and the core informed.
    if (complete) complete(false);
}

void CustomAdmob::ShowRewardVideo(std::function<void(bool, std::string)> complete) {
    // Wrapping an empty function would give a callable that throws when it runs, so an empty one
    // is passed on as empty.
    if (!complete) {
        ShowRewardVideo(std::function<void(bool)>());
        return;
    }
    ShowRewardVideo(std::function<void(bool)>([complete](bool earned) { complete(earned, "Admob"); }));
}

// --- app-open ------------------------------------------------------------------------------------

bool CustomAdmob::IsAppOpenAvailable() {
    // An ad that reaches its expiry time exactly is already too old here, which matches the >=
    // test in update.
    return appOpen_.ad && engine().clock().now() < appOpenExpireTime && appOpen_.ad->canShowAd();
}

void CustomAdmob::ShowAppOpenAd() {
    if (IsAppOpenAvailable()) {
        appOpen_.ad->show();
        return;
    }
    // Loads at once and not after a delay; startLoad also throws away an expired or unusable ad
    // and does nothing if a load is under way.
    startLoad(appOpen_);
    if (Advertisements* c = core()) c->HandleAppOpenShowFailedEvent(kMe);
}

// --- banner --------------------------------------------------------------------------------------

void CustomAdmob::ShowBanner(BannerPosition pos, BannerType type, BannerResult result) {
    DisplayResult = std::move(result);
    bannerLoaded = false;
    bannerUsed = true;
    // The existing view is reused only for the same position and type and when HideBanner has not
    // asked for a fresh one. Reuse sends no new request and answers the caller with true at once.
    if (!banner_ || pos != position || type != bannerType || forceReload) {
        position = pos;
        bannerType = type;
        LoadBanner();
        return;
    }
    log("Admob Show banner");
    bannerLoaded = true;
    banner_->show();
    auto r = std::move(DisplayResult);
    DisplayResult = nullptr;
    if (r) r(true, pos, type);
}

void CustomAdmob::LoadBanner() {
    sdkns::MobileAdsSdk* s = sdk();
    log("Admob  Start Loading Banner");
    // The old view goes before a new one is created, so two banners are not on screen together.
    if (banner_) banner_->destroy();
    banner_.reset();
    forceReload = false;
    // With no SDK or no banner id there is nothing to wait for, so the caller hears false
    // immediately.
    if (!s || bannerId.empty()) {
        auto r = std::move(DisplayResult);
        DisplayResult = nullptr;
        if (r) r(false, position, bannerType);
        return;
    }
    const sdkns::BannerSize size = bannerType == BannerType::Adaptive      ? sdkns::BannerSize::AnchoredAdaptive
                                   : bannerType == BannerType::SmartBanner ? sdkns::BannerSize::Smart
                                                                           : sdkns::BannerSize::Standard;
    banner_ = s->createBanner(bannerId, size, position == BannerPosition::TOP);
    if (!banner_) return;
    auto box = mailbox_;
    // A weak reference tells the handlers which view they belong to, without the view keeping
    // itself alive through its own events.
    std::weak_ptr<sdkns::BannerView> view = banner_;
    const std::string unit = bannerId;
    sdkns::BannerEvents ev;
    ev.loaded = [box, view] {
        box->post([view](CustomAdmob& self) {
            if (view.lock() != self.banner_) return;  // an older view
            self.log("==> Admob Banner Loaded");
            self.bannerLoaded = true;
            // Kept for the paid handler, which reports this name as the mediation source.
            self.bannerSource_ = self.banner_->responseSourceName();
            auto r = std::move(self.DisplayResult);
            self.DisplayResult = nullptr;
            if (r) r(true, self.position, self.bannerType);
            self.log("==> AdapterResponseInfo = " + self.bannerSource_);
        });
    };
    ev.impression = [box] {
        // The core's banner show event comes from the SDK's impression and not from ShowBanner or
        // from the load.
        box->post([](CustomAdmob&) {
            if (Advertisements* c = core()) c->HandleBannerShowEvent(kMe);
        });
    };
    ev.failed = [box, view](const sdkns::AdError& e) {
        box->post([view, e](CustomAdmob& self) {
            if (view.lock() != self.banner_) return;
            Log::info("Admob Banner -> Load error string: " + e.message);
            Log::info("Admob Banner -> Response info: " + e.response);
            // The failed view is removed and no retry is scheduled. The empty pointer makes the
            // next ShowBanner load a new banner.
            self.banner_->destroy();
            self.banner_.reset();
            self.bannerLoaded = false;
            auto r = std::move(self.DisplayResult);
            self.DisplayResult = nullptr;
            if (r) r(false, self.position, self.bannerType);
            self.bannerErrorLoadFailed = failure(e);
            if (Advertisements* c = core()) c->HandleBannerLoadFailedEvent(kMe, self.bannerErrorLoadFailed);
        });
    };
    ev.paid = [box, unit](const sdkns::AdValue& v) {
        box->post([unit, v](CustomAdmob& self) {
            self.bannerPaidData = self.paid(v, unit, self.bannerSource_);
            self.log("Banner received a paid event. (currency: " + v.currencyCode + ", value: " +
                     std::to_string(v.micros));
            if (Advertisements* c = core()) c->HandlePaidEvent(kMe, SupportedAdTypes::Banner, self.bannerPaidData);
        });
    };
    // The handlers are attached before load, so even an immediate result reaches them.
    banner_->setEvents(std::move(ev));
    banner_->load(request(true));
}

void CustomAdmob::HideBanner() {
    log("Admob Hide banner");
    if (!banner_) return;
    if (bannerLoaded) {
        // A loaded banner is only hidden, so showing it again with the same position and type
        // needs no new request.
        banner_->hide();
        forceReload = false;
        return;
    }
    // Still loading: the waiting caller hears "no", and the next show loads a fresh one.
    auto r = std::move(DisplayResult);
    DisplayResult = nullptr;
    if (r) r(false, position, bannerType);
    banner_->destroy();
    banner_.reset();
    forceReload = true;
}

// --- native --------------------------------------------------------------------------------------

void CustomAdmob::LoadNativeAd() {
    log(std::string("==> Request Native Ads, current loading is ") + (isNativeAdLoading ? "True" : "False") +
        ", ad is ready " + (nativeAdReady ? "True" : "False"));
    // Holds back a request while one is running or while a loaded ad has not been handed out yet.
    if (isNativeAdLoading || nativeAdReady) return;
    LoadNativeNow();
}

void CustomAdmob::LoadNativeNow() {
    sdkns::MobileAdsSdk* s = sdk();
    // The same two flags are tested again because the timer from scheduleLoad calls this method
    // directly. Native loads use isNativeAdLoading in place of the unit's own loading flag.
    if (!s || native_.ids.empty() || native_.ids[0].empty() || isNativeAdLoading || nativeAdReady) return;
    isNativeAdLoading = true;
    const std::string unit = native_.ids[size_t(native_.index) < native_.ids.size() ? native_.index : 0];
    auto box = mailbox_;
    sdkns::NativeEvents ev;
    ev.loaded = [box, unit](std::shared_ptr<sdkns::NativeAd> ad) {
        box->post([ad, unit](CustomAdmob& self) {
            self.log("==>  Handle On Native Ads Loaded");
            // Replaces the ad handed out before, so assets registered from now on belong to the
            // new one.
            self.nativeAd_ = ad;
            self.nativeAdReady = true;
            self.isNativeAdLoading = false;
            self.native_.index = 0;
            self.native_.retry = 0;  // a success gives the retries back
            self.native_.filledUnit = unit;
            if (Advertisements* c = core()) c->HandleNativeAdLoadedEvent(kMe);
        });
    };
    ev.failed = [box](const sdkns::AdError& e) {
        box->post([e](CustomAdmob& self) {
            self.log("==>  Handle On Native Ads Load Failed " + e.message);
            if (Advertisements* c = core()) c->HandleNativeAdLoadFailedEvent(kMe, failure(e));
            // Cleared here because loadFailed does not touch this flag, and the load it schedules
            // would return at once if it were still set.
            self.isNativeAdLoading = false;
            self.loadFailed(self.native_, e);
        });
    };
    ev.closed = [box] { box->post([](CustomAdmob& self) { self.log("==> Native Ad Closed"); }); };
    ev.opening = [box] { box->post([](CustomAdmob& self) { self.log("==> Native Ad Opening"); }); };
    ev.paid = [box, unit](const sdkns::AdValue& v) {
        box->post([unit, v](CustomAdmob& self) {
            // No source name is read from a native ad, so the mediation field is always "Admob".
            self.nativePaidData = self.paid(v, unit, "Admob");
            self.log("Native Ad received a paid event. (currency: " + v.currencyCode + ", value: " +
                     std::to_string(v.micros));
            if (Advertisements* c = core()) c->HandlePaidEvent(kMe, SupportedAdTypes::Native, self.nativePaidData);
        });
    };
    s->loadNative(unit, request(false), std::move(ev));
}

std::optional<NativeAdData> CustomAdmob::GetNativeAdData() {
    if (!nativeAd_ || !nativeAdReady) return std::nullopt;
    // Clearing the flag also lets the scheduled reload pass its guard. nativeAd_ itself is kept,
    // because the caller's objects are registered on it after this call.
    nativeAdReady = false;  // each native ad is handed out once
    NativeAdData d;
    if (auto icon = nativeAd_->icon()) d.IconTexture = texture(*icon);
    if (auto badge = nativeAd_->adChoicesIcon()) d.IconAdChoicesTexture = texture(*badge);
    // Pictures with a bad size or too few bytes are left out, so the list can be shorter than the
    // SDK's or empty.
    for (const auto& img : nativeAd_->images())
        if (auto t = texture(img)) d.ImageTextures.push_back(t);
    d.HeadlineText = nativeAd_->headline();
    d.BodyText = nativeAd_->body();
    d.AdvertiserText = nativeAd_->advertiser();
    d.CallToActionText = nativeAd_->callToAction();
    d.Store = nativeAd_->store();
    d.StarRating = nativeAd_->starRating();
    // Without a core the next native ad is requested after 15 seconds.
    const float reload = core() ? core()->intervalReloadNativeAd : 15.0f;
    scheduleLoad(native_, reload);
    if (Advertisements* c = core()) c->HandleNativeAdShowEvent(kMe);
    return d;
}

void CustomAdmob::NativeAdRegisterGameObject(NativeAdComponentType type, const std::string& objectId) {
    if (!nativeAd_) return;
    // The cast keeps the number and changes only the enum type, so both enums have to give each
    // asset the same value; a reordered entry would register the wrong asset.
    nativeAd_->registerAsset(static_cast<sdkns::NativeAsset>(static_cast<int>(type)), objectId);
}
