// A game core on a simulated clock: memory preferences, recording analytics, a fixed local
// clock, the five scenes (scene 0 builds the game manager) and a log sink to read.
#pragma once

#include <gtest/gtest.h>

#include <memory>

#include "core/CoreModule.h"
#include "core/GameManagerData.h"
#include "core/UserData.h"
#include "support/RecordingAdController.h"
#include "core/ports/RemoteConfig.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/MemoryPrefStore.h"
#include "engine/Time.h"
#include "platform_api/LocalClock.h"
#include "services/RecordingAnalytics.h"

// Builds an engine around simulated and recording services, so a test can step time by hand and
// read back what the core did. SetUp sends logging to the memory sink and calls makeEngine, which
// tests call again to play a restart: preferences and log carry over, while clock, engine,
// analytics, ads and remote config are new. Set `now` before makeEngine, which copies it into the
// fixed local clock, then call boot to load scene 0 and get the manager.
class CoreFixture : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Log::clearSinks();
        engine::Log::addSink(log);
        makeEngine();
    }
    void TearDown() override {
        // The engine goes while the memory sink is still attached, so messages from its teardown
        // land there and not on stderr.
        eng.reset();
        engine::Log::clearSinks();
        engine::Log::addSink(std::make_shared<engine::StderrSink>());
    }

    // A new engine (a restart of the game) over the same preferences.
    void makeEngine() {
        // Releasing the old engine first keeps two engines from being alive at once.
        eng.reset();
        clock = std::make_shared<engine::SimulatedClock>(1.0 / 60);
        eng = std::make_unique<engine::Engine>(clock);
        eng->setPrefs(prefs);
        analytics = std::make_shared<RecordingAnalytics>();
        eng->setService<platform::AnalyticsService>(analytics);
        localClock = std::make_shared<platform::FixedLocalClock>(now);
        eng->setService<platform::LocalClock>(localClock);
        ads = std::make_shared<RecordingAdController>();
        eng->setService<IAdController>(ads);
        remote = std::make_shared<LocalRemoteConfig>();
        eng->setService<IRemoteConfig>(remote);
        registerCore(*eng);
        const char* names[] = {"Splash", "Character", "Decore", "Main", "Battle"};
        for (int i = 0; i < 5; ++i)
            eng->registerScene(i, names[i], [i, name = names[i]](engine::Engine& e, engine::Scene&) {
                e.createObject(std::string(name) + "Root");
                // Loading scene 0 a second time runs this again and so builds a second manager.
                if (i == 0) createCorePersistentObjects(e);
            });
    }

    GameManagerData* boot() {
        eng->loadSceneNow(0);
        return GameManagerData::instance();
    }

    std::shared_ptr<engine::MemorySink> log = std::make_shared<engine::MemorySink>();
    std::shared_ptr<engine::MemoryPrefStore> prefs = std::make_shared<engine::MemoryPrefStore>();
    platform::LocalDateTime now{2026, 3, 5, 10, 0, 0};
    std::shared_ptr<engine::SimulatedClock> clock;
    std::unique_ptr<engine::Engine> eng;
    std::shared_ptr<RecordingAnalytics> analytics;
    std::shared_ptr<platform::FixedLocalClock> localClock;
    std::shared_ptr<RecordingAdController> ads;
    std::shared_ptr<LocalRemoteConfig> remote;
};
