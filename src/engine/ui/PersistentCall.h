// PersistentCall: a widget callback written in a layout file as "Type.Method" (a button's
// onClick, a toggle's onValueChanged). The target is the component of that type found, at the
// first call, on the widget's object or its parents, else anywhere in the scene; a target path
// in the layout fixes it at load. Fixed arguments come from the layout; otherwise a handler with
// one parameter gets the widget's value (a toggle's bool, a slider's float).
#pragma once

#include <functional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/Component.h"
#include "engine/Object.h"

namespace engine {

class GameObject;

struct PersistentCall {
    std::string handler;     // "Type.Method", as written in the layout
    std::string targetPath;  // optional, relative to the layout root
    nlohmann::json args;     // fixed argument, or null
    Handle<Component> target;
    std::function<bool(const Component&)> accepts;                       // is a component of Type
    std::function<void(Component&, const nlohmann::json&)> call;         // runs Method

    // Finds the target (if needed) and calls. False, logged, when no target exists.
    bool invoke(GameObject& source, const nlohmann::json& value = nullptr);
};

// Runs every call; used by the widgets.
void invokeAll(std::vector<PersistentCall>& calls, GameObject& source, const nlohmann::json& value = nullptr);

}  // namespace engine
