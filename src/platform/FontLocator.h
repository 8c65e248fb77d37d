// FontLocator: finds the game's font file at run time. Prefers the rounded Comfortaa (Debian
// fonts-comfortaa), falls back to DejaVu Sans. Searches $PD_FONT_DIR, the user's font folders and
// the system font folders (with subfolders), first folder first.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace platform {

enum class FontWeight { Regular, Bold };

class FontLocator {
public:
    FontLocator();  // the usual font folders
    explicit FontLocator(std::vector<std::filesystem::path> searchDirs);

    // Path of the best installed font for the weight; empty (and one logged error) when neither the
    // preferred font nor the fallback is installed. Using the fallback logs a warning.
    std::string find(FontWeight weight = FontWeight::Bold) const;

    static std::vector<std::filesystem::path> defaultSearchDirs();
    // File names tried, best first.
    static std::vector<std::string> candidates(FontWeight weight);

private:
    std::vector<std::filesystem::path> dirs_;
};

}  // namespace platform
