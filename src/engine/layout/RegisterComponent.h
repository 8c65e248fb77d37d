// PD_REGISTER_COMPONENT: a component lists its layout fields and button handlers in its own .cpp,
// next to the code they belong to, and no central list has to know it:
//
//   // DollCell.cpp
//   PD_REGISTER_COMPONENT(DollCell) {
//       bind.field("isAddButton", &DollCell::isAddButton)
//           .handler("OnClick", &DollCell::OnClick);
//   }
//
// `bind` is the registry's TypeBuilder<DollCell> (field, property, custom, handler; see
// ComponentRegistry.h). Each use adds a binder to a program-wide list at start-up;
// addRegisteredComponents(registry) runs every binder of the linked program once per registry
// (the app and the tests call it after registerEngineTypes). The game library is linked whole,
// so a component that only layouts name is still in the program.
#pragma once

#include "engine/layout/ComponentRegistry.h"

namespace engine {

using ComponentBinder = void (*)(ComponentRegistry&);

// Adds a binder to the list (called at static initialisation by PD_REGISTER_COMPONENT).
bool enlistComponent(const char* typeName, ComponentBinder binder);
// Runs every listed binder into the registry, in type-name order; a second call on the same
// registry does nothing.
void addRegisteredComponents(ComponentRegistry& registry);
// The type names listed so far (for tests and tools).
std::vector<std::string> registeredComponentNames();

}  // namespace engine

#define PD_REGISTER_COMPONENT(Type)                                                      \
    static void pdBind_##Type(engine::ComponentRegistry::TypeBuilder<Type>& bind);        \
    [[maybe_unused]] static const bool pdListed_##Type =                                  \
        engine::enlistComponent(#Type, [](engine::ComponentRegistry& registry) {          \
            auto builder = registry.type<Type>();                                         \
            pdBind_##Type(builder);                                                       \
        });                                                                               \
    static void pdBind_##Type([[maybe_unused]] engine::ComponentRegistry::TypeBuilder<Type>& bind)
