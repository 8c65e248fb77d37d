// DecoreCatalogue: the decoration catalogue (DecoreConfig.json): per decoration category
// (0 backgrounds, 1 stickers, 2 bubbles, 3 furniture, 4 exterior, 5 events) the item sprites
// and their unlock conditions, plus the tiling density rules of backgrounds. Read-only data;
// shared() loads it once from the engine's resources.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "dollmaker/DollArtSet.h"

namespace engine {
class Engine;
}

class DecoreCatalogue {
public:
    static constexpr int kCategoryCount = 6;
    static constexpr float normalBackgroundPixelPerUnit = 1.0f;
    static constexpr float defaultBackgroundPixelPerUnit = 1.2f;
    static constexpr float specialBackgroundPixelPerUnit = 0.46f;

    // [category][item]
    std::vector<std::vector<std::string>> listItems;
    std::vector<std::vector<ItemConditionType>> conditions;
    std::vector<std::string> listDefaultBackgroundName{"bg1",       "bg2",       "bg3",       "bg4",
                                                       "bg5",       "bg6",       "bg_house1", "bg_house2",
                                                       "bg_house3", "bg_house4", "bg_house5"};
    std::vector<std::string> listSpecialBackgroundName;

    // "" when the category or item is out of range.
    const std::string& sprite(int decoreId, int itemId) const;
    ItemConditionType condition(int decoreId, int itemId) const;
    int count(int decoreId) const;

    // Tiling density of background id: 1.2 for 0; by the sprite's base name 0.46 (special),
    // 1.2 (default list) or 1.0.
    float GetBackgroundPixelPerUnit(int id) const;
    // The base name (after the last '/') is one of the default backgrounds.
    bool IsSpecialBackground(const std::string& spriteName) const;

    // Parses the JSON text of DecoreConfig; false with a message naming the key on errors.
    bool parse(const std::string& text, std::string& error);
    // The catalogue of the engine's resources ("DecoreConfig"); an empty one (logged) when missing.
    static const DecoreCatalogue& shared(engine::Engine& engine);

    static std::string baseName(const std::string& sprite);
};
