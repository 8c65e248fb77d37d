#include "platform/DataFolder.h"

#include <SDL.h>

#include <cstdlib>
#include <system_error>

#include "engine/Log.h"

namespace platform {

namespace {

constexpr const char* kAppName = "Paper Doll Atelier";

std::optional<std::filesystem::path>& overrideFolder() {
    static std::optional<std::filesystem::path> folder;
    return folder;
}

std::filesystem::path ensure(std::filesystem::path folder) {
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    if (ec) engine::Log::errorf("data folder ", folder.string(), " could not be created: ", ec.message());
    return folder;
}

}  // namespace

std::filesystem::path defaultDataFolder() {
#if defined(__linux__)
    // SDL takes an empty XDG_DATA_HOME literally and would answer "/Paper Doll Atelier/".
    const char* xdg = std::getenv("XDG_DATA_HOME");
    const char* home = std::getenv("HOME");
    if (xdg && !*xdg && home && *home) return ensure(std::filesystem::path(home) / ".local" / "share" / kAppName);
#endif
    // An empty organisation keeps the folder one level deep: ~/.local/share/Paper Doll Atelier/.
    if (char* pref = SDL_GetPrefPath("", kAppName)) {
        std::filesystem::path folder(pref);
        SDL_free(pref);
        return ensure(folder);
    }
    engine::Log::errorf("no per-user data folder (", SDL_GetError(), "); using ./PaperDollData");
    return ensure(std::filesystem::current_path() / "PaperDollData");
}

void setDataFolderOverride(std::optional<std::filesystem::path> folder) { overrideFolder() = std::move(folder); }

std::filesystem::path dataFolder() {
    if (overrideFolder()) return ensure(*overrideFolder());
    return defaultDataFolder();
}

std::filesystem::path dataSubfolder(std::string_view name) { return ensure(dataFolder() / std::string(name)); }

}  // namespace platform
