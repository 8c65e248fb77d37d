// runHook: calls one lifecycle hook of a component; an exception is logged with the component's
// type and path, and the work around the call (a frame, a build, a destroy) goes on.
// Engine internals only (Engine.cpp, GameObject.cpp).
#pragma once

#include <exception>
#include <string>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Log.h"

namespace engine::detail {

template <class Fn>
void runHook(Component* c, const char* hook, Fn&& fn) {
    try {
        fn();
    } catch (const std::exception& ex) {
        Log::error(std::string(c->typeName()) + "." + hook + " on '" +
                   (c->gameObject() ? c->gameObject()->path() : std::string("?")) + "' threw: " + ex.what());
    } catch (...) {
        Log::error(std::string(c->typeName()) + "." + hook + " threw");
    }
}

}  // namespace engine::detail
