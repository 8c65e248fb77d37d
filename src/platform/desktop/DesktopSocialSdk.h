// DesktopSocialSdk: logs the events; the game counts as hidden while the application is paused
// (the driver's "pause" and "resume" app events).
#pragma once

#include "platform_api/SocialSdk.h"

namespace platform {

class DesktopSocialSdk final : public SocialSdk {
public:
    void logEvent(const std::string& name, const std::vector<std::pair<std::string, std::string>>& params) override;
    void setVisibilityHandler(std::function<void(bool)> handler) override { handler_ = std::move(handler); }
    void applicationPaused(bool paused) override;

private:
    std::function<void(bool)> handler_;
};

}  // namespace platform
