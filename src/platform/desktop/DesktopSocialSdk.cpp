/*
 * Writes social events to the debug log and turns pause changes into visibility calls.
 */
#include "engine/Log.h"
#include "platform/desktop/DesktopSocialSdk.h"

namespace platform {

void DesktopSocialSdk::logEvent(const std::string& name, const std::vector<std::pair<std::string, std::string>>& params) {
    std::string line = "==> social event " + name;
    for (auto& [k, v] : params) line += " " + k + "=" + v;
    engine::Log::debug(line);
}

void DesktopSocialSdk::applicationPaused(bool paused) {
    engine::Log::debug(paused ? "==> social: game hidden" : "==> social: game shown");
    // The flag is inverted: the handler expects visible, so paused becomes false. Without a
    // handler the change is only logged.
    if (handler_) handler_(!paused);
}

}  // namespace platform
