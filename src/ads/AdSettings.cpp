/*
 * Turns JSON documents into the ad layer's settings structs: each struct starts from its defaults,
 * and a field is overwritten when the document holds it with a usable type. loadAdSettings fetches
 * the asset and hands it to adSettingsFromJson; adOrderFromJson reads the smaller ordering
 * document and shares the per-network parser with it. Nested data goes down through small helpers,
 * with list walking the arrays and mediation, platform, typeSettings and advertiserId filling the
 * entries. Fields and entries of the wrong kind are dropped silently, so a caller cannot tell a
 * bad value from a missing one.
 */
#include "ads/AdSettings.h"

#include <nlohmann/json.hpp>

#include "engine/Resources.h"

using nlohmann::json;

namespace {

// Copies one field when it is present and of the JSON kind that T needs; otherwise out keeps its
// value, which is how the defaults survive. JSON booleans and numbers are separate kinds, so 1 in
// a bool field and true in a numeric field are both ignored.
template <class T>
void read(const json& j, const char* key, T& out) {
    // On a value that is not an object, find returns end(), so this lookup does not throw.
    auto it = j.find(key);
    if (it == j.end()) return;
    if constexpr (std::is_same_v<T, bool>) {
        if (it->is_boolean()) out = it->get<bool>();
    } else if constexpr (std::is_same_v<T, std::string>) {
        if (it->is_string()) out = it->get<std::string>();
    } else if constexpr (std::is_enum_v<T>) {
        // An enumeration must be written as a whole number: 1 is taken, while 1.0 or a quoted name
        // leaves the default.
        if (it->is_number_integer()) out = static_cast<T>(it->get<int>());
    } else {
        // Whole and fractional numbers are both accepted and converted: 5 fills a float field, and
        // 2.7 read into an int field becomes 2.
        if (it->is_number()) out = it->get<T>();
    }
}

// The caller's type is set first, so the result is tagged correctly even when j is null; an adType
// in the document then replaces it.
AdTypeSettings typeSettings(const json& j, SupportedAdTypes type) {
    AdTypeSettings s;
    s.adType = type;
    if (!j.is_object()) return s;
    read(j, "adType", s.adType);
    read(j, "orderAndroid", s.orderAndroid);
    read(j, "orderiOS", s.orderiOS);
    read(j, "orderWindows", s.orderWindows);
    read(j, "weightAndroid", s.weightAndroid);
    read(j, "weightiOS", s.weightiOS);
    read(j, "weightWindows", s.weightWindows);
    read(j, "percentAndroid", s.percentAndroid);
    read(j, "percentiOS", s.percentiOS);
    read(j, "percentWindows", s.percentWindows);
    return s;
}

MediationSettings mediation(const json& j) {
    MediationSettings m;
    read(j, "advertiser", m.advertiser);
    read(j, "advertiserName", m.advertiserName);
    auto sub = [&](const char* key, SupportedAdTypes t) {
        // A missing key is passed on as a null value, which typeSettings answers with defaults;
        // calling at() without the contains test would throw.
        return typeSettings(j.contains(key) ? j.at(key) : json(), t);
    };
    m.bannerSettings = sub("bannerSettings", SupportedAdTypes::Banner);
    m.interstitialSettings = sub("interstitialSettings", SupportedAdTypes::Interstitial);
    m.rewardedSettings = sub("rewardedSettings", SupportedAdTypes::Rewarded);
    m.appOpenSettings = sub("appOpenSettings", SupportedAdTypes::AppOpen);
    m.nativeSettings = sub("nativeSettings", SupportedAdTypes::Native);
    m.mrecSettings = sub("mrecSettings", SupportedAdTypes::MREC);
    return m;
}

AdvertiserId advertiserId(const json& j) {
    AdvertiserId a;
    if (!j.is_object()) return a;
    read(j, "id", a.id);
    read(j, "id2", a.id2);
    read(j, "id3", a.id3);
    read(j, "displayName", a.displayName);
    read(j, "notRequired", a.notRequired);
    return a;
}

PlatformSettings platform(const json& j) {
    PlatformSettings p;
    read(j, "platform", p.platform);
    read(j, "enabled", p.enabled);
    // The same pattern as in mediation: an absent id becomes a null value and then an AdvertiserId
    // with empty strings.
    auto id = [&](const char* key) { return advertiserId(j.contains(key) ? j.at(key) : json()); };
    p.appId = id("appId");
    p.idBanner = id("idBanner");
    p.idInterstitial = id("idInterstitial");
    p.idRewarded = id("idRewarded");
    p.idAppOpen = id("idAppOpen");
    p.idNative = id("idNative");
    p.idMrec = id("idMrec");
    read(j, "hasBanner", p.hasBanner);
    read(j, "hasInterstitial", p.hasInterstitial);
    read(j, "hasRewarded", p.hasRewarded);
    read(j, "hasAppOpen", p.hasAppOpen);
    read(j, "hasNative", p.hasNative);
    read(j, "hasMrec", p.hasMrec);
    read(j, "directedForChildren", p.directedForChildren);
    return p;
}

// Gives an empty vector when the key is missing or is not an array. Entries that are not objects
// are skipped, so positions can shift: an array of an object, the number 3 and another object
// gives two results.
template <class T, class F>
std::vector<T> list(const json& j, const char* key, F parse) {
    std::vector<T> out;
    auto it = j.find(key);
    if (it == j.end() || !it->is_array()) return out;
    for (const json& e : *it)
        if (e.is_object()) out.push_back(parse(e));
    return out;
}

}  // namespace

// None and values outside the enumeration fall to mrecSettings, so there is a reference to return
// in every case. It points into this object and must not outlive it.
const AdTypeSettings& MediationSettings::forType(SupportedAdTypes t) const {
    switch (t) {
        case SupportedAdTypes::Banner: return bannerSettings;
        case SupportedAdTypes::Interstitial: return interstitialSettings;
        case SupportedAdTypes::Rewarded: return rewardedSettings;
        case SupportedAdTypes::AppOpen: return appOpenSettings;
        case SupportedAdTypes::Native: return nativeSettings;
        default: return mrecSettings;
    }
}

// The pointer goes into mediationSettings and is valid until that vector changes or the settings
// object is destroyed.
const MediationSettings* AdSettings::GetAdvertiserSettings(SupportedAdvertisers advertiser) const {
    for (const auto& m : mediationSettings)
        if (m.advertiser == advertiser) return &m;
    return nullptr;
}

// Returns a copy, so the caller can keep the list after the settings object is gone.
std::vector<PlatformSettings> AdSettings::GetPlaftormSettings(SupportedAdvertisers advertiser) const {
    for (const auto& a : advertiserSettings)
        if (a.advertiser == advertiser) return a.platformSettings;
    return {};
}

// A value that is not an object gives a struct full of defaults, not an error; a caller that has
// to tell the two apart must check first, as loadAdSettings does.
AdSettings adSettingsFromJson(const json& j) {
    AdSettings s;
    if (!j.is_object()) return s;
    s.mediationSettings = list<MediationSettings>(j, "mediationSettings", mediation);
    s.advertiserSettings = list<AdvertiserSettings>(j, "advertiserSettings", [](const json& e) {
        AdvertiserSettings a;
        read(e, "advertiser", a.advertiser);
        read(e, "useSDK", a.useSDK);
        read(e, "preprocessorDirective", a.preprocessorDirective);
        read(e, "sdkLink", a.sdkLink);
        a.platformSettings = list<PlatformSettings>(e, "platformSettings", platform);
        return a;
    });
    read(j, "debugMode", s.debugMode);
    read(j, "debugLog", s.debugLog);
    read(j, "usePlaymaker", s.usePlaymaker);
    read(j, "useBolt", s.useBolt);
    read(j, "useGameflow", s.useGameflow);
    read(j, "enableATT", s.enableATT);
    read(j, "nativePopupText", s.nativePopupText);
    read(j, "bannerMediation", s.bannerMediation);
    read(j, "interstitialMediation", s.interstitialMediation);
    read(j, "rewardedMediation", s.rewardedMediation);
    read(j, "appOpenMediation", s.appOpenMediation);
    read(j, "nativeMediation", s.nativeMediation);
    read(j, "mrecMediation", s.mrecMediation);
    read(j, "externalFileUrl", s.externalFileUrl);
    // Each interval falls back on its own: a document that sets IntervalBetweenAppOpen to 30 and
    // nothing else leaves the other seven pacing intervals at 5.
    read(j, "IntervalAppOpenFromStart", s.IntervalAppOpenFromStart);
    read(j, "IntervalBetweenAppOpen", s.IntervalBetweenAppOpen);
    read(j, "IntervalBetweenAppOpenInterstitial", s.IntervalBetweenAppOpenInterstitial);
    read(j, "IntervalBetweenAppOpenRewarded", s.IntervalBetweenAppOpenRewarded);
    read(j, "IntervalInterstitialFromStart", s.IntervalInterstitialFromStart);
    read(j, "IntervalBetweenInterstitial", s.IntervalBetweenInterstitial);
    read(j, "IntervalBetweenInterstitialRewarded", s.IntervalBetweenInterstitialRewarded);
    read(j, "IntervalBetweenInterstitialAppOpen", s.IntervalBetweenInterstitialAppOpen);
    read(j, "IntervalReloadNativeAd", s.IntervalReloadNativeAd);
    read(j, "enableLoadingShow", s.enableLoadingShow);
    read(j, "timeLoadingShow", s.timeLoadingShow);
    read(j, "enableShowAppOpenAtLoading", s.enableShowAppOpenAtLoading);
    read(j, "enableShowAppOpenFirstOpen", s.enableShowAppOpenFirstOpen);
    read(j, "timeWaitShowAppOpen", s.timeWaitShowAppOpen);
    read(j, "disableAutoShowAppOpenWhenAppPause", s.disableAutoShowAppOpenWhenAppPause);
    return s;
}

// An object without the known keys still succeeds, with OrderMediation for each ad type and no
// advertisers. Applying such a document therefore resets the mediation rules.
std::optional<AdOrder> adOrderFromJson(const json& j) {
    if (!j.is_object()) return std::nullopt;
    AdOrder o;
    read(j, "bannerMediation", o.bannerMediation);
    read(j, "interstitialMediation", o.interstitialMediation);
    read(j, "rewardedMediation", o.rewardedMediation);
    read(j, "appOpenMediation", o.appOpenMediation);
    read(j, "nativeMediation", o.nativeMediation);
    read(j, "mrecMediation", o.mrecMediation);
    o.advertisers = list<MediationSettings>(j, "advertisers", mediation);
    return o;
}

std::optional<AdSettings> loadAdSettings(const engine::Resources& resources) {
    auto j = resources.loadJson("AdSettingsData");
    // Tested here because adSettingsFromJson would turn an unusable asset into plain defaults, and
    // the caller could not report it.
    if (!j || !j->is_object()) return std::nullopt;
    return adSettingsFromJson(*j);
}
