/*
 * Looks through JSON assets the game depends on and returns a readable list of problems, empty
 * when none was found. The named scene layouts and catalogue files must exist and hold a JSON
 * object. Other layouts are found by walking the folders around the scenes, so there only
 * unreadable or malformed files are reported, not absent ones. A problem is noted and the check
 * goes on, so one call can report several.
 */
#include "game/StartupAssets.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <system_error>

#include <nlohmann/json.hpp>

#include "engine/Resources.h"

namespace game {

namespace {

namespace fs = std::filesystem;

// The scene layouts by resource name, and the catalogue files every scene reads.
const char* const kSceneLayouts[] = {"Scenes/Main", "Scenes/Decore", "Scenes/Character"};
const char* const kCatalogue[] = {"catalogue/DollConfig",    "catalogue/DecoreConfig", "catalogue/DecoreIconConfig",
                                  "catalogue/PremiumDolls",  "catalogue/PremiumSkin",  "catalogue/AvatarConfig",
                                  "catalogue/ListItemAvailable"};

// The problem with a JSON file, or "" when it reads as a JSON object.
std::string jsonProblem(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return "cannot be read";
    const std::string text((std::istreambuf_iterator<char>(in)), {});
    // Tested before parsing so that a file of nothing but whitespace gets a plain message instead
    // of a parser error.
    if (text.find_first_not_of(" \t\r\n") == std::string::npos) return "is empty";
    try {
        const auto doc = nlohmann::json::parse(text);
        if (!doc.is_object()) return "is not a JSON object";
    } catch (const nlohmann::json::parse_error& e) {
        return std::string("is not valid JSON (") + e.what() + ")";
    }
    return "";
}

}  // namespace

std::vector<std::string> checkStartupAssets(const engine::Resources& resources) {
    std::vector<std::string> problems;
    std::vector<fs::path> layoutFolders;
    for (const char* name : kSceneLayouts) {
        const auto file = resources.resolve(name, {".json"});
        if (!file) {
            problems.push_back("layout " + std::string(name) + ".json is missing (looked in " +
                               (resources.roots().empty() ? std::string("no folder") : resources.roots().front().string()) +
                               ")");
            continue;
        }
        if (auto p = jsonProblem(*file); !p.empty()) problems.push_back("layout " + file->string() + " " + p);
        // Two levels up from the file: layouts/Scenes/Main.json gives layouts. The scenes may
        // resolve under different roots, so each distinct folder is kept once.
        const fs::path folder = file->parent_path().parent_path();
        if (std::find(layoutFolders.begin(), layoutFolders.end(), folder) == layoutFolders.end())
            layoutFolders.push_back(folder);
    }
    // Popups and the other layouts beside the scenes: a truncated one would fail when opened.
    for (const auto& folder : layoutFolders) {
        std::error_code ec;
        std::vector<fs::path> files;
        // Files directly in a folder called Scenes are skipped, which keeps the scenes checked
        // above from being reported twice. The error_code overloads end the walk on an unreadable
        // folder instead of throwing.
        for (auto it = fs::recursive_directory_iterator(folder, ec); !ec && it != fs::recursive_directory_iterator();
             it.increment(ec))
            if (it->is_regular_file(ec) && it->path().extension() == ".json" &&
                it->path().parent_path().filename() != "Scenes")
                files.push_back(it->path());
        // Directory order is unspecified, so sorting keeps the messages in the same order from run
        // to run.
        std::sort(files.begin(), files.end());
        for (const auto& f : files)
            if (auto p = jsonProblem(f); !p.empty()) problems.push_back("layout " + f.string() + " " + p);
    }
    for (const char* name : kCatalogue) {
        const auto file = resources.resolve(name, {".json"});
        if (!file) {
            problems.push_back("catalogue file " + std::string(name) + ".json is missing");
            continue;
        }
        if (auto p = jsonProblem(*file); !p.empty()) problems.push_back("catalogue file " + file->string() + " " + p);
    }
    return problems;
}

}  // namespace game
