// DataFolder: the player's data folder (preferences, logs, pictures, cache), as the app hands it
// to the game: an engine service (engine.service<platform::DataFolder>()), set at start-up from
// --data or the system's per-user folder. Game code asks this service, never the file system's
// defaults; without it (a test engine) a caller picks its own fallback.
#pragma once

#include <filesystem>
#include <string_view>
#include <system_error>

namespace platform {

struct DataFolder {
    std::filesystem::path root;

    // root/name, created if missing (a failure is left to the first write to report).
    std::filesystem::path subfolder(std::string_view name) const {
        std::filesystem::path p = root / name;
        std::error_code ec;
        std::filesystem::create_directories(p, ec);
        return p;
    }
};

}  // namespace platform
