// ComponentRoles: which UI roles a component plays (graphic, canvas, layout group...), worked
// out once per component and cached by instance id. Layout and raycasts ask this for hundreds
// of components every frame; a cached lookup costs a fraction of a dynamic_cast.
// Main thread only. Systems call forget() when a component is destroyed.
#pragma once

#include <cstdint>

#include "engine/Component.h"
#include "engine/GameObject.h"

namespace engine::roles {

enum Role : uint16_t {
    kLayoutElement = 1 << 0,
    kLayoutGroup = 1 << 1,
    kSizeFitter = 1 << 2,
    kLayoutController = 1 << 3,
    kGraphic = 1 << 4,
    kCanvas = 1 << 5,
    kCanvasGroup = 1 << 6,
    kRectMask = 1 << 7,
};

uint16_t of(const Component& c);
void forget(const Component& c);

// Roles of every component on obj together.
uint16_t onObject(const GameObject& obj);

// The first component on obj with the role (T must be the class the role names, or a base).
template <class T>
T* find(const GameObject& obj, Role role) {
    for (auto& c : obj.components())
        if (of(*c) & role) return static_cast<T*>(c.get());
    return nullptr;
}

}  // namespace engine::roles
