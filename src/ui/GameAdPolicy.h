// IGameAdPolicy: the ad calls the screens make, in the game's placement vocabulary. The ad
// layer registers the real policy as the engine service IGameAdPolicy; until it exists
// installDevAdPolicy() puts in DevAdPolicy, which plays a short in-game "video" overlay and
// then grants (or refuses when the preference "dev_ad_refuse" is 1).
// `rewarded` is the only signal to grant a reward: it is never called for a refused video.
#pragma once

#include <functional>
#include <string>

namespace engine {
class Engine;
}

class IGameAdPolicy {
public:
    virtual ~IGameAdPolicy() = default;
    virtual void ShowVideo(const std::string& placement, const std::string& rewardType,
                           std::function<void()> rewarded) = 0;
    virtual bool IsInterAvailable() = 0;
    // closeAction always runs, at once when no interstitial is shown.
    virtual void ShowInter(const std::string& placement, std::function<void()> closeAction = nullptr) = 0;
};

// The policy of this engine: the registered service, else the development stand-in.
IGameAdPolicy& gameAds(engine::Engine& engine);
// Registers DevAdPolicy unless a policy is already registered.
void installDevAdPolicy(engine::Engine& engine);
