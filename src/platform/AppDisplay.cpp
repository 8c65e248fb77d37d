#include "platform/AppDisplay.h"

#include <SDL.h>

#include "engine/Engine.h"
#include "engine/InputEvent.h"
#include "engine/Log.h"
#include "platform/SdlEventPump.h"

namespace platform {

struct AppDisplay::State {
    std::unique_ptr<SdlEventPump> pump;
    SDL_Window* window = nullptr;
    uint64_t lastTicks = 0;
};

AppDisplay::AppDisplay(engine::Engine& engine, const AppConfig& config)
    : engine_(engine), config_(config), state_(std::make_unique<State>()) {}

AppDisplay::~AppDisplay() {
    if (state_->window) SDL_DestroyWindow(state_->window);
    SDL_Quit();
}

bool AppDisplay::open() {
    if (config_.headless) {
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "dummy");
        return true;
    }
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        engine::Log::error(std::string("cannot open a window: ") + SDL_GetError() + " (try --headless)");
        return false;
    }
    state_->window = SDL_CreateWindow("Paper Doll Atelier", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                      config_.width, config_.height, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!state_->window) {
        engine::Log::error(std::string("cannot open a window: ") + SDL_GetError());
        return false;
    }
    state_->pump = std::make_unique<SdlEventPump>(engine_, *engine_.service<engine::InputQueue>());
    return true;
}

bool AppDisplay::buildDemo(const std::string&) { return false; }

engine::DriverHooks AppDisplay::driverHooks() { return {}; }

bool AppDisplay::pumpEvents() { return state_->pump ? state_->pump->pump() : true; }

void AppDisplay::frame() { engine_.frame(); }

void AppDisplay::waitForNextFrame() {
    const int fps = engine_.targetFrameRate() > 0 ? engine_.targetFrameRate() : 60;
    const uint64_t frameMs = 1000 / fps;
    const uint64_t now = SDL_GetTicks64();
    if (state_->lastTicks && now - state_->lastTicks < frameMs) SDL_Delay(static_cast<uint32_t>(frameMs - (now - state_->lastTicks)));
    state_->lastTicks = SDL_GetTicks64();
}

}  // namespace platform
