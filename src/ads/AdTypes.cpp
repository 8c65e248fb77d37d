/*
 * Maps the ad layer's enumerations to fixed names, which the ad core uses in log lines and in the
 * events it emits. The results are string literals, so the pointers stay valid for the whole run,
 * and a value outside the enumeration gets a fallback name.
 */
#include "ads/AdTypes.h"

const char* toString(SupportedAdTypes t) {
    switch (t) {
        case SupportedAdTypes::None: return "None";
        case SupportedAdTypes::Banner: return "Banner";
        case SupportedAdTypes::Interstitial: return "Interstitial";
        case SupportedAdTypes::Rewarded: return "Rewarded";
        case SupportedAdTypes::AppOpen: return "AppOpen";
        case SupportedAdTypes::Native: return "Native";
        case SupportedAdTypes::MREC: return "MREC";
    }
    return "None";
}

const char* toString(SupportedAdvertisers a) {
    // The position in this table is the enumeration value, so both must keep the same order.
    static const char* names[kAdvertiserCount] = {"Admob",   "Vungle",   "AdColony", "Chartboost", "EngineAds",
                                                  "Heyzap",  "AppLovin", "Facebook", "MoPub",      "IronSource"};
    const int i = static_cast<int>(a);
    return i >= 0 && i < kAdvertiserCount ? names[i] : "Unknown";
}

const char* toString(SupportedMediation m) {
    // Two-way test: a value other than PercentMediation reads as "OrderMediation".
    return m == SupportedMediation::PercentMediation ? "PercentMediation" : "OrderMediation";
}

const char* toString(UserConsent c) {
    switch (c) {
        case UserConsent::Accept: return "Accept";
        case UserConsent::Deny: return "Deny";
        default: return "Unset";
    }
}
