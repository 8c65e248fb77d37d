/*
 * Gathers binders in one program-wide list and later runs them against a registry. Running them
 * does not use the list up, so each new registry receives the full set.
 */
#include "engine/layout/RegisterComponent.h"

#include <algorithm>
#include <utility>

namespace engine {

namespace {
// Built on first use, so enlisting from any translation unit's static initialisation is safe.
std::vector<std::pair<std::string, ComponentBinder>>& binders() {
    static std::vector<std::pair<std::string, ComponentBinder>> list;
    return list;
}
}  // namespace

bool enlistComponent(const char* typeName, ComponentBinder binder) {
    binders().emplace_back(typeName, binder);
    // The result exists so that a static variable's initialiser can make the call.
    return true;
}

void addRegisteredComponents(ComponentRegistry& registry) {
    if (!registry.markRegisteredComponentsAdded()) return;
    // Sorting a copy by name makes the binding order independent of the order in which translation
    // units were initialised.
    auto list = binders();
    std::stable_sort(list.begin(), list.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    for (auto& [name, bind] : list) bind(registry);
}

std::vector<std::string> registeredComponentNames() {
    std::vector<std::string> out;
    for (auto& [name, bind] : binders()) out.push_back(name);
    std::sort(out.begin(), out.end());
    return out;
}

}  // namespace engine
