// appMain for the browser: the same engine, game and platform services as the desktop, run by the
// browser's frame callback instead of a loop. The page (index.html, pre.js) mounts the player's
// folder from the browser's storage before main, turns its address's query into the command
// line (?driver&seed=1&now=2026-12-29+10:00&skip-tutorial), shows the loading page until
// webGameStarted(), and exposes the automation driver as paperdoll.driver(request) when the
// address asks for it (?driver; docs/driver.md). "stepped" (a web-only option) gives the
// driver a simulated clock: the game then moves only on "advance", as in a headless run.
#include <SDL.h>
#include <emscripten.h>
#include <emscripten/html5.h>

#include <cstdio>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/InputEvent.h"
#include "engine/Log.h"
#include "engine/MemoryPrefStore.h"
#include "engine/Random.h"
#include "engine/Resources.h"
#include "engine/driver/Driver.h"
#include "engine/render/Renderer.h"
#include "engine/render/Screen.h"
#include "engine/ui/ErrorScreen.h"
#include "platform/AppDisplay.h"
#include "platform/AppMain.h"
#include "platform/DataFolder.h"
#include "platform/LaunchClock.h"
#include "platform/SqlitePrefStore.h"
#include "platform/desktop/DesktopConsentService.h"
#include "platform/desktop/DesktopMessaging.h"
#include "platform/desktop/DesktopReachability.h"
#include "platform/desktop/DesktopSocialSdk.h"
#include "platform/desktop/HttpRemoteConfigService.h"
#include "platform/desktop/JsonlAttributionService.h"
#include "platform/desktop/TestAdNetwork.h"
#include "platform/web/BrowserStorage.h"
#include "platform/web/ConsoleAnalyticsService.h"
#include "platform/web/FetchHttpClient.h"
#include "platform/web/SyncedPrefStore.h"
#include "platform/web/WebGallery.h"
#include "platform/web/WebPage.h"
#include "platform/web/WebTextInput.h"
#include "platform/web/WebUrlOpener.h"
#include "platform_api/DataFolder.h"
#include "platform_api/LocalClock.h"
#include "platform_api/ServiceSettings.h"
#include "platform_api/SocialSdk.h"

namespace platform {

namespace {

constexpr const char* kDataFolder = "/data";  // pre.js mounts the browser's storage here
constexpr const char* kAssets = "/game/assets";
constexpr const char* kBaked = "/game/baked";

// Log lines go to the browser's console at their level.
class ConsoleSink final : public engine::LogSink {
public:
    void write(engine::LogLevel level, std::string_view line) override {
        const char* kind = level == engine::LogLevel::Error ? "error" : level == engine::LogLevel::Warning ? "warn" : "log";
        webConsole(kind, std::string(line));
    }
};

struct WebApp {
    AppConfig config;
    bool stepped = false;
    std::shared_ptr<engine::Clock> clock;
    std::unique_ptr<engine::Engine> engine;
    std::unique_ptr<AppDisplay> display;
    std::unique_ptr<engine::Driver> driver;
    std::shared_ptr<TestAdNetwork> adNetwork;
    std::shared_ptr<engine::InputQueue> input;
    engine::Renderer* renderer = nullptr;
    bool running = false;
    bool stopped = false;
    bool hidden = false;
    bool pagesArrived = false;
    bool waitingShown = false;
    bool startedShown = false;
    std::string answer;  // the last driver answer, handed to the page
};

WebApp* g_app = nullptr;

void stopGame(WebApp& app, const std::string& message) {
    if (app.stopped) return;
    app.stopped = true;
    app.engine->sendApplicationQuit();
    app.engine->prefs().flush();
    emscripten_cancel_main_loop();
    engine::Log::info("Paper Doll Atelier stopped after " + std::to_string(app.engine->time().frameCount()) + " frames");
    webGameStopped(message);
}

// The canvas pixels and the safe area (a notch) as the page measures them.
void followCanvas() {
    double insets[4] = {0, 0, 0, 0};
    insets[0] = EM_ASM_DOUBLE({ return Module.pdPage.safeInset(0); });
    insets[1] = EM_ASM_DOUBLE({ return Module.pdPage.safeInset(1); });
    insets[2] = EM_ASM_DOUBLE({ return Module.pdPage.safeInset(2); });
    insets[3] = EM_ASM_DOUBLE({ return Module.pdPage.safeInset(3); });
    const float w = float(engine::Screen::width()), h = float(engine::Screen::height());
    const float ratio = float(emscripten_get_device_pixel_ratio());
    const float l = float(insets[0]) * ratio, t = float(insets[1]) * ratio;
    const float r = float(insets[2]) * ratio, b = float(insets[3]) * ratio;
    if (l + r < w && t + b < h) engine::Screen::setSafeArea({l, t, w - l - r, h - t - b});
}

// Pages drawn before their package arrived showed the placeholder: the page says "loading
// pictures" over the game until they are here, then the game reads them again.
void followPages(WebApp& app) {
    if (!app.renderer) return;
    auto& textures = app.renderer->textures();
    if (app.pagesArrived) {
        if (textures.failedPages() > 0) {
            textures.forgetFailedPages();
            app.renderer->invalidate();
        }
        if (app.waitingShown) webShowWaiting(false);
        app.waitingShown = false;
        return;
    }
    const bool waiting = textures.failedPages() > 0;
    if (waiting != app.waitingShown) webShowWaiting(waiting);
    app.waitingShown = waiting;
}

void frame(void*) {
    WebApp& app = *g_app;
    if (app.stopped) return;
    BrowserStorage::instance().tick();
    if (app.stepped) {
        // The driver moves the game: the canvas's own pointer events are not the game's here
        // (what the page's text box sends still is, for the next "advance").
        SDL_PumpEvents();
        SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
    } else if (!app.display->pumpEvents()) {
        return;
    }
    if (app.running) followCanvas();
    followPages(app);
    if (!app.stepped) app.display->frame();
    if (!app.startedShown && (app.stepped || app.engine->time().frameCount() > 0)) {
        app.startedShown = true;
        webGameStarted();
    }
    if (app.engine->quitRequested() || (app.driver && app.driver->quitRequested()))
        stopGame(app, "The game has closed. Reload the page to play again.");
}

// The app services as on the desktop, with the browser's fetch() for HTTP: the remote
// configuration (settings.json in the player's folder or ?remote-config=URL names its address),
// reachability, messaging and the social SDK stand-ins.
void installServicePlatform(engine::Engine& engine, const AppConfig& config, bool stepped) {
    std::vector<std::string> problems;
    auto settings = std::make_shared<ServiceSettings>(loadServiceSettings(config.dataDir / "settings.json", problems));
    for (auto& p : problems) engine::Log::warning("settings.json: " + p);
    if (config.remoteConfigUrl) settings->remoteConfigUrl = *config.remoteConfigUrl;
    // Stepped runs (tests) probe only the addresses settings.json names.
    if (stepped && !settings->probeUrls) settings->probeUrls = std::vector<std::string>{};
    engine.setService(settings);
    auto http = std::make_shared<FetchHttpClient>();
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

std::vector<std::string> splitWebOptions(int argc, char** argv, bool& stepped) {
    std::vector<std::string> args;
    for (int i = 0; i < argc; ++i) {
        if (i > 0 && std::strcmp(argv[i], "--stepped") == 0) {
            stepped = true;
            continue;
        }
        // The player's folder is the browser's storage; a query cannot point it elsewhere.
        if (i > 0 && (std::strcmp(argv[i], "--data") == 0 || std::strcmp(argv[i], "--assets") == 0 ||
                      std::strcmp(argv[i], "--screenshot") == 0)) {
            ++i;
            continue;
        }
        if (i > 0 && std::strcmp(argv[i], "--headless") == 0) continue;
        args.emplace_back(argv[i]);
    }
    return args;
}

}  // namespace

int appMain(int argc, char** argv, const GameSetup& setup) {
    secondsSinceLaunch();
    auto* app = new WebApp();  // lives as long as the page
    g_app = app;
    engine::Log::clearSinks();
    engine::Log::addSink(std::make_shared<ConsoleSink>());

    std::vector<std::string> args = splitWebOptions(argc, argv, app->stepped);
    std::vector<char*> argp;
    for (auto& a : args) argp.push_back(a.data());
    std::string error;
    if (!parseCommandLine(int(argp.size()), argp.data(), app->config, error)) {
        engine::Log::error("the page's options: " + (error.empty() ? std::string("--help") : error));
        app->config = AppConfig{};
    }
    AppConfig& config = app->config;
    config.headless = false;
    if (!config.driver) app->stepped = false;
    // The canvas's size in CSS pixels; the window device makes it device pixels.
    double cssW = 0, cssH = 0;
    emscripten_get_element_css_size("#canvas", &cssW, &cssH);
    config.width = cssW >= 16 ? int(cssW) : 390;
    config.height = cssH >= 16 ? int(cssH) : 844;
    setDataFolderOverride(std::filesystem::path(kDataFolder));
    config.dataDir = dataFolder();
    config.assetsDir = kAssets;
    config.bakedDir = kBaked;
    engine::Log::info("Paper Doll Atelier starting in the browser; the save is kept in this browser's storage");

    if (app->stepped)
        app->clock = std::make_shared<engine::SimulatedClock>(1.0 / 60.0);
    else
        app->clock = std::make_shared<engine::SteadyClock>();
    app->engine = std::make_unique<engine::Engine>(app->clock);
    engine::Engine& engine = *app->engine;
    engine.random().seed(config.seed);
    engine::Random::shared().seed(config.seed);

    // One connection, no background thread (the browser build has none): the full check runs
    // here at start, on a save that is small.
    SqlitePrefStore::Options options;
    options.checkInBackground = false;
    auto sqlite = SqlitePrefStore::open((config.dataDir / "prefs.db").string(), options);
    std::shared_ptr<engine::PrefStore> prefs;
    if (sqlite) {
        sqlite->checkIntegrityNow();
        prefs = std::make_shared<SyncedPrefStore>(std::move(sqlite));
    } else {
        prefs = std::make_shared<engine::MemoryPrefStore>("the browser gave no storage for the save");
    }
    engine.setPrefs(prefs);
    engine.setResources(std::make_shared<engine::Resources>(std::vector<std::filesystem::path>{
        config.assetsDir / "layouts", config.assetsDir / "text", config.assetsDir / "catalogue", config.assetsDir}));
    app->input = std::make_shared<engine::InputQueue>();
    engine.setService(app->input);
    engine.setService(std::make_shared<DataFolder>(DataFolder{config.dataDir}));
    engine.setService<AnalyticsService>(std::make_shared<ConsoleAnalyticsService>());
    engine.setService<AttributionService>(std::make_shared<JsonlAttributionService>(config.dataDir / "attribution.jsonl"));
    engine.setService<Gallery>(std::make_shared<WebGallery>());
    engine.setService<UrlOpener>(std::make_shared<WebUrlOpener>());
    app->adNetwork = TestAdNetwork::install(engine, (config.dataDir / "test_ad_network.json").string(),
                                            TestAdNetwork::Delivery::Inline);
    DesktopConsentService::install(engine, (config.dataDir / "consent.json").string());
    installServicePlatform(engine, config, app->stepped);
    if (!config.now.empty()) {
        engine::Engine* e = &engine;
        engine.setService<LocalClock>(std::make_shared<StartedLocalClock>(
            *parseLocalDateTime(config.now), [e] { return e->time().unscaledTime(); }));
    } else {
        engine.setService<LocalClock>(std::make_shared<SystemLocalClock>());
    }

    app->display = std::make_unique<AppDisplay>(engine, config);
    if (!app->display->open()) {
        webGameStopped("This browser cannot show the game (no WebGL).");
        return kExitNoDisplay;
    }
    // The page's text box brings up the keyboard; SDL's own key-to-text stays off so nothing
    // arrives twice.
    SDL_StopTextInput();
    engine.setService<engine::TextInputControl>(std::make_shared<WebTextInput>());
    app->renderer = engine.system<engine::Renderer>();

    std::vector<std::string> problems = app->display->problems();
    for (auto& p : setup(engine, config)) problems.push_back(std::move(p));
    if (!problems.empty()) {
        for (const auto& p : problems) engine::Log::error("cannot start: " + p);
        engine::buildErrorScreen(engine, "Paper Doll Atelier cannot start", problems);
    } else {
        engine.loadSceneNow(0);
    }
    app->running = problems.empty();

    engine::DriverHooks hooks = app->display->driverHooks();
    hooks.frame = [app] { app->display->frame(); };
    if (config.driver) {
        app->driver = std::make_unique<engine::Driver>(engine, hooks);
        addTestAdNetworkCommands(*app->driver, app->adNetwork);
        EM_ASM({ Module.pdPage.driverReady(); });
    }
    emscripten_set_main_loop_arg(frame, nullptr, 0, false);
    return 0;
}

}  // namespace platform

using platform::g_app;

// --- what the page calls ----------------------------------------------------------------------

extern "C" {

// One driver request (a JSON line) -> its answer (valid until the next request).
EMSCRIPTEN_KEEPALIVE const char* pd_web_driver(const char* line) {
    if (!g_app || !g_app->driver) return "{\"ok\":false,\"error\":\"the driver is off (open the page with ?driver)\"}";
    if (g_app->stopped) return "{\"ok\":false,\"error\":\"the game has stopped\"}";
    g_app->answer = g_app->driver->handleLine(line ? line : "");
    if (g_app->engine->quitRequested() || g_app->driver->quitRequested())
        platform::stopGame(*g_app, "The game has closed. Reload the page to play again.");
    return g_app->answer.c_str();
}

// The page was hidden (another tab, the home screen, closing) or shown again.
EMSCRIPTEN_KEEPALIVE void pd_web_visibility(int hidden) {
    if (!g_app || !g_app->engine || g_app->stopped) return;
    if (bool(hidden) == g_app->hidden) return;
    g_app->hidden = hidden != 0;
    g_app->engine->sendApplicationFocus(!hidden);
    g_app->engine->sendApplicationPause(hidden != 0);
    if (hidden) {
        g_app->engine->prefs().flush();
        platform::BrowserStorage::instance().flushNow("the page was hidden");
    }
}

// The page is going away: what is written goes to the browser's storage now.
EMSCRIPTEN_KEEPALIVE void pd_web_page_closing() {
    if (!g_app || !g_app->engine || g_app->stopped) return;
    g_app->engine->prefs().flush();
    platform::BrowserStorage::instance().flushNow("the page is closing");
}

// The package of the remaining atlas pages is in the file system.
EMSCRIPTEN_KEEPALIVE void pd_web_pages_arrived() {
    if (g_app) g_app->pagesArrived = true;
}

// Typed text (editing: an IME composition still under way) and keys from the page's text box.
EMSCRIPTEN_KEEPALIVE void pd_web_text(const char* text, int editing) {
    if (!g_app || !g_app->input) return;
    engine::InputEvent e;
    e.type = editing ? engine::InputEventType::TextEditing : engine::InputEventType::TextInput;
    e.text = text ? text : "";
    g_app->input->push(std::move(e));
}

EMSCRIPTEN_KEEPALIVE void pd_web_key(int key) {
    if (!g_app || !g_app->input) return;
    engine::InputEvent e;
    e.type = engine::InputEventType::KeyDown;
    e.key = static_cast<engine::Key>(key);
    if (e.key == engine::Key::Unknown) return;
    g_app->input->push(std::move(e));
}

// Figures for the page: the storage's copies and the game's state.
EMSCRIPTEN_KEEPALIVE const char* pd_web_status() {
    static std::string text;
    const auto& s = platform::BrowserStorage::instance();
    char buf[512];
    std::snprintf(buf, sizeof buf,
                  "{\"frame\":%llu,\"scene\":%d,\"storageCopies\":%d,\"storagePending\":%s,\"storageFailing\":%s,"
                  "\"lastLatencyMs\":%.1f,\"maxLatencyMs\":%.1f,\"lastCopyMs\":%.1f,\"flushDelayMs\":%.0f,"
                  "\"launchMs\":%.0f}",
                  g_app && g_app->engine ? (unsigned long long)g_app->engine->time().frameCount() : 0ULL,
                  g_app && g_app->engine ? g_app->engine->activeSceneIndex() : -1, s.copies(),
                  s.pending() ? "true" : "false", s.failing() ? "true" : "false", s.lastLatencyMs(), s.maxLatencyMs(),
                  s.lastCopyMs(), platform::BrowserStorage::kFlushDelay * 1000.0, platform::secondsSinceLaunch() * 1000.0);
    text = buf;
    return text.c_str();
}

}  // extern "C"
