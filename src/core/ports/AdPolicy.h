// IAdPolicy: the ad calls the game core makes (interstitial on scene changes, the start-up
// app-open ad and banner). The ad layer registers the real policy as the engine service
// IAdPolicy; until then InertAdPolicy records the calls and shows nothing.
#pragma once

#include <string>
#include <vector>

class IAdPolicy {
public:
    virtual ~IAdPolicy() = default;
    virtual void ShowInter(const std::string& placement) = 0;
    virtual void ShowBanner(bool bottom) = 0;
    virtual bool IsAppOpenAvailable() = 0;
    virtual void ShowAppOpenAd() = 0;
    // Skip the next app-open ad (a system dialog is about to take the focus).
    virtual void SkipOpenAd() = 0;
    virtual void SkipOnceShowOpenAppAd() = 0;
};

class InertAdPolicy : public IAdPolicy {
public:
    void ShowInter(const std::string& placement) override { calls.push_back("ShowInter " + placement); }
    void ShowBanner(bool bottom) override { calls.push_back(bottom ? "ShowBanner bottom" : "ShowBanner top"); }
    bool IsAppOpenAvailable() override { return appOpenAvailable; }
    void ShowAppOpenAd() override { calls.push_back("ShowAppOpenAd"); }
    void SkipOpenAd() override { calls.push_back("SkipOpenAd"); }
    void SkipOnceShowOpenAppAd() override { calls.push_back("SkipOnceShowOpenAppAd"); }

    bool appOpenAvailable = false;
    std::vector<std::string> calls;  // what a real policy would have been asked, in order
};
