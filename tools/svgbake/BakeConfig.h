// BakeConfig: the per-sprite settings from assets/art/bake.json.
// Lookup order, later wins: "defaults", then every matching entry of "folders" from the shortest
// folder to the longest ("ui" before "ui/button"), then "sprites"["<name>"].
// Borders are in SVG units here; the baker converts them to pixels.
#pragma once

#include <array>
#include <map>
#include <optional>
#include <string>

namespace svgbake {

struct SpriteSettings {
    double scale = 1.0;                        // output pixels per SVG unit
    std::array<double, 2> pivot{0.5, 0.5};     // fraction of the original canvas, top-left origin
    std::array<double, 4> border{0, 0, 0, 0};  // nine-slice insets l, t, r, b in SVG units
    bool hasBorder() const { return border[0] > 0 || border[1] > 0 || border[2] > 0 || border[3] > 0; }
};

class BakeConfig {
public:
    // Reads bake.json; a missing file gives the defaults. Returns false with `error` set on bad JSON.
    bool load(const std::string& path, std::string& error);

    SpriteSettings settingsFor(const std::string& spriteName) const;

private:
    struct Partial {
        std::optional<double> scale;
        std::optional<std::array<double, 2>> pivot;
        std::optional<std::array<double, 4>> border;
    };
    static void apply(SpriteSettings& s, const Partial& p);

    Partial defaults_;
    std::map<std::string, Partial> folders_;
    std::map<std::string, Partial> sprites_;
};

}  // namespace svgbake
