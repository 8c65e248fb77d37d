// Routines: every wait kind resumes in the right frame and phase, routines stop with their
// object (deactivated or destroyed) but not when only their component is disabled, nesting,
// and stopping from inside.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Routines.h"

using namespace engine;

namespace {

using Events = std::vector<std::string>;

// Drives an Engine frame by frame on a SimulatedClock that advances 0.25 seconds each time, so the
// frame in which a wait ends can be worked out beforehand. Routines receive a Host and note events
// through it; each note is stored with the frame number, and lateUpdate adds a "late" mark that
// shows the phase. A routine runs at once up to its first wait, so notes made before any frame
// carry @0. Comparing complete event lists checks order, frame and absence together.
class Host : public Component {
    PD_COMPONENT(Host)
public:
    Events* events = nullptr;
    void lateUpdate() override { note("late"); }
    void note(const std::string& what) { events->push_back(what + "@" + std::to_string(engine().time().frameCount())); }
};

// A routine that waits once with the given wait, noting before and after.
template <class Wait>
Routine waitOnce(Host* host, Wait wait) {
    host->note("begin");
    // Both parameters are stored in the coroutine frame, so the wait outlives the call to
    // waitOnce. The host is only a pointer and has to stay alive for as long as the routine can
    // resume.
    co_await std::move(wait);
    host->note("resumed");
}

class RoutineTest : public ::testing::Test {
protected:
    Events events;
    Engine engine{std::make_shared<SimulatedClock>(0.25)};
    // Members are initialised in declaration order and makeHost uses events and engine, so this
    // must stay below both. Destruction runs in reverse, so the engine goes before the list its
    // hosts write to.
    Host* host = makeHost("Host");
    Host* makeHost(const char* name) {
        auto* h = engine.createObject(name)->addComponent<Host>();
        h->events = &events;
        return h;
    }
    // Only the routine's notes.
    Events notes() const {
        Events out;
        for (auto& e : events)
            if (e.rfind("late", 0) != 0) out.push_back(e);
        return out;
    }
};

}  // namespace

TEST_F(RoutineTest, EachWaitResumesInItsFrame) {
    struct Case {
        const char* name;
        // A factory instead of a finished routine, because the Host it needs is only created
        // inside the loop, anew for each case.
        std::function<Routine(Host*)> make;
        int resumeFrame;
    };
    bool flag = false;
    // At 0.25 seconds a frame, 1 second takes 4 frames and half a second takes 2. The flag is set
    // just before frame 3 runs, so both predicate waits resume there.
    const Case cases[] = {
        {"next frame", [](Host* h) { return waitOnce(h, NextFrame{}); }, 1},
        {"three frames", [](Host* h) { return waitOnce(h, WaitFrames{3}); }, 3},
        {"one second", [](Host* h) { return waitOnce(h, WaitForSeconds{1.0f}); }, 4},
        {"half a real second", [](Host* h) { return waitOnce(h, WaitForSecondsRealtime{0.5f}); }, 2},
        {"until flag", [&](Host* h) { return waitOnce(h, WaitUntil{[&] { return flag; }}); }, 3},
        {"while not flag", [&](Host* h) { return waitOnce(h, WaitWhile{[&] { return !flag; }}); }, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh engine per case makes frame numbers start at 0 again.
        Engine e{std::make_shared<SimulatedClock>(0.25)};
        Events ev;
        auto* h = e.createObject("Host")->addComponent<Host>();
        h->events = &ev;
        flag = false;
        const RoutineId id = h->startCoroutine(c.make(h));
        EXPECT_TRUE(id.valid());
        EXPECT_EQ(ev, (Events{"begin@0"}));  // runs at once up to its first wait
        // Six frames go past the latest expected resume, frame 4, so a second resume would show up
        // too.
        for (int f = 1; f <= 6; ++f) {
            if (f == 3) flag = true;
            e.frame();
        }
        Events mine;
        for (auto& x : ev)
            if (x.rfind("late", 0) != 0) mine.push_back(x);
        EXPECT_EQ(mine, (Events{"begin@0", "resumed@" + std::to_string(c.resumeFrame)}));
        EXPECT_FALSE(e.routines().isRunning(id));
    }
}

TEST_F(RoutineTest, EndOfFrameResumesAfterLateUpdate) {
    struct Twice {
        static Routine run(Host* h) {
            co_await NextFrame{};
            h->note("update");
            co_await EndOfFrame{};
            h->note("end");
            co_await EndOfFrame{};
            h->note("end again");
        }
    };
    host->startCoroutine(Twice::run(host));
    engine.runFrames(3);
    // The second EndOfFrame is reached while frame 1 is already in its end phase, so it waits for
    // the end of frame 2 instead of resuming again at once.
    EXPECT_EQ(events, (Events{"update@1", "late@1", "end@1", "late@2", "end again@2", "late@3"}));
}

TEST_F(RoutineTest, TimeScaleZeroHoldsScaledWaitsOnly) {
    host->startCoroutine(waitOnce(host, WaitForSeconds{0.5f}));
    Host* menu = makeHost("Menu");
    menu->startCoroutine(waitOnce(menu, WaitForSecondsRealtime{0.5f}));
    // Both routines have already started, so the scale change has to affect a wait in progress.
    engine.time().setTimeScale(0);
    engine.runFrames(4);
    // Four frames at scale 0 add no scaled time, while real time reaches 0.5 seconds in frame 2;
    // that note is the menu's.
    EXPECT_EQ(notes(), (Events{"begin@0", "begin@0", "resumed@2"}));
    engine.time().setTimeScale(1);
    engine.runFrames(2);
    // The held wait needs its full 0.5 seconds after the scale returns, so frames 5 and 6 supply
    // 0.25 each.
    EXPECT_EQ(notes(), (Events{"begin@0", "begin@0", "resumed@2", "resumed@6"}));
}

TEST_F(RoutineTest, StopsWhenTheObjectIsDeactivatedOrDestroyedNotWhenTheComponentIsDisabled) {
    // The lambda captures nothing on purpose: captures would live in the lambda object, while
    // parameters, including the name taken by value, are copied into the coroutine frame.
    auto forever = [](Host* h, std::string name) -> Routine {
        for (;;) {
            co_await NextFrame{};
            h->note(name);
        }
    };
    Host* panel = makeHost("Panel");
    Host* doomed = makeHost("Doomed");
    const RoutineId kept = host->startCoroutine(forever(host, "kept"));
    const RoutineId hidden = panel->startCoroutine(forever(panel, "hidden"));
    const RoutineId gone = doomed->startCoroutine(forever(doomed, "gone"));
    engine.frame();
    host->setEnabled(false);
    panel->gameObject()->setActive(false);
    engine.destroy(doomed->gameObject());
    // Deactivation stops the routine immediately, before another frame runs.
    EXPECT_FALSE(engine.routines().isRunning(hidden));
    engine.runFrames(2);
    // Destruction takes effect later than deactivation: "gone" still runs in frame 2 and is
    // missing only from frame 3, while "hidden" ends after frame 1. Disabling the component leaves
    // "kept" running.
    EXPECT_EQ(notes(), (Events{"kept@1", "hidden@1", "gone@1", "kept@2", "gone@2", "kept@3"}));
    EXPECT_TRUE(engine.routines().isRunning(kept));
    EXPECT_FALSE(engine.routines().isRunning(gone));

    // Reactivating does not bring a stopped routine back; an inactive object cannot start one.
    panel->gameObject()->setActive(true);
    EXPECT_FALSE(engine.routines().isRunning(hidden));
    panel->gameObject()->setActive(false);
    auto sink = std::make_shared<MemorySink>();
    Log::addSink(sink);
    const RoutineId refused = panel->startCoroutine(forever(panel, "never"));
    // This fixture does not reset the log, so the test has to take out the sink it added.
    Log::removeSink(sink);
    EXPECT_FALSE(refused.valid());
    EXPECT_TRUE(sink->contains("inactive"));
}

TEST_F(RoutineTest, DestroyingTheComponentAloneStopsItsRoutines) {
    Host* extra = host->gameObject()->addComponent<Host>();
    extra->events = &events;
    // The wait would end in frame 2, so the routine has to be stopped before then. The object and
    // its first Host stay alive, which ties the stop to the component.
    const RoutineId id = extra->startCoroutine(waitOnce(extra, WaitFrames{2}));
    engine.destroy(extra);
    engine.runFrames(3);
    EXPECT_FALSE(engine.routines().isRunning(id));
    EXPECT_EQ(notes(), (Events{"begin@0"}));
}

TEST_F(RoutineTest, NestedRoutinesRunInsideTheirParent) {
    struct Story {
        static Routine child(Host* h, int frames) {
            h->note("child begins");
            co_await WaitFrames{frames};
            h->note("child ends");
        }
        static Routine quick(Host* h) {
            h->note("quick");
            co_return;
        }
        static Routine parent(Host* h) {
            h->note("parent begins");
            // Awaiting a child starts it right away, so "child begins" is noted in the same frame
            // as "parent begins".
            co_await child(h, 2);
            h->note("parent after child");
            co_await quick(h);  // never waits: the parent goes straight on
            h->note("parent after quick");
            co_await child(h, 1);
            h->note("parent done");
        }
    };
    const RoutineId id = host->startCoroutine(Story::parent(host));
    engine.runFrames(5);
    // The parent resumes in the frame its child ends, like any other wait that is over.
    EXPECT_EQ(notes(), (Events{"parent begins@0", "child begins@0", "child ends@2", "parent after child@2", "quick@2",
                               "parent after quick@2", "child begins@2", "child ends@3", "parent done@3"}));
    EXPECT_FALSE(engine.routines().isRunning(id));
    // Zero shows that the children leave no entry behind either.
    EXPECT_EQ(engine.routines().runningCount(), 0u);
}

TEST_F(RoutineTest, WaitRoutineWaitsForAnotherRunningRoutine) {
    const RoutineId slow = host->startCoroutine(waitOnce(host, WaitFrames{3}));
    auto follower = [](Host* h, RoutineId other) -> Routine {
        // Unlike a nested routine, the other one was started on its own and is known here only by
        // its id; the follower just waits for it to end.
        co_await WaitRoutine{other};
        h->note("after slow");
    };
    host->startCoroutine(follower(host, slow));
    engine.runFrames(5);
    // The follower goes on in the same frame in which the slow routine ends, not one later.
    EXPECT_EQ(notes(), (Events{"begin@0", "resumed@3", "after slow@3"}));
}

TEST_F(RoutineTest, StopCoroutineFromInsideItself) {
    struct SelfStop {
        static Routine run(Host* h, RoutineId* self) {
            co_await NextFrame{};
            h->note("first");
            h->stopCoroutine(*self);
            h->note("until the next wait");
            co_await NextFrame{};
            h->note("never");
        }
    };
    // The routine gets a pointer because its id exists only once startCoroutine has returned. It
    // reads the id after its first NextFrame, when the assignment is done.
    RoutineId id;
    id = host->startCoroutine(SelfStop::run(host, &id));
    engine.runFrames(3);
    // Stopping from inside does not cut the running code short: it continues to the next co_await
    // and is never resumed from there.
    EXPECT_EQ(notes(), (Events{"first@1", "until the next wait@1"}));
    EXPECT_FALSE(engine.routines().isRunning(id));
}

TEST_F(RoutineTest, StopAllAndAThrowingRoutine) {
    auto sink = std::make_shared<MemorySink>();
    Log::addSink(sink);
    auto thrower = [](Host* h) -> Routine {
        co_await NextFrame{};
        h->note("about to throw");
        throw std::runtime_error("scissors jammed");
    };
    const RoutineId bad = host->startCoroutine(thrower(host));
    Host* other = makeHost("Other");
    other->startCoroutine(waitOnce(other, WaitFrames{2}));
    other->startCoroutine(waitOnce(other, WaitFrames{2}));
    // The thrower fails in this frame, while the other two routines, due in frame 2, are still
    // waiting when they are stopped.
    engine.frame();
    other->stopAllCoroutines();
    engine.runFrames(3);
    Log::removeSink(sink);
    // The exception does not leave engine.frame(); its text goes to the log and only the routine
    // that threw it ends.
    EXPECT_TRUE(sink->contains("scissors jammed"));
    EXPECT_FALSE(engine.routines().isRunning(bad));
    EXPECT_EQ(notes(), (Events{"begin@0", "begin@0", "about to throw@1"}));
    EXPECT_EQ(engine.routines().runningCount(), 0u);
}

TEST_F(RoutineTest, AChildThatHidesItsObjectAtOnceEndsTheParentToo) {
    // A closing routine whose first step hides the panel before it ever waits: the parent, still
    // handing over to the child, is stopped underneath it and must not be touched again.
    struct Close {
        static Routine hide(Host* h) {
            h->note("hide");
            // Deactivating stops the object's routines while this one is still executing, so it
            // runs on only as far as the next co_await.
            h->gameObject()->setActive(false);
            co_await NextFrame{};
            h->note("never");
        }
        static Routine close(Host* h) {
            h->note("close");
            co_await hide(h);
            h->note("never after hide");
        }
    };
    // Start, handover and stop all happen inside this call. The two frames that follow only show
    // that neither routine is resumed.
    const RoutineId id = host->startCoroutine(Close::close(host));
    engine.runFrames(2);
    EXPECT_EQ(notes(), (Events{"close@0", "hide@0"}));
    EXPECT_FALSE(engine.routines().isRunning(id));
    EXPECT_EQ(engine.routines().runningCount(), 0u);
}
