// Delayed calls: due order, cancelling, repeating, time scale, owners going away, calls made
// from inside calls.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Scheduler.h"

using namespace engine;

namespace {

// An empty component is enough here, because the invoke functions come from Component itself.
class Caller : public Component {
    PD_COMPONENT(Caller)
};

class SchedulerTest : public ::testing::Test {
protected:
    // Each frame adds a quarter second, which floats hold exactly, so a delay of 0.5 s falls due
    // on frame 2 and rounding can't push it to frame 3.
    Engine engine{std::make_shared<SimulatedClock>(0.25)};
    Caller* caller = engine.createObject("Caller")->addComponent<Caller>();
    std::vector<std::string> calls;
    // Builds a callback that records its label and frame. The frame count is read when the call
    // fires, not when it is scheduled, so "b@2" means b ran in frame 2.
    std::function<void()> note(std::string what) {
        return [this, what] { calls.push_back(what + "@" + std::to_string(engine.time().frameCount())); };
    }
};

}  // namespace

TEST_F(SchedulerTest, CallsRunInDueOrderTiesInSchedulingOrder) {
    caller->invoke("b", 0.5f, note("b"));
    caller->invoke("a", 0.25f, note("a"));
    caller->invoke("c", 0.5f, note("c"));
    caller->invoke("now", 0.0f, note("now"));
    // A negative delay counts as due at once. It ties with "now" and so runs after it; sorted by
    // its raw value it would come first.
    caller->invoke("negative", -3.0f, note("negative"));
    engine.runFrames(3);
    EXPECT_EQ(calls, (std::vector<std::string>{"now@1", "negative@1", "a@1", "b@2", "c@2"}));
    EXPECT_FALSE(caller->isInvoking());
}

TEST_F(SchedulerTest, CancelByNameOrAllAndIsInvoking) {
    caller->invoke("hint", 0.5f, note("hint"));
    caller->invoke("hint", 0.75f, note("hint2"));
    caller->invoke("save", 0.5f, note("save"));
    Caller* other = engine.createObject("Other")->addComponent<Caller>();
    other->invoke("hint", 0.5f, note("otherHint"));
    EXPECT_TRUE(caller->isInvoking("hint"));
    EXPECT_FALSE(caller->isInvoking("nope"));

    caller->cancelInvoke("hint");  // every pending call of that name, only for this component
    EXPECT_FALSE(caller->isInvoking("hint"));
    EXPECT_TRUE(caller->isInvoking("save"));
    EXPECT_TRUE(other->isInvoking("hint"));
    // Four frames go past 0.75 s, so the second "hint" would show up in frame 3 had the cancel
    // missed it.
    engine.runFrames(4);
    EXPECT_EQ(calls, (std::vector<std::string>{"save@2", "otherHint@2"}));

    calls.clear();
    caller->invoke("x", 0.25f, note("x"));
    caller->invokeRepeating("y", 0.25f, 0.25f, note("y"));
    caller->cancelInvoke();
    EXPECT_FALSE(caller->isInvoking());
    engine.runFrames(3);
    EXPECT_TRUE(calls.empty());
}

TEST_F(SchedulerTest, RepeatingCallsKeepTheirRhythmUntilCancelled) {
    int ticks = 0;
    caller->invokeRepeating("tick", 0.5f, 0.5f, [&] {
        calls.push_back("tick@" + std::to_string(engine.time().frameCount()));
        if (++ticks == 3) caller->cancelInvoke("tick");  // from inside itself
    });
    // Twelve frames are 3 s, room for six ticks, so stopping after three proves that a call can
    // cancel its own repetition while it runs.
    engine.runFrames(12);
    EXPECT_EQ(calls, (std::vector<std::string>{"tick@2", "tick@4", "tick@6"}));
    EXPECT_FALSE(caller->isInvoking("tick"));

    // Interval 0: once per frame, never several times in one frame.
    calls.clear();
    caller->invokeRepeating("every", 0.0f, 0.0f, note("every"));
    engine.runFrames(3);
    EXPECT_EQ(calls.size(), 3u);
}

TEST_F(SchedulerTest, TimeScaleZeroHoldsScaledCallsNotUnscaledOnes) {
    caller->invoke("game", 0.5f, note("game"));
    caller->invoke("menu", 0.5f, note("menu"), TimeMode::Unscaled);
    engine.time().setTimeScale(0);
    // Frames are still counted but no scaled time passes, so "game" keeps its whole 0.5 s and runs
    // two frames after the scale returns, in frame 6.
    engine.runFrames(4);
    EXPECT_EQ(calls, (std::vector<std::string>{"menu@2"}));
    EXPECT_TRUE(caller->isInvoking("game"));
    engine.time().setTimeScale(1);
    engine.runFrames(2);
    EXPECT_EQ(calls, (std::vector<std::string>{"menu@2", "game@6"}));
}

TEST_F(SchedulerTest, CallsOfADestroyedOwnerAreDropped) {
    Caller* doomed = engine.createObject("Doomed")->addComponent<Caller>();
    doomed->invoke("late", 0.5f, note("late"));
    doomed->invokeRepeating("loop", 0.25f, 0.25f, note("loop"));
    caller->invoke("kept", 0.5f, note("kept"));
    // The owner lasts until the end of the next frame: "loop" still gets its turn in frame 1,
    // while "late", due in frame 2, is gone by then.
    engine.destroy(doomed->gameObject());
    engine.runFrames(3);
    EXPECT_EQ(calls, (std::vector<std::string>{"loop@1", "kept@2"}));  // it ran once before the frame ended
    EXPECT_EQ(engine.scheduler().pendingCount(), 0u);
}

TEST_F(SchedulerTest, ACallScheduledFromACallWaitsForTheNextFrame) {
    caller->invoke("first", 0.25f, [&] {
        calls.push_back("first@" + std::to_string(engine.time().frameCount()));
        caller->invoke("second", 0.0f, note("second"));
        caller->invoke("first", 0.25f, note("again"));  // same name as the running call
    });
    engine.runFrames(3);
    // "second" has no delay yet waits for frame 2, so a call that reschedules itself can't loop
    // within one frame. It precedes "again", which is due later.
    EXPECT_EQ(calls, (std::vector<std::string>{"first@1", "second@2", "again@2"}));
}

TEST_F(SchedulerTest, AThrowingCallIsLoggedAndTheRestRun) {
    auto sink = std::make_shared<MemorySink>();
    Log::addSink(sink);
    caller->invoke("bad", 0.25f, [] { throw std::runtime_error("no glitter left"); });
    // Due at the same time as "bad" but scheduled after it, so an exception that ended the whole
    // pass would keep it from running.
    caller->invoke("good", 0.25f, note("good"));
    engine.frame();
    Log::removeSink(sink);
    EXPECT_TRUE(sink->contains("no glitter left"));
    EXPECT_EQ(calls, (std::vector<std::string>{"good@1"}));
}
