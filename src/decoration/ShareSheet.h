// ShareSheet: handing a picture file to the system's share sheet, and where shared files go.
// On a phone the platform registers its share kit; on the desktop OpenerShareSheet opens the
// picture with the system's opener. `done` always runs, whatever happened (a missing opener
// is reported through `problem`, for the scene to show).
#pragma once

#include <filesystem>
#include <functional>
#include <string>

namespace platform {
class UrlOpener;
}

class IShareSheet {
public:
    virtual ~IShareSheet() = default;
    virtual void shareFile(const std::filesystem::path& file, const std::string& subject, const std::string& text,
                           std::function<void(bool shared)> done) = 0;
};

// Folders the decoration scene writes to (set by the app; tests point them at temp folders).
struct DecorePaths {
    std::filesystem::path cacheFolder;  // temporary files: "sharedimg.png"
};

class OpenerShareSheet final : public IShareSheet {
public:
    // opener may be null: every share then reports the missing opener.
    explicit OpenerShareSheet(platform::UrlOpener* opener) : opener_(opener) {}
    void shareFile(const std::filesystem::path& file, const std::string& subject, const std::string& text,
                   std::function<void(bool shared)> done) override;
    // Called with a player-facing message when the picture could not be handed on.
    std::function<void(const std::string&)> problem;

private:
    platform::UrlOpener* opener_;
};
