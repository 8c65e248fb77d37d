// RecordingAdController: an ad policy for tests of the screens and the core. It records what it
// was asked, in order; ShowInter closes at once; ShowVideo grants when `grant` is set, at once or,
// with `holdVideo`, when the test calls finishVideo().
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
        if (holdVideo) {  // the video plays on until the test calls finishVideo()
            heldReward = std::move(rewarded);
            heldClosed = std::move(closed);
            return;
        }
        if (grant && rewarded) rewarded();
        if (closed) closed(grant);
    }
    // Ends a held video: watched to the end when `grant` is set.
    void finishVideo() {
        auto rewarded = std::move(heldReward);
        auto closed = std::move(heldClosed);
        heldReward = nullptr;
        heldClosed = nullptr;
        if (grant && rewarded) rewarded();
        if (closed) closed(grant);
    }
    bool IsAppOpenAvailable() override { return appOpenAvailable; }
    void ShowAppOpenAd() override { calls.push_back("ShowAppOpenAd"); }
    void SkipOpenAd() override { calls.push_back("SkipOpenAd"); }

    bool appOpenAvailable = false, interAvailable = false, grant = false, holdVideo = false;
    std::function<void()> heldReward;
    std::function<void(bool)> heldClosed;
    std::vector<std::string> calls;
};
