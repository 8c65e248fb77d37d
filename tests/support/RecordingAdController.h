// RecordingAdController: an ad policy for tests of the screens and the core. It records what it
// was asked, in order; ShowInter closes at once; ShowVideo grants when `grant` is set.
#pragma once

#include <string>
#include <vector>

#include "ads/IAdController.h"

class RecordingAdController : public IAdController {
public:
    void HideBanner() override { calls.push_back("HideBanner"); }
    void ShowBanner(BannerPosition p) override {
        calls.push_back(p == BannerPosition::BOTTOM ? "ShowBanner bottom" : "ShowBanner top");
    }
    void ShowInter(const std::string& placement, std::function<void()> close) override {
        calls.push_back("ShowInter " + placement);
        if (close) close();
    }
    bool IsInterAvailable() override { return interAvailable; }
    void ShowVideo(const std::string& placement, const std::string& rewardType, std::function<void()> rewarded,
                   std::function<void(bool)> closed) override {
        calls.push_back("ShowVideo " + placement + " " + rewardType);
        if (grant && rewarded) rewarded();
        if (closed) closed(grant);
    }
    bool IsAppOpenAvailable() override { return appOpenAvailable; }
    void ShowAppOpenAd() override { calls.push_back("ShowAppOpenAd"); }
    void SkipOpenAd() override { calls.push_back("SkipOpenAd"); }

    bool appOpenAvailable = false, interAvailable = false, grant = false;
    std::vector<std::string> calls;
};
