// TweenManager: runs every tween of the engine in the Update phase (after delayed calls and
// routines). Owned by the engine (engine.tweens()); game code makes tweens through the
// functions in Tween.h and controls them through TweenHandle.
//
// Timing: a tween made during frame F starts in F (after a zero delay) and first advances in
// frame F+1, so a 1 s tween made now ends 1 s of game time later, like a delayed call. A tween
// reads its start value when it starts (after its delay). Scaled tweens stand still at time
// scale 0; unscaled ones keep going.
// Lifetime: a tween whose target is destroyed ends quietly (no onComplete). Callbacks may make
// and kill tweens at any time; killed tweens are swept after the pass.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/EngineSystem.h"
#include "engine/Object.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TweenHandle.h"
#include "engine/tween/TweenTrack.h"

namespace engine {

class Engine;

class TweenManager final : public EngineSystem {
public:
    explicit TweenManager(Engine& engine) : engine_(engine) {}

    // target: the object whose destruction ends the tween (nullptr: lives until it finishes).
    TweenHandle add(std::unique_ptr<TweenTrack> track, const Object* target, float duration);

    // Every tween on this target (not its children). complete = true: each jumps to its end.
    void killTarget(const Object* target, bool complete = false);
    void killAll(bool complete = false);
    size_t activeCount() const;
    bool hasTweens(const Object* target) const;

    void onPhase(FramePhase phase) override;

private:
    friend class TweenHandle;

    struct Tween {
        uint64_t id = 0;
        std::unique_ptr<TweenTrack> track;
        Handle<Object> target;
        bool hasTarget = false;
        float duration = 0;
        float delay = 0;
        Ease ease = Ease::OutQuad;
        int loops = 1;
        LoopType loopType = LoopType::Restart;
        bool unscaled = false, relative = false, from = false;
        std::function<void()> onUpdate, onComplete;
        // state
        uint64_t bornFrame = 0;
        double waited = 0;    // delay time passed
        double position = 0;  // time into the current loop
        int loop = 0;         // loops finished
        bool started = false, dead = false;
    };

    Tween* find(uint64_t id);
    void step(Tween& t, double dt);
    bool startIfNeeded(Tween& t);
    void applyAt(Tween& t, double position, int loop);
    void finish(Tween& t);  // completes: end value, onComplete
    void kill(Tween& t, bool complete);
    void call(const std::function<void()>& fn, const char* what);
    void sweep();

    Engine& engine_;
    std::vector<std::unique_ptr<Tween>> tweens_;
    std::unordered_map<uint64_t, Tween*> byId_;
    uint64_t nextId_ = 1;
    int depth_ = 0;  // > 0 while the pass runs: no sweeping
};

}  // namespace engine
