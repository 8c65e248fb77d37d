#include "platform/DataFolder.h"

#include <SDL.h>
#include <unistd.h>

#include <cstdlib>
#include <system_error>

#include "engine/Log.h"

namespace platform {

namespace fs = std::filesystem;

namespace {

constexpr const char* kAppName = "Paper Doll Atelier";

std::optional<fs::path>& overrideFolder() {
    static std::optional<fs::path> folder;
    return folder;
}

fs::path ensure(fs::path folder) {
    std::error_code ec;
    fs::create_directories(folder, ec);
    if (ec) engine::Log::errorf("data folder ", folder.string(), " could not be created: ", ec.message());
    return folder;
}

#if !defined(__linux__)
// A folder directly under the root ("/Paper Doll Atelier") or the root itself is no one's
// per-user folder.
bool atRoot(const fs::path& folder) {
    const fs::path p = folder.has_filename() ? folder : folder.parent_path();
    return !p.is_absolute() || p.parent_path() == p.root_path() || p == p.root_path();
}
#endif

// A usable base folder from an environment variable: set, absolute and not the root.
std::optional<fs::path> baseFrom(const char* name) {
    const char* v = std::getenv(name);
    if (!v || !*v) return std::nullopt;
    fs::path p(v);
    if (!p.is_absolute() || p == p.root_path() || p.relative_path().empty()) return std::nullopt;
    return p;
}

fs::path scratchFolder() {
    std::error_code ec;
    fs::path tmp = fs::temp_directory_path(ec);
    if (ec || tmp.empty()) tmp = "/tmp";
    return tmp / ("paperdoll-session-" + std::to_string(getpid()));
}

}  // namespace

std::optional<fs::path> defaultDataFolder(std::string* why) {
#if defined(__linux__)
    // The XDG rules, read here rather than by SDL, which takes an empty XDG_DATA_HOME or HOME
    // literally and would answer "/Paper Doll Atelier/" or "/.local/share/Paper Doll Atelier/".
    if (auto xdg = baseFrom("XDG_DATA_HOME")) return ensure(*xdg / kAppName);
    if (auto home = baseFrom("HOME")) return ensure(*home / ".local" / "share" / kAppName);
    if (why) *why = "HOME is not set to a home folder and XDG_DATA_HOME names no folder";
    return std::nullopt;
#else
    // An empty organisation keeps the folder one level deep.
    if (char* pref = SDL_GetPrefPath("", kAppName)) {
        fs::path folder(pref);
        SDL_free(pref);
        if (!atRoot(folder)) return ensure(folder);
        if (why) *why = "the system's per-user folder is at the root (" + folder.string() + ")";
        return std::nullopt;
    }
    if (why) *why = std::string("the system gives no per-user folder (") + SDL_GetError() + ")";
    return std::nullopt;
#endif
}

void setDataFolderOverride(std::optional<fs::path> folder) { overrideFolder() = std::move(folder); }

bool hasPersistentDataFolder() { return overrideFolder().has_value() || defaultDataFolder().has_value(); }

fs::path dataFolder() {
    if (overrideFolder()) return ensure(*overrideFolder());
    if (auto folder = defaultDataFolder()) return *folder;
    return ensure(scratchFolder());
}

fs::path dataSubfolder(std::string_view name) { return ensure(dataFolder() / std::string(name)); }

}  // namespace platform
