/*
 * Looks up parts of a skeleton by name: bones and slots by a linear scan that yields their index,
 * skins and animations through ordered maps.
 */
#include "engine/anim/SkeletonData.h"

namespace engine {

int SkeletonData::findBone(std::string_view bone) const {
    for (size_t i = 0; i < bones.size(); ++i)
        if (bones[i].name == bone) return int(i);
    return -1;
}

int SkeletonData::findSlot(std::string_view slot) const {
    for (size_t i = 0; i < slots.size(); ++i)
        if (slots[i].name == slot) return int(i);
    return -1;
}

const Skin* SkeletonData::findSkin(std::string_view skin) const {
    // The map's transparent comparator accepts the string_view directly, without building a
    // temporary std::string.
    const auto it = skins.find(skin);
    return it == skins.end() ? nullptr : &it->second;
}

const Animation* SkeletonData::findAnimation(std::string_view animation) const {
    const auto it = animations.find(animation);
    return it == animations.end() ? nullptr : &it->second;
}

}  // namespace engine
