/*
 * Steps coroutines frame by frame. start adds a routine to the entry list and resumes it at once;
 * a co_await leaves a wait in the promise, which armWait turns into a target frame or time and
 * ready tests in later Update or EndOfFrame passes. finish destroys the coroutine frame but keeps
 * its flagged entry until compact runs at the end of a pass, so indices and Entry pointers stay
 * good while routines start, stop and resume one another.
 */
#include "engine/Routines.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"

namespace engine {

using Kind = detail::RoutineWait::Kind;

Routines::~Routines() {
    for (auto& e : entries_)
        if (e->handle) e->handle.destroy();
}

RoutineId Routines::start(Component* owner, Routine routine) {
    // A refused routine runs none of its body: it is still held at its initial suspend, and the
    // Routine parameter destroys it.
    if (!owner || !routine.valid()) return {};
    if (!owner->gameObject() || !owner->gameObject()->activeInHierarchy()) {
        Log::warning(std::string("routine not started: '") + (owner->gameObject() ? owner->gameObject()->name() : "?") +
                     "' is inactive");
        return {};
    }
    auto e = std::make_unique<Entry>();
    e->id = RoutineId{nextId_++};
    e->owner = owner;
    e->ownerId = owner->instanceId();
    // From here the entry owns the coroutine frame; routine is left empty, so its destructor has
    // nothing to destroy.
    e->handle = routine.release();
    Entry* raw = e.get();
    entries_.push_back(std::move(e));
    // The entry lives on the heap, so raw stays good even if the body starts more routines and
    // entries_ grows.
    resume(*raw);
    return raw->id;
}

Routines::Entry* Routines::findEntry(RoutineId id) const {
    for (auto& e : entries_)
        if (e->id == id) return e.get();
    return nullptr;
}

void Routines::stop(RoutineId id) {
    if (Entry* e = findEntry(id)) {
        // A routine stopping itself is still executing, and its frame must not be destroyed then.
        // It is only flagged, and resume finishes it once it suspends.
        if (e->running)
            e->stopRequested = true;
        else
            finish(*e);
    }
}

void Routines::stopAll(const Component* owner) {
    if (!owner) return;
    for (size_t i = 0; i < entries_.size(); ++i) {
        Entry& e = *entries_[i];
        if (e.ownerId != owner->instanceId() || e.finished) continue;
        if (e.running)
            e.stopRequested = true;
        else
            finish(e);
    }
}

bool Routines::isRunning(RoutineId id) const {
    const Entry* e = findEntry(id);
    return e && !e->finished;
}

size_t Routines::runningCount() const {
    size_t n = 0;
    for (auto& e : entries_) n += e->finished ? 0 : 1;
    return n;
}

void Routines::onComponentDisabled(Component& c) {
    // Disabling a component alone keeps its routines; deactivating or destroying its object stops them.
    if (c.gameObject() && c.gameObject()->activeInHierarchy() && !c.gameObject()->isPendingDestroy()) return;
    stopAll(&c);
}

// Setting finished first makes a nested call return early, even one from a destructor run by
// destroy(). The cleared handle keeps the Routines destructor from destroying the frame again.
void Routines::finish(Entry& e) {
    if (e.finished) return;
    e.finished = true;
    if (e.handle) {
        e.handle.destroy();
        e.handle = {};
    }
}

// A new co_await resets armed, so targets are computed once per wait. WaitFrames{3} begun in frame
// 10 gets until 13; WaitForSeconds{0.5f} begun at time 2.0 gets 2.5.
void Routines::armWait(Entry& e) {
    auto& w = e.handle.promise().wait;
    if (w.armed) return;
    w.armed = true;
    w.frame = engine_.time().frameCount();
    if (w.kind == Kind::Seconds) w.until = engine_.time().time() + w.amount;
    if (w.kind == Kind::RealSeconds) w.until = engine_.time().unscaledTime() + w.amount;
    if (w.kind == Kind::Frames) w.until = static_cast<double>(w.frame) + w.amount;
}

void Routines::resume(Entry& e) {
    if (e.finished || !e.handle) return;
    e.running = true;
    ++depth_;
    e.handle.resume();
    --depth_;
    e.running = false;
    auto& p = e.handle.promise();
    if (p.error) {
        // The exception is held by the promise, so it is logged before finish destroys that.
        // Waiting routines are not resumed here; ready lets them go on when a pass reaches them.
        try {
            std::rethrow_exception(p.error);
        } catch (const std::exception& ex) {
            Log::error(std::string("routine threw: ") + ex.what());
        } catch (...) {
            Log::error("routine threw");
        }
        finish(e);
        return;
    }
    if (e.stopRequested || e.handle.done()) {
        const bool completed = !e.stopRequested;
        const RoutineId doneId = e.id;
        finish(e);
        // A routine waiting on this one carries on in this frame: its wait is over now.
        for (size_t i = 0; completed && i < entries_.size(); ++i) {
            // Looping by index copes with resume(w) starting routines and growing entries_, which
            // would invalidate iterators.
            Entry& w = *entries_[i];
            if (w.finished || w.running || !w.handle || !w.owner.alive()) continue;
            const auto& wait = w.handle.promise().wait;
            if (wait.kind == Kind::Routine && wait.routine == doneId) resume(w);
        }
        return;
    }
    armWait(e);
    if (p.wait.kind == Kind::StartChild) {
        // The child is moved out of the promise first, because the parent's frame, promise
        // included, may be destroyed while the child runs.
        auto child = std::move(p.child);
        Component* owner = e.owner.get();
        const RoutineId parentId = e.id;
        // Starting the child may grow entries_; refer to the parent by id afterwards.
        RoutineId childId = owner && child ? start(owner, std::move(*child)) : RoutineId{};
        // The child may have stopped the parent (by hiding their object) before its first wait.
        if (Entry* parent = findEntry(parentId); parent && !parent->finished && parent->handle) {
            auto& w = parent->handle.promise().wait;
            w.kind = Kind::Routine;
            w.routine = childId;
            // A refused child has id 0, which no entry holds since ids start at 1, so it counts as
            // finished too and the parent goes on.
            if (!isRunning(childId)) resume(*parent);  // the child finished at once
        }
    }
}

bool Routines::ready(Entry& e) const {
    const auto& w = e.handle.promise().wait;
    const auto& t = engine_.time();
    constexpr double eps = 1e-6;
    switch (w.kind) {
        case Kind::None:
        // Strictly greater, so a wait begun in frame 10 cannot end in a pass of frame 10.
        case Kind::NextFrame: return t.frameCount() > w.frame;
        case Kind::EndOfFrame: return true;
        case Kind::Frames: return static_cast<double>(t.frameCount()) >= w.until;
        // The tolerance ends a wait whose clock is a rounding error short: with until 2.5, a time
        // of 2.4999995 is enough.
        case Kind::Seconds: return t.time() + eps >= w.until;
        case Kind::RealSeconds: return t.unscaledTime() + eps >= w.until;
        // An empty condition counts as met, because calling an empty std::function would throw.
        case Kind::Until: return !w.condition || w.condition();
        case Kind::While: return !w.condition || !w.condition();
        case Kind::Routine: return !isRunning(w.routine);
        case Kind::StartChild: return true;
    }
    return true;
}

void Routines::onPhase(FramePhase phase) {
    if (phase != FramePhase::Update && phase != FramePhase::EndOfFrame) return;
    const bool endOfFrame = phase == FramePhase::EndOfFrame;
    const size_t count = entries_.size();  // routines started now wait for the next pass
    for (size_t i = 0; i < count; ++i) {
        Entry* e = entries_[i].get();
        if (e->finished || e->running) continue;
        if (!e->owner.alive()) {
            finish(*e);
            continue;
        }
        // EndOfFrame waits are tested only in the EndOfFrame pass and the other kinds only in
        // Update, which is why ready needs no frame check for EndOfFrame.
        const bool isEof = e->handle.promise().wait.kind == Kind::EndOfFrame;
        if (isEof != endOfFrame) continue;
        bool go = false;
        try {
            go = ready(*e);
        } catch (...) {
            Log::error("routine wait condition threw");
            finish(*e);
            continue;
        }
        if (go) resume(*entries_[i]);
    }
    // Entries go only when no routine is on the stack, since resume still uses its Entry after the
    // coroutine suspends.
    if (depth_ == 0) compact();
}

void Routines::compact() {
    entries_.erase(std::remove_if(entries_.begin(), entries_.end(), [](const auto& e) { return e->finished; }),
                   entries_.end());
}

}  // namespace engine
