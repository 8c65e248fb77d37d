/*
 * Tells a component registry how named values from layout data reach the fields of three component
 * types. Each registration chains accessors onto the builder returned for its type: plain member
 * pointers, getter and setter pairs, or custom handlers that read the JSON themselves. The
 * particle settings share one helper, since they sit in a nested struct and not on the component
 * itself.
 */
#include "engine/anim/AnimTypes.h"

#include "engine/anim/SkeletonAnimation.h"
#include "engine/effects/ParticleBurst.h"
#include "engine/layout/ComponentRegistry.h"
#include "engine/tween/RotateLoop.h"

namespace engine {

void registerAnimTypes(ComponentRegistry& registry) {
    registry.type<RotateLoop>()
        .field("degreesPerSecond", &RotateLoop::degreesPerSecond)
        .property<bool>(
            "unscaledTime", [](const RotateLoop& r) { return r.mode == TimeMode::Unscaled; },
            [](RotateLoop& r, bool on) { r.mode = on ? TimeMode::Unscaled : TimeMode::Scaled; });

    // A skeleton by resource name ("anim/star_bounce") with the animation it starts with.
    registry.type<SkeletonAnimation>()
        .property<std::string>(
            "skeleton", [](const SkeletonAnimation& s) { return s.skeletonName(); },
            [](SkeletonAnimation& s, std::string name) { s.setSkeletonName(std::move(name)); })
        .custom("animation",
                [](SkeletonAnimation& s, const nlohmann::json& v, const BindContext&) {
                    // Returning false before any setter call leaves the component as it was when
                    // the value is not a string.
                    if (!v.is_string()) return false;
                    s.setStartingAnimation(v.get<std::string>(), true);
                    return true;
                })
        .custom("skin", [](SkeletonAnimation& s, const nlohmann::json& v, const BindContext&) {
            if (!v.is_string()) return false;
            s.setStartingSkin(v.get<std::string>());
            return true;
        });

    // A burst of sparks or stars; settings by name, colours as "#rrggbbaa".
    auto burst = registry.type<ParticleBurst>();
    // The builder is captured by reference, which is fine because this helper is used only inside
    // this function.
    auto setting = [&burst](const char* name, auto member) {
        using V = std::remove_reference_t<decltype(std::declval<ParticleSettings&>().*member)>;
        // The member pointer is captured by value because the accessors can be called after this
        // helper has returned. V is the member's type without the reference that decltype adds, so
        // the setter takes its own copy.
        burst.template property<V>(
            name, [member](const ParticleBurst& p) { return p.settings().*member; },
            [member](ParticleBurst& p, V v) { p.settings().*member = v; });
    };
    // These strings are the names layout data must use; renaming a struct member does not require
    // changing them.
    setting("sprite", &ParticleSettings::sprite);
    setting("size", &ParticleSettings::size);
    setting("count", &ParticleSettings::count);
    setting("emitDuration", &ParticleSettings::emitDuration);
    setting("repeatInterval", &ParticleSettings::repeatInterval);
    setting("lifetimeMin", &ParticleSettings::lifetimeMin);
    setting("lifetimeMax", &ParticleSettings::lifetimeMax);
    setting("speedMin", &ParticleSettings::speedMin);
    setting("speedMax", &ParticleSettings::speedMax);
    setting("startScale", &ParticleSettings::startScale);
    setting("endScale", &ParticleSettings::endScale);
    setting("startColor", &ParticleSettings::startColor);
    setting("endColor", &ParticleSettings::endColor);
}

}  // namespace engine
