/*
 * Gives components their shared services by forwarding to the owner object and the engine. Delayed
 * calls go to the scheduler and coroutines to the routine system, both registered under this
 * component, so the cancel and stop-all calls touch only its own.
 */
#include "engine/Component.h"

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Routine.h"
#include "engine/Routines.h"
#include "engine/Scheduler.h"

namespace engine {

// The owner and the lifecycle flags start fresh, so a copy goes through its own awake and start.
Component::Component(const Component& other) : Object(), enabled_(other.enabled_) { name_ = other.name_; }

Component::~Component() = default;

Transform& Component::transform() const { return owner_->transform(); }

// owner_ is null until the component is attached, so nothing that needs the engine, delayed calls
// included, may be used in a constructor.
Engine& Component::engine() const { return owner_->engine(); }

void Component::setEnabled(bool on) {
    if (enabled_ == on) return;
    enabled_ = on;
    // On an inactive object only the flag changes; no hook runs now.
    if (!owner_ || !owner_->activeInHierarchy() || destroyed_) return;
    if (on)
        owner_->enableComponent(this);
    else
        owner_->disableComponent(this);
}

bool Component::isActiveAndEnabled() const {
    return enabled_ && !destroyed_ && owner_ && owner_->activeInHierarchy();
}

void Component::invoke(std::string_view name, float delaySeconds, std::function<void()> fn, TimeMode mode) {
    engine().scheduler().schedule(this, name, delaySeconds, -1.0f, std::move(fn), mode);
}

void Component::invokeRepeating(std::string_view name, float delaySeconds, float intervalSeconds,
                                std::function<void()> fn, TimeMode mode) {
    engine().scheduler().schedule(this, name, delaySeconds, intervalSeconds, std::move(fn), mode);
}

void Component::cancelInvoke(std::string_view name) { engine().scheduler().cancel(this, name); }

void Component::cancelInvoke() { engine().scheduler().cancelAll(this); }

bool Component::isInvoking(std::string_view name) const { return engine().scheduler().isPending(this, name); }

bool Component::isInvoking() const { return engine().scheduler().isPending(this); }

RoutineId Component::startCoroutine(Routine routine) { return engine().routines().start(this, std::move(routine)); }

void Component::stopCoroutine(RoutineId id) { engine().routines().stop(id); }

void Component::stopAllCoroutines() { engine().routines().stopAll(this); }

}  // namespace engine
