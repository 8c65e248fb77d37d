// Registers the doll maker's components (doll picture, screen, catalogue, item buttons) with
// the layout component registry.
#pragma once

namespace engine {
class ComponentRegistry;
}

void registerDollmakerComponents(engine::ComponentRegistry& registry);
