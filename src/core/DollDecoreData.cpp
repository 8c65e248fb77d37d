/*
 * Gives new doll records their default outfit and copies looks between records, CopyValue adding
 * id and name to what CopySkin copies.
 */
#include "core/DollDecoreData.h"

DollDecoreData::DollDecoreData() : listSelectedItemId(GetDefaultListItems()) {}

DollDecoreData::DollDecoreData(int id, std::string name)
    : characterId(id), characterName(std::move(name)), listSelectedItemId(GetDefaultListItems()) {}

void DollDecoreData::CopyValue(const DollDecoreData& target) {
    CopySkin(target);
    characterId = target.characterId;
    characterName = target.characterName;
}

void DollDecoreData::CopySkin(const DollDecoreData& target) {
    listSelectedItemId = target.listSelectedItemId;
    hairR = target.hairR;
    hairG = target.hairG;
    hairB = target.hairB;
    layerColors = target.layerColors;
}

// The alpha of c is dropped; GetHairColor hands back 1 for it.
void DollDecoreData::SetHairColor(const engine::Color& c) {
    hairR = c.r;
    hairG = c.g;
    hairB = c.b;
}

// Indices 0, 1, 3 and 7 hold item 0. The length must stay equal to kDollItemTypeCount, since
// categories index this list directly.
std::vector<int> DollDecoreData::GetDefaultListItems() {
    return {0, 0, -1, 0, -1, -1, -1, 0, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1};
}
