// DataFolder: where the player's files live (preferences, logs, saved pictures). By default the
// per-user folder SDL picks for "Paper Doll Atelier"; a --data <dir> command-line option (parsed
// by the caller) overrides it for tests and portable installs. Main thread, at startup.
#pragma once

#include <filesystem>
#include <optional>
#include <string_view>

namespace platform {

// SDL's per-user writable folder for the game; falls back to "./PaperDollData" (logged) when the
// system gives none. Created if missing.
std::filesystem::path defaultDataFolder();

// Set (or with nullopt, clear) the --data override.
void setDataFolderOverride(std::optional<std::filesystem::path> folder);
// The override if set, else defaultDataFolder(). Created if missing.
std::filesystem::path dataFolder();
// dataFolder()/name, created if missing ("logs", "pictures"...).
std::filesystem::path dataSubfolder(std::string_view name);
inline std::filesystem::path logsFolder() { return dataSubfolder("logs"); }
inline std::filesystem::path picturesFolder() { return dataSubfolder("pictures"); }

}  // namespace platform
