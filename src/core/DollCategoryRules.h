// DollCategoryRules: every rule that depends on a doll item category, in one place. Categories
// are DollItemType values; the int forms take the index used by the per-category arrays (a
// doll's selection list, the catalogue's sprite lists).
#pragma once

#include <array>

#include "core/DollItemType.h"

namespace DollCategoryRules {

constexpr int index(DollItemType t) { return static_cast<int>(t); }

// A doll always wears one item of these (skin, front hair, eyes, eyebrows, mouth): their item
// list has no "none" button, an empty choice falls back to item 0, and the drawing always
// shows their layer.
constexpr bool NeverEmpty(DollItemType t) {
    return t == DollItemType::skin || t == DollItemType::fhair || t == DollItemType::eye ||
           t == DollItemType::eyebrown || t == DollItemType::mouth;
}
constexpr bool NeverEmpty(int category) {
    return category >= 0 && category < kDollItemTypeCount && NeverEmpty(static_cast<DollItemType>(category));
}

// The maker's face-details tab (the subface tab) also holds the earrings, glasses and hair
// clips: one tab, four categories.
constexpr DollItemType kFaceDetailsTab = DollItemType::subface;
constexpr std::array<int, 4> kFaceDetailsCategories = {index(DollItemType::subface), index(DollItemType::earring),
                                                       index(DollItemType::glass), index(DollItemType::hairclip)};

// The colour a tinted layer takes from the doll's look: the back hair and the eyebrows have
// their own, every other tinted layer takes the hair colour.
enum class LayerTint { Hair, BackHair, Eyebrow };
constexpr LayerTint TintOf(int category) {
    return category == index(DollItemType::bhair)      ? LayerTint::BackHair
           : category == index(DollItemType::eyebrown) ? LayerTint::Eyebrow
                                                       : LayerTint::Hair;
}

// The random look keeps a category's default item half of the time, except the inner shirt and
// the trousers, which are drawn like the rest.
constexpr bool RandomMayKeepDefault(int category) {
    return category != index(DollItemType::insideshirt) && category != index(DollItemType::pant);
}

}  // namespace DollCategoryRules
