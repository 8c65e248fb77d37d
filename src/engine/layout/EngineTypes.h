// registerEngineTypes: puts every engine UI, layout and render element type into the registry
// under its type name, with the fields a layout file may set (see docs/layouts.md). The app
// calls it once at start-up, before the game registers its own components.
#pragma once

namespace engine {

class ComponentRegistry;

void registerEngineTypes(ComponentRegistry& registry);

}  // namespace engine
