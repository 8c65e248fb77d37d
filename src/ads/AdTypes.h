// The vocabulary of the ad layer: ad types, networks, mediation rules, banner placement, consent,
// and the records an adapter fills for a failed load, a paid impression and a native ad.
// The integer values are stored (ad-order documents, preferences), so they never change.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/render/Texture.h"

enum class SupportedAdTypes { None = 0, Banner = 1, Interstitial = 2, Rewarded = 3, AppOpen = 4, Native = 5, MREC = 6 };
enum class SupportedAdvertisers {
    Admob = 0, Vungle = 1, AdColony = 2, Chartboost = 3, EngineAds = 4,
    Heyzap = 5, AppLovin = 6, Facebook = 7, MoPub = 8, IronSource = 9,
};
constexpr int kAdvertiserCount = 10;
enum class SupportedMediation { OrderMediation = 0, PercentMediation = 1 };
enum class SupportedPlatforms { Android = 0, iOS = 1, Windows = 2 };
enum class BannerPosition { TOP = 0, BOTTOM = 1 };
enum class BannerType { Banner = 0, SmartBanner = 1, Adaptive = 2 };
enum class UserConsent { Unset = 0, Accept = 1, Deny = 2 };

const char* toString(SupportedAdTypes t);
const char* toString(SupportedAdvertisers a);
const char* toString(SupportedMediation m);
const char* toString(UserConsent c);

// Why a load failed, as the network said it (all text).
struct AdLoadFailedData {
    std::string ErrorDomain, ErrorCode, ErrorMessage, ErrorResponse, InternetStatus;
};

// One paid impression. Value is in currency units (micros / 1 000 000).
struct AdPaidData {
    double DefaultValue = 0, Value = 0, MicroValue = 0;
    std::string CurrencyCode, Precision, AdUnit, Mediation;
};

enum class NativeAdComponentType { Image = 0, Icon = 1, AdChoices = 2, HeadlineText = 3, BodyText = 4,
                                   AdvertiserText = 5, CTA = 6, Store = 7, Price = 8 };

// The pieces of one native ad; any piece may be missing (null texture, empty text).
struct NativeAdData {
    engine::TextureRef IconTexture, IconAdChoicesTexture;
    std::vector<engine::TextureRef> ImageTextures;
    std::string HeadlineText, BodyText, CallToActionText, AdvertiserText, Store;
    double StarRating = 0;
};
