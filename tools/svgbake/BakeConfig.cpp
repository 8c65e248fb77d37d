/*
 * Reads bake settings from JSON into three layers (defaults, folders, sprites) and merges them for
 * one sprite name. Each layer holds optional fields, so an entry overrides just what it sets and
 * the rest shows through from the layer before. load has to finish before settingsFor is used;
 * after that lookups only read the maps, which lets the baker call settingsFor from several
 * threads at once.
 */
#include "BakeConfig.h"

#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <vector>

namespace svgbake {
namespace {

// Returns nullopt both for an absent key and for a malformed one; only the malformed case writes
// error, and that is how the caller tells them apart.
template <std::size_t N>
std::optional<std::array<double, N>> numberArray(const nlohmann::json& j, const char* key, const std::string& where,
                                                 std::string& error) {
    if (!j.contains(key)) return std::nullopt;
    const auto& v = j.at(key);
    if (!v.is_array() || v.size() != N) {
        error = where + "." + key + ": expected " + std::to_string(N) + " numbers";
        return std::nullopt;
    }
    std::array<double, N> out{};
    for (std::size_t i = 0; i < N; ++i) {
        if (!v[i].is_number()) {
            error = where + "." + key + ": expected numbers";
            return std::nullopt;
        }
        out[i] = v[i].get<double>();
    }
    return out;
}

}  // namespace

// Arrays are replaced whole, so a folder's border discards all four inherited insets.
void BakeConfig::apply(SpriteSettings& s, const Partial& p) {
    if (p.scale) s.scale = *p.scale;
    if (p.pivot) s.pivot = *p.pivot;
    if (p.border) s.border = *p.border;
}

// Pass error in empty: readPartial judges success by whether it is still empty.
bool BakeConfig::load(const std::string& path, std::string& error) {
    *this = BakeConfig{};
    if (!std::filesystem::exists(path)) return true;
    std::ifstream in(path);
    // With exceptions turned off, a syntax error yields a discarded value, which the next check
    // catches.
    nlohmann::json root = nlohmann::json::parse(in, nullptr, false);
    if (root.is_discarded() || !root.is_object()) {
        error = "not valid JSON (expected an object)";
        return false;
    }
    auto readPartial = [&](const nlohmann::json& j, const std::string& where, Partial& out) {
        if (!j.is_object()) {
            error = where + ": expected an object";
            return false;
        }
        if (j.contains("scale")) {
            if (!j["scale"].is_number() || j["scale"].get<double>() <= 0) {
                error = where + ".scale: expected a positive number";
                return false;
            }
            out.scale = j["scale"].get<double>();
        }
        out.pivot = numberArray<2>(j, "pivot", where, error);
        out.border = numberArray<4>(j, "border", where, error);
        return error.empty();
    };
    if (root.contains("defaults") && !readPartial(root["defaults"], "defaults", defaults_)) return false;
    for (const char* section : {"folders", "sprites"}) {
        if (!root.contains(section)) continue;
        const auto& obj = root[section];
        if (!obj.is_object()) {
            error = std::string(section) + ": expected an object";
            return false;
        }
        auto& target = std::string(section) == "folders" ? folders_ : sprites_;
        for (auto it = obj.begin(); it != obj.end(); ++it) {
            // Trailing slashes are dropped because settingsFor looks folders up without them:
            // "ui/" is stored as "ui". Error messages keep the key as written.
            std::string key = it.key();
            while (!key.empty() && key.back() == '/') key.pop_back();
            if (!readPartial(it.value(), std::string(section) + "." + it.key(), target[key])) return false;
        }
    }
    return true;
}

// For "ui/button/ok" this applies the defaults, then folders "ui" and "ui/button", then the sprite
// entry "ui/button/ok". A name without a slash matches no folder.
SpriteSettings BakeConfig::settingsFor(const std::string& name) const {
    SpriteSettings s;
    apply(s, defaults_);
    // Folder prefixes of the sprite name, shortest first: "ui", "ui/button".
    for (std::size_t pos = name.find('/'); pos != std::string::npos; pos = name.find('/', pos + 1)) {
        auto it = folders_.find(name.substr(0, pos));
        if (it != folders_.end()) apply(s, it->second);
    }
    auto it = sprites_.find(name);
    if (it != sprites_.end()) apply(s, it->second);
    return s;
}

}  // namespace svgbake
