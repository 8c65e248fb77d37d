// The ad layer's wiring: its layout components and the start of the ad policy.
#pragma once

namespace engine {
class ComponentRegistry;
class Engine;
}  // namespace engine

// NativeAdPanel and the other ad components that layouts may name.
void registerAdsComponents(engine::ComponentRegistry& registry);
// Creates the game's ad policy (KpMobileAdImplement, the engine service IAdController) once per
// process, which initialises the mediation core. Its adapters wait for the consent status.
void startAds(engine::Engine& engine);
