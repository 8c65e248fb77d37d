// DollArtSet: the doll catalogue as the doll pictures and the catalogue pages read it: the
// item sprites and unlock conditions per category, the arm pieces with their parts, the arm
// tint per skin item and the catalogue icons. Loaded once from the catalogue files (the core's
// CatalogueLoader reads "DollConfig", "DecoreIconConfig" and "ListItemAvailable"; the arm pieces
// of "ArmsConfig" are read here) and shared read-only.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/CatalogueConfig.h"
#include "engine/Math.h"

namespace engine {
class Resources;
}

// One arm piece: a small tree of images, each part a named node with a sprite.
struct ArmPiece {
    struct Part {
        std::string node;  // "NotArm" keeps its own colour; anything else takes the skin tint
        std::string sprite;
    };
    std::string name;
    std::vector<Part> parts;
};

struct DollArtSet {
    std::vector<std::vector<std::string>> sprites;               // [category][item] sprite names
    std::vector<std::vector<ItemConditionType>> conditions;      // [category][item]
    std::vector<ArmPiece> listArmsBottom;  // [0] is the default arm
    std::vector<ArmPiece> listArmsTop;
    std::vector<engine::Color> listSkinColors;  // one per skin item id
    std::vector<std::string> icons;             // catalogue icons
    std::vector<std::vector<int>> listAvailableItems;  // [category]: items every player may use

    int categoryCount() const { return static_cast<int>(sprites.size()); }
    int itemCount(int category) const;
    // "" when out of range.
    const std::string& sprite(int category, int item) const;
    ItemConditionType condition(int category, int item) const;
    // The icon named "ic_" + the sprite's base name (or the same base name), else the sprite.
    std::string iconFor(std::string_view spriteName) const;

    // Loads from the catalogue resources; a missing or bad file is logged and leaves its part
    // empty (the doll then shows placeholders or nothing, never crashes).
    static DollArtSet load(engine::Resources& resources);
    // The shared set of this process, loaded on first use from `resources`.
    static std::shared_ptr<const DollArtSet> shared(engine::Resources& resources);
    // Replaces the shared set (tests).
    static void setShared(std::shared_ptr<const DollArtSet> set);
};

// "doll/dress/dress_03" -> "dress_03".
std::string spriteBaseName(std::string_view spriteName);
