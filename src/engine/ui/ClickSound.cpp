/*
 * Picks the one sound a click makes; with neither source set, the click is silent.
 */
#include "engine/ui/ClickSound.h"

#include "engine/Engine.h"

namespace engine {

void playClickSound(Engine& engine, const std::function<void()>& own) {
    if (own) {
        own();
        return;
    }
    if (auto* s = engine.service<ClickSound>(); s && s->play) s->play();
}

}  // namespace engine
