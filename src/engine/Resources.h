// Resources: game data files looked up by name ("Popups/PopupSetting", "AIName") under a list
// of root folders, first root first. Names never leave the roots: absolute names, "..",
// backslashes and NUL are rejected. Failures log one line naming the resource or file.
// Thread-safe (the JSON cache has a lock).
#pragma once

#include <filesystem>
#include <initializer_list>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

namespace engine {

class Resources {
public:
    explicit Resources(std::vector<std::filesystem::path> roots);

    // The text of the first existing <root>/<name><ext>, or nullopt (logged).
    std::optional<std::string> loadText(std::string_view name) const;
    // Parsed JSON, cached by name after the first successful load; nullopt (logged) when the
    // name is missing or the file does not parse.
    std::optional<nlohmann::json> loadJson(std::string_view name) const;
    // The first existing regular file <root>/<name><ext>, trying every extension in a root before
    // the next root. Rejected names log and give nullopt; a plain miss does not log here.
    std::optional<std::filesystem::path> resolve(std::string_view name,
                                                 std::initializer_list<std::string_view> extensions = {"", ".json",
                                                                                                       ".txt"}) const;

    // True when the name stays inside the roots (no absolute path, "..", backslash or NUL).
    static bool isSafeName(std::string_view name);
    // Forgets cached JSON (after a hot reload of data files).
    void clearCache();

    const std::vector<std::filesystem::path>& roots() const { return roots_; }

private:
    std::optional<std::filesystem::path> find(std::string_view name,
                                              std::initializer_list<std::string_view> extensions) const;

    std::vector<std::filesystem::path> roots_;
    mutable std::mutex mutex_;
    mutable std::map<std::string, nlohmann::json, std::less<>> jsonCache_;
};

}  // namespace engine
