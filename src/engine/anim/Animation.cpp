/*
 * Samples keyframe timelines at a given time and writes the result into a skeleton's bones and
 * slots. For each timeline it finds the key at or before the time, eases the progress to the next
 * key through the curve, and interpolates. Keys must be sorted by time, since both the search and
 * the duration rely on it.
 */
#include "engine/anim/Animation.h"

#include <algorithm>

#include "engine/anim/Skeleton.h"

namespace engine {

float Curve::apply(float t) const {
    t = clamp01(t);
    switch (type) {
    case Type::Linear: return t;
    // Holds the start value for the whole span and jumps only at its end.
    case Type::Stepped: return t >= 1 ? 1.0f : 0.0f;
    case Type::Bezier: break;
    }
    // Solve bx(u) = t for u by bisection (bx is monotonic with x1, x2 in 0..1), then return by(u).
    const float cx1 = clamp01(x1), cx2 = clamp01(x2);
    // One coordinate of a cubic bezier whose end points are fixed at 0 and 1, so only the two
    // middle control values are passed.
    auto bez = [](float a, float b, float u) {
        const float v = 1 - u;
        return 3 * v * v * u * a + 3 * v * u * u * b + u * u * u;
    };
    float lo = 0, hi = 1, u = t;
    // 24 halvings narrow u to about 6e-8, close to float precision.
    for (int i = 0; i < 24; ++i) {
        u = (lo + hi) * 0.5f;
        if (bez(cx1, cx2, u) < t)
            lo = u;
        else
            hi = u;
    }
    // Only x is clamped; y values outside 0..1 let the eased value overshoot.
    return bez(y1, y2, (lo + hi) * 0.5f);
}

namespace {

// Index of the last key at or before `time`, or -1 when time is before the first key.
template <class Key>
int keyAt(const std::vector<Key>& keys, float time) {
    if (keys.empty() || time < keys.front().time) return -1;
    // Finds the first key strictly later than the time. With keys at 0, 0.5 and 1, time 0.5 stops
    // at index 2 and the function returns 1; of keys sharing a time, the last wins.
    const auto it = std::upper_bound(keys.begin(), keys.end(), time,
                                     [](float t, const Key& k) { return t < k.time; });
    return int(it - keys.begin()) - 1;
}

// Progress between key i and key i + 1 through key i's curve; 0 past the last key.
template <class Key>
float progress(const std::vector<Key>& keys, int i, float time) {
    if (size_t(i) + 1 >= keys.size()) return 0;
    const float t0 = keys[i].time, t1 = keys[i + 1].time;
    // Avoids a division by zero when two keys share a time.
    if (t1 <= t0) return 1;
    return keys[i].curve.apply((time - t0) / (t1 - t0));
}

template <class Key, class Value, class Lerp>
bool sample(const std::vector<Key>& keys, float time, Value& out, Value Key::*field, Lerp lerp) {
    const int i = keyAt(keys, time);
    if (i < 0) return false;
    const float p = progress(keys, i, time);
    // The last key has progress 0, so this test also keeps keys[i + 1] from being read past the
    // end.
    out = p <= 0 ? keys[i].*field : lerp(keys[i].*field, keys[i + 1].*field, p);
    return true;
}

}  // namespace

void Animation::apply(Skeleton& skeleton, float time) const {
    // Needs duration to be set beforehand: while it is 0, every time is clamped to 0.
    time = std::clamp(time, 0.0f, duration);
    auto& bonesNow = skeleton.bones();
    const auto& setup = skeleton.data().bones;
    for (const BoneTimeline& tl : bones) {
        if (tl.bone < 0 || size_t(tl.bone) >= bonesNow.size()) continue;
        Bone& b = bonesNow[tl.bone];
        const BoneData& s = setup[tl.bone];
        float angle = 0;
        // Written as setup plus offset, not added to the current rotation, so applying the same
        // time twice gives the same angle.
        if (sample(tl.rotate, time, angle, &FloatKey::value, lerpf)) b.rotation = s.rotation + angle;
        Vec2 v;
        if (sample(tl.translate, time, v, &Vec2Key::value, Vec2::lerp)) {
            b.x = s.x + v.x;
            b.y = s.y + v.y;
        }
        if (sample(tl.scale, time, v, &Vec2Key::value, Vec2::lerp)) {
            b.scaleX = s.scaleX * v.x;
            b.scaleY = s.scaleY * v.y;
        }
    }
    auto& slotsNow = skeleton.slots();
    for (const SlotTimeline& tl : slots) {
        if (tl.slot < 0 || size_t(tl.slot) >= slotsNow.size()) continue;
        Slot& s = slotsNow[tl.slot];
        // Names cannot be blended, so the attachment switches exactly at its key.
        if (const int i = keyAt(tl.attachment, time); i >= 0) s.attachment = tl.attachment[i].name;
        Color c;
        if (sample(tl.color, time, c, &ColorKey::color, Color::lerp)) s.color = c;
    }
}

void Animation::computeDuration() {
    float d = 0;
    auto last = [&d](const auto& keys) {
        if (!keys.empty()) d = std::max(d, keys.back().time);
    };
    for (const BoneTimeline& tl : bones) {
        last(tl.rotate);
        last(tl.translate);
        last(tl.scale);
    }
    for (const SlotTimeline& tl : slots) {
        last(tl.attachment);
        last(tl.color);
    }
    duration = d;
}

}  // namespace engine
