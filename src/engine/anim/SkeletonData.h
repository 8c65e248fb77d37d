// SkeletonData: the shared, read-only description of a skeleton loaded from its JSON
// (docs/animation.md): bones in parent-first order, slots in draw order (first drawn first),
// skins by name ("default" included) and animations by name. Many Skeletons can share one.
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Math.h"
#include "engine/anim/Animation.h"
#include "engine/anim/Skin.h"

namespace engine {

// Setup pose of a bone, in its parent's space (y-up, degrees counter-clockwise).
struct BoneData {
    std::string name;
    int parent = -1;  // index of an earlier bone; -1 for a root
    float x = 0, y = 0, rotation = 0, scaleX = 1, scaleY = 1;
};

struct SlotData {
    std::string name;
    int bone = 0;
    std::string attachment;  // shown in the setup pose; empty: nothing
    Color color = Color::white();
};

class SkeletonData {
public:
    std::string name;  // the resource it came from (messages)
    std::vector<BoneData> bones;
    std::vector<SlotData> slots;
    std::map<std::string, Skin, std::less<>> skins;
    std::map<std::string, Animation, std::less<>> animations;

    // -1 / nullptr when missing.
    int findBone(std::string_view bone) const;
    int findSlot(std::string_view slot) const;
    const Skin* findSkin(std::string_view skin) const;
    const Animation* findAnimation(std::string_view animation) const;
    const Skin* defaultSkin() const { return findSkin("default"); }
};

}  // namespace engine
