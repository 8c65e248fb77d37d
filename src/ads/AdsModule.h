// The ad layer's wiring: the start of the ad policy.
#pragma once

namespace engine {
class ComponentRegistry;
class Engine;
}  // namespace engine

// Creates the game's ad policy (KpMobileAdImplement, the engine service IAdController) once per
// process, which initialises the mediation core. Its adapters wait for the consent status.
void startAds(engine::Engine& engine);
