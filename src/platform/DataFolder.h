// DataFolder: where the player's files live (preferences, logs, saved pictures). By default the
// per-user folder for "Paper Doll Atelier"; a --data <dir> command-line option (parsed by the
// caller) overrides it for tests and portable installs. Main thread, at startup.
//
// The folder is never at the file-system root: with no usable home (HOME unset, empty or "/",
// XDG_DATA_HOME empty or relative) there is no per-user folder at all, and the game runs with
// its preferences in memory and its logs and cache in a scratch folder for this run.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

// The per-user writable folder for the game, created if missing; nullopt (with the reason in
// *why) when the system gives none that is safe to use.
std::optional<std::filesystem::path> defaultDataFolder(std::string* why = nullptr);

// Set (or with nullopt, clear) the --data override.
void setDataFolderOverride(std::optional<std::filesystem::path> folder);
// True when the files of this run are kept: the override, or a per-user folder exists.
bool hasPersistentDataFolder();
// The override if set, else defaultDataFolder(), else a scratch folder for this run under the
// temporary folder. Created if missing.
std::filesystem::path dataFolder();
// dataFolder()/name, created if missing ("logs", "pictures"...).
std::filesystem::path dataSubfolder(std::string_view name);
inline std::filesystem::path logsFolder() { return dataSubfolder("logs"); }
inline std::filesystem::path picturesFolder() { return dataSubfolder("pictures"); }

}  // namespace platform
