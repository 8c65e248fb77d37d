// A game with its service layer on a simulated clock, against a loopback HTTP server: memory
// preferences (kept across restart()), recording analytics, the desktop HTTP client and remote
// configuration service (state file in a temporary folder, wall clock set by the test), desktop
// messaging, and scene 0 building the service controller and the game manager.
#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <thread>

#include <nlohmann/json.hpp>

#include "core/CoreModule.h"
#include "core/GameManagerData.h"
#include "dollmaker/DollSkinController.h"
#include "dollmaker/WardrobeLooks.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/MemoryPrefStore.h"
#include "platform_api/LocalClock.h"
#include "platform/desktop/CurlHttpClient.h"
#include "platform/desktop/DesktopMessaging.h"
#include "platform/desktop/HttpRemoteConfigService.h"
#include "services/GameServiceController.h"
#include "services/RecordingAnalytics.h"
#include "services/RemoteConfigController.h"
#include "services/ServicesModule.h"
#include "support/DriverClient.h"
#include "support/LoopbackHttpServer.h"

class ServicesFixture : public ::testing::Test {
public:
    void SetUp() override {
        engine::Log::clearSinks();
        engine::Log::addSink(log);
        DollSkinController::MAX_FREE_RANDOM_COUNT = 3;  // statics the remote values set
        WardrobeLooks::COUNT_AD_UNLOCK = 2;
        WardrobeLooks::COUNT_AD_UNLOCK_HALLOWEEN = 3;
    }
    void TearDown() override {
        shutdown();
        engine::Log::clearSinks();
        engine::Log::addSink(std::make_shared<engine::StderrSink>());
    }

    // {"parameters":{key:{"defaultValue":{"value":text}}}}
    static std::string tmpl(const std::vector<std::pair<std::string, std::string>>& values) {
        nlohmann::json j;
        j["parameters"] = nlohmann::json::object();
        for (auto& [k, v] : values) j["parameters"][k]["defaultValue"]["value"] = v;
        return j.dump();
    }

    void serve(int status, std::string body, std::string headers = "") {
        server.set("/template.json", {status, std::move(body), std::move(headers), false});
    }
    void serveHang() { server.set("/template.json", {200, "", "", true}); }

    // Starts the game (scene 0); `beforeStart` may change the service controller's config.
    void boot(bool withRemoteService = true) {
        clock = std::make_shared<engine::SimulatedClock>(1.0 / 60);
        eng = std::make_unique<engine::Engine>(clock);
        eng->setPrefs(prefs);
        analytics = std::make_shared<RecordingAnalytics>();
        eng->setService<platform::AnalyticsService>(analytics);
        eng->setService<platform::LocalClock>(std::make_shared<platform::FixedLocalClock>(
            platform::LocalDateTime{2026, 12, 29, 10, 0, 0}));
        http = std::make_shared<platform::CurlHttpClient>();
        eng->setService<platform::HttpClient>(http);
        if (withRemoteService) {
            settings.stateFile = dir.path() / "remote_config.json";
            service = std::make_shared<platform::HttpRemoteConfigService>(http, settings, [this] { return wallNow; });
            eng->setService<platform::RemoteConfigService>(service);
        }
        messaging = std::make_shared<platform::DesktopMessaging>();
        eng->setService<platform::MessagingService>(messaging);
        registerServices(*eng);
        registerCore(*eng);
        eng->registerScene(0, "Splash", [](engine::Engine& e, engine::Scene&) {
            createServicePersistentObjects(e);
            createCorePersistentObjects(e);
        });
        for (int i = 1; i < 5; ++i) eng->registerScene(i, "Scene" + std::to_string(i), [](engine::Engine&, engine::Scene&) {});
        eng->loadSceneNow(0);
        if (gameConfig) GameServiceController::instance()->gameConfig.remoteConfig = *gameConfig;
    }

    void shutdown() {
        eng.reset();
        service.reset();
        http.reset();  // joins what is still running
    }
    void restart(bool withRemoteService = true) {
        shutdown();
        boot(withRemoteService);
    }

    // Runs frames (each with a short real pause for the HTTP worker) until pred holds.
    template <class Pred>
    bool runUntil(Pred pred, double realSeconds = 5) {
        const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(realSeconds);
        while (std::chrono::steady_clock::now() < end) {
            eng->frame();
            if (pred()) return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        return false;
    }
    void frames(int n) {
        for (int i = 0; i < n; ++i) eng->frame();
    }
    RemoteConfigController& rc() { return *GameServiceController::instance()->configController(); }
    // Until the fetch has been answered and applied (success or failure).
    bool untilFetchAnswered() {
        return runUntil([&] { return analytics->count("remote_config_load_success") + analytics->count("remote_config_load_failed") > 0; });
    }

    testing_support::TempDir dir;
    testing_support::LoopbackHttpServer server;
    std::shared_ptr<engine::MemoryPrefStore> prefs = std::make_shared<engine::MemoryPrefStore>();
    std::shared_ptr<engine::MemorySink> log = std::make_shared<engine::MemorySink>();
    std::shared_ptr<engine::SimulatedClock> clock;
    std::unique_ptr<engine::Engine> eng;
    std::shared_ptr<RecordingAnalytics> analytics;
    std::shared_ptr<platform::CurlHttpClient> http;
    std::shared_ptr<platform::HttpRemoteConfigService> service;
    std::shared_ptr<platform::DesktopMessaging> messaging;
    platform::RemoteConfigSettings settings{server.url("/template.json"), 0, 2, {}};
    std::optional<RemoteConfigData> gameConfig;
    double wallNow = 1.8e9;
};
