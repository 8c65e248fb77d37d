// Scenes: a load destroys the old scene's objects at the end of the frame, keeps the ones
// marked to survive, and a persistent singleton stays single when its scene is loaded again.
#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "engine/Log.h"

using namespace engine;

namespace {

int g_destroyed = 0;

class Prop : public Component {
    PD_COMPONENT(Prop)
public:
    void onDestroy() override { ++g_destroyed; }
};

// The usual persistent singleton: the first one survives scene loads, any later copy (each
// scene that contains one makes one) removes itself in awake.
class MusicPlayer : public Component {
    PD_COMPONENT(MusicPlayer)
public:
    static MusicPlayer* instance;
    static int created;
    void awake() override {
        ++created;
        if (instance && instance != this) {
            engine().destroy(gameObject());
            return;
        }
        instance = this;
        engine().dontDestroyOnLoad(gameObject());
    }
    void onDestroy() override {
        if (instance == this) instance = nullptr;
    }
};
MusicPlayer* MusicPlayer::instance = nullptr;
int MusicPlayer::created = 0;

class SceneTest : public ::testing::Test {
protected:
    void SetUp() override {
        g_destroyed = 0;
        MusicPlayer::instance = nullptr;
        MusicPlayer::created = 0;
        engine.registerScene(0, "Title", [](Engine& e, Scene&) {
            e.createObject("Logo")->addComponent<Prop>();
            e.createObject("Music")->addComponent<MusicPlayer>();
        });
        engine.registerScene(1, "Atelier", [](Engine& e, Scene&) {
            GameObject* table = e.createObject("Table");
            e.createObject("Doll", table)->addComponent<Prop>();
        });
    }
    Engine engine{std::make_shared<SimulatedClock>(0.25)};
};

}  // namespace

TEST_F(SceneTest, LoadDestroysTheOldSceneAtFrameEndAndKeepsSurvivors) {
    engine.loadSceneNow(0);
    EXPECT_EQ(engine.activeSceneIndex(), 0);
    EXPECT_EQ(engine.activeScene()->name(), "Title");
    Handle<GameObject> logo(engine.find("Logo"));
    GameObject* save = engine.createObject("SaveGame");
    save->addComponent<Prop>();
    engine.dontDestroyOnLoad(engine.createObject("Child", save));  // marks the child's root
    EXPECT_TRUE(save->dontDestroyOnLoad());

    engine.loadScene("Atelier");
    EXPECT_EQ(engine.pendingSceneIndex(), 1);
    EXPECT_TRUE(logo);  // not yet
    engine.frame();
    EXPECT_FALSE(logo);
    EXPECT_EQ(g_destroyed, 1);
    EXPECT_EQ(engine.activeSceneIndex(), 1);
    EXPECT_EQ(engine.pendingSceneIndex(), -1);
    EXPECT_NE(engine.find("Table/Doll"), nullptr);
    EXPECT_EQ(engine.find("SaveGame/Child"), save->find("Child"));
    EXPECT_EQ(engine.find("Music"), MusicPlayer::instance->gameObject());
    EXPECT_EQ(save->scene(), &engine.persistentScene());

    engine.loadScene(0);
    engine.frame();
    EXPECT_EQ(engine.find("Table"), nullptr);
    EXPECT_EQ(g_destroyed, 2);
    EXPECT_NE(engine.find("Logo"), nullptr);
}

TEST_F(SceneTest, PersistentSingletonStaysSingle) {
    engine.loadSceneNow(0);
    MusicPlayer* first = MusicPlayer::instance;
    ASSERT_NE(first, nullptr);
    for (int load : {1, 0, 1, 0}) {
        engine.loadScene(load);
        engine.frame();
        engine.frame();  // the copy made by the Title scene removes itself at the end of a frame
        EXPECT_EQ(MusicPlayer::instance, first);
        EXPECT_EQ(engine.findObjectsOfType<MusicPlayer>().size(), 1u);
    }
    EXPECT_EQ(MusicPlayer::created, 3);  // the first and one copy per reload of Title
}

TEST_F(SceneTest, UnknownScenesAreLoggedAndIgnored) {
    engine.loadSceneNow(1);
    auto sink = std::make_shared<MemorySink>();
    Log::addSink(sink);
    engine.loadScene(7);
    engine.loadScene("Nowhere");
    engine.loadSceneNow(9);
    engine.frame();
    Log::removeSink(sink);
    EXPECT_EQ(sink->count("no scene"), 3u);
    EXPECT_EQ(engine.activeSceneIndex(), 1);
    EXPECT_NE(engine.find("Table"), nullptr);
}

namespace {
// A "skip" button that loads the next scene at once from its update().
class SkipButton : public Component {
    PD_COMPONENT(SkipButton)
public:
    void update() override { engine().loadSceneNow(1); }
};
}  // namespace

TEST_F(SceneTest, LoadSceneNowInsideAFrameWaitsForTheFrameEnd) {
    engine.loadSceneNow(0);
    engine.createObject("Skip")->addComponent<SkipButton>();
    engine.createObject("After")->addComponent<Prop>();  // still updated in this frame
    auto sink = std::make_shared<MemorySink>();
    Log::addSink(sink);
    engine.frame();
    Log::removeSink(sink);
    // The scene changed at the end of the frame, after every component of the old one had its turn.
    EXPECT_EQ(engine.activeSceneIndex(), 1);
    EXPECT_NE(engine.find("Table/Doll"), nullptr);
    EXPECT_EQ(engine.find("Skip"), nullptr);
    EXPECT_EQ(g_destroyed, 2);  // Logo and After
    EXPECT_TRUE(sink->contains("loadSceneNow"));
}
