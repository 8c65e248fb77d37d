// TweenTrack: the value a tween drives. The manager calls begin() once when the tween starts
// (after its delay) to read the start value from the target, then apply(k) with the eased
// progress k (0 = start, 1 = end; back and elastic eases go past both). The manager checks the
// target's handle before every call, so a track may assume its target is alive.
#pragma once

#include <functional>
#include <utility>

#include "engine/Math.h"

namespace engine {

class TweenTrack {
public:
    virtual ~TweenTrack() = default;
    // relative: the end value is start + given value. from: run from the given value to the current one.
    virtual void begin(bool relative, bool from) = 0;
    virtual void apply(float k) = 0;
};

inline float tweenLerp(float a, float b, float k) { return a + (b - a) * k; }
inline Vec2 tweenLerp(Vec2 a, Vec2 b, float k) { return Vec2::lerp(a, b, k); }
inline Vec3 tweenLerp(Vec3 a, Vec3 b, float k) { return Vec3::lerp(a, b, k); }

// A straight interpolation between the start value and the end value through a getter/setter.
template <class V>
class LerpTrack final : public TweenTrack {
public:
    using Getter = std::function<V()>;
    using Setter = std::function<void(const V&)>;
    LerpTrack(Getter get, Setter set, V to) : get_(std::move(get)), set_(std::move(set)), to_(to) {}

    void begin(bool relative, bool from) override {
        const V now = get_();
        const V given = relative ? now + to_ : to_;
        a_ = from ? given : now;
        b_ = from ? now : given;
    }
    void apply(float k) override {
        // The end points are written exactly, so a finished tween lands on its value.
        set_(k == 1.0f ? b_ : (k == 0.0f ? a_ : tweenLerp(a_, b_, k)));
    }

private:
    Getter get_;
    Setter set_;
    V to_;
    V a_{}, b_{};
};

}  // namespace engine
