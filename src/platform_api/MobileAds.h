// MobileAds: the mobile ads SDK of the ad network the game uses (banners, interstitials,
// rewarded, app-open and native ads). The ad adapter (src/ads/adapters/CustomAdmob) is its only
// user. On the desktop the SDK is the test ad network (desktop/TestAdNetwork), which behaves like
// the real one: loads finish later, events of shown ads come from worker threads.
//
// Threads: every method is called on the main thread. Completions and events may arrive on any
// thread, during or between frames; the receiver hands them to its own thread.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace platform::ads {

enum class Tag { Unspecified, True, False };

struct RequestConfiguration {
    Tag tagForChildDirectedTreatment = Tag::Unspecified;
    Tag tagForUnderAgeOfConsent = Tag::Unspecified;
    std::string maxAdContentRating;  // "G", "PG", "T", "MA" or empty (unspecified)
};

// One ad request: the network reads its string extras ("npa", "rdp", "collapsible"...).
struct AdRequest {
    std::map<std::string, std::string> extras;
};

// Error codes of the network's load errors.
enum ErrorCode : int { InternalError = 0, InvalidRequest = 1, NetworkError = 2, NoFill = 3 };

struct AdError {
    std::string domain;
    int code = 0;
    std::string message;
    std::string response;  // the response information as text
};

enum class AdPrecision { Unknown = 0, Estimated = 1, PublisherProvided = 2, Precise = 3 };
inline const char* precisionName(AdPrecision p) {
    switch (p) {
        case AdPrecision::Estimated: return "Estimated";
        case AdPrecision::PublisherProvided: return "PublisherProvided";
        case AdPrecision::Precise: return "Precise";
        default: return "Unknown";
    }
}

// A paid impression: the amount in micros of the currency.
struct AdValue {
    int64_t micros = 0;
    std::string currencyCode;
    AdPrecision precision = AdPrecision::Unknown;
};

struct AdapterStatus {
    std::string name;
    bool ready = false;
    std::string description;
};

enum class Orientation { Portrait, Landscape };
enum class BannerSize { Standard, Smart, AnchoredAdaptive };

// Events of a shown full-screen ad (any thread).
struct FullScreenEvents {
    std::function<void()> opened, closed, impression;
    std::function<void(const AdError&)> failedToShow;
    std::function<void(const AdValue&)> paid;
};

// A loaded interstitial, rewarded or app-open ad. Shown at most once.
class FullScreenAd {
public:
    virtual ~FullScreenAd() = default;
    virtual void setEvents(FullScreenEvents events) = 0;
    // True while the ad can still be shown (it may turn false at any moment).
    virtual bool canShowAd() = 0;
    // Shows the ad; a rewarded ad calls rewardEarned (any thread) when the viewer earned it.
    virtual void show(std::function<void()> rewardEarned = nullptr) = 0;
    virtual void destroy() = 0;
    // Name of the ad source that filled the request (response information).
    virtual std::string responseSourceName() const = 0;
    virtual std::string unitId() const = 0;
};

struct BannerEvents {
    std::function<void()> loaded, impression;
    std::function<void(const AdError&)> failed;
    std::function<void(const AdValue&)> paid;
};

class BannerView {
public:
    virtual ~BannerView() = default;
    virtual void setEvents(BannerEvents events) = 0;
    virtual void load(const AdRequest& request) = 0;
    virtual void show() = 0;
    virtual void hide() = 0;
    virtual void destroy() = 0;
    virtual std::string responseSourceName() const = 0;
};

// A picture of a native ad: RGBA8 rows, top row first.
struct NativeImage {
    int width = 0, height = 0;
    std::vector<uint8_t> rgba;
};

// Which piece of the game's layout shows which part of a native ad (for impression and click
// tracking). Same values as the game's NativeAdComponentType.
enum class NativeAsset { Image = 0, Icon = 1, AdChoices = 2, Headline = 3, Body = 4, Advertiser = 5,
                         CallToAction = 6, Store = 7, Price = 8 };

class NativeAd {
public:
    virtual ~NativeAd() = default;
    // Any of these may be empty.
    virtual std::optional<NativeImage> icon() const = 0;
    virtual std::optional<NativeImage> adChoicesIcon() const = 0;
    virtual std::vector<NativeImage> images() const = 0;
    virtual std::string headline() const = 0;
    virtual std::string body() const = 0;
    virtual std::string advertiser() const = 0;
    virtual std::string callToAction() const = 0;
    virtual std::string store() const = 0;
    virtual double starRating() const = 0;
    // The game shows this piece in the scene object known by this id (a stable text).
    virtual bool registerAsset(NativeAsset asset, const std::string& objectId) = 0;
};

struct NativeEvents {
    std::function<void(std::shared_ptr<NativeAd>)> loaded;
    std::function<void(const AdError&)> failed;
    std::function<void()> opening, closed;
    std::function<void(const AdValue&)> paid;
};

class MobileAdsSdk {
public:
    virtual ~MobileAdsSdk() = default;
    using LoadDone = std::function<void(std::shared_ptr<FullScreenAd> ad, std::optional<AdError> error)>;

    virtual void initialize(std::function<void(std::vector<AdapterStatus>)> done) = 0;
    virtual void setRequestConfiguration(const RequestConfiguration& configuration) = 0;
    virtual void setIosAppPauseOnBackground(bool /*pause*/) {}
    virtual void setRaiseAdEventsOnMainThread(bool /*onMain*/) {}

    virtual void loadInterstitial(const std::string& unitId, const AdRequest& request, LoadDone done) = 0;
    virtual void loadRewarded(const std::string& unitId, const AdRequest& request, LoadDone done) = 0;
    virtual void loadAppOpen(const std::string& unitId, const AdRequest& request, Orientation orientation,
                             LoadDone done) = 0;
    virtual std::shared_ptr<BannerView> createBanner(const std::string& unitId, BannerSize size, bool top) = 0;
    virtual void loadNative(const std::string& unitId, const AdRequest& request, NativeEvents events) = 0;
};

}  // namespace platform::ads
