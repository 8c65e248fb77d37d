// AnimationState: plays animations of one SkeletonData on numbered tracks. Each track has a
// current entry and a queue; higher tracks are applied after (over) lower ones. A once entry
// holds its last pose when done; a looped one wraps. Completion fires at the end of a once
// entry and at every loop end of a looped one, with the track index and the animation name.
// Call order per frame: update(dt) (advances, switches queued entries, fires completions) ->
// apply(skeleton) -> skeleton.updateWorldTransform(). Listeners may change tracks freely.
#pragma once

#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/SkeletonData.h"

namespace engine {

class Skeleton;

class AnimationState {
public:
    using CompleteFn = std::function<void(int track, const std::string& animation)>;

    explicit AnimationState(std::shared_ptr<const SkeletonData> data = nullptr);
    // Copies the tracks and time scale, not the listeners or per-entry callbacks.
    AnimationState(const AnimationState& o);
    AnimationState& operator=(const AnimationState& o);

    void setData(std::shared_ptr<const SkeletonData> data);  // clears every track

    // Replaces the track's current entry and queue; starts at time 0. `onComplete` fires with
    // each completion of this entry. False (logged) for an unknown animation: the track is
    // left as it was.
    bool setAnimation(int track, std::string_view animation, bool loop, CompleteFn onComplete = {});
    // Queues an entry that starts `delay` seconds after the track's last entry next completes
    // (a looped one: at the end of the loop under way when it becomes next). On an empty track
    // it starts after `delay` seconds. False (logged) for an unknown animation.
    bool addAnimation(int track, std::string_view animation, bool loop, float delay = 0, CompleteFn onComplete = {});
    // Stops the track at once (no completion); the pose stays until the next apply.
    void clearTrack(int track);
    void clearTracks();

    void update(float deltaSeconds);
    // Poses the skeleton: bones from the setup pose plus every track in index order; slots keep
    // their attachment and colour unless a slot timeline sets them.
    void apply(Skeleton& skeleton) const;

    // Listeners for every track's completions; the id removes one.
    int addCompleteListener(CompleteFn fn);
    void removeCompleteListener(int id);

    // Multiplies every delta given to update() (0 pauses, 2 is double speed).
    float timeScale() const { return timeScale_; }
    void setTimeScale(float s) { timeScale_ = s < 0 ? 0 : s; }

    // --- what is playing --------------------------------------------------------------
    bool isPlaying(int track) const;  // has a current entry (a finished once entry counts)
    // Name of the current entry; empty when the track is free.
    std::string currentAnimation(int track) const;
    // Seconds since the current entry started (scaled by timeScale); 0 when free.
    double trackTime(int track) const;
    bool isLooping(int track) const;
    // True when the current entry is a once entry that has reached its end.
    bool isComplete(int track) const;
    size_t queued(int track) const;

private:
    struct Entry {
        const Animation* animation = nullptr;
        bool loop = false;
        double time = 0;        // track time: seconds since the entry started; negative while delayed
        float delay = 0;        // for queued entries: seconds after the previous one completes
        double switchAt = -1;   // time at which the queue's head takes over (-1: not yet known)
        CompleteFn onComplete;
    };
    struct Track {
        bool active = false;
        Entry current;
        std::deque<Entry> queue;
    };
    struct Event {
        int track;
        std::string animation;
        CompleteFn entryFn;
    };
    const Animation* find(std::string_view name, const char* what) const;
    void advance(int index, Track& t, double dt);
    void emitCompletions(int index, const Entry& e, double from, double to);
    static double completionAfter(const Entry& e);
    const Track* track(int index) const;

    std::shared_ptr<const SkeletonData> data_;
    std::map<int, Track> tracks_;
    std::vector<Event> events_;
    std::vector<std::pair<int, CompleteFn>> listeners_;
    int nextListener_ = 1;
    float timeScale_ = 1;
};

}  // namespace engine
