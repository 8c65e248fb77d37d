// CoreModule: wires the game core into an engine. registerCore() installs stand-ins for every
// subsystem service the core calls that is not registered yet (ads, remote config, sound,
// social and attribution sinks, Android runtime) and the analytics sender; call it once after
// the platform services are set and before scene 0 is built. createCorePersistentObjects()
// builds the first scene's persistent game manager; call it from scene 0's factory.
#pragma once

#include <string>

namespace engine {
class Engine;
}
class GameManagerData;

struct CoreOptions {
    // Resources read when the game manager is created (missing ones are logged, not fatal).
    std::string tipsResource = "text/LoadingTips";
    std::string backgroundDefaultResource = "catalogue/BackgroundDecoreDefault";
    // Start the game as soon as scene 0 is built (instead of the 5 s fallback).
    bool startAtOnce = false;
};

void registerCore(engine::Engine& engine, const CoreOptions& options = {});

// The "GameManager" object with its GameManagerData, marked to survive scene loads. A second
// call while a manager lives returns the live one.
GameManagerData* createCorePersistentObjects(engine::Engine& engine);
