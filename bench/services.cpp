// The service layer's figures:
//   BM_RemoteFetchToApplied    from the service layer's start (scene 0 loaded) to the remote
//                              values applied, against a loopback server, frames back to back
//   BM_StartupToMenuWithRemote the whole game from scene 0 to the main menu's first frame with
//                              no remote address (arg 0) and with a server that never answers
//                              (arg 1): the fetch must hold neither the splash nor the first
//                              frame, so both take the same frames and about the same time;
//                              shutdownMs: quitting aborts a hanging request instead of waiting
#include <benchmark/benchmark.h>

#include <chrono>
#include <thread>

#include "support/BenchGame.h"
#include "core/CoreModule.h"
#include "platform/desktop/CurlHttpClient.h"
#include "platform/desktop/HttpRemoteConfigService.h"
#include "platform_api/ServiceSettings.h"
#include "services/GameServiceController.h"
#include "services/RemoteConfigController.h"
#include "services/ServicesModule.h"
#include "support/LoopbackHttpServer.h"

namespace {

using Clock = std::chrono::steady_clock;

std::string templateBody() {
    return R"({"parameters":{"unlock_skin_ad_count":{"defaultValue":{"value":"4"}},)"
           R"("config_values":{"defaultValue":{"value":"{\"spin_price\":300}"}},)"
           R"("enable_battle":{"defaultValue":{"value":"1"}}}})";
}

// The desktop remote configuration against url (no state file, no throttle) and no probe.
void addRemoteConfig(engine::Engine& eng, std::shared_ptr<platform::CurlHttpClient> http, const std::string& url) {
    eng.setService<platform::HttpClient>(http);
    platform::RemoteConfigSettings s;
    s.url = url;
    s.minimumFetchIntervalSeconds = 0;
    s.timeoutSeconds = 10;
    eng.setService<platform::RemoteConfigService>(std::make_shared<platform::HttpRemoteConfigService>(http, s));
    auto settings = std::make_shared<platform::ServiceSettings>();
    settings->probeUrls = std::vector<std::string>{};  // never a probe outside this machine
    eng.setService(settings);
}

void BM_RemoteFetchToApplied(benchmark::State& state) {
    engine::Log::setMinLevel(engine::LogLevel::Warning);
    testing_support::LoopbackHttpServer server;
    server.set("/t.json", {200, templateBody(), "", false});
    for (auto _ : state) {
        auto http = std::make_shared<platform::CurlHttpClient>();
        engine::Engine eng(std::make_shared<engine::SimulatedClock>(1.0 / 60));
        eng.setPrefs(std::make_shared<engine::MemoryPrefStore>());
        addRemoteConfig(eng, http, server.url("/t.json"));
        registerServices(eng);
        registerCore(eng);
        eng.registerScene(0, "Splash", [](engine::Engine& e, engine::Scene&) {
            createServicePersistentObjects(e);
            createCorePersistentObjects(e);
        });
        for (int i = 1; i < 5; ++i) eng.registerScene(i, "Scene" + std::to_string(i), [](engine::Engine&, engine::Scene&) {});
        const auto t0 = Clock::now();
        eng.loadSceneNow(0);
        RemoteConfigController* rc = nullptr;
        bool applied = false;
        while (Clock::now() - t0 < std::chrono::seconds(5)) {
            eng.frame();
            rc = GameServiceController::instance() ? GameServiceController::instance()->configController() : nullptr;
            if (rc && rc->lastApplyWasSuccess()) {
                applied = true;
                break;
            }
            std::this_thread::yield();
        }
        const double ms = std::chrono::duration<double, std::milli>(Clock::now() - t0).count();
        if (!applied || rc->unlockSkinAdCount() != 4 || rc->configValues().spin_price != 300) {
            state.SkipWithError("the fetched values were not applied within 5 s");
            return;
        }
        state.SetIterationTime(ms / 1000.0);
        state.counters["fetchToAppliedMs"] = ms;
    }
}
BENCHMARK(BM_RemoteFetchToApplied)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);

void BM_StartupToMenuWithRemote(benchmark::State& state) {
    engine::Log::setMinLevel(engine::LogLevel::Error);
    const bool hanging = state.range(0) == 1;
    testing_support::LoopbackHttpServer server;
    server.set("/t.json", {200, "", "", true});
    benchgame::ErrorTrap errors;
    for (auto _ : state) {
        state.PauseTiming();
        auto http = std::make_shared<platform::CurlHttpClient>();
        auto g = std::make_unique<benchgame::HeadlessGame>(false);
        addRemoteConfig(g->eng, http, hanging ? server.url("/t.json") : "");
        state.ResumeTiming();
        const auto t0 = Clock::now();
        g->eng.loadSceneNow(0);
        g->eng.frame();
        const double firstFrameMs = std::chrono::duration<double, std::milli>(Clock::now() - t0).count();
        int frames = 1;
        while (g->eng.activeSceneIndex() != 3 && frames < 900) {
            g->eng.frame();
            ++frames;
        }
        g->eng.frame();
        const double menuMs = std::chrono::duration<double, std::milli>(Clock::now() - t0).count();
        state.PauseTiming();
        if (errors.failed(state)) return;
        if (g->eng.activeSceneIndex() != 3) {
            state.SkipWithError("the main menu was never reached");
            return;
        }
        auto* rc = GameServiceController::instance() ? GameServiceController::instance()->configController() : nullptr;
        state.counters["framesToMenu"] = frames + 1;
        state.counters["firstFrameMs"] = firstFrameMs;
        state.counters["menuMs"] = menuMs;
        state.counters["fetchAnswered"] = rc && rc->appliedCount() > 1 ? 1 : 0;
        const auto quitStart = Clock::now();
        g.reset();  // a hanging request is aborted here, not waited for
        http.reset();
        state.counters["shutdownMs"] = std::chrono::duration<double, std::milli>(Clock::now() - quitStart).count();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_StartupToMenuWithRemote)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace

BENCHMARK_MAIN();
