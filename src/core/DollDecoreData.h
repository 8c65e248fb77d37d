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
    float hairR = 1, hairG = 1, hairB = 1;

    // Copies the look, id and name from target.
    void CopyValue(const DollDecoreData& target);
    // Copies the look and hair colour only.
    void CopySkin(const DollDecoreData& target);
    engine::Color GetHairColor() const { return {hairR, hairG, hairB, 1}; }
    void SetHairColor(const engine::Color& c);

    // Item 0 of skin, front hair, eyes and inside shirt, nothing elsewhere.
    static std::vector<int> GetDefaultListItems();
};

struct UserDollData {
    std::vector<std::shared_ptr<DollDecoreData>> listCharacters;
};
