// DollDecoreData: one saved doll (id, name, selected item per category, hair tint).
// UserDollData: every saved doll ("keyUserData"). Lists hold shared records because screens
// edit the list's own record and compare dolls by identity.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/Math.h"

class DollDecoreData {
public:
    DollDecoreData();
    DollDecoreData(int characterId, std::string characterName);

    int characterId = -1;  // -1: not saved yet
    std::string characterName;
    std::vector<int> listSelectedItemId;  // 21 entries indexed by DollItemType; -1 nothing worn
    float hairR = 1, hairG = 1, hairB = 1;  // the hair colour (front hair; back hair too unless set apart)

    // Colours of back hair and eyebrows set apart from the hair colour, and whether the three
    // are linked. Saved beside the hair colour ("layerColors") only once set; without them back
    // hair takes the hair colour and eyebrows keep their own colour (dolls of older saves).
    struct LayerColors {
        bool present = false;
        bool linked = true;
        engine::Color backHair = engine::Color::white();
        engine::Color eyebrow = engine::Color::white();
        bool operator==(const LayerColors&) const = default;
    };
    LayerColors layerColors;

    // Copies the look, id and name from target.
    void CopyValue(const DollDecoreData& target);
    // Copies the look and hair colours only.
    void CopySkin(const DollDecoreData& target);
    engine::Color GetHairColor() const { return {hairR, hairG, hairB, 1}; }
    void SetHairColor(const engine::Color& c);
    // The tints drawn on back hair and eyebrows (see LayerColors).
    engine::Color BackHairColor() const { return layerColors.present ? layerColors.backHair : GetHairColor(); }
    engine::Color EyebrowColor() const { return layerColors.present ? layerColors.eyebrow : engine::Color::white(); }

    // Item 0 of skin, front hair, eyes and inside shirt, nothing elsewhere.
    static std::vector<int> GetDefaultListItems();
};

struct UserDollData {
    std::vector<std::shared_ptr<DollDecoreData>> listCharacters;
};
