// The loading overlay's view (Overlays/LoadingOverlay): built once under the game manager and
// handed to it, which shows it on every scene change, fills its bar, picks its backdrop, look and
// tip. Nothing happens when the manager already has one.
#pragma once

namespace engine {
class Engine;
}
class GameManagerData;

void attachLoadingOverlay(engine::Engine& engine, GameManagerData& gm);
