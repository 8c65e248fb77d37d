// UrlOpener: hands a URL (web page, store page, mailto:) to the system. Failures are logged,
// never fatal.
#pragma once

#include <string>

namespace platform {

class UrlOpener {
public:
    virtual ~UrlOpener() = default;
    // true when the request was handed to an opener.
    virtual bool openUrl(const std::string& url) = 0;
};

}  // namespace platform
