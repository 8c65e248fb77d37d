// AppDisplay: the app's screen: an SDL window (mouse as touch) or an offscreen target for
// headless runs, the renderer and UI systems on it, and the driver's view of both.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/driver/Driver.h"
#include "platform/AppMain.h"

namespace engine {
class Engine;
}

namespace platform {

class AppDisplay {
public:
    AppDisplay(engine::Engine& engine, const AppConfig& config);
    ~AppDisplay();
    // Creates the window or offscreen target and adds the input, layout and render systems.
    bool open();
    // The developer gallery instead of the game; false for an unknown name.
    bool buildDemo(const std::string& name);
    engine::DriverHooks driverHooks();
    // Window only: events in; false once the window was closed.
    bool pumpEvents();
    // One frame of the loop (and a present in a window).
    void frame();
    // Window only: sleeps to the target frame rate.
    void waitForNextFrame();

    // What went wrong while opening (a missing sprite atlas), each naming the file.
    const std::vector<std::string>& problems() const { return problems_; }

private:
    std::vector<std::string> problems_;
    struct State;
    engine::Engine& engine_;
    const AppConfig& config_;
    std::unique_ptr<State> state_;
};

}  // namespace platform
