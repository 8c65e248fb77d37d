/*
 * Owns the running tweens in a list, with an id map beside it for the handles, and advances them
 * in the Update phase. A step waits out the delay, reads the start value, moves the position on,
 * then writes an eased value or finishes the tween. Ending a tween only marks it dead; the sweep
 * after the pass frees it, so references to it stay valid while callbacks run.
 */
#include "engine/tween/TweenManager.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <string>

#include "engine/Engine.h"
#include "engine/Log.h"

namespace engine {

// Declared in Engine.h; lives here so the engine core does not depend on the tween library.
TweenManager& Engine::tweens() { return *system<TweenManager>(); }

namespace {
constexpr double kEps = 1e-6;  // frame deltas are floats: a 1 s tween ends on frame 60 at 60 fps
}

// A null track gives an empty handle. Ids count up from 1, which leaves 0 for the invalid handle,
// and a negative or non-finite duration becomes 0.
TweenHandle TweenManager::add(std::unique_ptr<TweenTrack> track, const Object* target, float duration) {
    if (!track) return {};
    auto t = std::make_unique<Tween>();
    t->id = nextId_++;
    t->track = std::move(track);
    if (target) {
        t->target = Handle<Object>(target);
        t->hasTarget = true;
    }
    t->duration = std::isfinite(duration) ? std::max(0.0f, duration) : 0.0f;
    t->bornFrame = engine_.time().frameCount();
    // The raw pointer stays good when the list grows, since only the unique_ptr moves and not the
    // tween.
    byId_[t->id] = t.get();
    tweens_.push_back(std::move(t));
    return {this, nextId_ - 1};
}

TweenManager::Tween* TweenManager::find(uint64_t id) {
    auto it = byId_.find(id);
    return it == byId_.end() || it->second->dead ? nullptr : it->second;
}

void TweenManager::killTarget(const Object* target, bool complete) {
    if (!target) return;
    // Copied before the loop because a completion callback may destroy the target.
    const HandleTable::Id id = target->handleId();
    for (size_t i = 0; i < tweens_.size(); ++i) {
        Tween& t = *tweens_[i];
        if (!t.dead && t.hasTarget && t.target.id() == id) kill(t, complete);
    }
}

void TweenManager::killAll(bool complete) {
    for (size_t i = 0; i < tweens_.size(); ++i) kill(*tweens_[i], complete);
}

size_t TweenManager::activeCount() const {
    size_t n = 0;
    for (auto& t : tweens_) n += t->dead ? 0 : 1;
    return n;
}

bool TweenManager::hasTweens(const Object* target) const {
    if (!target) return false;
    for (auto& t : tweens_)
        if (!t->dead && t->hasTarget && t->target.id() == target->handleId()) return true;
    return false;
}

void TweenManager::call(const std::function<void()>& fn, const char* what) {
    if (!fn) return;
    try {
        fn();
    } catch (const std::exception& ex) {
        Log::error(std::string("tween ") + what + " threw: " + ex.what());
    } catch (...) {
        Log::error(std::string("tween ") + what + " threw");
    }
}

bool TweenManager::startIfNeeded(Tween& t) {
    if (t.started) return true;
    t.started = true;
    t.track->begin(t.relative, t.from);
    return true;
}

void TweenManager::applyAt(Tween& t, double position, int loop) {
    const float p = t.duration > 0 ? static_cast<float>(std::clamp(position / t.duration, 0.0, 1.0)) : 1.0f;
    // Odd Yoyo loops feed mirrored time to the ease: 0.25 s into loop 1 of a 1 s tween gives 0.75.
    const bool backward = t.loopType == LoopType::Yoyo && (loop % 2) == 1;
    t.track->apply(evaluate(t.ease, backward ? 1.0f - p : p));
}

void TweenManager::finish(Tween& t) {
    if (t.dead) return;
    if (t.hasTarget && !t.target.alive()) {
        t.dead = true;
        return;
    }
    // A tween completed during its delay has no start value yet, and a relative end needs one:
    // start 5 with an offset of 10 ends at 15.
    startIfNeeded(t);
    // The last run decides where the tween rests: Yoyo with 2 loops has last = 1 and ends back on
    // its start value. An endless tween uses the loop it is in.
    const int last = t.loops < 0 ? t.loop : t.loops - 1;
    const bool backward = t.loopType == LoopType::Yoyo && (last % 2) == 1;
    t.track->apply(backward ? 0.0f : 1.0f);
    t.dead = true;  // before the callbacks: they may look at or kill this tween
    call(t.onUpdate, "onUpdate");
    auto done = std::move(t.onComplete);
    t.onComplete = nullptr;
    call(done, "onComplete");
}

void TweenManager::kill(Tween& t, bool complete) {
    if (t.dead) return;
    if (complete) {
        try {
            finish(t);
        } catch (const std::exception& ex) {
            Log::error(std::string("completing a tween threw: ") + ex.what());
        }
    }
    t.dead = true;
}

void TweenManager::step(Tween& t, double dt) {
    if (t.hasTarget && !t.target.alive()) {
        t.dead = true;  // the target went away: end quietly
        return;
    }
    if (!t.started) {
        t.waited += dt;
        if (t.waited + kEps < t.delay) return;
        // Time beyond the delay goes into the first run: 0.25 s waited for a 0.2 s delay starts
        // 0.05 s in.
        dt = std::max(0.0, t.waited - t.delay);
        startIfNeeded(t);
    }
    t.position += dt;
    // With no length there is nothing to loop over or divide by, so even an endless tween finishes
    // here.
    if (t.duration <= 0) {
        finish(t);
        return;
    }
    if (t.position + kEps >= t.duration) {
        // A long frame can pass several loops: position 2.5 in a 1 s tween counts 2 loops and
        // leaves 0.5.
        const double passed = std::floor((t.position + kEps) / t.duration);
        if (t.loops >= 0 && t.loop + passed >= t.loops) {
            finish(t);
            return;
        }
        t.loop += static_cast<int>(passed);
        t.position = std::max(0.0, t.position - passed * t.duration);
    }
    applyAt(t, t.position, t.loop);
    call(t.onUpdate, "onUpdate");
}

void TweenManager::onPhase(FramePhase phase) {
    if (phase != FramePhase::Update) return;
    const Time& time = engine_.time();
    const double scaled = time.deltaTime();
    const double unscaled = time.unscaledDeltaTime();
    const uint64_t frame = time.frameCount();
    ++depth_;
    // By index: callbacks may add tweens (they start now, at position 0) or kill any.
    for (size_t i = 0; i < tweens_.size(); ++i) {
        Tween& t = *tweens_[i];
        if (t.dead) continue;
        const double dt = t.bornFrame == frame ? 0.0 : (t.unscaled ? unscaled : scaled);
        try {
            step(t, dt);
        } catch (const std::exception& ex) {
            Log::error(std::string("tween stopped, it threw: ") + ex.what());
            t.dead = true;
        } catch (...) {
            Log::error("tween stopped, it threw");
            t.dead = true;
        }
    }
    --depth_;
    if (depth_ == 0) sweep();
}

void TweenManager::sweep() {
    auto end = std::remove_if(tweens_.begin(), tweens_.end(), [this](const std::unique_ptr<Tween>& t) {
        if (!t->dead) return false;
        // The map entry goes before the tween is freed, so find() never meets a dangling pointer.
        byId_.erase(t->id);
        return true;
    });
    tweens_.erase(end, tweens_.end());
}

}  // namespace engine
