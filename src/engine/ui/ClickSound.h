// ClickSound: the engine service a game sets so that every button and toggle click is heard.
// A widget whose own clickSound is set plays that instead (never both), so a click sounds once.
#pragma once

#include <functional>

namespace engine {

struct ClickSound {
    std::function<void()> play;
};

// Plays the widget's own sound, or else the engine's ClickSound service when one is set.
class Engine;
void playClickSound(Engine& engine, const std::function<void()>& own);

}  // namespace engine
