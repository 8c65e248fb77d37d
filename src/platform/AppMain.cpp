#include "platform/AppMain.h"

#include <cstdlib>
#include <string>

#include "engine/Engine.h"
#include "game/GameModule.h"

namespace platform {

int appMain(int argc, char** argv) {
    int frames = 60;
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        if (a == "--frames" && i + 1 < argc) frames = std::atoi(argv[++i]);
    }
    engine::Engine engine;
    game::registerGame(engine);
    engine.loadSceneNow(0);
    engine.runFrames(frames);
    return 0;
}

}  // namespace platform
