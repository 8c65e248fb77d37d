// appMain: the desktop entry point. Parses the command line, builds the engine with the
// platform services (window or headless, SQLite preferences, log file, input) and runs the
// loop, optionally under the automation driver (docs/driver.md).
#pragma once

#include <cstdint>
#include <array>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace engine {
class Engine;
}

namespace platform {

struct AppConfig {
    bool headless = false;
    bool driver = false;
    std::optional<long long> frames;  // stop after this many frames
    std::optional<double> seconds;    // stop after this much (game clock) time
    uint32_t seed = 0x5eed;
    std::string now;                  // "YYYY-MM-DD HH:MM": local date and time the game sees
    std::filesystem::path dataDir;    // player's data folder
    std::string demo;                 // "ui": the developer gallery instead of the game
    std::string screenshot;           // headless: write a PNG of the last frame here
    int width = 0, height = 0;        // window / offscreen size in pixels
    std::optional<std::array<int, 4>> safeAreaInsets;
    bool denyPhotos = false;          // the gallery permission is refused (as a player who said no)
    bool skipTutorial = false;        // a profile without a tutorial index starts with it finished  // left, top, right, bottom pixels (a notch)
    std::filesystem::path assetsDir;  // source assets (layouts, texts, catalogue)
    std::filesystem::path bakedDir;   // baked atlases
    std::optional<std::string> remoteConfigUrl;  // --remote-config: overrides settings.json
};

// Exit codes besides 0 (done) and 2 (bad command line).
constexpr int kExitNoDisplay = 1;      // no window or offscreen screen could be made
constexpr int kExitFolderInUse = 3;    // another copy of the game runs on the data folder
constexpr int kExitBrokenAssets = 4;   // a layout, the catalogue or the sprite atlas is missing or broken

// Parses argv into config; false with a message in error on a bad command line.
bool parseCommandLine(int argc, char** argv, AppConfig& config, std::string& error);

// Builds the game on the engine; returns what keeps it from starting (each naming a file).
using GameSetup = std::function<std::vector<std::string>(engine::Engine&, const AppConfig&)>;

int appMain(int argc, char** argv, const GameSetup& setup);

}  // namespace platform
