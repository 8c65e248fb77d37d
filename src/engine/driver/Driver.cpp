/*
 * Parses a request, picks a command by name and builds a JSON answer, turning exceptions thrown by
 * commands into error answers. Commands that look at objects share walk() or resolveTarget(), and
 * those that need the UI or the renderer go through the optional hooks. Input commands put events
 * in the engine's queue and then run frames through step(), so the game has had a chance to react
 * before the answer is built. The engine and the hooks are shared by all commands, so the effects
 * of one request are visible to the next.
 */
#include "engine/driver/Driver.h"

#include <cmath>
#include <filesystem>
#include <optional>

#include "engine/Engine.h"
#include "engine/InputEvent.h"
#include "engine/PrefStore.h"
#include "engine/driver/DriverDevices.h"

namespace engine {

using json = nlohmann::json;

namespace {

json fail(std::string message) { return json{{"ok", false}, {"error", std::move(message)}}; }

json okAnswer() { return json{{"ok", true}}; }

// Every object of the active and the persistent scene, depth first in sibling order.
void walk(Engine& e, const std::function<void(GameObject&)>& fn) {
    // A std::function rather than auto, because the lambda has to call itself by name. The child
    // count is read again on each turn, so fn may run between children without a stale bound.
    std::function<void(GameObject&)> rec = [&](GameObject& o) {
        fn(o);
        for (size_t i = 0; i < o.childCount(); ++i) rec(*o.child(i));
    };
    e.forEachRoot(rec);
}

json componentNames(const GameObject& o) {
    json list = json::array();
    for (auto& c : o.components()) list.push_back(c->typeName());
    return list;
}

bool hasComponentType(const GameObject& o, std::string_view type) {
    for (auto& c : o.components())
        if (type == c->typeName()) return true;
    return false;
}

}  // namespace

Driver::Driver(Engine& engine, DriverHooks hooks) : engine_(engine), hooks_(std::move(hooks)) {}

// Parsing has its own try block, since handle() only sees valid JSON. A line that fails to parse
// gets an answer without an id, as none could be read from it.
std::string Driver::handleLine(std::string_view line) {
    json request;
    try {
        request = json::parse(line);
    } catch (const std::exception& ex) {
        return fail(std::string("bad request: ") + ex.what()).dump(-1, ' ', false, json::error_handler_t::replace);
    }
    json answer = handle(request);
    // The id is echoed as it came, whatever its JSON type, so a client can pair answers with
    // requests. It is set last and so replaces an id a command may have put in its answer.
    if (request.is_object() && request.contains("id")) answer["id"] = request["id"];
    // Invalid UTF-8 in game text must not break the channel.
    return answer.dump(-1, ' ', false, json::error_handler_t::replace);
}

// The shape checks come before the try block, and from there a throw in a command, such as a JSON
// type mismatch, becomes an error prefixed with the command's name. Commands can therefore use
// throwing conversions for optional fields.
json Driver::handle(const json& r) {
    if (!r.is_object()) return fail("a request is a JSON object");
    if (!r.contains("cmd") || !r["cmd"].is_string()) return fail("missing \"cmd\"");
    const std::string cmd = r["cmd"];
    try {
        if (cmd == "ping") return json{{"ok", true}, {"pong", true}};
        if (cmd == "quit") {
            // Only raises the driver's own flag, which quitRequested() reports; the engine is not
            // told, and this request still gets its answer.
            quit_ = true;
            return okAnswer();
        }
        if (cmd == "advance") return cmdAdvance(r);
        if (cmd == "scene") return json{{"ok", true}, {"index", engine_.activeSceneIndex()}};
        if (cmd == "tree") return cmdTree(r);
        if (cmd == "find") return cmdFind(r);
        if (cmd == "get") return cmdGet(r);
        if (cmd == "tap") return cmdTap(r);
        if (cmd == "drag") return cmdDrag(r);
        if (cmd == "type") return cmdType(r);
        if (cmd == "key") return cmdKey(r);
        if (cmd == "prefs-get") return cmdPrefsGet(r);
        if (cmd == "prefs-set") return cmdPrefsSet(r);
        if (cmd == "prefs-delete") {
            if (!r.contains("key") || !r["key"].is_string()) return fail("missing \"key\"");
            engine_.prefs().deleteKey(r["key"].get<std::string>());
            return okAnswer();
        }
        if (cmd == "prefs-keys") return json{{"ok", true}, {"keys", engine_.prefs().keys()}};
        if (cmd == "screenshot") return cmdScreenshot(r);
        if (cmd == "app") return cmdApp(r);
        if (cmd == "sounds") return driverSounds(engine_, r);
        if (cmd == "safe-area") return driverSafeArea(engine_, r);
        // Added commands are looked up after the built-in names, so one registered as "tap" would
        // not be reached.
        if (auto it = commands_.find(cmd); it != commands_.end()) return it->second(r);
    } catch (const std::exception& ex) {
        return fail(cmd + ": " + ex.what());
    }
    return fail("unknown cmd \"" + cmd + "\"");
}

// Registering a name again replaces the earlier command.
void Driver::addCommand(std::string name, Command command) { commands_[std::move(name)] = std::move(command); }

// Stops early once the engine wants to quit, so fewer frames than asked may run. The frame hook
// runs in place of engine_.frame(), not in addition to it.
void Driver::step(int frames) {
    for (int i = 0; i < frames && !engine_.quitRequested(); ++i) {
        if (hooks_.frame)
            hooks_.frame();
        else
            engine_.frame();
    }
}

json Driver::cmdAdvance(const json& r) {
    if (r.contains("frames")) {
        // Read as long long so that a huge number is refused by the range check before the
        // narrowing to int below. 0 is accepted and just reports the current times.
        if (!r["frames"].is_number_integer() || r["frames"].get<long long>() < 0 ||
            r["frames"].get<long long>() > 10'000'000)
            return fail("\"frames\" must be an integer from 0 to 10000000");
        step(r["frames"].get<int>());
    } else if (r.contains("seconds")) {
        if (!r["seconds"].is_number()) return fail("\"seconds\" must be a number");
        const double s = r["seconds"].get<double>();
        // Written as a negated comparison so that NaN is refused as well.
        if (!(s >= 0) || s > 100000) return fail("\"seconds\" must be from 0 to 100000");
        // The small slack absorbs rounding in the summed frame times. Ten steps of 0.1 add up to
        // 0.9999999999999999, which would otherwise cost an eleventh frame for "seconds": 1. The
        // loop relies on each frame moving the clock forward.
        const double end = engine_.clock().now() + s - 1e-9;
        while (engine_.clock().now() < end && !engine_.quitRequested()) step(1);
    } else {
        return fail("advance needs \"frames\" or \"seconds\"");
    }
    return json{{"ok", true},
                {"frame", engine_.time().frameCount()},
                {"time", engine_.time().unscaledTime()},
                {"gameTime", engine_.time().time()}};
}

json Driver::cmdTree(const json& r) {
    // A big scene (a photo of thousands of items) can be read in pages: "from" skips that many
    // objects, "count" bounds the answer; "next" is the "from" of the following page.
    auto number = [&](const char* key, long long fallback) -> std::optional<long long> {
        // An absent key gives the fallback and an unusable value gives nullopt. Negative input is
        // refused, so a count of -1 can only mean that no limit was given.
        if (!r.contains(key)) return fallback;
        if (!r[key].is_number_integer() || r[key].get<long long>() < 0) return std::nullopt;
        return r[key].get<long long>();
    };
    const auto from = number("from", 0), count = number("count", -1);
    if (!from || !count) return fail("\"from\" and \"count\" must be whole numbers from 0");
    json nodes = json::array();
    long long index = 0;
    walk(engine_, [&](GameObject& o) {
        // Objects outside the page are counted too, which makes "total" the size of the whole walk
        // and keeps page positions stable while the scene is unchanged.
        const long long i = index++;
        if (i < *from || (*count >= 0 && i - *from >= *count)) return;
        nodes.push_back({{"path", o.path()}, {"active", o.activeInHierarchy()}, {"components", componentNames(o)}});
    });
    json answer{{"ok", true}, {"nodes", std::move(nodes)}, {"total", index}};
    // With 25 objects, from 10 and count 10 list indexes 10 to 19 and give next 20; from 20 then
    // lists the last five and has no "next", because 30 is past the end.
    if (*count >= 0 && *from + *count < index) answer["next"] = *from + *count;
    return answer;
}

// Builds one predicate from the first usable key in the order path, component, handler, text, and
// ignores the rest. A key of the wrong type is passed over like an absent one. No match is still
// an ok answer, with an empty list.
json Driver::cmdFind(const json& r) {
    const bool all = r.value("all", false);
    json paths = json::array();
    std::function<bool(GameObject&)> match;
    if (r.contains("path") && r["path"].is_string()) {
        const std::string p = r["path"];
        // Captured by value, since the predicate runs after this block's string is gone.
        match = [p](GameObject& o) { return o.path() == p; };
    } else if (r.contains("component") && r["component"].is_string()) {
        const std::string t = r["component"];
        match = [t](GameObject& o) { return hasComponentType(o, t); };
    } else if (r.contains("handler") && r["handler"].is_string()) {
        const std::string h = r["handler"];
        match = [this, h](GameObject& o) {
            // Without the hook no object matches, so the search comes back empty rather than
            // failing.
            if (!hooks_.handlers) return false;
            for (auto& name : hooks_.handlers(o))
                if (name == h) return true;
            return false;
        };
    } else if (r.contains("text") && r["text"].is_string()) {
        const std::string t = r["text"];
        match = [this, t](GameObject& o) {
            if (!hooks_.text) return false;
            auto s = hooks_.text(o);
            return s && *s == t;
        };
    } else {
        return fail("find needs one of \"path\", \"component\", \"handler\", \"text\"");
    }
    walk(engine_, [&](GameObject& o) {
        // "all" admits inactive objects but not those waiting to be destroyed. The predicate comes
        // last, so hooks run only for objects that passed the other tests.
        if ((all || o.activeInHierarchy()) && !o.isPendingDestroy() && match(o)) paths.push_back(o.path());
    });
    return json{{"ok", true}, {"paths", paths}};
}

// A path wins over a handler. On failure it returns nullptr with the reason in error, ready for
// fail(). The handler search takes active objects only, while the path branch makes no such check,
// so cmdTap() tests for it itself.
GameObject* Driver::resolveTarget(const json& r, std::string& error) {
    if (r.contains("path") && r["path"].is_string()) {
        GameObject* o = engine_.find(r["path"].get<std::string>());
        if (!o) error = "no object at path \"" + r["path"].get<std::string>() + "\"";
        return o;
    }
    if (r.contains("handler") && r["handler"].is_string()) {
        const std::string h = r["handler"];
        GameObject* found = nullptr;
        walk(engine_, [&](GameObject& o) {
            // The walk cannot be cut short, so later objects are skipped once one is found and the
            // first in walk order wins.
            if (found || !o.activeInHierarchy() || !hooks_.handlers) return;
            for (auto& name : hooks_.handlers(o))
                if (name == h) found = &o;
        });
        if (!found) error = "no active button with handler \"" + h + "\"";
        return found;
    }
    error = "needs \"path\" or \"handler\"";
    return nullptr;
}

json Driver::cmdGet(const json& r) {
    std::string error;
    GameObject* o = resolveTarget(r, error);
    if (!o) return fail(error);
    const Transform& t = o->transform();
    const Vec3 p = t.position();
    const Vec2 s = t.lossyScale();
    json a{{"ok", true},
           {"path", o->path()},
           {"active", o->activeSelf()},
           {"activeInHierarchy", o->activeInHierarchy()},
           {"components", componentNames(*o)},
           {"position", {p.x, p.y, p.z}},
           {"localPosition", {t.localPosition().x, t.localPosition().y, t.localPosition().z}},
           {"scale", {t.localScale().x, t.localScale().y, t.localScale().z}},
           {"worldScale", {s.x, s.y}},
           {"rotation", t.localRotation()},
           {"children", o->childCount()}};
    // "rect" is left out when there is no hook or the object has no screen rect.
    if (hooks_.screenRect)
        if (auto rect = hooks_.screenRect(*o)) a["rect"] = {rect->x, rect->y, rect->w, rect->h};
    // Runs last, so the hook can add fields or replace those set above.
    if (hooks_.describe) hooks_.describe(*o, a);
    return a;
}

// The type is passed as an int, which keeps InputEvent.h out of Driver.h. Without a queue the
// event is dropped silently, so callers check for the service first.
void Driver::pushPointer(int type, Vec2 pos) {
    auto* q = engine_.service<InputQueue>();
    if (!q) return;
    InputEvent e;
    e.type = static_cast<InputEventType>(type);
    e.position = pos;
    q->push(e);
}

json Driver::cmdTap(const json& r) {
    if (!engine_.service<InputQueue>() || !hooks_.raycast) return fail("tap: not available yet (no input system)");
    Vec2 at;
    GameObject* target = nullptr;
    // Coordinates win over a target, but only as a pair; a lone "x" falls through to the path or
    // handler lookup.
    if (r.contains("x") && r.contains("y")) {
        if (!r["x"].is_number() || !r["y"].is_number()) return fail("\"x\" and \"y\" must be numbers");
        at = {r["x"].get<float>(), r["y"].get<float>()};
    } else {
        std::string error;
        target = resolveTarget(r, error);
        if (!target) return fail(error);
        if (!target->activeInHierarchy()) return fail("\"" + target->path() + "\" is not active");
        auto rect = hooks_.screenRect ? hooks_.screenRect(*target) : std::nullopt;
        if (!rect) return fail("\"" + target->path() + "\" has no screen rect");
        at = rect->center();
    }
    GameObject* hit = hooks_.raycast(at);
    // The path is copied before any frame runs, because the object may be gone by the time the
    // answer is built. After the tap the hit pointer is only compared with null.
    const std::string hitPath = hit ? hit->path() : "";
    // Decided before the tap: the tap itself may destroy both (a close button).
    const bool reached = target && hit && (hit == target || hit->isChildOf(target) || target->isChildOf(hit));
    // Down and up get a frame each, so the game sees a press and a release in separate frames.
    pushPointer(static_cast<int>(InputEventType::PointerDown), at);
    step(1);
    pushPointer(static_cast<int>(InputEventType::PointerUp), at);
    step(1);
    json a{{"ok", true}, {"x", at.x}, {"y", at.y}, {"hit", hit ? json(hitPath) : json(nullptr)}};
    // Given only for a tap aimed at an object; with bare coordinates there is nothing to compare
    // the hit with.
    if (target) a["reached"] = reached;
    return a;
}

json Driver::cmdDrag(const json& r) {
    if (!engine_.service<InputQueue>()) return fail("drag: not available yet (no input system)");
    if (!r.contains("from") || !r.contains("to") || !r["from"].is_array() || !r["to"].is_array() ||
        r["from"].size() != 2 || !r["from"][0].is_number() || !r["from"][1].is_number() || r["to"].size() != 2 ||
        !r["to"][0].is_number() || !r["to"][1].is_number())
        return fail("drag needs \"from\":[x,y] and \"to\":[x,y]");
    const Vec2 from{r["from"][0].get<float>(), r["from"][1].get<float>()};
    const Vec2 to{r["to"][0].get<float>(), r["to"][1].get<float>()};
    // Defaults to 10. A value that is not a number throws here and handle() reports it.
    int frames = r.value("frames", 10);
    if (frames < 1 || frames > 100000) return fail("\"frames\" must be from 1 to 100000");
    pushPointer(static_cast<int>(InputEventType::PointerDown), from);
    step(1);
    // Starts at 1 because the press already happened at the start point. From x 0 to 100 in 4
    // frames, the moves land on 25, 50, 75 and 100, so the release adds no motion. Counting press
    // and release, a full drag runs frames + 2 frames.
    for (int i = 1; i <= frames; ++i) {
        pushPointer(static_cast<int>(InputEventType::PointerMove), Vec2::lerp(from, to, float(i) / float(frames)));
        step(1);
    }
    pushPointer(static_cast<int>(InputEventType::PointerUp), to);
    step(1);
    return json{{"ok", true}, {"frame", engine_.time().frameCount()}};
}

json Driver::cmdType(const json& r) {
    auto* q = engine_.service<InputQueue>();
    if (!q) return fail("type: not available yet (no input system)");
    if (!r.contains("text") || !r["text"].is_string()) return fail("type needs \"text\"");
    InputEvent e;
    e.type = InputEventType::TextInput;
    // The whole text goes in as a single event, not one per character, and gets one frame.
    e.text = r["text"];
    q->push(e);
    step(1);
    return okAnswer();
}

json Driver::cmdKey(const json& r) {
    auto* q = engine_.service<InputQueue>();
    if (!q) return fail("key: not available yet (no input system)");
    if (!r.contains("key") || !r["key"].is_string()) return fail("key needs \"key\"");
    const std::string k = r["key"];
    InputEvent e;
    e.type = InputEventType::KeyDown;
    // An unknown name returns before the push, so a refused request leaves no event in the queue
    // and runs no frame.
    if (k == "Return")
        e.key = Key::Return;
    else if (k == "Backspace")
        e.key = Key::Backspace;
    else if (k == "Escape")
        e.key = Key::Escape;
    else
        return fail("unknown key \"" + k + "\" (Return, Backspace, Escape)");
    q->push(e);
    step(1);
    return okAnswer();
}

json Driver::cmdPrefsGet(const json& r) {
    if (!r.contains("key") || !r["key"].is_string()) return fail("missing \"key\"");
    auto v = engine_.prefs().get(r["key"].get<std::string>());
    // An absent key is a normal answer with "exists" false, not an error.
    if (!v) return json{{"ok", true}, {"exists", false}};
    json a{{"ok", true}, {"exists", true}};
    if (auto* i = std::get_if<int32_t>(&*v)) {
        a["type"] = "int";
        a["value"] = *i;
    } else if (auto* f = std::get_if<float>(&*v)) {
        a["type"] = "float";
        a["value"] = *f;
    } else {
        a["type"] = "string";
        a["value"] = std::get<std::string>(*v);
    }
    return a;
}

json Driver::cmdPrefsSet(const json& r) {
    if (!r.contains("key") || !r["key"].is_string()) return fail("missing \"key\"");
    const std::string key = r["key"];
    if (r.contains("int")) {
        if (!r["int"].is_number_integer()) return fail("\"int\" must be an integer");
        // Checked in 64 bits first: 3000000000 would otherwise be stored as -1294967296.
        const long long v = r["int"].get<long long>();
        if (v < INT32_MIN || v > INT32_MAX) return fail("\"int\" is out of the 32-bit range");
        engine_.prefs().setInt(key, static_cast<int32_t>(v));
    } else if (r.contains("float")) {
        if (!r["float"].is_number()) return fail("\"float\" must be a number");
        // Whole numbers are accepted here too. The value narrows to float, so 0.1 becomes about
        // 0.1000000015.
        engine_.prefs().setFloat(key, r["float"].get<float>());
    } else if (r.contains("string")) {
        if (!r["string"].is_string()) return fail("\"string\" must be a string");
        engine_.prefs().setString(key, r["string"].get<std::string>());
    } else {
        return fail("prefs-set needs one of \"int\", \"float\", \"string\"");
    }
    return okAnswer();
}

json Driver::cmdScreenshot(const json& r) {
    if (!hooks_.screenshot) return fail("screenshot: not available yet (no renderer)");
    if (!r.contains("file") || !r["file"].is_string() || r["file"].get<std::string>().empty())
        return fail("screenshot needs \"file\"");
    // The hook fills this in when it returns no size, and its text goes into the answer.
    std::string error;
    auto size = hooks_.screenshot(r["file"].get<std::string>(), error);
    if (!size) return fail("screenshot: " + error);
    return json{{"ok", true}, {"width", size->first}, {"height", size->second}};
}

json Driver::cmdApp(const json& r) {
    // A missing event reads as an empty string and ends in the error below. The "quit" event
    // notifies the engine and leaves the driver's own quit flag alone, unlike the "quit" command.
    const std::string ev = r.value("event", "");
    if (ev == "pause")
        engine_.sendApplicationPause(true);
    else if (ev == "resume")
        engine_.sendApplicationPause(false);
    else if (ev == "focus-lost")
        engine_.sendApplicationFocus(false);
    else if (ev == "focus-gained")
        engine_.sendApplicationFocus(true);
    else if (ev == "quit")
        engine_.sendApplicationQuit();
    else
        return fail("app needs \"event\": pause, resume, focus-lost, focus-gained or quit");
    return okAnswer();
}

}  // namespace engine
