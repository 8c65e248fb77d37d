// Component lifecycle: which hooks run, in which order, and when (on add, on the first frame,
// on activation changes, on destruction at the end of the frame, for objects added inactive).
#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/Log.h"

using namespace engine;

namespace {

using Events = std::vector<std::string>;

// Writes "<name>.<hook>" for every hook into a shared list.
class Recorder : public Component {
    PD_COMPONENT(Recorder)
public:
    // The list belongs to the caller and must outlive the component, because onDisable and
    // onDestroy still write to it during teardown. The tag tells several recorders in one list
    // apart.
    Recorder(Events* events, std::string tagName) : events_(events), tag_(std::move(tagName)) {}
    // Runs after the update entry is written, so whatever it sets off, such as the awake of an
    // added component, is listed after that entry.
    std::function<void(Recorder&)> onUpdate;

    void awake() override { note("awake"); }
    void onEnable() override { note("onEnable"); }
    void start() override { note("start"); }
    void update() override {
        note("update");
        if (onUpdate) onUpdate(*this);
    }
    void lateUpdate() override { note("lateUpdate"); }
    void onDisable() override { note("onDisable"); }
    void onDestroy() override { note("onDestroy"); }

private:
    void note(const char* hook) { events_->push_back(tag_ + "." + hook); }
    Events* events_;
    std::string tag_;
};

class LifecycleTest : public ::testing::Test {
protected:
    Events events;  // before the engine: its teardown still writes destroy hooks here
    Engine engine{std::make_shared<SimulatedClock>(0.25)};
    // Hands back what was recorded so far and leaves the list empty, so each expectation covers
    // only the events since the last call. A call whose result is unused drops set-up events.
    Events take() { return std::exchange(events, {}); }
};

}  // namespace

TEST_F(LifecycleTest, AwakeAndEnableOnAddStartOnceBeforeTheFirstUpdate) {
    GameObject* go = engine.createObject("Doll");
    go->addComponent<Recorder>(&events, "a");
    go->addComponent<Recorder>(&events, "b");
    EXPECT_EQ(take(), (Events{"a.awake", "a.onEnable", "b.awake", "b.onEnable"}));
    engine.frame();
    // A frame goes phase by phase across all components, not component by component: both starts,
    // then both updates, then both late updates.
    EXPECT_EQ(take(), (Events{"a.start", "b.start", "a.update", "b.update", "a.lateUpdate", "b.lateUpdate"}));
    engine.frame();
    EXPECT_EQ(take(), (Events{"a.update", "b.update", "a.lateUpdate", "b.lateUpdate"}));
}

TEST_F(LifecycleTest, SetActiveTogglesEnableAndDisableButNeverRepeatsAwakeOrStart) {
    GameObject* parent = engine.createObject("Panel");
    GameObject* child = engine.createObject("Button", parent);
    child->addComponent<Recorder>(&events, "btn");
    engine.frame();
    take();
    // The button's component is disabled inside this call, without waiting for a frame. The
    // button's own flag stays true, which is why it comes back along with the panel.
    parent->setActive(false);
    EXPECT_EQ(take(), (Events{"btn.onDisable"}));
    EXPECT_TRUE(child->activeSelf());
    EXPECT_FALSE(child->activeInHierarchy());
    engine.frame();
    EXPECT_EQ(take(), Events{});  // inactive objects get no updates
    parent->setActive(true);
    EXPECT_EQ(take(), (Events{"btn.onEnable"}));
    engine.frame();
    EXPECT_EQ(take(), (Events{"btn.update", "btn.lateUpdate"}));
}

TEST_F(LifecycleTest, DisabledComponentSkipsUpdateAndStartsOnlyWhenFirstEnabled) {
    GameObject* go = engine.createObject("Shop");
    auto* r = go->addComponent<Recorder>(&events, "shop");
    // Switched off before the first frame, so awake has run but start is still owed. The next line
    // drops the events recorded up to here.
    r->setEnabled(false);
    take();
    engine.frame();
    EXPECT_EQ(take(), Events{});
    r->setEnabled(true);
    engine.frame();
    EXPECT_EQ(take(), (Events{"shop.onEnable", "shop.start", "shop.update", "shop.lateUpdate"}));
    r->setEnabled(false);
    // Off and on again between two frames is not folded into no change: both hooks run at once,
    // but start is not repeated.
    r->setEnabled(true);
    engine.frame();
    EXPECT_EQ(take(), (Events{"shop.onDisable", "shop.onEnable", "shop.update", "shop.lateUpdate"}));
}

TEST_F(LifecycleTest, ObjectsAddedInactiveAwakeWhenFirstActivated) {
    GameObject* popup = engine.createObject("Popup");
    // Inactive before the recorders are added, so neither add may run awake; the title is held
    // back through its parent.
    popup->setActive(false);
    GameObject* child = engine.createObject("Title", popup);
    popup->addComponent<Recorder>(&events, "popup");
    child->addComponent<Recorder>(&events, "title");
    engine.runFrames(2);
    EXPECT_EQ(take(), Events{});
    popup->setActive(true);
    // Activation walks from parent to child and finishes awake and onEnable on one object before
    // it moves to the next. No frame is needed for this.
    EXPECT_EQ(take(), (Events{"popup.awake", "popup.onEnable", "title.awake", "title.onEnable"}));
    engine.frame();
    EXPECT_EQ(take(), (Events{"popup.start", "title.start", "popup.update", "title.update", "popup.lateUpdate",
                              "title.lateUpdate"}));

    // Built off-scene and adopted: awake waits for the adoption.
    auto detached = engine.createDetached("Prefab");
    detached->addComponent<Recorder>(&events, "prefab");
    EXPECT_EQ(take(), Events{});
    // The awake runs inside this call. The local pointer has been moved from and must not be used
    // afterwards.
    engine.adopt(std::move(detached));
    EXPECT_EQ(take(), (Events{"prefab.awake", "prefab.onEnable"}));
}

TEST_F(LifecycleTest, ComponentAddedDuringUpdateStartsNextFrame) {
    GameObject* go = engine.createObject("Game");
    auto* spawner = go->addComponent<Recorder>(&events, "spawner");
    bool added = false;
    spawner->onUpdate = [&](Recorder& self) {
        // The callback runs in each frame, so the flag limits it to one added component.
        if (added) return;
        added = true;
        self.gameObject()->addComponent<Recorder>(&events, "late");
    };
    engine.frame();
    // The new component's awake and onEnable run inside addComponent, hence between the spawner's
    // update and lateUpdate. It takes no part in the rest of this frame, not even in lateUpdate.
    EXPECT_EQ(take(), (Events{"spawner.awake", "spawner.onEnable", "spawner.start", "spawner.update", "late.awake",
                              "late.onEnable", "spawner.lateUpdate"}));
    engine.frame();
    // The owed start runs before any update of the frame, so it even precedes the update of the
    // older spawner.
    EXPECT_EQ(take(), (Events{"late.start", "spawner.update", "late.update", "spawner.lateUpdate", "late.lateUpdate"}));
}

TEST_F(LifecycleTest, DestroyIsDeferredToTheEndOfTheFrame) {
    GameObject* room = engine.createObject("Room");
    GameObject* lamp = engine.createObject("Lamp", room);
    room->addComponent<Recorder>(&events, "room");
    lamp->addComponent<Recorder>(&events, "lamp");
    GameObject* game = engine.createObject("Game");
    auto* killer = game->addComponent<Recorder>(&events, "game");
    engine.frame();
    take();
    // The game object updates after the room and the lamp, so at this point both still have their
    // lateUpdate ahead of them. An immediate destroy would lose those two entries.
    killer->onUpdate = [&](Recorder& self) { self.engine().destroy(room); };
    engine.frame();
    // Everything still updates in the frame of the destroy; hooks run after the frame's work,
    // onDisable for the whole tree first, then onDestroy children first.
    EXPECT_EQ(take(), (Events{"room.update", "lamp.update", "game.update", "room.lateUpdate", "lamp.lateUpdate",
                              "game.lateUpdate", "room.onDisable", "lamp.onDisable", "lamp.onDestroy",
                              "room.onDestroy"}));
    // The room was freed at the end of that frame. Left in place, the callback would pass its
    // dangling pointer to destroy in the next one.
    killer->onUpdate = nullptr;
    engine.frame();
    EXPECT_EQ(take(), (Events{"game.update", "game.lateUpdate"}));
}

TEST_F(LifecycleTest, DestroyingOneComponentLeavesItsObject) {
    GameObject* go = engine.createObject("Sticker");
    auto* a = go->addComponent<Recorder>(&events, "a");
    go->addComponent<Recorder>(&events, "b");
    engine.frame();
    take();
    engine.destroy(a);
    EXPECT_EQ(go->getComponent<Recorder>(), a);  // until the end of the frame
    engine.frame();
    // The marked component still gets its full frame and is then disabled and destroyed, while its
    // neighbour and the object see no hook.
    EXPECT_EQ(take(), (Events{"a.update", "b.update", "a.lateUpdate", "b.lateUpdate", "a.onDisable", "a.onDestroy"}));
    EXPECT_EQ(go->components().size(), 1u);
    engine.frame();
    EXPECT_EQ(take(), (Events{"b.update", "b.lateUpdate"}));
}

TEST_F(LifecycleTest, NeverActivatedComponentGetsNoDestroyHook) {
    GameObject* go = engine.createObject("Hidden");
    go->setActive(false);
    go->addComponent<Recorder>(&events, "hidden");
    // Awake never ran on this component, so there is nothing to undo, and neither onDisable nor
    // onDestroy may be called.
    engine.destroy(go);
    engine.frame();
    EXPECT_EQ(take(), Events{});
}

TEST_F(LifecycleTest, EngineTeardownDestroysEverything) {
    {
        Engine local{std::make_shared<SimulatedClock>()};
        local.createObject("Keep")->addComponent<Recorder>(&events, "keep");
        // The object can still be found by name after this call, which the next line relies on.
        // Teardown reaches it too, after the ordinary objects.
        local.dontDestroyOnLoad(local.createObject("Music"));
        local.find("Music")->addComponent<Recorder>(&events, "music");
        // Drops awake and onEnable, so the list then holds only what the engine's destructor
        // writes at the closing brace.
        take();
    }
    EXPECT_EQ(take(), (Events{"keep.onDisable", "keep.onDestroy", "music.onDisable", "music.onDestroy"}));
}

namespace {
// A component whose chosen hook throws, like a view that reads a model already gone.
class Faulty : public Component {
    PD_COMPONENT(Faulty)
public:
    explicit Faulty(std::string hook) : hook_(std::move(hook)) {}
    void awake() override { fail("awake"); }
    void onEnable() override { fail("onEnable"); }
    void onDisable() override { fail("onDisable"); }

private:
    void fail(const char* hook) {
        // The hook's name goes into the message so that the test can tell which hook was logged.
        if (hook_ == hook) throw std::runtime_error(std::string("glue dried in ") + hook);
    }
    std::string hook_;
};
}  // namespace

TEST_F(LifecycleTest, AThrowingActivationHookIsLoggedAndTheFrameCarriesOn) {
    auto sink = std::make_shared<MemorySink>();
    Log::addSink(sink);
    for (const char* hook : {"awake", "onEnable", "onDisable"}) {
        SCOPED_TRACE(hook);
        sink->clear();
        GameObject* shelf = engine.createObject("Shelf");
        Faulty* faulty = nullptr;
        // awake and onEnable run inside addComponent, so their exceptions must be caught there,
        // and the caller still gets the component back.
        EXPECT_NO_THROW(faulty = shelf->addComponent<Faulty>(hook));
        EXPECT_NE(faulty, nullptr);
        shelf->addComponent<Recorder>(&events, "after");  // still set up and torn down
        engine.createObject("Other")->addComponent<Recorder>(&events, "other");
        engine.frame();
        EXPECT_EQ(take(), (Events{"after.awake", "after.onEnable", "other.awake", "other.onEnable", "after.start",
                                  "other.start", "after.update", "other.update", "after.lateUpdate",
                                  "other.lateUpdate"}));
        engine.destroy(shelf);
        engine.destroy(engine.find("Other"));  // queued behind the faulty one
        // In the onDisable round the exception comes here, at the end of the frame. The recorder
        // on the same shelf and the object queued after it must still get their own hooks.
        EXPECT_NO_THROW(engine.frame());
        EXPECT_EQ(engine.find("Shelf"), nullptr);
        EXPECT_EQ(engine.find("Other"), nullptr);
        EXPECT_EQ(take(), (Events{"after.update", "other.update", "after.lateUpdate", "other.lateUpdate",
                                  "after.onDisable", "after.onDestroy", "other.onDisable", "other.onDestroy"}));
        EXPECT_TRUE(sink->contains(std::string("glue dried in ") + hook));
    }
    // The log is shared by the whole program, so a sink left in place would go on collecting lines
    // from later tests.
    Log::removeSink(sink);
}

namespace {
// Adds a component to its own object while being destroyed.
struct SpawnsOnDestroy : engine::Component {
    // Has to be set before the object is destroyed, because onDestroy writes through it without a
    // check.
    int* destroyed = nullptr;
    void onDestroy() override {
        // That many additions make a growing array such as std::vector move its elements, so
        // teardown cannot hold iterators or references into the component list across this hook.
        for (int i = 0; i < 64; ++i) gameObject()->addComponent<engine::Component>();
        ++*destroyed;
    }
};
}  // namespace

TEST(LifecycleTeardown, AnOnDestroyThatAddsComponentsToItsObjectIsSafe) {
    engine::Engine e;
    int destroyed = 0;
    auto* o = e.createObject("o");
    for (int i = 0; i < 3; ++i) o->addComponent<SpawnsOnDestroy>()->destroyed = &destroyed;
    e.destroy(o);
    e.frame();
    // Each of the three original components gets its onDestroy exactly once, however many were
    // added meanwhile.
    EXPECT_EQ(destroyed, 3);
}

TEST(LifecycleTeardown, TimeScaleRefusesNegativeAndNaN) {
    engine::Time t;
    t.setTimeScale(-2);
    EXPECT_EQ(t.timeScale(), 0);
    // A check such as scale < 0 is false for NaN, so NaN needs handling of its own; otherwise it
    // would spread into each time value multiplied by the scale.
    t.setTimeScale(std::nanf(""));
    EXPECT_EQ(t.timeScale(), 0);
    t.setTimeScale(0.5f);
    EXPECT_EQ(t.timeScale(), 0.5f);
}
