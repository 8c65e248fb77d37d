// Registers the popup framework, the popup hub and the main menu components (their layout
// fields and button handlers) with the layout component registry.
#pragma once

namespace engine {
class ComponentRegistry;
}

void registerUiComponents(engine::ComponentRegistry& registry);
