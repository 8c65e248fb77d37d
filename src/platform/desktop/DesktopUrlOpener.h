// DesktopUrlOpener: opens a URL with the desktop's opener program (xdg-open by default),
// started directly (no shell) with the URL as its one argument. A missing opener is logged.
#pragma once

#include <string>

#include "platform_api/UrlOpener.h"

namespace platform {

class DesktopUrlOpener final : public UrlOpener {
public:
    explicit DesktopUrlOpener(std::string program = "xdg-open") : program_(std::move(program)) {}
    bool openUrl(const std::string& url) override;

    // The program's full path: as given when it contains '/', else searched in PATH; "" if none.
    static std::string findProgram(const std::string& program);

private:
    std::string program_;
};

}  // namespace platform
