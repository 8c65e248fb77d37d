// SocialSdk: the social SDK bridge. It takes named events and tells the game when the SDK's
// own screens hide the game and show it again. Main thread only.
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace platform {

class SocialSdk {
public:
    virtual ~SocialSdk() = default;
    virtual void logEvent(const std::string& name, const std::vector<std::pair<std::string, std::string>>& params) = 0;
    // shown(false) when the SDK covers the game, shown(true) when it gives it back.
    virtual void setVisibilityHandler(std::function<void(bool shown)> handler) = 0;
    // The application was sent to the background (true) or brought back (false).
    virtual void applicationPaused(bool paused) = 0;
};

}  // namespace platform
