/*
 * Reads back what the silent sound device recorded, and overrides or reports the screen's safe
 * area. Both functions return complete answers themselves, and both accept "clear" to drop the
 * state they deal with.
 */
#include "engine/driver/DriverDevices.h"

#include "engine/Audio.h"
#include "engine/Engine.h"
#include "engine/render/Screen.h"

namespace engine {

using json = nlohmann::json;

json driverSounds(Engine& engine, const json& r) {
    // The cast gives null for a missing device as well as for one of another type, so both get the
    // same error.
    auto* silent = dynamic_cast<SilentAudio*>(engine.service<AudioDevice>());
    if (!silent) return json{{"ok", false}, {"error", "sounds: only the headless (silent) sound device records"}};
    json effects = json::array();
    for (auto& p : silent->played()) effects.push_back(p.index);
    json a{{"ok", true},
           {"effects", effects},
           {"music", silent->currentMusic()},
           {"musicLoops", silent->musicLoops()},
           {"effectsMuted", silent->effectsMuted()},
           {"musicMuted", silent->musicMuted()}};
    // Cleared after the answer is built, so the request still returns the effects it removes.
    if (r.value("clear", false)) silent->clearPlayed();
    return a;
}

json driverSafeArea(Engine&, const json& r) {
    // "clear" wins over "insets"; with neither, the request only reports the current area.
    if (r.value("clear", false)) {
        Screen::clearSafeArea();
    } else if (r.contains("insets")) {
        const json& in = r["insets"];
        if (!in.is_array() || in.size() != 4) return json{{"ok", false}, {"error", "safe-area: \"insets\" is [left, top, right, bottom]"}};
        for (auto& v : in)
            if (!v.is_number() || v.get<double>() < 0) return json{{"ok", false}, {"error", "safe-area: insets are pixels >= 0"}};
        const float l = in[0].get<float>(), t = in[1].get<float>(), rr = in[2].get<float>(), b = in[3].get<float>();
        const float w = float(Screen::width()), h = float(Screen::height());
        if (l + rr >= w || t + b >= h) return json{{"ok", false}, {"error", "safe-area: insets cover the whole screen"}};
        // Insets become a rect: [0, 100, 0, 50] on a 1000 x 2000 screen gives x 0, y 100, width
        // 1000, height 1850.
        Screen::setSafeArea({l, t, w - l - rr, h - t - b});
    }
    const Rect s = Screen::safeArea();
    return json{{"ok", true}, {"rect", {s.x, s.y, s.w, s.h}}, {"notch", Screen::hasNotch()},
                {"screen", {Screen::width(), Screen::height()}}};
}

}  // namespace engine
