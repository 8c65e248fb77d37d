#include "platform/AppMain.h"

#include <SDL.h>
#include <unistd.h>

#include <atomic>
#include <csignal>
#include <cstdio>
#include <iostream>
#include <memory>
#include <mutex>
#include <thread>

#include "engine/Engine.h"
#include "engine/InputEvent.h"
#include "engine/Log.h"
#include "engine/MemoryPrefStore.h"
#include "engine/Random.h"
#include "engine/Resources.h"
#include "engine/driver/Driver.h"
#include "engine/ui/ErrorScreen.h"
#include "platform/Allocator.h"
#include "platform/LaunchClock.h"
#include "platform/AppDisplay.h"
#include "platform/DataFolder.h"
#include "platform/DataFolderLock.h"
#include "platform_api/LocalClock.h"
#include "platform/desktop/DesktopGallery.h"
#include "platform/desktop/DesktopUrlOpener.h"
#include "platform/desktop/JsonlAnalyticsService.h"
#include "platform/desktop/DesktopConsentService.h"
#include "platform/desktop/TestAdNetwork.h"
#include "platform/desktop/JsonlAttributionService.h"
#include "platform/desktop/CurlHttpClient.h"
#include "platform/desktop/DesktopMessaging.h"
#include "platform/desktop/HttpRemoteConfigService.h"
#include "platform/desktop/DesktopReachability.h"
#include "platform/desktop/DesktopSocialSdk.h"
#include "platform_api/ServiceSettings.h"
#include "platform_api/SocialSdk.h"
#include "platform/SqlitePrefStore.h"
#include "platform_api/DataFolder.h"

#ifndef PD_SOURCE_ASSETS
#define PD_SOURCE_ASSETS "assets"
#endif
#ifndef PD_BAKED_ASSETS
#define PD_BAKED_ASSETS "baked"
#endif

namespace platform {

namespace {

const char* kUsage =
    "usage: paperdoll [--headless] [--driver] [--frames N] [--seconds S] [--seed N]\n"
    "                 [--now \"YYYY-MM-DD HH:MM\"] [--data DIR] [--size WxH] [--demo ui]\n"
    "                 [--screenshot FILE.png] [--assets DIR] [--safe-area L,T,R,B]\n"
    "                 [--skip-tutorial] [--deny-photos]\n";

std::filesystem::path findAssets(const AppConfig& c, const char* argv0) {
    if (!c.assetsDir.empty()) return c.assetsDir;
    std::error_code ec;
    const auto exeDir = std::filesystem::weakly_canonical(std::filesystem::path(argv0), ec).parent_path();
    for (auto candidate : {exeDir / "assets", std::filesystem::path(PD_SOURCE_ASSETS)})
        if (std::filesystem::is_directory(candidate, ec)) return candidate;
    return PD_SOURCE_ASSETS;
}

std::filesystem::path findBaked(const char* argv0) {
    std::error_code ec;
    const auto exeDir = std::filesystem::weakly_canonical(std::filesystem::path(argv0), ec).parent_path();
    if (std::filesystem::is_directory(exeDir / "baked", ec)) return exeDir / "baked";
    return PD_BAKED_ASSETS;
}

// Driver lines arrive on a reader thread in a window run; the loop takes them between frames.
// The thread stays blocked on stdin after the loop ends, so it shares its state with the reader
// instead of pointing into it.
class LineReader {
public:
    void start() {
        std::thread([shared = shared_] {
            std::string line;
            while (std::getline(std::cin, line)) {
                std::lock_guard<std::mutex> lock(shared->mutex);
                shared->lines.push_back(line);
            }
            shared->eof = true;
        }).detach();
    }
    bool next(std::string& line) {
        std::lock_guard<std::mutex> lock(shared_->mutex);
        if (shared_->lines.empty()) return false;
        line = std::move(shared_->lines.front());
        shared_->lines.erase(shared_->lines.begin());
        return true;
    }
    bool eof() const { return shared_->eof; }

private:
    struct Shared {
        std::mutex mutex;
        std::vector<std::string> lines;
        std::atomic<bool> eof{false};
    };
    std::shared_ptr<Shared> shared_ = std::make_shared<Shared>();
};

bool argvHasData(int argc, char** argv) {
    for (int i = 1; i < argc; ++i)
        if (std::string(argv[i]) == "--data") return true;
    return false;
}

// The app-services platform on the desktop: HTTP (libcurl), the remote configuration over
// it, reachability, messaging and the social SDK, with the settings of settings.json.
void installServicePlatform(engine::Engine& engine, const AppConfig& config) {
    std::vector<std::string> problems;
    auto settings = std::make_shared<ServiceSettings>(loadServiceSettings(config.dataDir / "settings.json", problems));
    for (auto& p : problems) engine::Log::warning("settings.json: " + p);
    if (config.remoteConfigUrl) settings->remoteConfigUrl = *config.remoteConfigUrl;
    // Headless runs (tests) probe only the addresses settings.json names.
    if (config.headless && !settings->probeUrls) settings->probeUrls = std::vector<std::string>{};
    engine.setService(settings);
    auto http = std::make_shared<CurlHttpClient>();
    engine.setService<HttpClient>(http);
    RemoteConfigSettings remote;
    remote.url = settings->remoteConfigUrl;
    remote.minimumFetchIntervalSeconds = settings->remoteConfigMinFetchIntervalSeconds;
    remote.timeoutSeconds = settings->remoteConfigTimeoutSeconds;
    remote.stateFile = config.dataDir / "remote_config.json";
    engine.setService<RemoteConfigService>(std::make_shared<HttpRemoteConfigService>(http, remote));
    engine.setService<NetworkReachability>(std::make_shared<DesktopReachability>());
    engine.setService<MessagingService>(std::make_shared<DesktopMessaging>());
    engine.setService<SocialSdk>(std::make_shared<DesktopSocialSdk>());
    engine::Log::info(remote.url.empty() ? std::string("remote configuration: no address; defaults and cache")
                                         : "remote configuration: " + addressForLog(remote.url));
}

// false when the reader has gone (a closed pipe): the run then ends in order.
bool answer(const std::string& line) {
    const bool ok = std::fwrite(line.data(), 1, line.size(), stdout) == line.size() && std::fputc('\n', stdout) != EOF &&
                    std::fflush(stdout) == 0;
    if (!ok) engine::Log::warning("driver: the answer channel (stdout) is closed; quitting");
    return ok;
}

// The game cannot start: headless runs say why and end; a window shows it until closed.
int showStartupProblems(engine::Engine& engine, AppDisplay& display, const AppConfig& config,
                        const std::vector<std::string>& problems) {
    for (const auto& p : problems) {
        engine::Log::error("cannot start: " + p);
        if (config.headless) std::fprintf(stderr, "paperdoll: cannot start: %s\n", p.c_str());
    }
    if (!config.headless) {
        engine::buildErrorScreen(engine, "Paper Doll Atelier cannot start", problems);
        while (!engine.quitRequested() && display.pumpEvents()) {
            display.frame();
            display.waitForNextFrame();
        }
    }
    engine.prefs().flush();
    return kExitBrokenAssets;
}

}  // namespace

int appMain(int argc, char** argv, const GameSetup& setup) {
    secondsSinceLaunch();  // start-up figures count from the process start
    configureAllocator();
    // A reader that closes its end of a pipe must not kill the game mid-save: writes then fail
    // with EPIPE and the driver loop ends in order.
    std::signal(SIGPIPE, SIG_IGN);
    AppConfig config;
    std::string error;
    if (!parseCommandLine(argc, argv, config, error)) {
        if (!error.empty()) std::fprintf(stderr, "paperdoll: %s\n", error.c_str());
        std::fputs(kUsage, stderr);
        return error.empty() ? 0 : 2;
    }
    if (config.width == 0) {
        // Headless runs default to the full reference canvas; a window fits a desktop screen.
        config.width = config.headless ? 1080 : 540;
        config.height = config.headless ? 1920 : 960;
    }

    // --- data folder and log ------------------------------------------------------------
    if (!config.dataDir.empty()) setDataFolderOverride(config.dataDir);
    std::string noHomeWhy;
    const bool persistentData = !config.dataDir.empty() || defaultDataFolder(&noHomeWhy).has_value();
    config.dataDir = dataFolder();
    engine::Log::clearSinks();
    engine::Log::addSink(std::make_shared<engine::StderrSink>());
    // One game per data folder: a second copy would write over the first one's saves. It says
    // so and ends before it touches any file there (its log included).
    std::unique_ptr<DataFolderLock> folderLock;
    if (persistentData) {
        std::string why;
        bool heldByAnother = false;
        folderLock = DataFolderLock::acquire(config.dataDir, why, heldByAnother);
        if (!folderLock && heldByAnother) {
            const std::string message = "Paper Doll Atelier is already running: " + why + ". Close it first.";
            std::fprintf(stderr, "paperdoll: %s\n", message.c_str());
            if (!config.headless && !config.driver)
                SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, "Paper Doll Atelier", message.c_str(), nullptr);
            return kExitFolderInUse;
        }
        if (!folderLock) std::fprintf(stderr, "paperdoll: %s; going on without the lock\n", why.c_str());
    }
    engine::Log::addSink(std::make_shared<engine::RotatingFileSink>(logsFolder() / "game.log"));
    engine::Log::info("Paper Doll Atelier starting; data folder " + config.dataDir.string());
    if (!persistentData)
        engine::Log::error("no per-user data folder: " + noHomeWhy + "; this run keeps its progress in memory only "
                           "(start with --data DIR to keep it); logs go to " + config.dataDir.string());

    config.assetsDir = findAssets(config, argv[0]);
    config.bakedDir = findBaked(argv[0]);

    // --- engine and services ------------------------------------------------------------
    std::shared_ptr<engine::Clock> clock;
    if (config.headless)
        clock = std::make_shared<engine::SimulatedClock>(1.0 / 60.0);
    else
        clock = std::make_shared<engine::SteadyClock>();
    engine::Engine engine(clock);
    engine.random().seed(config.seed);
    engine::Random::shared().seed(config.seed);

    std::shared_ptr<engine::PrefStore> prefs;
    if (!persistentData) {
        prefs = std::make_shared<engine::MemoryPrefStore>("there is no home folder to save in (start with --data DIR)");
    } else {
        prefs = SqlitePrefStore::open((config.dataDir / "prefs.db").string());
    }
    if (!prefs) prefs = std::make_shared<engine::MemoryPrefStore>();
    engine.setPrefs(prefs);
    engine.setResources(std::make_shared<engine::Resources>(std::vector<std::filesystem::path>{
        config.assetsDir / "layouts", config.assetsDir / "text", config.assetsDir / "catalogue", config.assetsDir}));
    auto input = std::make_shared<engine::InputQueue>();
    engine.setService(input);

    engine.setService(std::make_shared<DataFolder>(DataFolder{config.dataDir}));
    // Desktop stand-ins for the phone's services.
    const bool dataGiven = !config.dataDir.empty() && argvHasData(argc, argv);
    engine.setService<AnalyticsService>(std::make_shared<JsonlAnalyticsService>(config.dataDir / "analytics.jsonl"));
    engine.setService<AttributionService>(std::make_shared<JsonlAttributionService>(config.dataDir / "attribution.jsonl"));
    // With --data (tests, portable runs) pictures stay in that folder; otherwise the user's Pictures.
    {
        auto gallery = dataGiven ? std::make_shared<DesktopGallery>(dataSubfolder("pictures"))
                                 : std::make_shared<DesktopGallery>();
        gallery->setDenyPermission(config.denyPhotos);
        engine.setService<Gallery>(gallery);
    }
    // Headless runs are tests and tools: they never start outside programs.
    if (config.headless)
        engine.setService<UrlOpener>(std::make_shared<RecordingUrlOpener>());
    else
        engine.setService<UrlOpener>(std::make_shared<DesktopUrlOpener>());
    installServicePlatform(engine, config);
    // The ad network: the test network, with its settings from the data folder.
    const std::filesystem::path adSettings = config.dataDir / "test_ad_network.json";
    auto adNetwork = TestAdNetwork::install(engine, adSettings.string());
    // Headless runs are tests and tools: unless told otherwise only rewarded videos fill, so no
    // interstitial, app-open ad or banner lands in a screenshot.
    if (config.headless && !std::filesystem::exists(adSettings)) {
        std::string ignored;
        adNetwork->applySettings(nlohmann::json::parse(TestAdNetwork::kQuietSettings), ignored);
    }
    DesktopConsentService::install(engine, (config.dataDir / "consent.json").string());
    if (!config.now.empty()) {
        engine::Engine* e = &engine;
        engine.setService<LocalClock>(std::make_shared<StartedLocalClock>(
            *parseLocalDateTime(config.now), [e] { return e->time().unscaledTime(); }));
    } else {
        engine.setService<LocalClock>(std::make_shared<SystemLocalClock>());
    }

    // --- display (window or offscreen), then the game ------------------------------------
    AppDisplay display(engine, config);
    if (!display.open()) return kExitNoDisplay;
    if (config.demo.empty()) {
        std::vector<std::string> problems = display.problems();
        for (auto& p : setup(engine, config)) problems.push_back(std::move(p));
        if (!problems.empty()) return showStartupProblems(engine, display, config, problems);
        engine.loadSceneNow(0);
    } else if (!display.buildDemo(config.demo)) {
        std::fprintf(stderr, "paperdoll: unknown demo \"%s\"\n", config.demo.c_str());
        return 2;
    }

    engine::DriverHooks hooks = display.driverHooks();
    hooks.frame = [&] { display.frame(); };
    engine::Driver driver(engine, hooks);
    addTestAdNetworkCommands(driver, adNetwork);

    const double startClock = engine.clock().now();
    auto limitReached = [&] {
        if (config.frames && static_cast<long long>(engine.time().frameCount()) >= *config.frames) return true;
        if (config.seconds && engine.clock().now() - startClock >= *config.seconds - 1e-9) return true;
        return false;
    };

    if (config.headless && config.driver) {
        // The game moves only when the driver says so.
        std::string line;
        while (!driver.quitRequested() && !engine.quitRequested() && std::getline(std::cin, line)) {
            if (line.empty()) continue;
            if (!answer(driver.handleLine(line))) break;
        }
    } else if (config.headless) {
        if (!config.frames && !config.seconds) config.frames = 600;
        while (!limitReached() && !engine.quitRequested()) display.frame();
    } else {
        LineReader reader;
        if (config.driver) reader.start();
        while (!engine.quitRequested() && !driver.quitRequested() && !limitReached()) {
            if (!display.pumpEvents()) break;
            std::string line;
            bool channelOpen = true;
            while (channelOpen && config.driver && reader.next(line))
                if (!line.empty()) channelOpen = answer(driver.handleLine(line));
            if (!channelOpen) break;
            display.frame();
            display.waitForNextFrame();
        }
    }

    if (!config.screenshot.empty()) {
        std::string err;
        if (!hooks.screenshot || !hooks.screenshot(config.screenshot, err))
            engine::Log::error("screenshot failed: " + (err.empty() ? std::string("no renderer") : err));
    }
    engine.sendApplicationQuit();
    engine.prefs().flush();
    engine::Log::info("Paper Doll Atelier stopped after " + std::to_string(engine.time().frameCount()) + " frames");
    return 0;
}

}  // namespace platform
