/*
 * Looks up component types by name and resolves "Type.Method" names to handlers, with nullptr for
 * not found.
 */
#include "engine/layout/ComponentRegistry.h"

namespace engine {

const ComponentRegistry::Type* ComponentRegistry::find(std::string_view name) const {
    auto it = types_.find(name);
    return it == types_.end() ? nullptr : it->second.get();
}

const ComponentRegistry::Handler* ComponentRegistry::findHandler(std::string_view qualified, const Type** type) const {
    // The last dot splits the name: "A.B.Run" gives type "A.B" and method "Run". type is set
    // before the method lookup, so a caller can tell an unknown type from an unknown method.
    const size_t dot = qualified.rfind('.');
    if (type) *type = nullptr;
    if (dot == std::string_view::npos) return nullptr;
    const Type* t = find(qualified.substr(0, dot));
    if (type) *type = t;
    if (!t) return nullptr;
    auto it = t->handlers.find(qualified.substr(dot + 1));
    return it == t->handlers.end() ? nullptr : &it->second;
}

std::vector<std::string> ComponentRegistry::typeNames() const {
    std::vector<std::string> out;
    for (auto& [n, t] : types_) out.push_back(n);
    return out;
}

}  // namespace engine
