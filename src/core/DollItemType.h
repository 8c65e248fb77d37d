// DollItemType: the 21 doll item categories. The value indexes every per-category array
// (a doll's selection list, the catalogue's sprite lists, the unlocked-item lists).
#pragma once

#include <cstdint>

#include "engine/EnumNames.h"

enum class DollItemType : int32_t {
    skin = 0,
    fhair = 1,
    bhair = 2,
    eye = 3,
    eyebrown = 4,
    mouth = 5,
    subface = 6,
    insideshirt = 7,
    outcoat = 8,
    pant = 9,
    skirt = 10,
    dress = 11,
    sock = 12,
    shoe = 13,
    hat = 14,
    neck = 15,
    bag = 16,
    wing = 17,
    earring = 18,
    glass = 19,
    hairclip = 20,
};

PD_ENUM_NAMES(DollItemType, {"skin", DollItemType::skin}, {"fhair", DollItemType::fhair},
              {"bhair", DollItemType::bhair}, {"eye", DollItemType::eye}, {"eyebrown", DollItemType::eyebrown},
              {"mouth", DollItemType::mouth}, {"subface", DollItemType::subface},
              {"insideshirt", DollItemType::insideshirt}, {"outcoat", DollItemType::outcoat},
              {"pant", DollItemType::pant}, {"skirt", DollItemType::skirt}, {"dress", DollItemType::dress},
              {"sock", DollItemType::sock}, {"shoe", DollItemType::shoe}, {"hat", DollItemType::hat},
              {"neck", DollItemType::neck}, {"bag", DollItemType::bag}, {"wing", DollItemType::wing},
              {"earring", DollItemType::earring}, {"glass", DollItemType::glass},
              {"hairclip", DollItemType::hairclip})

constexpr int kDollItemTypeCount = 21;

// "skin", "fhair"... ; "" for a number outside 0..20.
const char* dollItemTypeName(int type);
