// DevAdPolicy: the development stand-in for rewarded videos and interstitials. A video shows a
// full-screen overlay ("Video" with a progress bar) for kVideoSeconds of real time, then calls
// the reward, unless the preference "dev_ad_refuse" is 1: then it shows "No video available"
// for a moment and never rewards. Interstitials are never available; ShowInter closes at once.
// Every request is kept in `log` ("video <placement> <rewardType>", "inter <placement>").
#pragma once

#include <string>
#include <vector>

#include "engine/Object.h"
#include "ui/GameAdPolicy.h"

namespace engine {
class GameObject;
}

class DevAdPolicy : public IGameAdPolicy {
public:
    static constexpr float kVideoSeconds = 2.5f;
    static constexpr float kRefuseSeconds = 1.2f;
    static constexpr const char* kRefuseKey = "dev_ad_refuse";

    explicit DevAdPolicy(engine::Engine& engine) : engine_(engine) {}

    void ShowVideo(const std::string& placement, const std::string& rewardType,
                   std::function<void()> rewarded) override;
    bool IsInterAvailable() override { return false; }
    void ShowInter(const std::string& placement, std::function<void()> closeAction = nullptr) override;

    bool isShowing() const { return bool(overlay_); }
    std::vector<std::string> log;

private:
    engine::Engine& engine_;
    engine::Handle<engine::GameObject> overlay_;
};
