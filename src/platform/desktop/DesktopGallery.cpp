/*
 * Saves pictures as PNG files in an album folder under the user's Pictures folder. A save checks
 * the names, finds and creates the folder, picks a free file name, encodes, optionally embeds the
 * recipe text, then writes a temporary file and renames it. All of it happens inside the call, and
 * done, when given, hears of success or failure before the call returns. The folder is worked out
 * anew each time from the override, the user's XDG settings or a fallback.
 */
#include "platform/desktop/DesktopGallery.h"

#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <system_error>

#include "engine/Log.h"
#include "engine/render/PngCodec.h"
#include "engine/render/PngText.h"

namespace platform {

namespace fs = std::filesystem;

namespace {

// A variable set to an empty string counts as unset.
std::string envOr(const char* name, const std::string& def) {
    const char* v = std::getenv(name);
    return v && *v ? std::string(v) : def;
}

}  // namespace

DesktopGallery::DesktopGallery(std::optional<fs::path> picturesOverride) : override_(std::move(picturesOverride)) {}

// The first line with the key decides. With home "/home/u", the line
// XDG_PICTURES_DIR="$HOME/Bilder" loses its quotes, then the five characters of $HOME, and gives
// "/home/u/Bilder". Comments and other keys are skipped.
std::optional<fs::path> DesktopGallery::picturesFromUserDirs(const std::string& text, const std::string& home) {
    std::istringstream in(text);
    std::string line;
    while (std::getline(in, line)) {
        const auto start = line.find_first_not_of(" \t");
        if (start == std::string::npos || line[start] == '#') continue;
        line = line.substr(start);
        static const std::string kKey = "XDG_PICTURES_DIR=";
        if (line.rfind(kKey, 0) != 0) continue;
        std::string value = line.substr(kKey.size());
        if (value.size() >= 2 && value.front() == '"') {
            const auto close = value.find('"', 1);
            // Without a closing quote the rest of the line is taken.
            value = value.substr(1, close == std::string::npos ? std::string::npos : close - 1);
        }
        // The file is read as plain text, not by a shell, so $HOME has to be expanded here.
        if (value.rfind("$HOME", 0) == 0) value = home + value.substr(5);
        if (value.empty() || value == home || value == home + "/") return std::nullopt;  // "disabled" in XDG terms
        return fs::path(value);
    }
    return std::nullopt;
}

fs::path DesktopGallery::picturesFolder() const {
    if (override_) return *override_;
    const std::string home = envOr("HOME", ".");
    const fs::path config = envOr("XDG_CONFIG_HOME", home + "/.config");
    std::ifstream f(config / "user-dirs.dirs");
    if (f) {
        std::stringstream text;
        text << f.rdbuf();
        // No entry, or one naming the home folder itself, falls through to "Pictures" under home.
        if (auto p = picturesFromUserDirs(text.str(), home)) return *p;
    }
    return fs::path(home) / "Pictures";
}

// Not a pure query: it creates the folder and missing parents, so even a permission request can
// leave a new Pictures folder behind. A denial is tested first and touches nothing.
bool DesktopGallery::writable(const fs::path& folder) const {
    if (deny_) return false;
    std::error_code ec;
    fs::create_directories(folder, ec);
    if (ec) return false;
    return ::access(folder.c_str(), W_OK) == 0;
}

void DesktopGallery::requestWritePermission(std::function<void(bool)> done) {
    const bool ok = writable(picturesFolder());
    if (done) done(ok);
}

namespace {
// An album or file name is one plain path component: never a way out of the Pictures folder.
bool plainName(const std::string& name) {
    if (name.empty() || name == "." || name == "..") return false;
    // A NUL is refused as well because system calls would end the path there. Dots inside a name
    // pass: "a..b" is a plain name.
    for (char c : name)
        if (c == '/' || c == '\\' || c == '\0') return false;
    return true;
}
}  // namespace

void DesktopGallery::saveImage(const engine::Bitmap& image, const std::string& album, const std::string& fileName,
                               std::function<void(bool, const std::string&)> done) {
    // An empty recipe means no text chunk is added.
    saveImageWithRecipe(image, album, fileName, std::string(), std::move(done));
}

void DesktopGallery::saveImageWithRecipe(const engine::Bitmap& image, const std::string& album,
                                         const std::string& fileName, const std::string& recipe, std::function<void(bool, const std::string&)> done) {
    // The path handed to done on failure is whatever was at fault: a refused name, the folder, the
    // target or the temporary file.
    auto fail = [&](const std::string& why, const std::string& path) {
        engine::Log::errorf("gallery: ", why, " (", path, ")");
        if (done) done(false, path);
    };
    // Names are checked before any path is built or folder created. An empty album is no error; it
    // selects the default one.
    if (!album.empty() && !plainName(album)) return fail("refused album name", album);
    if (!plainName(fileName)) return fail("refused file name", fileName);
    const fs::path folder = picturesFolder() / (album.empty() ? std::string(kDefaultAlbum) : album);
    if (image.empty()) return fail("nothing to save: empty picture", folder.string());
    if (!writable(folder)) return fail("no permission to write pictures", folder.string());
    fs::path target = folder / (fileName + ".png");
    // Existing pictures are kept: if "doll.png" and "doll_1.png" are there, the new one becomes
    // "doll_2.png".
    for (int n = 1; fs::exists(target); ++n) target = folder / (fileName + "_" + std::to_string(n) + ".png");

    // The game's own fast encoder: a photo is written in tens of milliseconds, not hundreds.
    const size_t bytes = size_t(image.width) * image.height * 4;
    std::vector<uint8_t> png;
    if (image.rgba.size() == bytes) {
        png = engine::PngCodec::encode(image);
    } else {  // more bytes than the size says: only the picture's own go out
        engine::Bitmap exact;
        exact.width = image.width;
        exact.height = image.height;
        exact.rgba.assign(image.rgba.begin(), image.rgba.begin() + static_cast<std::ptrdiff_t>(bytes));
        png = engine::PngCodec::encode(exact);
    }
    if (png.empty()) return fail("PNG encoding failed", target.string());
    if (!recipe.empty()) {
        auto carried = engine::PngText::withText(png, kRecipeKeyword, recipe);
        // The picture matters more than its recipe: png is replaced only when adding the text
        // worked.
        if (carried.empty()) engine::Log::warning("gallery: the picture's recipe could not be added; saved without it");
        else png = std::move(carried);
    }
    // Written under another name first, so a half-written picture does not appear as a .png. The
    // same folder means the same file system, which rename needs.
    const fs::path temp = target.string() + ".part";
    {
        // The inner block closes the stream, flushing its buffer, before the rename below.
        std::ofstream out(temp, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
        if (!out) return fail("could not write the picture", temp.string());
    }
    std::error_code ec;
    fs::rename(temp, target, ec);
    if (ec) return fail("could not finish the picture: " + ec.message(), target.string());
    if (done) done(true, target.string());
}

}  // namespace platform
