// WebUrlOpener: links open in a new tab (http, https) or with the browser's handler (mailto:);
// other schemes are refused. A path to a file in the game's own file system (a picture to
// share) goes to the browser's share sheet where it takes files, and is downloaded otherwise.
#pragma once

#include "platform_api/UrlOpener.h"

namespace platform {

class WebUrlOpener final : public UrlOpener {
public:
    bool openUrl(const std::string& url) override;
    // What a URL may open as: "tab", "handler", or "" for a refused scheme.
    static std::string kindOf(const std::string& url);
};

}  // namespace platform
