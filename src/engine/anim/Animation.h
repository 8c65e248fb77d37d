// Animation: timelines of one named skeletal animation. Bone timelines key rotation (degrees
// added to the setup rotation), translation (added to the setup position) and scale (multiplying
// the setup scale); slot timelines key the visible attachment and the slot colour.
// A key's curve shapes the way from that key to the next: linear, stepped (hold until the next
// key) or a cubic bezier through (0,0), (x1,y1), (x2,y2), (1,1) in normalised time/value.
// Before its first key a timeline leaves its property alone; after its last it holds that key.
#pragma once

#include <string>
#include <vector>

#include "engine/Math.h"

namespace engine {

class Skeleton;

struct Curve {
    enum class Type { Linear, Stepped, Bezier };
    Type type = Type::Linear;
    float x1 = 0, y1 = 0, x2 = 1, y2 = 1;  // bezier control points, x clamped to 0..1

    // Eased progress for a linear progress t in 0..1.
    float apply(float t) const;
};

struct FloatKey {
    float time = 0;
    float value = 0;
    Curve curve;
};
struct Vec2Key {
    float time = 0;
    Vec2 value;
    Curve curve;
};
struct ColorKey {
    float time = 0;
    Color color;
    Curve curve;
};
struct AttachmentKey {
    float time = 0;
    std::string name;  // empty: the slot shows nothing
};

struct BoneTimeline {
    int bone = 0;
    std::vector<FloatKey> rotate;
    std::vector<Vec2Key> translate, scale;
};
struct SlotTimeline {
    int slot = 0;
    std::vector<AttachmentKey> attachment;
    std::vector<ColorKey> color;
};

class Animation {
public:
    std::string name;
    float duration = 0;  // seconds: the last key time of any timeline
    std::vector<BoneTimeline> bones;
    std::vector<SlotTimeline> slots;

    // Poses the skeleton at `time` seconds (clamped to 0..duration). Bones start from whatever the
    // skeleton holds; callers reset to the setup pose first when they want absolute results.
    void apply(Skeleton& skeleton, float time) const;
    // Sets duration from the keys.
    void computeDuration();
};

}  // namespace engine
