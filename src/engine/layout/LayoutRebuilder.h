// LayoutRebuilder: the Layout-phase system that settles layouts. Every enabled layout controller
// registers here; each frame only controllers whose inputs changed are re-run, starting from the
// topmost controller of their chain (a fitter above a group above a group...), horizontal pass
// then vertical pass, parents before children.
// forceRebuild(obj) does the same at once for code that reads sizes right after changing children.
// Add it with engine.addSystem<LayoutRebuilder>(&engine) (the engine lets it find controllers that
// were enabled before it existed).
#pragma once

#include <vector>

#include "engine/EngineSystem.h"
#include "engine/Object.h"

namespace engine {

class Engine;
class GameObject;
class LayoutController;

class LayoutRebuilder : public EngineSystem {
public:
    explicit LayoutRebuilder(Engine* engine = nullptr) : engine_(engine) {}

    void onPhase(FramePhase phase) override;
    void onComponentDestroyed(Component& c) override;

    void add(LayoutController* c);
    void remove(LayoutController* c);
    // Runs the next Layout phase for obj's chain even when nothing seems to have changed.
    void markDirty(GameObject& obj);
    // Settles obj's layout chain now (obj and every controller below it).
    static void forceRebuild(GameObject& obj);
    // Controllers re-run during the last Layout phase (for tests and the benchmark).
    size_t lastRebuildCount() const { return lastRebuilt_; }
    void settle();

private:
    Engine* engine_;
    bool scanned_ = false;  // controllers enabled before the system was added, found once
    std::vector<Handle<LayoutController>> controllers_;
    std::vector<Handle<GameObject>> forced_;
    size_t lastRebuilt_ = 0;
};

}  // namespace engine
