// ServicesModule: wires the service layer into an engine. registerServices() registers the
// game's sides of the platform SDKs (attribution, the social bridge's event sink) and the ad core's
// cover and toast (KpCommonCover) as the engine services the
// rest of the game calls; call it after the platform services are set and before registerCore
// (whose inert stand-ins only fill what is still missing).
#pragma once

namespace engine {
class Engine;
}

void registerServices(engine::Engine& engine);
