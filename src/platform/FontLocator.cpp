/*
 * Looks for a font by walking a list of file names, best first, and for each name the list of
 * folders. The folders are fixed when the object is made, but the disk is searched anew on each
 * find().
 */
#include "platform/FontLocator.h"

#include "engine/Log.h"

#include <cstdlib>

namespace fs = std::filesystem;

namespace platform {
namespace {

// First file called `fileName` in dir or below it.
fs::path findIn(const fs::path& dir, const std::string& fileName) {
    // Tries the folder itself before walking its subfolders, which is much cheaper. Errors end the
    // walk quietly and give an empty path, so the search goes on with the next folder.
    std::error_code ec;
    if (!fs::is_directory(dir, ec)) return {};
    if (fs::is_regular_file(dir / fileName, ec)) return dir / fileName;
    fs::recursive_directory_iterator it(dir, fs::directory_options::skip_permission_denied, ec), end;
    for (; !ec && it != end; it.increment(ec)) {
        if (it->path().filename() == fileName && it->is_regular_file(ec)) return it->path();
    }
    return {};
}

}  // namespace

FontLocator::FontLocator() : dirs_(defaultSearchDirs()) {}

FontLocator::FontLocator(std::vector<fs::path> searchDirs) : dirs_(std::move(searchDirs)) {}

std::vector<fs::path> FontLocator::defaultSearchDirs() {
    std::vector<fs::path> dirs;
    if (const char* own = std::getenv("PD_FONT_DIR"); own && *own) dirs.emplace_back(own);
    if (const char* home = std::getenv("HOME"); home && *home) {
        dirs.push_back(fs::path(home) / ".local/share/fonts");
        dirs.push_back(fs::path(home) / ".fonts");
    }
    // Named before its parent /usr/share/fonts so that a hit here spares the walk through the
    // whole tree.
    dirs.emplace_back("/usr/share/fonts/truetype/comfortaa");
    dirs.emplace_back("/usr/local/share/fonts");
    dirs.emplace_back("/usr/share/fonts");
    dirs.emplace_back("/Library/Fonts");
    dirs.emplace_back("C:/Windows/Fonts");
    return dirs;
}

std::vector<std::string> FontLocator::candidates(FontWeight weight) {
    // Family goes before weight: Comfortaa in the wrong weight is preferred to DejaVu in the right
    // one.
    if (weight == FontWeight::Bold)
        return {"Comfortaa-Bold.ttf", "Comfortaa-Regular.ttf", "DejaVuSans-Bold.ttf", "DejaVuSans.ttf"};
    return {"Comfortaa-Regular.ttf", "Comfortaa-Bold.ttf", "DejaVuSans.ttf", "DejaVuSans-Bold.ttf"};
}

std::string FontLocator::find(FontWeight weight) const {
    // Names are the outer loop, so a better name in a late folder beats a lesser one in an early
    // folder: Comfortaa-Regular in /usr/share/fonts wins over DejaVuSans-Bold in PD_FONT_DIR.
    for (const std::string& name : candidates(weight)) {
        for (const fs::path& dir : dirs_) {
            fs::path p = findIn(dir, name);
            if (p.empty()) continue;
            if (name.rfind("Comfortaa", 0) != 0)
                engine::Log::warningf("fonts: Comfortaa is not installed (Debian: fonts-comfortaa), using ", p.string());
            return p.string();
        }
    }
    engine::Log::error("fonts: neither Comfortaa nor DejaVu Sans found (install fonts-comfortaa or fonts-dejavu-core, "
                       "or point PD_FONT_DIR at a folder holding Comfortaa-Bold.ttf)");
    return {};
}

}  // namespace platform
