// The adapters of the networks the game does not use: nothing is ever available, show, load,
// hide and consent calls do nothing. A show request still ends in its callback (not earned,
// closed) so that a caller never waits for an ad that cannot come.
#pragma once

#include "ads/adapters/ICustomAds.h"
#include "engine/Component.h"

// Base for the per-network adapters below and usable on its own. The show methods that take a
// callback run it before they return, on the caller's own stack, so a caller must have its state
// ready before it asks. An empty std::function is accepted and skipped.
class EmptyCustomAds : public engine::Component, public ICustomAds {
    PD_COMPONENT_NOCLONE(EmptyCustomAds)
public:
    void InitializeAds(UserConsent, UserConsent, const std::vector<PlatformSettings>&) override {}
    void LoadNativeAd() override {}
    bool IsNativeAdAvailable() override { return false; }
    void NativeAdRegisterGameObject(NativeAdComponentType, const std::string&) override {}
    std::optional<NativeAdData> GetNativeAdData() override { return std::nullopt; }
    bool IsAppOpenAvailable() override { return false; }
    void ShowAppOpenAd() override {}
    bool IsRewardVideoAvailable() override { return false; }
    void ShowRewardVideo(std::function<void(bool)> complete) override {
        if (complete) complete(false);
    }
    void ShowRewardVideo(std::function<void(bool, std::string)> complete) override {
        // The call is virtual, so the derived adapter's name goes out: CustomVungle answers
        // (false, "Vungle").
        if (complete) complete(false, networkName());
    }
    bool IsInterstitialAvailable() override { return false; }
    void ShowInterstitial(std::function<void()> closed) override {
        if (closed) closed();
    }
    void ShowInterstitial(std::function<void(std::string)> closed) override {
        if (closed) closed(networkName());
    }
    bool IsBannerAvailable() override { return false; }
    void ShowBanner(BannerPosition position, BannerType type, BannerResult result) override {
        // The requested position and type go back unchanged beside the false, so the receiver can
        // tell which request it belongs to.
        if (result) result(false, position, type);
    }
    void HideBanner() override {}
    bool BannerAlreadyUsed() override { return false; }
    void ResetBannerUsage() override {}
    void UpdateConsent(UserConsent, UserConsent) override {}

    // Read by the callbacks that take a name; the base itself reports "Unknown".
    virtual std::string networkName() const { return "Unknown"; }
};

// Network must convert to std::string, in practice a literal. The closing semicolon is part of the
// macro, so its uses carry none.
#define PD_EMPTY_ADAPTER(Name, Network)                                          \
    class Name : public EmptyCustomAds {                                         \
        PD_COMPONENT_NOCLONE(Name)                                               \
    public:                                                                      \
        std::string networkName() const override { return Network; }            \
    };

// One line makes a complete class that differs from its base in name alone. The #undef after the
// list keeps the macro from leaking into files that include this header.
PD_EMPTY_ADAPTER(CustomVungle, "Vungle")
PD_EMPTY_ADAPTER(CustomAdColony, "AdColony")
PD_EMPTY_ADAPTER(CustomChartboost, "Chartboost")
PD_EMPTY_ADAPTER(CustomEngineAds, "EngineAds")
PD_EMPTY_ADAPTER(CustomHeyzap, "Heyzap")
PD_EMPTY_ADAPTER(CustomAppLovin, "AppLovin")
PD_EMPTY_ADAPTER(CustomFacebook, "Facebook")
PD_EMPTY_ADAPTER(CustomMoPub, "MoPub")
PD_EMPTY_ADAPTER(CustomIronSource, "IronSource")

#undef PD_EMPTY_ADAPTER
