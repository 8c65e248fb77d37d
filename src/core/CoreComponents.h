// CoreComponents: the game core's component types for layout files (fields bound by path,
// button handlers by "Type.Method"). Called by registerCore when the engine has a registry.
#pragma once

namespace engine {
class ComponentRegistry;
}

void registerCoreComponents(engine::ComponentRegistry& registry);
