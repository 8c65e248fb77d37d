/*
 * Resolves the component a layout handler belongs to and calls it. invoke searches from the source
 * object up through its parents, then through the active roots, and stores what it finds in
 * target. invokeAll runs a whole list on a copy and writes the found targets back.
 */
#include "engine/ui/PersistentCall.h"

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"

namespace engine {

namespace {
Component* findOn(const GameObject& obj, const PersistentCall& pc) {
    for (auto& c : obj.components())
        if (pc.accepts(*c)) return c.get();
    return nullptr;
}
Component* findBelow(const GameObject& obj, const PersistentCall& pc) {
    if (Component* c = findOn(obj, pc)) return c;
    for (auto& ch : obj.children())
        if (Component* c = findBelow(*ch, pc)) return c;
    return nullptr;
}
}  // namespace

bool PersistentCall::invoke(GameObject& source, const nlohmann::json& value) {
    if (!call || !accepts) return false;
    Component* t = target.get();
    if (!t) {
        for (GameObject* o = &source; o && !t; o = o->parent()) t = findOn(*o, *this);
        // The roots are visited to the end, so the !t test is what keeps the first match.
        if (!t) source.engine().forEachRoot([&](GameObject& r) {
            if (!t && r.activeInHierarchy()) t = findBelow(r, *this);
        });
        if (!t) {
            Log::errorf("'", source.path(), "': no component for handler ", handler);
            return false;
        }
        // With a targetPath the result is not stored, so the search repeats while target is empty.
        if (targetPath.empty()) target = t;
    }
    // Fixed args win over the widget's value: args 3 on a toggle passes 3, not its bool.
    call(*t, args.is_null() ? value : args);
    return true;
}

void invokeAll(std::vector<PersistentCall>& calls, GameObject& source, const nlohmann::json& value) {
    // A handler may rebind the widget's calls (a popup re-opening): run over a copy.
    auto copy = calls;
    for (auto& c : copy) {
        c.invoke(source, value);
    }
    // Keep the targets found on the copy.
    for (size_t i = 0; i < calls.size() && i < copy.size(); ++i)
        if (calls[i].handler == copy[i].handler && !calls[i].target) calls[i].target = copy[i].target;
}

}  // namespace engine
