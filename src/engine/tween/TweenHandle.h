// TweenHandle: a small id-based reference to a running tween, with the fluent options.
//     auto h = tween::move(engine, card, {0, 120}, 0.4f).setEase(Ease::OutBack).setDelay(0.2f)
//                  .onComplete([this] { revealed = true; });
//     h.isActive();  h.kill();  h.complete();
// Options take effect before the tween starts (relative, from) or at once (ease, loops, callbacks).
// A handle to a finished or killed tween is harmless: every call does nothing. Handles must not
// outlive the engine.
#pragma once

#include <cstdint>
#include <functional>

#include "engine/tween/Ease.h"

namespace engine {

class TweenManager;

enum class LoopType {
    Restart,  // every loop runs start -> end
    Yoyo,     // every other loop runs back end -> start
};

class TweenHandle {
public:
    TweenHandle() = default;
    TweenHandle(TweenManager* manager, uint64_t id) : manager_(manager), id_(id) {}

    uint64_t id() const { return id_; }
    bool valid() const { return manager_ && id_; }
    // Still waiting for its delay or running.
    bool isActive() const;
    // Stops the tween where it is; with complete = true it jumps to its end value and calls onComplete.
    void kill(bool complete = false) const;
    void complete() const { kill(true); }

    // Default ease: OutQuad.
    TweenHandle setEase(Ease ease) const;
    TweenHandle setDelay(float seconds) const;
    // count: number of runs (1 = play once, -1 = endless).
    TweenHandle setLoops(int count, LoopType type = LoopType::Restart) const;
    // Follows real time: keeps running while the game's time scale is 0 (pause menus).
    TweenHandle setUnscaled(bool on = true) const;
    // The value given is an offset from the start value.
    TweenHandle setRelative(bool on = true) const;
    // Runs from the value given to the target's current value.
    TweenHandle from(bool on = true) const;
    TweenHandle onUpdate(std::function<void()> fn) const;
    TweenHandle onComplete(std::function<void()> fn) const;

    bool operator==(const TweenHandle& o) const { return id_ == o.id_ && manager_ == o.manager_; }

private:
    TweenManager* manager_ = nullptr;
    uint64_t id_ = 0;
};

}  // namespace engine
