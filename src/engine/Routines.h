// Routines: runs every live Routine of the engine (see Routine.h). Owned by the engine.
#pragma once

#include <memory>
#include <vector>

#include "engine/Component.h"
#include "engine/EngineSystem.h"
#include "engine/Routine.h"

namespace engine {

class Engine;

class Routines final : public EngineSystem {
public:
    explicit Routines(Engine& engine) : engine_(engine) {}
    ~Routines() override;

    // Runs the routine at once up to its first wait. An owner that is not active in the
    // hierarchy cannot start routines (logged, returns an invalid id).
    RoutineId start(Component* owner, Routine routine);
    void stop(RoutineId id);
    void stopAll(const Component* owner);
    bool isRunning(RoutineId id) const;
    size_t runningCount() const;

    void onPhase(FramePhase phase) override;
    void onComponentDisabled(Component& c) override;

private:
    struct Entry {
        RoutineId id;
        Handle<Component> owner;
        uint64_t ownerId = 0;
        Routine::Handle handle;
        bool running = false;
        bool finished = false;
        bool stopRequested = false;
    };
    void resume(Entry& e);
    bool ready(Entry& e) const;
    void finish(Entry& e);
    void armWait(Entry& e);
    void compact();
    Entry* findEntry(RoutineId id) const;

    Engine& engine_;
    std::vector<std::unique_ptr<Entry>> entries_;
    uint64_t nextId_ = 1;
    int depth_ = 0;
};

}  // namespace engine
