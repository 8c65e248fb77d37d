// UrlOpener: hands a URL (web page, store page, mailto:) to the system. Failures are logged,
// never fatal.
#pragma once

#include <string>
#include <vector>

namespace platform {

class UrlOpener {
public:
    virtual ~UrlOpener() = default;
    // true when the request was handed to an opener.
    virtual bool openUrl(const std::string& url) = 0;
};

// The opener of headless runs and tests: keeps the URLs instead of starting any program, so a
// test run (or a monkey run tapping share hundreds of times) never opens browsers or viewers.
class RecordingUrlOpener final : public UrlOpener {
public:
    bool openUrl(const std::string& url) override {
        opened_.push_back(url);
        return true;
    }
    const std::vector<std::string>& opened() const { return opened_; }

private:
    std::vector<std::string> opened_;
};

}  // namespace platform
