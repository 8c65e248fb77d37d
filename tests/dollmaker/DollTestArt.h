// A small doll catalogue for the doll tests: every category has a few items named like the
// real art ("doll/dress/dress_02"), a default arm, sleeve pieces for some garments and three
// skin colours.
#pragma once

#include <memory>
#include <string>

#include "core/DollItemType.h"
#include "dollmaker/DollArtSet.h"

inline std::shared_ptr<const DollArtSet> makeTestArt(int itemsPerCategory = 6) {
    auto set = std::make_shared<DollArtSet>();
    for (int c = 0; c < kDollItemTypeCount; ++c) {
        std::vector<std::string> names;
        std::vector<ItemConditionType> conds;
        for (int i = 0; i < itemsPerCategory; ++i) {
            char buf[64];
            std::snprintf(buf, sizeof buf, "doll/%s/%s_%02d", dollItemTypeName(c), dollItemTypeName(c), i);
            names.push_back(buf);
            conds.push_back(i < 3 ? ItemConditionType::NONE : i < 5 ? ItemConditionType::AD : ItemConditionType::BUY);
        }
        set->sprites.push_back(names);
        set->conditions.push_back(conds);
    }
    set->listArmsBottom = {{"arm_default", {{"Arm", "doll/arm/arm_default"}}},
                           {"dress_01", {{"Arm", "doll/arm/dress_01"}}}};
    set->listArmsTop = {{"dress_02", {{"Arm", "doll/arm/dress_02"}, {"NotArm", "doll/arm/dress_02_NotArm"}}},
                        {"outcoat_01", {{"Arm", "doll/arm/outcoat_01"}, {"NotArm", "doll/arm/outcoat_01_NotArm"}}}};
    set->listSkinColors = {engine::Color::rgba8(250, 230, 216), engine::Color::rgba8(200, 150, 110),
                           engine::Color::rgba8(110, 70, 50)};
    return set;
}
