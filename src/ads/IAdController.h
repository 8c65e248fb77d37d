// IAdController: the ad calls the game makes, in its own vocabulary of placements and reward
// types (KpMobileAdImplement.h lists them). The game's policy (KpMobileAdImplement) is the engine
// service IAdController; adController() finds it.
//
// ShowVideo's `rewarded` is the only signal to grant a reward: it runs only when a video was
// watched to the end, never for a video closed early, for no video, or for any failure. `closed`
// (optional) runs exactly once when the request is over, with whether the reward was granted,
// so a screen that waits never hangs. ShowInter's closeInterAction always runs once, at once when
// no interstitial is shown. Callers that touch screen objects from these callbacks hold handles.
#pragma once

#include <functional>
#include <string>

#include "ads/AdTypes.h"

namespace engine {
class Engine;
}

class IAdController {
public:
    virtual ~IAdController() = default;
    virtual void HideBanner() = 0;
    virtual void ShowBanner(BannerPosition position) = 0;
    virtual void ShowInter(const std::string& screenPosition, std::function<void()> closeInterAction = nullptr) = 0;
    virtual bool IsInterAvailable() = 0;
    virtual void ShowVideo(const std::string& screenPosition, const std::string& rewardType,
                           std::function<void()> rewarded, std::function<void(bool granted)> closed = nullptr) = 0;
    virtual bool IsAppOpenAvailable() = 0;
    virtual void ShowAppOpenAd() = 0;
    // The next automatic app-open ad waits (a system dialog is about to take the focus).
    virtual void SkipOpenAd() = 0;
};

// The game's ad policy of this engine. Before it exists (the services start it once their checks
// are done) a stand-in answers: nothing is shown, closed callbacks run at once, nothing is granted.
IAdController& adController(engine::Engine& engine);
