// paperdoll: the game binary. See README.md and docs/driver.md.
#include "engine/Engine.h"
#include "game/GameModule.h"
#include "game/StartupAssets.h"
#include "platform/AppMain.h"

// Hands control to the platform's app loop with a setup callback that registers the game, then
// returns the asset problems found; any entry keeps the first scene from loading.
int main(int argc, char** argv) {
    return platform::appMain(argc, argv, [](engine::Engine& engine, const platform::AppConfig& config) {
        game::GameOptions options;
        options.headless = config.headless;
        options.skipTutorial = config.skipTutorial;
        game::registerGame(engine, options);
        return game::checkStartupAssets(engine.resources());
    });
}
