/*
 * Keeps delayed calls in a list and, once per Update, runs those whose time has come. schedule
 * appends an entry, cancel only flags it, and tick gathers the due ones in a second list, sorts
 * and calls them, then erases the flagged ones. Both lists share the entries, so a callback can
 * schedule or cancel without disturbing the loop.
 */
#include "engine/Scheduler.h"

#include <algorithm>
#include <exception>

#include "engine/Engine.h"
#include "engine/Log.h"

namespace engine {

double Scheduler::now(TimeMode mode) const {
    return mode == TimeMode::Scaled ? engine_.time().time() : engine_.time().unscaledTime();
}

// Adds without replacing: a second call with the same owner and name runs alongside the first, and
// cancel flags both.
void Scheduler::schedule(Component* owner, std::string_view name, float delaySeconds, float intervalSeconds,
                         std::function<void()> fn, TimeMode mode) {
    if (!owner || !fn) return;
    auto e = std::make_shared<Entry>();
    e->owner = owner;
    e->ownerId = owner->instanceId();
    e->name = std::string(name);
    e->due = now(mode) + std::max(0.0f, delaySeconds);
    e->interval = intervalSeconds;
    e->mode = mode;
    e->fn = std::move(fn);
    e->seq = nextSeq_++;
    entries_.push_back(std::move(e));
}

void Scheduler::cancel(const Component* owner, std::string_view name) {
    if (!owner) return;
    for (auto& e : entries_)
        if (e->ownerId == owner->instanceId() && e->name == name) e->cancelled = true;
}

void Scheduler::cancelAll(const Component* owner) {
    if (!owner) return;
    for (auto& e : entries_)
        if (e->ownerId == owner->instanceId()) e->cancelled = true;
}

bool Scheduler::isPending(const Component* owner, std::string_view name) const {
    if (!owner) return false;
    for (auto& e : entries_)
        if (!e->cancelled && e->ownerId == owner->instanceId() && e->name == name) return true;
    return false;
}

bool Scheduler::isPending(const Component* owner) const {
    if (!owner) return false;
    for (auto& e : entries_)
        if (!e->cancelled && e->ownerId == owner->instanceId()) return true;
    return false;
}

// Flagged entries stay in the list until the next tick erases them, so they are not counted.
size_t Scheduler::pendingCount() const {
    size_t n = 0;
    for (auto& e : entries_) n += e->cancelled ? 0 : 1;
    return n;
}

void Scheduler::onPhase(FramePhase phase) {
    if (phase == FramePhase::Update) tick();
}

void Scheduler::tick() {
    // The small margin lets a call run when rounding leaves the clock just short of its due time.
    const double scaledNow = engine_.time().time() + 1e-7;
    const double realNow = engine_.time().unscaledTime() + 1e-7;
    due_.clear();
    for (auto& e : entries_) {
        if (e->cancelled) continue;
        if (e->due <= (e->mode == TimeMode::Scaled ? scaledNow : realNow)) due_.push_back(e);
    }
    if (!due_.empty()) {
        // std::sort is not stable, so seq is what keeps calls with equal due times in scheduling
        // order.
        std::sort(due_.begin(), due_.end(), [](const auto& a, const auto& b) {
            return a->due != b->due ? a->due < b->due : a->seq < b->seq;
        });
        for (auto& e : due_) {
            // An earlier call in this loop may have cancelled this one.
            if (e->cancelled) continue;
            if (!e->owner.alive()) {
                e->cancelled = true;
                continue;
            }
            if (e->interval < 0) e->cancelled = true;  // a single call is spent before it runs
            try {
                auto fn = e->fn;  // the call may cancel or replace itself
                fn();
            } catch (const std::exception& ex) {
                // A throw ends this run only; a repeating call still gets its next due time below.
                Log::error("delayed call '" + e->name + "' threw: " + ex.what());
            } catch (...) {
                Log::error("delayed call '" + e->name + "' threw");
            }
            if (!e->cancelled) {
                const double t = e->mode == TimeMode::Scaled ? scaledNow : realNow;
                // Steps from the due time, not from now, so late frames cause no drift: due 2.0,
                // interval 0.5, run at 2.03 gives 2.5. After a long frame, run at 3.1, 2.5 is
                // already past and becomes 3.1, so missed repeats collapse into one run next
                // frame.
                e->due += e->interval;
                if (e->due <= t) e->due = t;  // at most once per frame
            }
        }
        due_.clear();
    }
    entries_.erase(std::remove_if(entries_.begin(), entries_.end(), [](const auto& e) { return e->cancelled; }),
                   entries_.end());
}

}  // namespace engine
