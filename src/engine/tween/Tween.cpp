/*
 * Builds the ready-made tweens: each function wraps a getter and setter, or a path, in a track and
 * gives it to the engine's tween manager with a target object and a duration. The functions that
 * take a GameObject reject null first and then capture a Handle, which they test on each access.
 * Fades and fills capture a plain pointer to the interface, and the value tweens run the caller's
 * own functions. A call that cannot start a tween returns an empty TweenHandle.
 */
#include "engine/tween/Tween.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <utility>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/tween/CatmullRomPath.h"
#include "engine/tween/TweenManager.h"

namespace engine::tween {

namespace {

// The callbacks are moved into the track, and the track's ownership passes to the manager.
template <class V>
TweenHandle lerpTween(Engine& engine, const Object* target, typename LerpTrack<V>::Getter get,
                      typename LerpTrack<V>::Setter set, V to, float duration) {
    return engine.tweens().add(std::make_unique<LerpTrack<V>>(std::move(get), std::move(set), to), target, duration);
}

bool present(const GameObject* object, const char* what) {
    if (object) return true;
    Log::warning(std::string("tween::") + what + ": no object to tween");
    return false;
}

// Along a Catmull-Rom curve from the position at start through the given points.
class PathTrack final : public TweenTrack {
public:
    PathTrack(Handle<GameObject> object, std::vector<Vec2> points) : object_(object), points_(std::move(points)) {}

    // Reads the start position here rather than in the constructor, so the curve leaves from where
    // the object is when the track begins. If the object is gone, the origin stands in.
    void begin(bool relative, bool from) override {
        GameObject* g = object_.get();
        const Vec3 start = g ? g->transform().position() : Vec3{};
        z_ = start.z;
        std::vector<Vec2> all;
        all.reserve(points_.size() + 1);
        all.push_back(start.xy());
        // Relative points are all offsets from the start, not from one another: start (10, 0) with
        // points (5, 0) and (5, 5) gives (15, 0) and (15, 5).
        for (Vec2 p : points_) all.push_back(relative ? p + start.xy() : p);
        // Reversed after the start was added, so the object begins at the last given point and
        // ends where it was.
        if (from) std::reverse(all.begin(), all.end());
        path_ = CatmullRomPath(std::move(all));
    }
    void apply(float k) override {
        if (GameObject* g = object_.get()) {
            // pointAt() clamps k, so a curve that overshoots stops at the path's ends instead of
            // running past them.
            const Vec2 p = path_.pointAt(k);
            // The path is 2D; z keeps the value read in begin().
            g->transform().setPosition({p.x, p.y, z_});
        }
    }

private:
    Handle<GameObject> object_;
    std::vector<Vec2> points_;
    CatmullRomPath path_;
    float z_ = 0;
};

}  // namespace

TweenHandle move(Engine& engine, GameObject* object, Vec3 to, float duration) {
    if (!present(object, "move")) return {};
    // Captured by value in both callbacks, so neither depends on the caller's pointer staying
    // valid.
    Handle<GameObject> h(object);
    return lerpTween<Vec3>(
        engine, object, [h] { return h ? h->transform().position() : Vec3{}; },
        [h](const Vec3& v) {
            if (h) h->transform().setPosition(v);
        },
        to, duration);
}

TweenHandle moveLocal(Engine& engine, GameObject* object, Vec3 to, float duration) {
    if (!present(object, "moveLocal")) return {};
    Handle<GameObject> h(object);
    return lerpTween<Vec3>(
        engine, object, [h] { return h ? h->transform().localPosition() : Vec3{}; },
        [h](const Vec3& v) {
            if (h) h->transform().setLocalPosition(v);
        },
        to, duration);
}

TweenHandle moveAnchored(Engine& engine, GameObject* object, Vec2 to, float duration) {
    if (!present(object, "moveAnchored")) return {};
    Handle<GameObject> h(object);
    return lerpTween<Vec2>(
        engine, object, [h] { return h ? h->transform().anchoredPosition() : Vec2{}; },
        [h](const Vec2& v) {
            if (h) h->transform().setAnchoredPosition(v);
        },
        to, duration);
}

TweenHandle movePath(Engine& engine, GameObject* object, std::vector<Vec2> points, float duration) {
    if (!present(object, "movePath")) return {};
    return engine.tweens().add(std::make_unique<PathTrack>(Handle<GameObject>(object), std::move(points)), object,
                               duration);
}

TweenHandle scale(Engine& engine, GameObject* object, Vec3 to, float duration) {
    if (!present(object, "scale")) return {};
    Handle<GameObject> h(object);
    // A missing object reads as scale one, the neutral value, where the move tweens use zero.
    return lerpTween<Vec3>(
        engine, object, [h] { return h ? h->transform().localScale() : Vec3::one(); },
        [h](const Vec3& v) {
            if (h) h->transform().setLocalScale(v);
        },
        to, duration);
}

TweenHandle scale(Engine& engine, GameObject* object, float to, float duration) {
    return scale(engine, object, Vec3{to, to, to}, duration);
}

// The angle is passed on as a plain number, with no step here that picks the shorter way round.
TweenHandle rotate(Engine& engine, GameObject* object, float toDegrees, float duration) {
    if (!present(object, "rotate")) return {};
    Handle<GameObject> h(object);
    return lerpTween<float>(
        engine, object, [h] { return h ? h->transform().localRotation() : 0.0f; },
        [h](const float& v) {
            if (h) h->transform().setLocalRotation(v);
        },
        toDegrees, duration);
}

TweenHandle fade(Engine& engine, Fadeable& target, float toAlpha, float duration) {
    Fadeable* f = &target;
    // Fadeable is not an Object itself, so the cast looks across to the element's Object base and
    // gives null if it has none. The callbacks use f directly, so the element must be alive
    // whenever they run.
    return lerpTween<float>(
        engine, dynamic_cast<const Object*>(f), [f] { return f->alpha(); }, [f](const float& v) { f->setAlpha(v); },
        toAlpha, duration);
}

TweenHandle fill(Engine& engine, Fillable& target, float toAmount, float duration) {
    Fillable* f = &target;
    return lerpTween<float>(
        engine, dynamic_cast<const Object*>(f), [f] { return f->fillAmount(); },
        [f](const float& v) { f->setFillAmount(v); }, toAmount, duration);
}

TweenHandle value(Engine& engine, const Object* owner, std::function<float()> get, std::function<void(float)> set,
                  float to, float duration) {
    // Calling an empty std::function would throw, so no tween is made and nothing is logged.
    if (!get || !set) return {};
    return lerpTween<float>(
        engine, owner, std::move(get), [set = std::move(set)](const float& v) { set(v); }, to, duration);
}

TweenHandle valueInt(Engine& engine, const Object* owner, std::function<int()> get, std::function<void(int)> set,
                     int to, float duration) {
    if (!get || !set) return {};
    // Runs in float and rounds to the nearest int, halves away from zero: 2.5 sets 3 and -2.5 sets
    // -3. Float holds every int exactly only up to 16,777,216 in size.
    return lerpTween<float>(
        engine, owner, [get = std::move(get)] { return static_cast<float>(get()); },
        [set = std::move(set)](const float& v) { set(static_cast<int>(std::lround(v))); }, static_cast<float>(to),
        duration);
}

WaitUntil waitFor(TweenHandle handle) {
    // The lambda keeps its own copy of the handle, so the caller's may go out of scope during the
    // wait.
    return WaitUntil{[handle] { return !handle.isActive(); }};
}

}  // namespace engine::tween
