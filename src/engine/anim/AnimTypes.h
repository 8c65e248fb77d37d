// registerAnimTypes: the animation and effect components a layout file may name
// (SkeletonAnimation, ParticleBurst, RotateLoop). Called by registerEngineTypes.
#pragma once

namespace engine {

class ComponentRegistry;

void registerAnimTypes(ComponentRegistry& registry);

}  // namespace engine
