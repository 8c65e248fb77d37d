/*
 * Finds an object by root name or slash path, skipping roots pending destruction; if one root
 * lacks the rest, a later namesake is tried.
 */
#include "engine/Scene.h"

#include "engine/GameObject.h"

namespace engine {

GameObject* Scene::find(std::string_view path) const {
    const size_t slash = path.find('/');
    const std::string_view rootName = path.substr(0, slash);
    for (auto& r : roots_) {
        if (r->name() != rootName || r->isPendingDestroy()) continue;
        if (slash == std::string_view::npos) return r.get();
        if (GameObject* g = r->find(path.substr(slash + 1))) return g;
    }
    return nullptr;
}

}  // namespace engine
