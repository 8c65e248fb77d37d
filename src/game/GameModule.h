// GameModule: registers the game's scenes, component types and layouts with an engine.
// The binary, the driver tests and the benchmarks all build the game through this one call.
#pragma once

namespace engine {
class Engine;
}

namespace game {

struct GameOptions {
    bool headless = false;
    // A profile that has no tutorial index yet starts with the tutorial finished (tests and
    // tools that are not about the tutorial).
    bool skipTutorial = false;
};

// Registers the five scenes by build index: 0 splash, 1 doll maker, 2 decoration,
// 3 main menu, 4 battle.
void registerGame(engine::Engine& engine, const GameOptions& options = {});

}  // namespace game
