// Driver: the automation channel. One JSON request per line in, one JSON answer per line out
// (docs/driver.md). It plays the game through the same paths a player uses: taps and drags are
// pointer events in the engine's input queue, time moves only by "advance" (headless).
// A bad request is answered with {"ok":false,"error":...}; it never stops the game.
#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "engine/Math.h"

namespace engine {

class Engine;
class GameObject;

// What the driver needs from the rendering and UI layers; the app fills these in.
struct DriverHooks {
    // Screen rect (pixels, y down: x, y, w, h) of an object, when it has one on a canvas.
    std::function<std::optional<Rect>(const GameObject&)> screenRect;
    // The object a pointer at this screen position would hit (topmost first), or nullptr.
    std::function<GameObject*(Vec2)> raycast;
    // Renders what the screen shows into a PNG file; returns width and height, or an error text.
    std::function<std::optional<std::pair<int, int>>(const std::string& file, std::string& error)> screenshot;
    // Extra per-object fields for "get" (text, sprite, color, interactable...).
    std::function<void(const GameObject&, nlohmann::json&)> describe;
    // Handler names ("Type.Method") bound to a button on this object, if any.
    std::function<std::vector<std::string>(const GameObject&)> handlers;
    // Label text on this object, if any.
    std::function<std::optional<std::string>(const GameObject&)> text;
    // Runs one frame of the loop (frame + present in a window); defaults to Engine::frame.
    std::function<void()> frame;
};

class Driver {
public:
    Driver(Engine& engine, DriverHooks hooks);

    // One request line -> one answer line (no trailing newline).
    std::string handleLine(std::string_view line);
    nlohmann::json handle(const nlohmann::json& request);
    bool quitRequested() const { return quit_; }

    // A request kind of a service outside the engine (the desktop ad network's "ads-set"...):
    // it answers like the built-in ones ({"ok":true,...} or {"ok":false,"error":...}).
    using Command = std::function<nlohmann::json(const nlohmann::json& request)>;
    void addCommand(std::string name, Command command);

private:
    nlohmann::json cmdAdvance(const nlohmann::json& r);
    nlohmann::json cmdTree(const nlohmann::json& r);
    nlohmann::json cmdFind(const nlohmann::json& r);
    nlohmann::json cmdGet(const nlohmann::json& r);
    nlohmann::json cmdTap(const nlohmann::json& r);
    nlohmann::json cmdDrag(const nlohmann::json& r);
    nlohmann::json cmdType(const nlohmann::json& r);
    nlohmann::json cmdKey(const nlohmann::json& r);
    nlohmann::json cmdPrefsGet(const nlohmann::json& r);
    nlohmann::json cmdPrefsSet(const nlohmann::json& r);
    nlohmann::json cmdScreenshot(const nlohmann::json& r);
    nlohmann::json cmdApp(const nlohmann::json& r);

    GameObject* resolveTarget(const nlohmann::json& r, std::string& error);
    void step(int frames);
    void pushPointer(int type, Vec2 pos);

    Engine& engine_;
    DriverHooks hooks_;
    bool quit_ = false;
    std::map<std::string, Command, std::less<>> commands_;
};

}  // namespace engine
