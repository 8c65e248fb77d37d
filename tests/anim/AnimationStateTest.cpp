// Tracks: once and looped entries with their completion events, queued entries, clearing,
// time scale and listeners that change the tracks from inside a completion.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "AnimFixture.h"
#include "engine/anim/AnimationState.h"
#include "engine/anim/Skeleton.h"

using namespace engine;

namespace {

// "a" and "b" last one second each (a turns the bone to 100, b moves it to x 50); "z" has no keys.
const char* kDoc = R"({"version":1,"bones":[{"name":"bone"}],"animations":{
  "a":{"bones":{"bone":{"rotate":[{"time":0,"angle":0},{"time":1,"angle":100}]}}},
  "b":{"bones":{"bone":{"translate":[{"time":0,"x":0},{"time":1,"x":50}]}}},
  "z":{}}})";

class Tracks : public ::testing::Test {
protected:
    void SetUp() override {
        data = animtest::parseOrDie(kDoc);
        ASSERT_TRUE(data);
        state = AnimationState(data);
        state.addCompleteListener([this](int track, const std::string& name) {
            events.push_back(std::to_string(track) + ":" + name);
        });
    }
    void step(float seconds, float dt = 0.05f) {
        for (float t = 0; t < seconds - 1e-4f; t += dt) state.update(dt);
    }
    Bone& bone() {
        state.apply(sk);
        return sk.bones()[0];
    }
    std::shared_ptr<SkeletonData> data;
    AnimationState state;
    Skeleton sk{nullptr};
    std::vector<std::string> events;

public:
    Tracks() = default;
};

}  // namespace

TEST_F(Tracks, OnceCompletesOnceAndHoldsItsLastPose) {
    sk = Skeleton(data);
    ASSERT_TRUE(state.setAnimation(0, "a", false));
    step(0.95f);
    EXPECT_TRUE(events.empty());
    EXPECT_FALSE(state.isComplete(0));
    step(0.1f);
    EXPECT_EQ(events, std::vector<std::string>{"0:a"});
    step(3);
    EXPECT_EQ(events.size(), 1u);
    EXPECT_TRUE(state.isComplete(0));
    EXPECT_EQ(state.currentAnimation(0), "a");
    EXPECT_FLOAT_EQ(bone().rotation, 100);
}

TEST_F(Tracks, LoopCompletesAtEveryLoopEndAndWraps) {
    sk = Skeleton(data);
    ASSERT_TRUE(state.setAnimation(2, "a", true));
    step(2.5f);
    EXPECT_EQ(events, (std::vector<std::string>{"2:a", "2:a"}));
    EXPECT_NEAR(bone().rotation, 50, 1e-3f);
    EXPECT_FALSE(state.isComplete(2));
    state.update(3.0f);  // one long frame crosses three loop ends
    EXPECT_EQ(events.size(), 5u);

    // The entry's own callback fires alongside the listeners; time scale stretches the loop.
    int own = 0;
    state.setAnimation(2, "a", true, [&own](int, const std::string&) { ++own; });
    state.setTimeScale(0.5f);
    step(1.9f);
    EXPECT_EQ(own, 0);
    step(0.2f);
    EXPECT_EQ(own, 1);
}

TEST_F(Tracks, QueuedEntriesFollowInOrder) {
    sk = Skeleton(data);
    // After a once entry: starts when it ends, carrying the leftover time.
    state.setAnimation(0, "a", false);
    state.addAnimation(0, "b", true);
    EXPECT_EQ(state.queued(0), 1u);
    step(1.25f);
    EXPECT_EQ(state.currentAnimation(0), "b");
    EXPECT_NEAR(state.trackTime(0), 0.25, 1e-4);
    EXPECT_EQ(events, std::vector<std::string>{"0:a"});
    EXPECT_NEAR(bone().x, 12.5f, 1e-3f);
    EXPECT_FLOAT_EQ(bone().rotation, 0);  // a no longer applies

    // After a looped entry: at the end of the loop under way; with a delay, that much later.
    events.clear();
    state.setAnimation(0, "a", true);
    step(1.5f);
    state.addAnimation(0, "b", false, 0.25f);
    state.addAnimation(0, "a", false);
    step(0.7f);  // 2.2 s: the second loop ended at 2.0, b waits until 2.25
    EXPECT_EQ(state.currentAnimation(0), "a");
    step(0.1f);
    EXPECT_EQ(state.currentAnimation(0), "b");
    step(1.0f);  // b ends at 3.25, then the last a
    EXPECT_EQ(state.currentAnimation(0), "a");
    EXPECT_EQ(state.queued(0), 0u);
    EXPECT_EQ(events, (std::vector<std::string>{"0:a", "0:a", "0:b"}));

    // On a free track: waits out its delay, leaving the pose alone until then.
    state.clearTracks();
    state.addAnimation(1, "b", false, 0.5f);
    step(0.4f);
    EXPECT_FLOAT_EQ(bone().x, 0);
    EXPECT_TRUE(state.isPlaying(1));
    step(0.2f);
    EXPECT_NEAR(bone().x, 5, 1e-3f);

    EXPECT_FALSE(state.addAnimation(0, "missing", false));
}

TEST_F(Tracks, ClearTrackStopsWithoutCompletionAndReturnsToSetup) {
    sk = Skeleton(data);
    state.setAnimation(0, "a", true);
    state.setAnimation(1, "b", false);
    state.addAnimation(1, "a", false);
    step(0.5f);
    EXPECT_NEAR(bone().rotation, 50, 1e-3f);
    state.clearTrack(0);
    EXPECT_FALSE(state.isPlaying(0));
    EXPECT_FLOAT_EQ(bone().rotation, 0);
    EXPECT_NEAR(bone().x, 25, 1e-3f);  // track 1 goes on
    state.clearTrack(1);
    EXPECT_EQ(state.queued(1), 0u);
    step(3);
    EXPECT_TRUE(events.empty());
    EXPECT_FLOAT_EQ(bone().x, 0);

    // Higher tracks key over lower ones.
    state.setAnimation(0, "a", false);
    state.setAnimation(3, "a", true);
    step(0.25f);
    EXPECT_NEAR(bone().rotation, 25, 1e-3f);
}

TEST_F(Tracks, ListenersMayChangeTracksFromACompletion) {
    sk = Skeleton(data);
    // The intro's ending: clear everything and return to the setup pose.
    state.addCompleteListener([this](int, const std::string& name) {
        if (name == "b") {
            state.clearTracks();
            sk.setToSetupPose();
        }
    });
    // A dance chain: each once entry plays the next when it completes.
    int chained = 0;
    std::function<void(int, const std::string&)> next = [&](int track, const std::string&) {
        if (++chained < 3) state.setAnimation(track, "a", false, next);
    };
    state.setAnimation(0, "a", false, next);
    step(0.5f);
    state.setAnimation(1, "b", false);
    step(2.6f);
    EXPECT_EQ(chained, 1);  // a chained once at 1 s; b's end at 1.5 s cleared track 0 too
    EXPECT_FALSE(state.isPlaying(0));

    state.setAnimation(0, "a", false, next);
    step(3.1f);
    EXPECT_EQ(chained, 3);
    EXPECT_TRUE(state.isComplete(0));

    // A zero-length animation completes once.
    events.clear();
    state.setAnimation(0, "z", false);
    step(0.3f);
    EXPECT_EQ(events, std::vector<std::string>{"0:z"});
    EXPECT_FALSE(state.setAnimation(0, "nope", true));
    EXPECT_EQ(state.currentAnimation(0), "z");
}
