// DesktopGallery: the gallery on a desktop: PNG files in "<Pictures>/<album>/", where Pictures
// is XDG_PICTURES_DIR from ~/.config/user-dirs.dirs ($HOME expanded), else ~/Pictures. The
// write permission is granted when that folder can be created and written. A root override
// (tests, --data) replaces the Pictures folder; denyPermission makes every request fail.
#pragma once

#include <filesystem>
#include <optional>

#include "platform_api/Gallery.h"

namespace platform {

class DesktopGallery final : public Gallery {
public:
    explicit DesktopGallery(std::optional<std::filesystem::path> picturesOverride = std::nullopt);

    void requestWritePermission(std::function<void(bool granted)> done) override;
    void saveImage(const engine::Bitmap& image, const std::string& album, const std::string& fileName,
                   std::function<void(bool success, const std::string& path)> done) override;
    // The PNG carries recipe in an iTXt chunk (keyword "paperdoll") when recipe is not empty.
    void saveImageWithRecipe(const engine::Bitmap& image, const std::string& album, const std::string& fileName,
                             const std::string& recipe, std::function<void(bool success, const std::string& path)> done) override;

    void setDenyPermission(bool deny) { deny_ = deny; }
    std::filesystem::path picturesFolder() const;

    // XDG_PICTURES_DIR of a user-dirs.dirs text with $HOME expanded; nullopt when absent.
    static std::optional<std::filesystem::path> picturesFromUserDirs(const std::string& text, const std::string& home);

    static constexpr const char* kDefaultAlbum = "Paper Doll Atelier";
    static constexpr const char* kRecipeKeyword = "paperdoll";

private:
    bool writable(const std::filesystem::path& folder) const;

    std::optional<std::filesystem::path> override_;
    bool deny_ = false;
};

}  // namespace platform
