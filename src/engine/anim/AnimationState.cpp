/*
 * Advances animation entries on numbered tracks, queues their completion events and poses a
 * skeleton from the result. An update first moves every active track forward, replacing the
 * current entry with queued ones as their switch times pass, and only then calls the callbacks, so
 * they never run while the tracks are being iterated. Entries hold raw pointers to animations
 * owned by the shared skeleton data, so the tracks must not outlive it. Applying the pose reads
 * the tracks without changing them.
 */
#include "engine/anim/AnimationState.h"

#include <algorithm>
#include <cmath>

#include "engine/Log.h"
#include "engine/anim/Skeleton.h"

namespace engine {

namespace {
// Loop ends landing on a computed boundary (d * k) must count even with rounding.
constexpr double kEdge = 1e-9;
// One update never reports more loop ends than this (a huge delta on a tiny loop).
constexpr double kMaxLoopEvents = 64;
}  // namespace

AnimationState::AnimationState(std::shared_ptr<const SkeletonData> data) : data_(std::move(data)) {}

AnimationState::AnimationState(const AnimationState& o)
    : data_(o.data_), tracks_(o.tracks_), timeScale_(o.timeScale_) {
    // Callbacks were copied along with the entries and are removed here, for current and queued
    // entries alike.
    for (auto& [i, t] : tracks_) {
        t.current.onComplete = nullptr;
        for (Entry& q : t.queue) q.onComplete = nullptr;
    }
}

AnimationState& AnimationState::operator=(const AnimationState& o) {
    if (this != &o) {
        // Going through the copy constructor strips the callbacks; pending events and listeners of
        // this object are dropped too.
        AnimationState copy(o);
        data_ = std::move(copy.data_);
        tracks_ = std::move(copy.tracks_);
        timeScale_ = copy.timeScale_;
        events_.clear();
        listeners_.clear();
    }
    return *this;
}

void AnimationState::setData(std::shared_ptr<const SkeletonData> data) {
    data_ = std::move(data);
    // The entries point into the previous data, so they must go when it is replaced.
    tracks_.clear();
    events_.clear();
}

const Animation* AnimationState::find(std::string_view name, const char* what) const {
    const Animation* a = data_ ? data_->findAnimation(name) : nullptr;
    if (!a)
        Log::warningf("AnimationState: ", what, " \"", name, "\": skeleton \"", data_ ? data_->name : std::string(),
                      "\" has no such animation");
    return a;
}

double AnimationState::completionAfter(const Entry& e) {
    const double d = e.animation->duration;
    const double t = std::max(e.time, 0.0);
    // An entry already past its end counts as completing now, so a follower's delay runs from the
    // current time.
    if (!e.loop) return std::max(d, t);
    if (d <= 0) return t;
    // The next loop end strictly ahead: with duration 2 and time 3 this is 2 * (1 + 1) = 4, and at
    // time 4 it is 6.
    return d * (std::floor(t / d + kEdge) + 1);
}

bool AnimationState::setAnimation(int track, std::string_view animation, bool loop, CompleteFn onComplete) {
    const Animation* a = find(animation, "setAnimation");
    if (!a) return false;
    Track& t = tracks_[track];
    t.active = true;
    t.queue.clear();
    // The replaced entry is dropped without a completion event.
    t.current = Entry{a, loop, 0, 0, -1, std::move(onComplete)};
    return true;
}

bool AnimationState::addAnimation(int track, std::string_view animation, bool loop, float delay,
                                  CompleteFn onComplete) {
    const Animation* a = find(animation, "addAnimation");
    if (!a) return false;
    delay = std::max(delay, 0.0f);
    Track& t = tracks_[track];
    Entry e{a, loop, 0, delay, -1, std::move(onComplete)};
    if (!t.active) {
        // Time counts up from minus the delay, and apply() skips the track until it reaches 0.
        e.time = -double(delay);
        t.current = std::move(e);
        t.active = true;
        return true;
    }
    t.queue.push_back(std::move(e));
    // Only the queue's head sets the switch time; later entries get theirs when advance() promotes
    // the one before. A loop of duration 2 at time 3 with a delay of 0.5 switches at 4.5.
    if (t.queue.size() == 1) t.current.switchAt = completionAfter(t.current) + t.queue.front().delay;
    return true;
}

void AnimationState::clearTrack(int track) { tracks_.erase(track); }

void AnimationState::clearTracks() { tracks_.clear(); }

void AnimationState::emitCompletions(int index, const Entry& e, double from, double to) {
    if (to <= from) return;
    const double d = e.animation->duration;
    int count = 0;
    if (d <= 0) {
        // A zero-length entry completes once, when time first moves past 0, even if looped.
        count = (from <= 0 && to > 0) ? 1 : 0;
    } else if (!e.loop) {
        // Testing the start against the duration keeps an entry held beyond its end from
        // completing again.
        count = (from < d && to + kEdge >= d) ? 1 : 0;
    } else {
        // Counts the loop ends crossed: with duration 2, going from 1.5 to 4.2 gives floors 0 and
        // 2, so two events.
        const double a = std::floor(std::max(from, 0.0) / d + kEdge), b = std::floor(to / d + kEdge);
        count = int(std::min(b - a, kMaxLoopEvents));
    }
    for (int i = 0; i < count; ++i) events_.push_back({index, e.animation->name, e.onComplete});
}

void AnimationState::advance(int index, Track& t, double dt) {
    double from = t.current.time, to = from + dt;
    // A loop, because one large delta can run through several queued entries. Going from 1.8 to
    // 2.3 with a switch at 2 leaves 0.3 for the next entry.
    while (!t.queue.empty() && t.current.switchAt >= 0 && to >= t.current.switchAt) {
        const double at = t.current.switchAt;
        // Must come before the entry is replaced, since the events take their name and callback
        // from it.
        emitCompletions(index, t.current, from, at);
        const double leftover = to - at;
        t.current = std::move(t.queue.front());
        t.queue.pop_front();
        t.current.time = 0;
        if (!t.queue.empty()) t.current.switchAt = completionAfter(t.current) + t.queue.front().delay;
        from = 0;
        to = leftover;
    }
    emitCompletions(index, t.current, from, to);
    t.current.time = to;
}

void AnimationState::update(float deltaSeconds) {
    const double dt = double(std::max(deltaSeconds, 0.0f)) * timeScale_;
    for (auto& [index, t] : tracks_)
        if (t.active) advance(index, t, dt);
    if (events_.empty()) return;
    // Listeners may set, add or clear animations (or add listeners): work on copies.
    std::vector<Event> events;
    // Swapping empties the pending list first, so a callback that calls update() does not deliver
    // this batch again.
    events.swap(events_);
    // Because of the copy, a listener removed during delivery still receives the rest of this
    // batch, and one added starts with a later batch.
    const auto listeners = listeners_;
    for (const Event& ev : events) {
        if (ev.entryFn) ev.entryFn(ev.track, ev.animation);
        for (const auto& [id, fn] : listeners)
            if (fn) fn(ev.track, ev.animation);
    }
}

void AnimationState::apply(Skeleton& skeleton) const {
    // Without this reset, bones would keep the pose of a track that has since been cleared.
    skeleton.setBonesToSetupPose();
    for (const auto& [index, t] : tracks_) {
        if (!t.active || t.current.time < 0) continue;
        const Entry& e = t.current;
        const double d = e.animation->duration;
        // A loop of duration 2 at time 5 is sampled at 1; a once entry stays at its last key.
        const double time = (e.loop && d > 0) ? std::fmod(e.time, d) : std::min(e.time, d);
        e.animation->apply(skeleton, float(time));
    }
}

int AnimationState::addCompleteListener(CompleteFn fn) {
    // Ids keep counting up and are not reused after removal.
    const int id = nextListener_++;
    listeners_.emplace_back(id, std::move(fn));
    return id;
}

void AnimationState::removeCompleteListener(int id) {
    std::erase_if(listeners_, [id](const auto& l) { return l.first == id; });
}

const AnimationState::Track* AnimationState::track(int index) const {
    const auto it = tracks_.find(index);
    // Missing and inactive tracks both give null, which the queries below turn into their empty
    // results.
    return it == tracks_.end() || !it->second.active ? nullptr : &it->second;
}

bool AnimationState::isPlaying(int index) const { return track(index) != nullptr; }

std::string AnimationState::currentAnimation(int index) const {
    const Track* t = track(index);
    return t ? t->current.animation->name : std::string();
}

double AnimationState::trackTime(int index) const {
    const Track* t = track(index);
    return t ? t->current.time : 0.0;
}

bool AnimationState::isLooping(int index) const {
    const Track* t = track(index);
    return t && t->current.loop;
}

bool AnimationState::isComplete(int index) const {
    const Track* t = track(index);
    // The same tolerance as in emitCompletions() lets a time just short of the end count as
    // finished.
    return t && !t->current.loop && t->current.time + kEdge >= t->current.animation->duration;
}

size_t AnimationState::queued(int index) const {
    const Track* t = track(index);
    return t ? t->queue.size() : 0;
}

}  // namespace engine
