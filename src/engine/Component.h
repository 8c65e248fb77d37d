// Component: behaviour attached to a game object.
//
// The engine drives the lifecycle; a component only overrides the hooks it needs (all empty by
// default, never call the base):
//   awake()        once, when the object is first active in the hierarchy (or at once on add)
//   onEnable()     each time it becomes enabled and active in the hierarchy
//   start()        once, before its first update()
//   update()       every frame, then lateUpdate() after every update() of the frame
//   onDisable()    each time it stops being enabled and active (also before onDestroy)
//   onDestroy()    once, at the end of the frame in which it (or its object) was destroyed
//   onApplicationPause(paused) / onApplicationFocus(focused) / onApplicationQuit()
// Components are owned by their game object (unique_ptr); others keep a Handle<T>.
#pragma once

#include <cstdint>

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/Object.h"

namespace engine {

class Engine;
class GameObject;
class Transform;
class Routine;
struct RoutineId;

// Which clock a delayed call or wait follows.
enum class TimeMode { Scaled, Unscaled };

class Component : public Object {
public:
    Component() = default;
    ~Component() override;

    GameObject* gameObject() const { return owner_; }
    Transform& transform() const;
    Engine& engine() const;

    // Type name used by layouts and the automation driver ("DollCell").
    virtual const char* typeName() const { return "Component"; }
    // A copy for instantiate(); components declared with PD_COMPONENT copy themselves.
    virtual std::unique_ptr<Component> clone() const { return nullptr; }
    // After instantiate(): handles that pointed into the original tree are redirected to the copy.
    virtual void remapHandles(const std::function<HandleTable::Id(HandleTable::Id)>& /*map*/) {}

    bool enabled() const { return enabled_; }
    void setEnabled(bool on);

    // The UI roles of this component (engine::roles), worked out once: kRolesUnknown until then.
    static constexpr uint16_t kRolesUnknown = 0xffff;
    uint16_t cachedRoles() const { return cachedRoles_; }
    void setCachedRoles(uint16_t roles) const { cachedRoles_ = roles; }
    bool isActiveAndEnabled() const;

    // --- delayed calls by name (the scheduler keys them by owner and name) -----
    void invoke(std::string_view name, float delaySeconds, std::function<void()> fn,
                TimeMode mode = TimeMode::Scaled);
    void invokeRepeating(std::string_view name, float delaySeconds, float intervalSeconds,
                         std::function<void()> fn, TimeMode mode = TimeMode::Scaled);
    void cancelInvoke(std::string_view name);
    void cancelInvoke();  // every delayed call of this component
    bool isInvoking(std::string_view name) const;
    bool isInvoking() const;

    // --- frame-stepped routines (C++20 coroutines, see Routine.h) -------------
    // A routine stops when this component's object is deactivated or destroyed.
    RoutineId startCoroutine(Routine routine);
    void stopCoroutine(RoutineId id);
    void stopAllCoroutines();

    // --- lifecycle hooks ---------------------------------------------------
    virtual void awake() {}
    virtual void onEnable() {}
    virtual void start() {}
    virtual void update() {}
    virtual void lateUpdate() {}
    virtual void onDisable() {}
    virtual void onDestroy() {}
    virtual void onApplicationPause(bool /*paused*/) {}
    virtual void onApplicationFocus(bool /*focused*/) {}
    virtual void onApplicationQuit() {}

protected:
    Component(const Component& other);  // for clone(): copies settings, not identity

private:
    friend class GameObject;
    friend class Engine;

    GameObject* owner_ = nullptr;
    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool enabledCalled_ = false;  // onEnable ran and onDisable has not yet
    bool destroyed_ = false;
    mutable uint16_t cachedRoles_ = kRolesUnknown;
};

// Declares the type name and the copy used by instantiate(). Use inside the class body.
#define PD_COMPONENT(Type)                                                        \
public:                                                                           \
    static constexpr const char* kTypeName = #Type;                              \
    const char* typeName() const override { return kTypeName; }                   \
    std::unique_ptr<::engine::Component> clone() const override {                 \
        return std::unique_ptr<::engine::Component>(new Type(*this));             \
    }                                                                             \
                                                                                  \
private:

}  // namespace engine

// Same as PD_COMPONENT for components that cannot be copied (instantiate() skips them, logged).
#define PD_COMPONENT_NOCLONE(Type)                                                \
public:                                                                           \
    static constexpr const char* kTypeName = #Type;                              \
    const char* typeName() const override { return kTypeName; }                   \
                                                                                  \
private:
